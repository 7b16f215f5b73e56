#include "backend/sdl/X11Support.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xproto.h>

#include <algorithm>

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

// The Xlib functions beyond the few Attach looks up, from the same library.
struct TXlib {
    decltype(&::XTranslateCoordinates) TranslateCoordinates = nullptr;
    decltype(&::XGetGeometry) GetGeometry = nullptr;
    decltype(&::XGrabPointer) GrabPointer = nullptr;
    decltype(&::XUngrabPointer) UngrabPointer = nullptr;
    decltype(&::XCreateWindow) CreateWindow = nullptr;
    decltype(&::XDestroyWindow) DestroyWindow = nullptr;
    decltype(&::XMapWindow) MapWindow = nullptr;
    decltype(&::XUnmapWindow) UnmapWindow = nullptr;
    decltype(&::XMapRaised) MapRaised = nullptr;
    decltype(&::XLowerWindow) LowerWindow = nullptr;
    decltype(&::XMoveResizeWindow) MoveResizeWindow = nullptr;
    decltype(&::XDefaultRootWindow) RootOf = nullptr;
    decltype(&::XFlush) Flush = nullptr;
    decltype(&::XSync) Sync = nullptr;
    decltype(&::XQueryPointer) QueryPointer = nullptr;
    decltype(&::XOpenDisplay) OpenDisplay = nullptr;
    decltype(&::XCloseDisplay) CloseDisplay = nullptr;
    decltype(&::XDisplayString) NameOf = nullptr;
    decltype(&::XPending) Pending = nullptr;
    decltype(&::XNextEvent) NextEvent = nullptr;
    decltype(&::XConnectionNumber) FdOf = nullptr;
};
TXlib Xlib;

// Xlib's handler before ours; every error but the one below goes on to it.
// Error handlers are per process, so this is too. The filter is in place
// before SDL's video starts and after it stops: SDL keeps the handler it found
// and puts it back before it closes its connections, which read the errors
// still on their way then. A handle of its own keeps libX11 loaded meanwhile.
TErrorHandler PreviousErrorHandler = nullptr;
TSetErrorHandler SetErrorHandler = nullptr;
void* FilterLibrary = nullptr;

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
    // Closing the grab's connection ends its grab and destroys its window.
    if (FGrabDisplay) Xlib.CloseDisplay(static_cast<Display*>(FGrabDisplay));
    if (FLibrary) SDL_UnloadObject(FLibrary);
}

void TX11Support::InstallErrorFilter() {
    if (FilterLibrary) return;
    FilterLibrary = SDL_LoadObject("libX11.so.6");
    if (!FilterLibrary) return;
    SetErrorHandler = Load<TSetErrorHandler>(FilterLibrary, "XSetErrorHandler");
    if (SetErrorHandler) {
        PreviousErrorHandler = SetErrorHandler(FilterXError);
    } else {
        SDL_UnloadObject(FilterLibrary);
        FilterLibrary = nullptr;
    }
}

void TX11Support::RemoveErrorFilter() {
    if (!FilterLibrary) return;
    SetErrorHandler(PreviousErrorHandler);
    SetErrorHandler = nullptr;
    PreviousErrorHandler = nullptr;
    SDL_UnloadObject(FilterLibrary);
    FilterLibrary = nullptr;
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
    if (!LoadFunctions()) {
        FDisplay = nullptr;
        return false;
    }
    FWindowManager = DetectWindowManager();
    return true;
}

