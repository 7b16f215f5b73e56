// SDL events to the window system's raw input.
//
// Pointer positions: on X11 they come from the root coordinates of the X
// events (SDL_SYSWMEVENT), which stay right while a window is being moved
// (SDL's window-relative positions refer to where the X server had the window
// when the event was made, and SDL drops motion outside a window it has not
// captured). Elsewhere they are the window's position plus the event's.

#include <SDL.h>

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
    GiveFocusToActive();
}

void TSdlBackend::WaitEvents(int TimeoutMs) {
    SDL_Event E;
    if (SDL_WaitEventTimeout(&E, TimeoutMs < 0 ? -1 : TimeoutMs)) HandleEvent(E);
    PollEvents();
}

void TSdlBackend::HandleEvent(const SDL_Event& E) {
    switch (E.type) {
    case SDL_SYSWMEVENT:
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
    if (Down && FWmTookPress && FWmPressAt == POINT{P.X, P.Y}) {
        FWmTookPress = false; // the window manager moves or sizes the window
        return;
    }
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
        POINT P{E.window.data1, E.window.data2};
        HandleConfigured(*N, &P, nullptr);
        break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        SIZE S{E.window.data1, E.window.data2};
        N->NeedsFullUpload = true;
        HandleConfigured(*N, nullptr, &S);
        break;
    }
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        HandleFocus(*N, true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        HandleFocus(*N, false);
        break;
    default:
        break;
    }
}

// A move or size the display reports. Without a window manager only we move
// windows, so every report is an echo; otherwise what is not an echo of our
// own requests comes from the window manager and becomes the window system's.
void TSdlBackend::HandleConfigured(TNativeWindow& N, POINT* Moved, SIZE* Sized) {
    if (FX11.Attached() && !FX11.WindowManagerRunning()) return;
    RECT R = N.Bounds;
    if (Moved && !N.PendingMoves.IsEcho(*Moved) && (Moved->x != R.left || Moved->y != R.top)) {
        R = RECT{Moved->x, Moved->y, Moved->x + (R.right - R.left), Moved->y + (R.bottom - R.top)};
    }
    if (Sized && !N.PendingSizes.IsEcho(*Sized) &&
        (Sized->cx != R.right - R.left || Sized->cy != R.bottom - R.top)) {
        R.right = R.left + Sized->cx;
        R.bottom = R.top + Sized->cy;
    }
    if (R == N.Bounds) return;
    N.Bounds = R; // known already: the window system's answer is no request
    InputTopLevelMoved(N.Handle, R);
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
