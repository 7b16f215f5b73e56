#pragma once
// The SDL backend's state and its parts (windows, events, cursor, services),
// internal to platform/backend/sdl. SDL types are only forward-declared.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/sdl/EchoFilter.h"
#include "backend/sdl/KeyMap.h"
#include "backend/sdl/X11Support.h"
#include "win/Backend.h"

struct SDL_Window;
struct SDL_Cursor;
union SDL_Event;

namespace win::sdl::detail {

// The native window kinds SDL offers (and X11 window managers honour).
enum class TNativeKind : std::uint8_t { nkNormal, nkUtility, nkPopupMenu, nkTooltip };
using enum TNativeKind;

// The kind a top-level window needs, from its styles and class: menus are
// popup menus, caption-less tool popups (hint windows) tooltips, other tool
// windows utility windows.
TNativeKind NativeKindOf(DWORD Style, DWORD ExStyle, const std::string& ClassName);

struct TNativeWindow {
    HWND Handle;
    SDL_Window* Window = nullptr;
    std::uint32_t Id = 0;      // SDL's window id
    unsigned long XWindow = 0; // on X11
    RECT Bounds{};             // screen coordinates, as the window system has them
    TNativeKind Kind = nkNormal;
    bool Shown = false;
    bool NeedsFullUpload = true; // the native surface is new (created or resized)
    // Our requests not yet seen done, and what the display last reported:
    // only a report that differs from the last one says something changed.
    TEchoFilter<POINT> PendingMoves;
    TEchoFilter<SIZE> PendingSizes;
    std::optional<POINT> ReportedPos;
    std::optional<SIZE> ReportedSize;
};

class TSdlBackend final : public Backend {
public:
    TSdlBackend(); // SDL video must be running
    ~TSdlBackend() override;
    TSdlBackend(const TSdlBackend&) = delete;
    TSdlBackend& operator=(const TSdlBackend&) = delete;

    // Gives the top-level windows that exist already their native windows.
    void AdoptExistingWindows();

    void TopLevelCreated(const TTopLevelInfo& Info) override;
    void TopLevelDestroyed(HWND Wnd) override;
    void TopLevelBoundsChanged(HWND Wnd, const RECT& Bounds) override;
    void TopLevelShown(HWND Wnd, bool Visible) override;
    void TopLevelTitleChanged(HWND Wnd, const std::string& Title) override;
    bool TopLevelStateChanged(HWND Wnd, WPARAM State) override;
    void ZOrderChanged(const std::vector<HWND>& TopToBottom) override;
    void Present(HWND Wnd, const Surface& Pixels, std::span<const RECT> Dirty) override;

    void SetCursorShape(TCursorShape Shape) override;
    void ApplyCursorClip(const RECT* Clip) override;
    void WarpCursor(POINT ScreenPt) override;

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& Text) override;
    void Beep(UINT Type) override;
    DWORD Now() override;
    SIZE ScreenSize() override;

    void CaptureChanged(HWND Wnd) override;

    void PollEvents() override;
    void WaitEvents(int TimeoutMs) override;

private:
    // --- Windows (SdlWindows.cpp) ---
    TNativeWindow* Native(HWND Wnd);
    TNativeWindow* NativeById(std::uint32_t Id);
    TNativeWindow* NativeByXWindow(unsigned long XWindow);
    void AttachX11(SDL_Window* Window);
    void UploadRects(TNativeWindow& N, const Surface& Pixels, std::span<const RECT> Rects);
    void UploadWhole(TNativeWindow& N);
    void Raise(TNativeWindow& N);
    // Restacks the native windows to the window system's z-order.
    void ApplyZOrder();
    // Gives the keyboard focus to the native window of the active window when
    // something else (a hint window just shown, nothing) may have it.
    void GiveFocusToActive();

    // --- Events (SdlEvents.cpp) ---
    void HandleEvent(const SDL_Event& E);
    void HandleRootPointer(const TRootPointerEvent& P);
    // Hands on the pointer events of our grab; true when there were any.
    bool DeliverGrabbedPointer();
    void HandleMouseMotion(const SDL_Event& E);
    void HandleMouseButton(const SDL_Event& E);
    void HandleMouseWheel(const SDL_Event& E);
    void HandleKey(const SDL_Event& E);
    void HandleText(const SDL_Event& E);
    void HandleWindowEvent(const SDL_Event& E);
    void HandleConfigured(TNativeWindow& N, const POINT* Moved, const SIZE* Sized);
    // Asks the server where the window is now (X11).
    void HandleServerConfigured(TNativeWindow& N);
    void HandleFocus(TNativeWindow& N, bool Gained);
    void MovePointerTo(POINT ScreenPt);

    // --- Cursor (SdlCursor.cpp) ---
    // Holds the server's pointer grab while a window has the capture or the
    // cursor is clipped, releases it otherwise.
    void UpdatePointerGrab();

    std::map<std::uint32_t, TNativeWindow> FWindows; // by HWND value
    std::vector<HWND> FZOrder;                       // the window system's, top first
    std::vector<HWND> FStacked; // the shown native windows as we stacked them, top first
    HWND FFocusOwner;           // the window holding the system's keyboard focus, as far as known
    bool FAppFocused = true;
    std::array<SDL_Cursor*, 16> FCursors{};
    bool FCursorHidden = false;
    HWND FCapture;
    std::optional<RECT> FClip;
    TTextGate FTextGate;
    TX11Support FX11;
    bool FRootPointer = false; // pointer input comes from X11's root coordinates
    POINT FLastPointer{-1, -1};
};

} // namespace win::sdl::detail
