#pragma once
// The interface between the window system and a backend (headless, SDL2).
//
// The window system tells the backend what happens to top-level windows and
// asks it for the clock, the clipboard and waiting; the backend feeds raw input
// back through the entry points of win/WindowSystem.h (InputMouseMove, ...).
// Every backend implements every function; nothing here names a backend's own
// types.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "win/WinTypes.h"

namespace win {

class Surface;

// What a backend knows of a top-level window.
struct TTopLevelInfo {
    HWND Handle;
    RECT Bounds; // screen coordinates, frame included
    DWORD Style = 0;
    DWORD ExStyle = 0;
    bool Visible = false;
    std::string Title;
};

enum class TCursorShape : std::uint8_t {
    csNone,
    csArrow,
    csIBeam,
    csWait,
    csCross,
    csUpArrow,
    csSizeNWSE,
    csSizeNESW,
    csSizeWE,
    csSizeNS,
    csSizeAll,
    csNo,
    csHand,
    csAppStarting,
    csHelp
};
using enum TCursorShape;

class Backend {
public:
    virtual ~Backend() = default;

    // --- Top-level windows (called after the window system's state changed) ---
    virtual void TopLevelCreated(const TTopLevelInfo& Info) = 0;
    virtual void TopLevelDestroyed(HWND Wnd) = 0;
    virtual void TopLevelBoundsChanged(HWND Wnd, const RECT& Bounds) = 0;
    virtual void TopLevelShown(HWND Wnd, bool Visible) = 0;
    virtual void TopLevelTitleChanged(HWND Wnd, const std::string& Title) = 0;
    // The window was minimised, maximised or restored (SIZE_MINIMIZED,
    // SIZE_MAXIMIZED, SIZE_RESTORED). True when a window manager carries that
    // out: the window system then leaves the bounds to it (they come back as
    // moves); false: the window system places the window itself.
    virtual bool TopLevelStateChanged(HWND /*Wnd*/, WPARAM /*State*/) { return false; }
    // The top-level windows from the top of the z-order to the bottom.
    virtual void ZOrderChanged(const std::vector<HWND>& TopToBottom) = 0;
    // Pixels of Dirty (surface coordinates) changed on the window's surface.
    virtual void Present(HWND Wnd, const Surface& Pixels, std::span<const RECT> Dirty) = 0;

    // --- Cursor ---
    virtual void SetCursorShape(TCursorShape Shape) = 0;
    // Null frees the cursor.
    virtual void ApplyCursorClip(const RECT* Clip) = 0;
    // The application moved the cursor (SetCursorPos, ClipCursor).
    virtual void WarpCursor(POINT ScreenPt) = 0;
    // The mouse capture went to Wnd (null: released). A backend on a real
    // display holds the pointer for it, so that input outside our windows
    // still arrives.
    virtual void CaptureChanged(HWND /*Wnd*/) {}

    // --- Services ---
    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& Text) = 0;
    virtual void Beep(UINT Type) = 0;
    // Milliseconds since an arbitrary start.
    virtual DWORD Now() = 0;
    virtual SIZE ScreenSize() = 0;

    // --- Events ---
    // Delivers pending raw input (through the input entry points) without waiting.
    virtual void PollEvents() = 0;
    // Waits for raw input for at most TimeoutMs (-1: no limit), delivers it and
    // returns; the headless backend returns at once.
    virtual void WaitEvents(int TimeoutMs) = 0;
    // False when no input can ever arrive (the headless backend with nothing
    // scripted): a GetMessage that would wait then raises instead of hanging.
    virtual bool MayDeliverInput() { return true; }
};

// The backend the window system uses. Null selects a built-in inert backend
// (no screen output, a clock standing at 0). The caller keeps Current alive
// while it is current.
void SetCurrentBackend(Backend* Current);
Backend& CurrentBackend();

} // namespace win
