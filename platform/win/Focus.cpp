// Keyboard focus, activation of top-level windows, enabling.

#include "win/Focus.h"

#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// Moves focus and activation between windows, keeping Focus, Active and AppActive in step with the
// messages sent. SetFocus and Activate call each other: focusing a window under an inactive
// top-level window activates that one first, and the default handling of WM_ACTIVATE sets the
// focus. The recursion ends because Activate stores S.Active before sending that message. Handlers
// may destroy windows or move the focus themselves, so handles are tested again after messages.
bool InSubtree(HWND Root, HWND Wnd) {
    return Wnd && (Wnd == Root || IsChild(Root, Wnd));
}

void SendActivateApp(bool Active) {
    for (HWND Top : TopLevelWindows())
        SendMessage(Top, WM_ACTIVATEAPP, Active ? 1 : 0, static_cast<LPARAM>(GetCurrentThreadId()));
}

// The window that takes the activation when Leaving goes: its owner when that
// can be active, else the first visible, enabled top-level window.
HWND NextActive(HWND Leaving) {
    // Windows owned by Leaving are passed over as well, since in Win32 they are hidden or
    // destroyed along with their owner.
    auto Eligible = [&](HWND H) {
        TWnd* W = Find(H);
        return W && H != Leaving && !W->Destroying && W->Visible() && W->Enabled() &&
               !(W->ExStyle & WS_EX_NOACTIVATE) && H != Sys().AppWindow && !(W->Owner == Leaving);
    };
    if (TWnd* L = Find(Leaving); L && Eligible(L->Owner)) return L->Owner;
    for (HWND Top : TopLevelWindows())
        if (Eligible(Top)) return Top;
    return HWND();
}

} // namespace

