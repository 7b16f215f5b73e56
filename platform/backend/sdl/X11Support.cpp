#include "backend/sdl/X11Support.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xproto.h>

namespace win::sdl::detail {

namespace {

using TInternAtom = Atom (*)(Display*, const char*, Bool);
using TGetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                   unsigned long*, unsigned long*, unsigned char**);
using TFree = int (*)(void*);
using TDefaultRoot = Window (*)(Display*);

using TErrorHandler = int (*)(Display*, XErrorEvent*);
using TSetErrorHandler = TErrorHandler (*)(TErrorHandler);

template <class F> F Load(void* Library, const char* Name) {
    return reinterpret_cast<F>(SDL_LoadFunction(Library, Name));
}

// Xlib's handler before ours; every error but the one below goes on to it.
// Error handlers are per process, so this is too.
TErrorHandler PreviousErrorHandler = nullptr;
TSetErrorHandler SetErrorHandler = nullptr;

// SDL wakes a waiting SDL_WaitEventTimeout by sending an event, on a second
// connection, to the newest window. When that window (a hint, a drop-down) is
// destroyed on the main connection just then, the server may see the destroy
// first and answer the wake-up with BadWindow, which Xlib's default handler
// turns into exit(1). That wake-up is surplus anyway: SDL sends it from inside
// the very wait it would end, while handling an event there. Any other error
// is handled as before.
int FilterXError(Display* D, XErrorEvent* E) {
    if (E->error_code == BadWindow && E->request_code == X_SendEvent) return 0;
    return PreviousErrorHandler ? PreviousErrorHandler(D, E) : 0;
}

} // namespace

TX11Support::~TX11Support() {
    if (FErrorFilterInstalled) {
        SetErrorHandler(PreviousErrorHandler);
        PreviousErrorHandler = nullptr;
    }
    if (FLibrary) SDL_UnloadObject(FLibrary);
}

void TX11Support::InstallErrorFilter() {
    if (PreviousErrorHandler) // another attachment installed it
        return;
    SetErrorHandler = Load<TSetErrorHandler>(FLibrary, "XSetErrorHandler");
    if (!SetErrorHandler) return;
    PreviousErrorHandler = SetErrorHandler(FilterXError);
    FErrorFilterInstalled = true;
}

bool TX11Support::Attach(SDL_Window* Window) {
    if (FDisplay) return true;
    SDL_SysWMinfo Info;
    SDL_VERSION(&Info.version);
    if (!Window || !SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11)
        return false;
    if (!FLibrary) FLibrary = SDL_LoadObject("libX11.so.6");
    if (!FLibrary) return false;
    FDisplay = Info.info.x11.display;
    FBell = Load<int (*)(void*, int)>(FLibrary, "XBell");
    FFlush = Load<int (*)(void*)>(FLibrary, "XFlush");
    FRaise = Load<int (*)(void*, unsigned long)>(FLibrary, "XRaiseWindow");
    FWindowManager = DetectWindowManager();
    InstallErrorFilter();
    return true;
}

// An EWMH window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root.
bool TX11Support::DetectWindowManager() {
    auto InternAtom = Load<TInternAtom>(FLibrary, "XInternAtom");
    auto GetProperty = Load<TGetWindowProperty>(FLibrary, "XGetWindowProperty");
    auto Free = Load<TFree>(FLibrary, "XFree");
    auto DefaultRoot = Load<TDefaultRoot>(FLibrary, "XDefaultRootWindow");
    if (!InternAtom || !GetProperty || !Free || !DefaultRoot) return false;
    auto* D = static_cast<Display*>(FDisplay);
    Atom Check = InternAtom(D, "_NET_SUPPORTING_WM_CHECK", True);
    if (Check == None) return false;
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0, After = 0;
    unsigned char* Data = nullptr;
    int Result = GetProperty(D, DefaultRoot(D), Check, 0, 1, False, XA_WINDOW, &Type, &Format,
                             &Count, &After, &Data);
    bool Found = Result == Success && Type == XA_WINDOW && Count == 1 && Data;
    if (Data) Free(Data);
    return Found;
}

void TX11Support::Bell() {
    if (FDisplay && FBell && FFlush) {
        FBell(FDisplay, 0);
        FFlush(FDisplay);
    }
}

bool TX11Support::Raise(SDL_Window* Window) {
    SDL_SysWMinfo Info;
    SDL_VERSION(&Info.version);
    if (!FDisplay || !FRaise || !FFlush || !SDL_GetWindowWMInfo(Window, &Info) ||
        Info.subsystem != SDL_SYSWM_X11)
        return false;
    FRaise(FDisplay, Info.info.x11.window);
    FFlush(FDisplay);
    return true;
}

TRootPointerEvent TX11Support::PointerEventOf(const SDL_Event& Event) {
    TRootPointerEvent R;
    if (Event.type != SDL_SYSWMEVENT || !Event.syswm.msg ||
        Event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return R;
    const XEvent& X = Event.syswm.msg->msg.x11.event;
    switch (X.type) {
    case MotionNotify:
        R = {TRootPointerEvent::pkMove, X.xmotion.x_root, X.xmotion.y_root, 0};
        break;
    case EnterNotify:
    case LeaveNotify:
        R = {TRootPointerEvent::pkMove, X.xcrossing.x_root, X.xcrossing.y_root, 0};
        break;
    case ButtonPress:
    case ButtonRelease:
        R = {X.type == ButtonPress ? TRootPointerEvent::pkPress : TRootPointerEvent::pkRelease,
             X.xbutton.x_root, X.xbutton.y_root, static_cast<int>(X.xbutton.button)};
        break;
    default:
        break;
    }
    return R;
}

} // namespace win::sdl::detail
