// Window-level events a backend reports: system focus, moves and close requests
// made by a window manager.

#include "win/Focus.h"
#include "win/Rects.h"
#include "win/WindowPos.h"
#include "win/WindowSystem.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

void InputApplicationFocus(bool Focused) {
    TWindowSystem& S = Sys();
    if (!Focused) {
        if (HWND A = GetActiveWindow()) {
            S.ActiveBeforeAppLeft = A;
            Activate(HWND(), WA_INACTIVE);
        }
        return;
    }
    if (GetActiveWindow()) return;
    HWND Back = S.ActiveBeforeAppLeft;
    TWnd* W = Find(Back);
    if (W && IsShown(*W) && W->Enabled()) Activate(Back, WA_ACTIVE);
}

void InputTopLevelMoved(HWND Wnd, const RECT& Bounds) {
    TWnd* W = Find(Wnd);
    if (!W || !IsTopLevel(*W)) return;
    // The window manager acted on a press it kept for itself (Alt+drag):
    // releasing that Alt is the end of the gesture, not the menu key.
    Sys().Input.MenuKeyAlone = false;
    SetWindowPos(Wnd, HWND(), Bounds.left, Bounds.top, RectWidth(Bounds), RectHeight(Bounds),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void InputTopLevelState(HWND Wnd, WPARAM State) {
    TWnd* W = Find(Wnd);
    if (!W || !IsTopLevel(*W)) return;
    WPARAM Now = (W->Style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                 : (W->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                            : SIZE_RESTORED;
    if (State == Now) return;
    WPARAM Command = State == SIZE_MINIMIZED   ? SC_MINIMIZE
                     : State == SIZE_MAXIMIZED ? SC_MAXIMIZE
                                               : SC_RESTORE;
    PostMessage(Wnd, WM_SYSCOMMAND, Command, 0);
}

void InputTopLevelClose(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (W && IsTopLevel(*W)) PostMessage(Wnd, WM_SYSCOMMAND, SC_CLOSE, 0);
}

} // namespace win
