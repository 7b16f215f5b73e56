// SDL events to the window system's raw input.
//
// Pointer positions: on X11 they come from the root coordinates of the X
// events (SDL_SYSWMEVENT), which stay right while a window is being moved
// (SDL's window-relative positions refer to where the X server had the window
// when the event was made, and SDL drops motion outside a window it has not
// captured). Elsewhere they are the window's position plus the event's.

#include <SDL.h>
#include <poll.h>

#include "backend/sdl/SdlBackendImpl.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/WindowSystem.h"

namespace win::sdl::detail {

namespace {

// Enough for any burst; a handler that keeps making events cannot hang a poll.
constexpr int MaxEventsPerPoll = 4096;

bool IsDown(UINT Vk) {
    return (GetAsyncKeyState(static_cast<int>(Vk)) & 0x8000) != 0;
}

bool ButtonOf(int XButton, TMouseButton& Button) {
    switch (XButton) {
    case 1:
        Button = mbLeft;
        return true;
    case 2:
        Button = mbMiddle;
        return true;
    case 3:
        Button = mbRight;
        return true;
    default:
        return false;
    }
}

bool ButtonOfSdl(Uint8 SdlButton, TMouseButton& Button) {
    switch (SdlButton) {
    case SDL_BUTTON_LEFT:
        Button = mbLeft;
        return true;
    case SDL_BUTTON_MIDDLE:
        Button = mbMiddle;
        return true;
    case SDL_BUTTON_RIGHT:
        Button = mbRight;
        return true;
    default:
        return false;
    }
}

} // namespace

void TSdlBackend::PollEvents() {
    SDL_Event E;
    for (int I = 0; I < MaxEventsPerPoll && SDL_PollEvent(&E); ++I)
        HandleEvent(E);
    DeliverGrabbedPointer();
    GiveFocusToActive();
}

bool TSdlBackend::DeliverGrabbedPointer() {
    bool Any = false;
    TRootPointerEvent P;
    for (int I = 0; I < MaxEventsPerPoll && FX11.NextGrabbedPointerEvent(P); ++I) {
        HandleRootPointer(P);
        Any = true;
    }
    return Any;
}

void TSdlBackend::WaitEvents(int TimeoutMs) {
    SDL_Event E;
    if (!FX11.PointerGrabbed()) {
        if (SDL_WaitEventTimeout(&E, TimeoutMs < 0 ? -1 : TimeoutMs)) HandleEvent(E);
        PollEvents();
        return;
    }
    // While the pointer is grabbed its events come on the grab's own
    // connection: wait on both. SDL_PollEvent has read SDL's connection dry.
    if (SDL_PollEvent(&E)) {
        HandleEvent(E);
    } else if (!DeliverGrabbedPointer()) {
        pollfd Fds[2] = {{FX11.ConnectionFd(), POLLIN, 0}, {FX11.GrabConnectionFd(), POLLIN, 0}};
        poll(Fds, 2, TimeoutMs < 0 ? -1 : TimeoutMs);
    }
    PollEvents();
}

void TSdlBackend::HandleEvent(const SDL_Event& E) {
    switch (E.type) {
    case SDL_SYSWMEVENT:
        if (TNativeWindow* N = NativeByXWindow(TX11Support::ConfiguredWindowOf(E)))
            HandleServerConfigured(*N);
        else
            HandleRootPointer(TX11Support::PointerEventOf(E));
        break;
    case SDL_MOUSEMOTION:
        HandleMouseMotion(E);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(E);
        break;
    case SDL_MOUSEWHEEL:
        HandleMouseWheel(E);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(E);
        break;
    case SDL_TEXTINPUT:
        HandleText(E);
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(E);
        break;
    default:
        break; // SDL_QUIT and the rest: windows close one by one (SDL_WINDOWEVENT_CLOSE)
    }
}

void TSdlBackend::MovePointerTo(POINT P) {
    POINT Current;
    GetCursorPos(Current);
    if ((P.x == FLastPointer.x && P.y == FLastPointer.y) || P == Current) {
        FLastPointer = P;
        return; // no change (also the echo of a warp)
    }
    FLastPointer = P;
    InputMouseMove(P.x, P.y);
}

void TSdlBackend::HandleRootPointer(const TRootPointerEvent& P) {
    if (P.Kind == TRootPointerEvent::pkNone) return;
    FRootPointer = true; // the X events arrive: SDL's own pointer events are not needed
    MovePointerTo(POINT{P.X, P.Y});
    if (P.Kind == TRootPointerEvent::pkMove) return;
    bool Down = P.Kind == TRootPointerEvent::pkPress;
    TMouseButton Button;
    if (ButtonOf(P.Button, Button))
        InputMouseButton(Button, Down);
    else if (Down && (P.Button == 4 || P.Button == 5))
        InputMouseWheel(P.Button == 4 ? WHEEL_DELTA : -WHEEL_DELTA);
}

void TSdlBackend::HandleMouseMotion(const SDL_Event& E) {
    if (FRootPointer || E.motion.which == SDL_TOUCH_MOUSEID) return;
    if (TNativeWindow* N = NativeById(E.motion.windowID))
        MovePointerTo(POINT{N->Bounds.left + E.motion.x, N->Bounds.top + E.motion.y});
}

void TSdlBackend::HandleMouseButton(const SDL_Event& E) {
    if (FRootPointer || E.button.which == SDL_TOUCH_MOUSEID) return;
    if (TNativeWindow* N = NativeById(E.button.windowID))
        MovePointerTo(POINT{N->Bounds.left + E.button.x, N->Bounds.top + E.button.y});
    // The window system decides about double clicks itself (SDL's click count is not used).
    TMouseButton Button;
    if (ButtonOfSdl(E.button.button, Button))
        InputMouseButton(Button, E.type == SDL_MOUSEBUTTONDOWN);
}

void TSdlBackend::HandleMouseWheel(const SDL_Event& E) {
    if (FRootPointer || E.wheel.which == SDL_TOUCH_MOUSEID || E.wheel.y == 0) return;
    int Steps = E.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -E.wheel.y : E.wheel.y;
    InputMouseWheel(Steps * WHEEL_DELTA);
}

void TSdlBackend::HandleKey(const SDL_Event& E) {
    bool Down = E.type == SDL_KEYDOWN;
    UINT Vk = VirtualKeyFromSdl(E.key.keysym.sym, E.key.keysym.scancode);
    if (!Vk) {
        if (Down) FTextGate.KeyDown(false); // its text (if any) is the only trace of it
        return;
    }
    InputKey(Vk, Down);
    if (Down) FTextGate.KeyDown(KeyMakesCharacter(Vk));
}

void TSdlBackend::HandleText(const SDL_Event& E) {
    bool Chord = IsDown(VK_CONTROL) || IsDown(VK_MENU);
    if (FTextGate.Accept(Chord)) InputText(E.text.text);
}

void TSdlBackend::HandleWindowEvent(const SDL_Event& E) {
    TNativeWindow* N = NativeById(E.window.windowID);
    if (!N) return;
    switch (E.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        InputTopLevelClose(N->Handle);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        UploadWhole(*N);
        break;
    case SDL_WINDOWEVENT_MOVED: {
        // On X11 the server's own figures come with the configure notification
        // (SDL's are wrong under a reparenting window manager).
        POINT P{E.window.data1, E.window.data2};
        if (!FX11.Attached()) HandleConfigured(*N, &P, nullptr);
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        SIZE S{E.window.data1, E.window.data2};
        N->NeedsFullUpload = true;
        if (!FX11.Attached()) HandleConfigured(*N, nullptr, &S);
        break;
    }
    // The window manager's own minimise, maximise and restore (its keys, its menu).
    case SDL_WINDOWEVENT_MINIMIZED:
        InputTopLevelState(N->Handle, SIZE_MINIMIZED);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
        InputTopLevelState(N->Handle, SIZE_MAXIMIZED);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        InputTopLevelState(N->Handle, SIZE_RESTORED);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        HandleFocus(*N, E.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    default:
        break;
    }
}

// A move or size the display reports. A report equal to the last one says
// nothing changed there (a report of a size change still carries the old
// position while our move is on its way); a change that echoes one of our
// requests is ours; any other change was made by someone else (a window
// manager placing, moving or sizing the window) and becomes the window system's.
void TSdlBackend::HandleConfigured(TNativeWindow& N, const POINT* Moved, const SIZE* Sized) {
    RECT R = N.Bounds;
    if (Moved && N.ReportedPos != *Moved) {
        N.ReportedPos = *Moved;
        if (!N.PendingMoves.IsEcho(*Moved))
            R = RECT{Moved->x, Moved->y, Moved->x + (R.right - R.left),
                     Moved->y + (R.bottom - R.top)};
    }
    if (Sized && N.ReportedSize != *Sized) {
        N.ReportedSize = *Sized;
        if (!N.PendingSizes.IsEcho(*Sized)) {
            R.right = R.left + Sized->cx;
            R.bottom = R.top + Sized->cy;
        }
    }
    if (R == N.Bounds) return;
    N.Bounds = R; // known already: the window system's answer is no request
    InputTopLevelMoved(N.Handle, R);
}

void TSdlBackend::HandleServerConfigured(TNativeWindow& N) {
    RECT R;
    if (!FX11.Geometry(N.XWindow, R)) return;
    POINT P{R.left, R.top};
    SIZE S{R.right - R.left, R.bottom - R.top};
    HandleConfigured(N, &P, &S);
}

void TSdlBackend::HandleFocus(TNativeWindow& N, bool Gained) {
    if (Gained) {
        FFocusOwner = N.Handle;
        if (!FAppFocused) {
            FAppFocused = true;
            InputApplicationFocus(true);
        }
        return;
    }
    if (FFocusOwner == N.Handle) FFocusOwner = HWND();
    // SDL reports a loss only once no window of ours regained the focus soon after.
    if (FAppFocused && !SDL_GetKeyboardFocus()) {
        FAppFocused = false;
        InputApplicationFocus(false);
    }
}

} // namespace win::sdl::detail
