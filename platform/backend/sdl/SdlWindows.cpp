// Native windows: one borderless SDL window per top-level window, placed,
// stacked and shown as the window system says, its pixels uploaded by dirty
// rectangles in software.

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "backend/sdl/SdlBackendImpl.h"
#include "rtl/Exceptions.h"
#include "win/Focus.h"
#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/gdi/Surface.h"

namespace win::sdl::detail {

namespace {

Uint32 KindFlags(TNativeKind Kind) {
    switch (Kind) {
    case nkUtility:
        return SDL_WINDOW_UTILITY;
    case nkPopupMenu:
        return SDL_WINDOW_POPUP_MENU;
    case nkTooltip:
        return SDL_WINDOW_TOOLTIP;
    default:
        return 0;
    }
}

bool ContainsNoCase(const std::string& Text, const char* Part) {
    std::string Lower(Text);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Lower.find(Part) != std::string::npos;
}

int Width(const RECT& R) {
    return std::max<int>(1, R.right - R.left);
}
int Height(const RECT& R) {
    return std::max<int>(1, R.bottom - R.top);
}

} // namespace

TNativeKind NativeKindOf(DWORD Style, DWORD ExStyle, const std::string& ClassName) {
    bool Popup = (Style & WS_POPUP) != 0;
    bool Caption = (Style & WS_CAPTION) == WS_CAPTION;
    if (Popup && (ClassName == "#32768" || ContainsNoCase(ClassName, "menu"))) return nkPopupMenu;
    if (Popup && !Caption && (ExStyle & WS_EX_TOOLWINDOW)) return nkTooltip;
    if (ExStyle & WS_EX_TOOLWINDOW) return nkUtility;
    return nkNormal;
}

TNativeWindow* TSdlBackend::Native(HWND Wnd) {
    auto It = FWindows.find(Wnd.Value);
    return It == FWindows.end() ? nullptr : &It->second;
}

TNativeWindow* TSdlBackend::NativeById(std::uint32_t Id) {
    for (auto& [Key, N] : FWindows)
        if (N.Id == Id) return &N;
    return nullptr;
}

TNativeWindow* TSdlBackend::NativeByXWindow(unsigned long XWindow) {
    for (auto& [Key, N] : FWindows)
        if (XWindow && N.XWindow == XWindow) return &N;
    return nullptr;
}

void TSdlBackend::AttachX11(SDL_Window* Window) {
    if (FX11.Attached() || !FX11.Attach(Window)) return;
    // Pointer positions come from the X events' root coordinates from now on
    // (see HandleRootPointer), so SDL needs to hand those events over.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void TSdlBackend::AdoptExistingWindows() {
    for (HWND Wnd = GetTopWindow(HWND()); Wnd; Wnd = GetWindow(Wnd, GW_HWNDNEXT)) {
        TTopLevelInfo Info{Wnd,
                           {},
                           static_cast<DWORD>(GetWindowLongPtr(Wnd, GWL_STYLE)),
                           static_cast<DWORD>(GetWindowLongPtr(Wnd, GWL_EXSTYLE)),
                           IsWindowVisible(Wnd),
                           InternalGetWindowText(Wnd)};
        GetWindowRect(Wnd, Info.Bounds);
        TopLevelCreated(Info);
    }
}

void TSdlBackend::TopLevelCreated(const TTopLevelInfo& Info) {
    if (Native(Info.Handle)) return;
    TNativeWindow N;
    N.Handle = Info.Handle;
    N.Bounds = Info.Bounds;
    N.Kind = NativeKindOf(Info.Style, Info.ExStyle, GetClassName(Info.Handle));
    Uint32 Flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    if (Info.Style & WS_THICKFRAME) Flags |= SDL_WINDOW_RESIZABLE;
    const RECT& B = Info.Bounds;
    N.Window = SDL_CreateWindow(Info.Title.c_str(), B.left, B.top, Width(B), Height(B),
                                Flags | KindFlags(N.Kind));
    if (!N.Window && KindFlags(N.Kind)) // a video driver without that kind
        N.Window = SDL_CreateWindow(Info.Title.c_str(), B.left, B.top, Width(B), Height(B), Flags);
    if (!N.Window)
        throw vcl::EOutOfResources(std::string("Error creating window: ") + SDL_GetError());
    N.Id = SDL_GetWindowID(N.Window);
    N.XWindow = TX11Support::XWindowOf(N.Window);
    // A window manager may place the window elsewhere: only the display's
    // reports say where it is.
    N.PendingMoves.Expect(POINT{B.left, B.top});
    N.PendingSizes.Expect(SIZE{Width(B), Height(B)});
    AttachX11(N.Window);
    FWindows.emplace(Info.Handle.Value, std::move(N));
    if (Info.Visible) TopLevelShown(Info.Handle, true);
}

void TSdlBackend::TopLevelDestroyed(HWND Wnd) {
    TNativeWindow* N = Native(Wnd);
    if (!N) return;
    SDL_DestroyWindow(N->Window);
    FWindows.erase(Wnd.Value);
    UpdatePointerGrab(); // it may have been the grab's window
    std::erase(FStacked, Wnd);
    std::erase(FZOrder, Wnd);
    if (FFocusOwner == Wnd) FFocusOwner = HWND();
    GiveFocusToActive();
}

void TSdlBackend::TopLevelBoundsChanged(HWND Wnd, const RECT& Bounds) {
    TNativeWindow* N = Native(Wnd);
    if (!N || N->Bounds == Bounds) return;
    RECT Old = N->Bounds;
    N->Bounds = Bounds;
    if (Width(Old) != Width(Bounds) || Height(Old) != Height(Bounds)) {
        N->PendingSizes.Expect(SIZE{Width(Bounds), Height(Bounds)});
        SDL_SetWindowSize(N->Window, Width(Bounds), Height(Bounds));
        N->NeedsFullUpload = true; // SDL makes a new window surface
    }
    if (Old.left != Bounds.left || Old.top != Bounds.top) {
        N->PendingMoves.Expect(POINT{Bounds.left, Bounds.top});
        SDL_SetWindowPosition(N->Window, Bounds.left, Bounds.top);
    }
}

void TSdlBackend::TopLevelShown(HWND Wnd, bool Visible) {
    TNativeWindow* N = Native(Wnd);
    if (!N || N->Shown == Visible) return;
    N->Shown = Visible;
    // Without a window manager SDL_ShowWindow gives the window the keyboard
    // focus. Menus and hints never take it: the focus would bounce to them and
    // back, and SDL reports each bounce as the held keys let go and pressed
    // again (a phantom Alt closes the menu Alt+F just opened).
    const bool Unfocused = (N->Kind == nkPopupMenu || N->Kind == nkTooltip) && FX11.Attached() &&
                           !FX11.WindowManagerRunning();
    if (Visible) {
        if (!Unfocused || !FX11.Map(N->XWindow, true)) {
            SDL_ShowWindow(N->Window);                           // maps it on top
            if (!FX11.WindowManagerRunning()) FFocusOwner = Wnd; // it took the focus
        }
        FStacked.insert(FStacked.begin(), Wnd);
        UploadWhole(*N);
        ApplyZOrder();
    } else {
        if (!Unfocused || !FX11.Map(N->XWindow, false)) SDL_HideWindow(N->Window);
        std::erase(FStacked, Wnd);
        if (FFocusOwner == Wnd) FFocusOwner = HWND();
    }
    UpdatePointerGrab();
    GiveFocusToActive();
}

void TSdlBackend::TopLevelTitleChanged(HWND Wnd, const std::string& Title) {
    if (TNativeWindow* N = Native(Wnd)) SDL_SetWindowTitle(N->Window, Title.c_str());
}

// A window manager minimises, maximises and restores the native window (and
// sizes it for that); without one the window system does it on its own.
bool TSdlBackend::TopLevelStateChanged(HWND Wnd, WPARAM State) {
    TNativeWindow* N = Native(Wnd);
    if (!N || !FX11.WindowManagerRunning()) return false;
    if (State == SIZE_MINIMIZED)
        SDL_MinimizeWindow(N->Window);
    else if (State == SIZE_MAXIMIZED)
        SDL_MaximizeWindow(N->Window);
    else
        SDL_RestoreWindow(N->Window);
    return true;
}

void TSdlBackend::ZOrderChanged(const std::vector<HWND>& TopToBottom) {
    FZOrder = TopToBottom;
    ApplyZOrder();
}

void TSdlBackend::Raise(TNativeWindow& N) {
    if (!FX11.Raise(N.Window)) SDL_RaiseWindow(N.Window);
}

void TSdlBackend::ApplyZOrder() {
    std::vector<HWND> Desired;
    for (HWND Wnd : FZOrder)
        if (TNativeWindow* N = Native(Wnd); N && N->Shown) Desired.push_back(Wnd);
    for (HWND Wnd : FStacked) // shown but not (yet) in the z-order: keep them lowest
        if (std::find(Desired.begin(), Desired.end(), Wnd) == Desired.end()) Desired.push_back(Wnd);
    // Below the deepest difference the stacking is right already; raise the
    // rest from there up to the top.
    std::size_t Deepest = Desired.size();
    for (std::size_t I = Desired.size(); I-- > 0;)
        if (I >= FStacked.size() || FStacked[I] != Desired[I]) {
            Deepest = I;
            break;
        }
    if (Deepest == Desired.size()) return;
    for (std::size_t I = Deepest + 1; I-- > 0;)
        Raise(*Native(Desired[I]));
    FStacked = Desired;
}

void TSdlBackend::GiveFocusToActive() {
    HWND Active = GetActiveWindow();
    TNativeWindow* N = Native(Active);
    if (!N || !N->Shown || FFocusOwner == Active) return;
    if (SDL_SetWindowInputFocus(N->Window) != 0) return;
    FFocusOwner = Active;
    // Focusing may raise the window: put back what must stay above it.
    std::erase(FStacked, Active);
    FStacked.insert(FStacked.begin(), Active);
    ApplyZOrder();
}

void TSdlBackend::Present(HWND Wnd, const Surface& Pixels, std::span<const RECT> Dirty) {
    TNativeWindow* N = Native(Wnd);
    if (!N || !N->Shown) return;
    if (N->NeedsFullUpload) {
        RECT All = Pixels.Bounds();
        UploadRects(*N, Pixels, std::span<const RECT>(&All, 1));
        return;
    }
    UploadRects(*N, Pixels, Dirty);
}

void TSdlBackend::UploadWhole(TNativeWindow& N) {
    if (const Surface* Pixels = GetWindowSurface(N.Handle)) {
        RECT All = Pixels->Bounds();
        UploadRects(N, *Pixels, std::span<const RECT>(&All, 1));
    }
}

void TSdlBackend::UploadRects(TNativeWindow& N, const Surface& Pixels,
                              std::span<const RECT> Rects) {
    SDL_Surface* Target = SDL_GetWindowSurface(N.Window);
    if (!Target || (SDL_MUSTLOCK(Target) && SDL_LockSurface(Target) != 0)) return;
    int MaxX = std::min(Pixels.Width(), Target->w);
    int MaxY = std::min(Pixels.Height(), Target->h);
    std::vector<SDL_Rect> Done;
    Done.reserve(Rects.size());
    for (const RECT& R : Rects) {
        int L = std::max<int>(R.left, 0), T = std::max<int>(R.top, 0);
        int W = std::min<int>(R.right, MaxX) - L, H = std::min<int>(R.bottom, MaxY) - T;
        if (W <= 0 || H <= 0) continue;
        auto* Dst = static_cast<Uint8*>(Target->pixels) +
                    static_cast<std::ptrdiff_t>(T) * Target->pitch +
                    static_cast<std::ptrdiff_t>(L) * Target->format->BytesPerPixel;
        SDL_ConvertPixels(W, H, SDL_PIXELFORMAT_RGB888, Pixels.Row(T) + L, Pixels.Stride() * 4,
                          Target->format->format, Dst, Target->pitch);
        Done.push_back(SDL_Rect{L, T, W, H});
    }
    if (SDL_MUSTLOCK(Target)) SDL_UnlockSurface(Target);
    if (!Done.empty() &&
        SDL_UpdateWindowSurfaceRects(N.Window, Done.data(), static_cast<int>(Done.size())) == 0)
        N.NeedsFullUpload = false;
}

} // namespace win::sdl::detail