bool TX11Support::LoadFunctions() {
    Xlib.TranslateCoordinates =
        Load<decltype(Xlib.TranslateCoordinates)>(FLibrary, "XTranslateCoordinates");
    Xlib.GetGeometry = Load<decltype(Xlib.GetGeometry)>(FLibrary, "XGetGeometry");
    Xlib.GrabPointer = Load<decltype(Xlib.GrabPointer)>(FLibrary, "XGrabPointer");
    Xlib.UngrabPointer = Load<decltype(Xlib.UngrabPointer)>(FLibrary, "XUngrabPointer");
    Xlib.CreateWindow = Load<decltype(Xlib.CreateWindow)>(FLibrary, "XCreateWindow");
    Xlib.DestroyWindow = Load<decltype(Xlib.DestroyWindow)>(FLibrary, "XDestroyWindow");
    Xlib.MapWindow = Load<decltype(Xlib.MapWindow)>(FLibrary, "XMapWindow");
    Xlib.UnmapWindow = Load<decltype(Xlib.UnmapWindow)>(FLibrary, "XUnmapWindow");
    Xlib.MapRaised = Load<decltype(Xlib.MapRaised)>(FLibrary, "XMapRaised");
    Xlib.LowerWindow = Load<decltype(Xlib.LowerWindow)>(FLibrary, "XLowerWindow");
    Xlib.MoveResizeWindow = Load<decltype(Xlib.MoveResizeWindow)>(FLibrary, "XMoveResizeWindow");
    Xlib.RootOf = Load<decltype(Xlib.RootOf)>(FLibrary, "XDefaultRootWindow");
    Xlib.Flush = Load<decltype(Xlib.Flush)>(FLibrary, "XFlush");
    Xlib.Sync = Load<decltype(Xlib.Sync)>(FLibrary, "XSync");
    Xlib.QueryPointer = Load<decltype(Xlib.QueryPointer)>(FLibrary, "XQueryPointer");
    Xlib.OpenDisplay = Load<decltype(Xlib.OpenDisplay)>(FLibrary, "XOpenDisplay");
    Xlib.CloseDisplay = Load<decltype(Xlib.CloseDisplay)>(FLibrary, "XCloseDisplay");
    Xlib.NameOf = Load<decltype(Xlib.NameOf)>(FLibrary, "XDisplayString");
    Xlib.Pending = Load<decltype(Xlib.Pending)>(FLibrary, "XPending");
    Xlib.NextEvent = Load<decltype(Xlib.NextEvent)>(FLibrary, "XNextEvent");
    Xlib.FdOf = Load<decltype(Xlib.FdOf)>(FLibrary, "XConnectionNumber");
    return Xlib.TranslateCoordinates && Xlib.GetGeometry && Xlib.GrabPointer &&
           Xlib.UngrabPointer && Xlib.CreateWindow && Xlib.DestroyWindow && Xlib.MapWindow &&
           Xlib.UnmapWindow && Xlib.LowerWindow && Xlib.MoveResizeWindow && Xlib.RootOf &&
           Xlib.Flush && Xlib.Sync && Xlib.QueryPointer && Xlib.OpenDisplay && Xlib.CloseDisplay &&
           Xlib.NameOf && Xlib.Pending && Xlib.NextEvent && Xlib.FdOf;
}

unsigned long TX11Support::XWindowOf(SDL_Window* Window) {
    SDL_SysWMinfo Info;
    SDL_VERSION(&Info.version);
    if (!Window || !SDL_GetWindowWMInfo(Window, &Info) || Info.subsystem != SDL_SYSWM_X11) return 0;
    return Info.info.x11.window;
}

bool TX11Support::Geometry(unsigned long XWindow, win::RECT& Bounds) {
    if (!FDisplay || !XWindow) return false;
    auto* D = static_cast<Display*>(FDisplay);
    Window Root = 0, Child = 0;
    int X = 0, Y = 0;
    unsigned W = 0, H = 0, Border = 0, Depth = 0;
    if (!Xlib.GetGeometry(D, XWindow, &Root, &X, &Y, &W, &H, &Border, &Depth)) return false;
    // Relative to the parent, which is a window manager's frame when one
    // reparented the window: the root's coordinates are the server's answer.
    if (!Xlib.TranslateCoordinates(D, XWindow, Root, 0, 0, &X, &Y, &Child)) return false;
    Bounds = win::RECT{X, Y, X + static_cast<int>(W), Y + static_cast<int>(H)};
    return true;
}

bool TX11Support::OpenGrabConnection() {
    if (FGrabDisplay) return true;
    FGrabDisplay = Xlib.OpenDisplay(Xlib.NameOf(static_cast<Display*>(FDisplay)));
    return FGrabDisplay != nullptr;
}

unsigned long TX11Support::ConfineWindow(const win::RECT& Area) {
    auto* D = static_cast<Display*>(FGrabDisplay);
    int W = std::max<int>(1, Area.right - Area.left), H = std::max<int>(1, Area.bottom - Area.top);
    if (!FConfine) {
        XSetWindowAttributes A{};
        A.override_redirect = True; // no window manager's frame, placed exactly
        FConfine = Xlib.CreateWindow(D, Xlib.RootOf(D), Area.left, Area.top,
                                     static_cast<unsigned>(W), static_cast<unsigned>(H), 0,
                                     CopyFromParent, InputOnly, nullptr, CWOverrideRedirect, &A);
        FConfineArea = Area;
    } else if (FConfineArea != Area) {
        Xlib.MoveResizeWindow(D, FConfine, Area.left, Area.top, static_cast<unsigned>(W),
                              static_cast<unsigned>(H));
        FConfineArea = Area;
    }
    if (!FConfineMapped) {
        // Confining needs a viewable window; at the bottom it takes no input
        // from our windows and shows no cursor of its own.
        Xlib.MapWindow(D, FConfine);
        Xlib.LowerWindow(D, FConfine);
        FConfineMapped = true;
    }
    return FConfine;
}

