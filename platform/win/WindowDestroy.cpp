// DestroyWindow: hides the window, destroys its owned windows, sends WM_DESTROY
// top-down and WM_NCDESTROY bottom-up, and frees the records. Every step looks
// the handles up again, as window procedures may destroy windows meanwhile.

#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

bool InSubtree(HWND Root, HWND Wnd) {
    return Wnd && (Wnd == Root || IsChild(Root, Wnd));
}

// Clears every reference the system holds to Wnd.
void ForgetWindow(HWND Wnd) {
    TWindowSystem& S = Sys();
    if (S.Focus == Wnd) S.Focus = HWND();
    if (S.Active == Wnd) S.Active = HWND();
    if (S.Input.Capture == Wnd) S.Input.Capture = HWND();
    if (S.Input.TrackWnd == Wnd) S.Input.TrackWnd = HWND();
    if (S.Input.LastMouseWnd == Wnd) S.Input.LastMouseWnd = HWND();
    if (S.Input.BoxPressed == Wnd) S.Input.BoxPressed = HWND();
    if (S.Input.Frame.Wnd == Wnd) S.Input.Frame = TFrameTracking{};
    if (S.AppWindow == Wnd) S.AppWindow = HWND();
    S.Timers.KillAllOf(Wnd);
}

void FreeRecord(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W) return;
    DetachDcs(Wnd);
    ForgetWindow(Wnd);
    bool Top = IsTopLevel(*W);
    if (TWnd* P = Find(W->Parent)) UnlinkChild(*P, Wnd);
    if (W->Class) --W->Class->WindowCount;
    for (HWND Child : W->Children)
        if (TWnd* C = Find(Child)) C->Parent = HWND();
    Sys().Windows.Remove(Wnd);
    if (Top) {
        CurrentBackend().TopLevelDestroyed(Wnd);
        ReportZOrder();
    }
}

// WM_DESTROY to the window, then to its children, top of the z-order first.
void SendDestroy(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W) return;
    W->Destroying = true;
    Sys().Timers.KillAllOf(Wnd);
    SendMessage(Wnd, WM_DESTROY, 0, 0);
    if (!(W = Find(Wnd))) return;
    const std::vector<HWND> Children(W->Children.begin(), W->Children.end());
    for (HWND C : Children) {
        TWnd* Child = Find(C);
        if (Child && !Child->Destroying) SendDestroy(C);
    }
}

// WM_NCDESTROY to the children, then to the window; each record is freed
// after its message.
void SendNcDestroy(HWND Wnd) {
    // Children created meanwhile go too; a bounded number of rounds keeps a
    // procedure that creates a child per message from looping forever.
    for (int Round = 0; Round < 16; ++Round) {
        TWnd* W = Find(Wnd);
        if (!W || W->Children.empty()) break;
        const std::vector<HWND> Children(W->Children.begin(), W->Children.end());
        for (HWND C : Children) {
            TWnd* Child = Find(C);
            if (!Child) continue;
            if (!Child->Destroying) SendDestroy(C);
            SendNcDestroy(C);
        }
    }
    if (Find(Wnd)) SendMessage(Wnd, WM_NCDESTROY, 0, 0);
    FreeRecord(Wnd);
}

} // namespace

bool DestroyWindow(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W || W->Destroying || Wnd == Sys().Desktop) return false;
    W->Destroying = true;
    if (W->Visible())
        SetWindowPos(Wnd, HWND(), 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsWindow(Wnd)) LeaveFocusAndActivation(Wnd, true);
    for (HWND Top : TopLevelWindows()) {
        TWnd* T = Find(Top);
        if (T && T->Owner == Wnd && !T->Destroying) DestroyWindow(Top);
    }
    if (InSubtree(Wnd, GetCapture())) ReleaseCapture();
    SendDestroy(Wnd);
    SendNcDestroy(Wnd);
    return true;
}

} // namespace win
