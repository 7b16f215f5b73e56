// The cursor: SDL's system cursors for the window system's shapes, confining
// the real pointer (ClipCursor) and warping it (SetCursorPos).

#include <SDL.h>

#include "backend/sdl/SdlBackendImpl.h"
#include "win/Focus.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Rects.h"
#include "win/Window.h"

namespace win::sdl::detail {

namespace {

SDL_SystemCursor SystemCursorOf(TCursorShape Shape) {
    switch (Shape) {
    case csIBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case csWait:
        return SDL_SYSTEM_CURSOR_WAIT;
    case csCross:
        return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case csSizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case csSizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    case csSizeWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case csSizeNS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case csSizeAll:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case csNo:
        return SDL_SYSTEM_CURSOR_NO;
    case csHand:
        return SDL_SYSTEM_CURSOR_HAND;
    case csAppStarting:
        return SDL_SYSTEM_CURSOR_WAITARROW;
    default:
        return SDL_SYSTEM_CURSOR_ARROW; // csArrow, csUpArrow, csHelp
    }
}

} // namespace

void TSdlBackend::SetCursorShape(TCursorShape Shape) {
    if (Shape == csNone) {
        SDL_ShowCursor(SDL_DISABLE);
        FCursorHidden = true;
        return;
    }
    auto Index = static_cast<std::size_t>(Shape);
    if (Index >= FCursors.size()) return;
    if (!FCursors[Index]) FCursors[Index] = SDL_CreateSystemCursor(SystemCursorOf(Shape));
    if (FCursors[Index]) SDL_SetCursor(FCursors[Index]);
    if (FCursorHidden) {
        SDL_ShowCursor(SDL_ENABLE);
        FCursorHidden = false;
    }
}

// On X11 the server's pointer grab holds the pointer for the capture and
// confines it to the clip (SDL's own confining takes effect only while its
// window has the keyboard focus, and its grab ends the grab a pressed button
// made). Elsewhere the window system clamps the positions it reports.
void TSdlBackend::ApplyCursorClip(const RECT* Clip) {
    FClip.reset();
    if (Clip) FClip = *Clip;
    UpdatePointerGrab();
}

void TSdlBackend::CaptureChanged(HWND Wnd) {
    FCapture = Wnd;
    UpdatePointerGrab();
}

void TSdlBackend::UpdatePointerGrab() {
    if (!FX11.Attached()) return;
    TNativeWindow* Holder = nullptr;
    if (FCapture || FClip) {
        // The capture's own top-level window, else the active one, else any shown.
        for (HWND Wnd : {GetAncestor(FCapture, GA_ROOT), GetActiveWindow()})
            if (TNativeWindow* N = Native(Wnd); N && N->Shown && !Holder) Holder = N;
        for (HWND Wnd : FStacked)
            if (TNativeWindow* N = Native(Wnd); N && N->Shown && !Holder) Holder = N;
    }
    if (!Holder) {
        FX11.UngrabPointer();
        return;
    }
    std::vector<TRootPointerEvent> Released;
    FX11.GrabPointer(Holder->XWindow, FClip ? &*FClip : nullptr, Released);
    // Only the buttons the window system still has down were lost.
    for (const TRootPointerEvent& P : Released) {
        UINT Vk = P.Button == 1 ? VK_LBUTTON : P.Button == 2 ? VK_MBUTTON : VK_RBUTTON;
        if (GetAsyncKeyState(static_cast<int>(Vk)) & 0x8000) HandleRootPointer(P);
    }
}

void TSdlBackend::WarpCursor(POINT ScreenPt) {
    FLastPointer = ScreenPt; // the motion the warp makes is no news
    SDL_WarpMouseGlobal(ScreenPt.x, ScreenPt.y);
}

} // namespace win::sdl::detail
