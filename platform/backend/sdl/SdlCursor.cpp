// The cursor: SDL's system cursors for the window system's shapes, confining
// the real pointer (ClipCursor) and warping it (SetCursorPos).

#include <SDL.h>

#include "backend/sdl/SdlBackendImpl.h"
#include "win/Rects.h"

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

// SDL confines the pointer to a rectangle of one window: the shown window
// that holds the clip rectangle's centre (the active one first). The window
// system clamps the positions it reports in any case.
void TSdlBackend::ApplyCursorClip(const RECT* Clip) {
    if (TNativeWindow* Old = Native(FClipWindow)) SDL_SetWindowMouseRect(Old->Window, nullptr);
    FClipWindow = HWND();
    if (!Clip) return;
    POINT Centre{(Clip->left + Clip->right) / 2, (Clip->top + Clip->bottom) / 2};
    TNativeWindow* Holder = nullptr;
    for (HWND Wnd : FStacked)
        if (TNativeWindow* N = Native(Wnd); N && PtInRect(N->Bounds, Centre)) {
            Holder = N;
            break;
        }
    if (!Holder) return;
    RECT Part;
    if (!IntersectRect(Part, *Clip, Holder->Bounds)) return;
    SDL_Rect R{Part.left - Holder->Bounds.left, Part.top - Holder->Bounds.top,
               Part.right - Part.left, Part.bottom - Part.top};
    if (SDL_SetWindowMouseRect(Holder->Window, &R) == 0) FClipWindow = Holder->Handle;
}

void TSdlBackend::WarpCursor(POINT ScreenPt) {
    FLastPointer = ScreenPt; // the motion the warp makes is no news
    SDL_WarpMouseGlobal(ScreenPt.x, ScreenPt.y);
}

} // namespace win::sdl::detail
