#pragma once
// The state of the window system as a whole, and the entry points through
// which a backend reports raw input.
//
// All state (windows, classes, the queue, hooks, timers, input state) lives in
// one object per GUI thread; ResetWindowSystem replaces it by a fresh one.

#include <string_view>

#include "win/WinTypes.h"

namespace win {

// Destroys every window without calling any window procedure, unregisters the
// classes, drops hooks, timers, queued messages, capture, clip and key state.
// Tests call it between cases; an application need not.
void ResetWindowSystem();
// Windows alive (the desktop excluded): for leak checks.
std::size_t WindowCount();

enum class TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
using enum TMouseButton;

// --- Raw input from the backend ------------------------------------------------------------
// Each call queues one input event stamped with the backend's clock; messages
// are made from it when it is retrieved. Positions are screen coordinates; the
// cursor clip rectangle is applied first.
void InputMouseMove(int X, int Y);
void InputMouseButton(TMouseButton Button, bool Down);
// Delta in WHEEL_DELTA units (positive: away from the user).
void InputMouseWheel(int Delta);
// A virtual key went down or up (VK_LSHIFT & co. also count as VK_SHIFT, ...).
// A down while the key is down is an auto-repeat.
void InputKey(UINT VirtualKey, bool Down);
// Text that no key press produces (an input method): WM_CHAR per code point
// to the focus window.
void InputText(std::string_view Utf8);
// The backend's window lost or got the system focus: deactivates or
// reactivates the application (WM_ACTIVATEAPP & co.).
void InputApplicationFocus(bool Focused);
// The backend (window manager) moved or sized a top-level window.
void InputTopLevelMoved(HWND Wnd, const RECT& Bounds);
// The window manager minimised, maximised or restored a top-level window
// (SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_RESTORED): when that is a change,
// WM_SYSCOMMAND SC_MINIMIZE, SC_MAXIMIZE or SC_RESTORE is posted.
void InputTopLevelState(HWND Wnd, WPARAM State);
// The backend asks to close a top-level window: WM_SYSCOMMAND SC_CLOSE is posted.
void InputTopLevelClose(HWND Wnd);
// Raw input events not yet turned into messages.
std::size_t PendingInputCount();

} // namespace win