namespace detail {

void Activate(HWND TopLevel, WORD How) {
    TWindowSystem& S = Sys();
    HWND Old = IsWindow(S.Active) ? S.Active : HWND();
    if (Old == TopLevel) return;
    // Without SWP_NOACTIVATE, raising the window could itself activate it and re-enter this
    // function.
    if (TopLevel)
        SetWindowPos(TopLevel, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (Old) {
        SendMessage(Old, WM_NCACTIVATE, 0, 0);
        SendMessage(Old, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(TopLevel.Value));
    }
    // A deactivation handler may have destroyed the new window. The call then carries on as a
    // plain deactivation.
    if (TopLevel && !IsWindow(TopLevel)) TopLevel = HWND();
    S.Active = TopLevel;
    if (!TopLevel) {
        if (S.Focus) SetFocus(HWND());
        if (S.AppActive) {
            S.AppActive = false;
            SendActivateApp(false);
        }
        return;
    }
    if (!S.AppActive) {
        S.AppActive = true;
        SendActivateApp(true);
    }
    // A WM_ACTIVATEAPP handler may have destroyed this window or activated another. The nested
    // call has then sent its own messages, and continuing would report the wrong window as active.
    if (!IsWindow(TopLevel) || S.Active != TopLevel) return;
    SendMessage(TopLevel, WM_NCACTIVATE, 1, 0);
    SendMessage(TopLevel, WM_ACTIVATE, How, static_cast<LPARAM>(Old.Value));
    // Focus left in another top-level window does not stay there.
    if (S.Active == TopLevel && S.Focus && !InSubtree(TopLevel, S.Focus)) SetFocus(HWND());
}

void LeaveFocusAndActivation(HWND Wnd, bool Destroying) {
    TWindowSystem& S = Sys();
    TWnd* W = Find(Wnd);
    if (!W) return;
    // The focus goes to the parent of a child window if that is shown and not being destroyed,
    // otherwise to no window.
    if (InSubtree(Wnd, S.Focus)) {
        HWND Parent = W->IsChild() ? W->Parent : HWND();
        TWnd* P = Find(Parent);
        SetFocus(P && !P->Destroying && IsShown(*P) ? Parent : HWND());
    }
    if (S.Active == Wnd) {
        HWND Next = NextActive(Wnd);
        if (Next)
            Activate(Next, WA_ACTIVE);
        else
            Activate(HWND(), WA_INACTIVE);
    }
    (void)Destroying;
}

} // namespace detail

HWND SetFocus(HWND Wnd) {
    TWindowSystem& S = Sys();
    HWND Old = IsWindow(S.Focus) ? S.Focus : HWND();
    if (!Wnd) {
        if (Old) {
            SendMessage(Old, WM_KILLFOCUS, 0, 0);
            // The WM_KILLFOCUS handler may have given the focus to another window; that choice is
            // kept.
            if (S.Focus == Old) S.Focus = HWND();
        }
        S.Focus = IsWindow(S.Focus) ? S.Focus : HWND();
        return Old;
    }
    TWnd* W = Find(Wnd);
    if (!W || !W->Enabled() || W->Destroying) return HWND();
    if (TWnd* Top = TopLevelOf(*W); Top && Top->Handle != S.Active) {
        Activate(Top->Handle, WA_ACTIVE);
        if (!IsWindow(Wnd)) return HWND();
        // Activation usually puts the focus on the top-level window itself, so the old focus is
        // read again. Focusing an edit field in an inactive form thus gives the form the focus
        // first, then moves it to the field.
        Old = IsWindow(S.Focus) ? S.Focus : HWND();
    }
    if (Old == Wnd) return Old;
    if (Old) SendMessage(Old, WM_KILLFOCUS, Wnd.Value, 0);
    // If the WM_KILLFOCUS handler destroyed Wnd, S.Focus is left as that handler left it.
    if (!IsWindow(Wnd)) return Old;
    // Stored first, so GetFocus inside the WM_SETFOCUS handler already returns Wnd.
    S.Focus = Wnd;
    SendMessage(Wnd, WM_SETFOCUS, Old.Value, 0);
    return Old;
}

HWND GetFocus() {
    HWND F = Sys().Focus;
    return IsWindow(F) ? F : HWND();
}

HWND SetActiveWindow(HWND Wnd) {
    HWND Old = GetActiveWindow();
    if (!Wnd) {
        Activate(HWND(), WA_INACTIVE);
        return Old;
    }
    TWnd* W = Find(Wnd);
    TWnd* Top = W ? TopLevelOf(*W) : nullptr;
    if (!Top) return HWND();
    Activate(Top->Handle, WA_ACTIVE);
    return Old;
}

HWND GetActiveWindow() {
    HWND A = Sys().Active;
    return IsWindow(A) ? A : HWND();
}

bool SetForegroundWindow(HWND Wnd) {
    // The comma drops SetActiveWindow's result, which is null when no window was active before and
    // would read as a failure.
    return IsWindow(Wnd) && (SetActiveWindow(Wnd), true);
}

HWND GetForegroundWindow() {
    return GetActiveWindow();
}

bool EnableWindow(HWND Wnd, bool Enable) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    bool WasDisabled = !W->Enabled();
    if (Enable == !WasDisabled) return WasDisabled;
    if (Enable) {
        W->Style &= ~WS_DISABLED;
        SendMessage(Wnd, WM_ENABLE, 1, 0);
        return WasDisabled;
    }
    // Sent while the window is still enabled, so it can end its capture or tracking first. The
    // handler may destroy it, hence the new lookup.
    SendMessage(Wnd, WM_CANCELMODE, 0, 0);
    if (!(W = Find(Wnd))) return WasDisabled;
    W->Style |= WS_DISABLED;
    // The disabled bit is already set, so a WM_KILLFOCUS handler cannot hand the focus straight
    // back to Wnd.
    if (InSubtree(Wnd, Sys().Focus)) SetFocus(HWND());
    SendMessage(Wnd, WM_ENABLE, 0, 0);
    return WasDisabled;
}

bool IsWindowEnabled(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W && W->Enabled();
}

} // namespace win
