#pragma once
// Keyboard focus, activation of top-level windows, and enabling.

#include "win/WinTypes.h"

namespace win {

// Gives Wnd the keyboard focus (null: no window has it), activating its
// top-level window first when that is not active. Sends WM_KILLFOCUS (wParam:
// the new focus) to the old focus window, then WM_SETFOCUS (wParam: the old
// one) to Wnd. Returns the previous focus window; null for a dead or disabled
// window (nothing changes then).
HWND SetFocus(HWND Wnd);
HWND GetFocus();

// Makes Wnd (a top-level window) the active window, in this order: Wnd comes
// to the top of the z-order (SetWindowPos); the previous active window gets
// WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE, Wnd); when the application
// was inactive, every top-level window gets WM_ACTIVATEAPP(TRUE); Wnd gets
// WM_NCACTIVATE(TRUE) and WM_ACTIVATE(WA_ACTIVE, previous), whose DefWindowProc
// gives it the focus; a focus left in another top-level window is then removed
// (WM_KILLFOCUS). A child window activates its top-level window; null
// deactivates (WM_ACTIVATEAPP(FALSE) to every top-level window). Returns the
// previous active window.
HWND SetActiveWindow(HWND Wnd);
HWND GetActiveWindow();
bool SetForegroundWindow(HWND Wnd);
HWND GetForegroundWindow();

// Enables or disables input to the window; sends WM_ENABLE when it changes.
// Disabling takes the focus from it (and its children) and sends WM_CANCELMODE
// (DefWindowProc then releases its capture). Returns whether the window was
// disabled before.
bool EnableWindow(HWND Wnd, bool Enable);
// The window's own WS_DISABLED bit is clear (ancestors are not consulted, as Win32).
bool IsWindowEnabled(HWND Wnd);

} // namespace win