bool TX11Support::GrabPointer(unsigned long XWindow, const win::RECT* Confine,
                              std::vector<TRootPointerEvent>& Released) {
    if (!FDisplay || !XWindow || !OpenGrabConnection()) return false;
    auto* D = static_cast<Display*>(FGrabDisplay);
    Window ConfineTo = Confine ? ConfineWindow(*Confine) : None;
    if (!Confine && FConfineMapped) {
        Xlib.UnmapWindow(D, FConfine);
        FConfineMapped = false;
    }
    const bool Fresh = !FGrabbed;
    if (Fresh) {
        // A pressed button's grab belongs to SDL's connection and would refuse ours.
        auto* Sdl = static_cast<Display*>(FDisplay);
        Xlib.UngrabPointer(Sdl, CurrentTime);
        Xlib.Sync(Sdl, False);
    }
    // Everything to the grab's window (owner_events off): the window system
    // routes each event to the capture by its root coordinates.
    constexpr unsigned Mask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
    int Result = Xlib.GrabPointer(D, XWindow, False, Mask, GrabModeAsync, GrabModeAsync, ConfineTo,
                                  None, CurrentTime);
    FGrabbed = Result == GrabSuccess;
    Xlib.Flush(D);
    // A button let go between SDL's grab and ours went to no client: the
    // server's button state tells.
    Window Root = 0, Child = 0;
    int X = 0, Y = 0, Wx = 0, Wy = 0;
    unsigned Buttons = 0;
    if (FGrabbed && Fresh &&
        Xlib.QueryPointer(D, XWindow, &Root, &Child, &X, &Y, &Wx, &Wy, &Buttons))
        for (int Button = 1; Button <= 3; ++Button)
            if (!(Buttons & (Button1Mask << (Button - 1))))
                Released.push_back({TRootPointerEvent::pkRelease, X, Y, Button});
    return FGrabbed;
}

void TX11Support::UngrabPointer() {
    if (!FGrabDisplay || (!FGrabbed && !FConfineMapped)) return;
    auto* D = static_cast<Display*>(FGrabDisplay);
    if (FGrabbed) Xlib.UngrabPointer(D, CurrentTime);
    if (FConfineMapped) Xlib.UnmapWindow(D, FConfine);
    FGrabbed = FConfineMapped = false;
    Xlib.Flush(D);
}

bool TX11Support::NextGrabbedPointerEvent(TRootPointerEvent& Event) {
    if (!FGrabDisplay) return false;
    auto* D = static_cast<Display*>(FGrabDisplay);
    while (Xlib.Pending(D) > 0) {
        XEvent X;
        Xlib.NextEvent(D, &X);
        Event = PointerEventOfX(&X);
        if (Event.Kind != TRootPointerEvent::pkNone) return true;
    }
    return false;
}

int TX11Support::ConnectionFd() const {
    return FDisplay ? Xlib.FdOf(static_cast<Display*>(FDisplay)) : -1;
}

int TX11Support::GrabConnectionFd() const {
    return FGrabDisplay ? Xlib.FdOf(static_cast<Display*>(FGrabDisplay)) : -1;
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

bool TX11Support::Map(unsigned long XWindow, bool Shown) {
    if (!FDisplay || !XWindow || !Xlib.MapRaised) return false;
    auto* D = static_cast<Display*>(FDisplay);
    if (Shown)
        Xlib.MapRaised(D, XWindow);
    else
        Xlib.UnmapWindow(D, XWindow);
    Xlib.Flush(D);
    return true;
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

unsigned long TX11Support::ConfiguredWindowOf(const SDL_Event& Event) {
    if (Event.type != SDL_SYSWMEVENT || !Event.syswm.msg ||
        Event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return 0;
    const XEvent& X = Event.syswm.msg->msg.x11.event;
    switch (X.type) {
    case ConfigureNotify:
        return X.xconfigure.window;
    case ReparentNotify:
        return X.xreparent.window;
    case MapNotify:
        return X.xmap.window;
    default:
        return 0;
    }
}

TRootPointerEvent TX11Support::PointerEventOf(const SDL_Event& Event) {
    if (Event.type != SDL_SYSWMEVENT || !Event.syswm.msg ||
        Event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return TRootPointerEvent{};
    return PointerEventOfX(&Event.syswm.msg->msg.x11.event);
}

TRootPointerEvent TX11Support::PointerEventOfX(const void* Event) {
    TRootPointerEvent R;
    const XEvent& X = *static_cast<const XEvent*>(Event);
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
