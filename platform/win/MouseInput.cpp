// Mouse input: raw pointer events and the mouse messages made from them
// (capture, hit testing, activation by click, WM_SETCURSOR, double clicks,
// leave tracking).

#include "win/Focus.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/WindowSystem.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// Client mouse message number minus the matching non-client one.
constexpr UINT NonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
constexpr int DoubleClickBox = 4; // SM_CXDOUBLECLK, SM_CYDOUBLECLK

POINT ClipToCursorArea(POINT P) {
    RECT Area;
    GetClipCursor(Area);
    P.x = std::clamp<LONG>(P.x, Area.left, std::max(Area.left, Area.right - 1));
    P.y = std::clamp<LONG>(P.y, Area.top, std::max(Area.top, Area.bottom - 1));
    return P;
}

UINT ButtonDownMessage(TMouseButton B) {
    return B == mbLeft ? WM_LBUTTONDOWN : B == mbRight ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
}

UINT ClientMessageOf(const TRawInput& E) {
    if (E.Kind == TRawInput::rkMove) return WM_MOUSEMOVE;
    UINT Down = ButtonDownMessage(E.Button);
    return E.Down ? Down : Down + 1;
}

// The window a mouse event goes to without capture, and its hit-test code.
// A disabled child passes the event to its parent; HTTRANSPARENT to the window
// beneath. HTERROR for a window whose top-level window is disabled.
HWND TargetAt(POINT Pt, LRESULT& Hit) {
    HWND Target = WindowFromPoint(Pt);
    for (int Round = 0; Round < 32; ++Round) {
        TWnd* W = Find(Target);
        if (!W || Target == Sys().Desktop) return HWND();
        TWnd* Top = TopLevelOf(*W);
        if (!Top || !Top->Enabled()) {
            Hit = HTERROR;
            return Target;
        }
        Hit = SendMessage(Target, WM_NCHITTEST, 0, MAKELPARAM(Pt.x, Pt.y));
        if (Hit != HTTRANSPARENT || !IsWindow(Target)) return IsWindow(Target) ? Target : HWND();
        Target = DeepestWindowAt(Pt, Target);
    }
    return HWND();
}

bool IsDoubleClick(HWND Target, UINT DownMessage, const TRawInput& E) {
    TClickRecord& Last = Sys().Input.LastClick;
    bool Double = Last.Valid && Last.Wnd == Target && Last.Message == DownMessage &&
                  E.Time - Last.Time <= Sys().Input.DoubleClickTime &&
                  std::abs(E.Pt.x - Last.Pt.x) <= DoubleClickBox / 2 &&
                  std::abs(E.Pt.y - Last.Pt.y) <= DoubleClickBox / 2;
    if (Double)
        Last.Valid = false; // a third click starts a new pair
    else
        Last = TClickRecord{Target, DownMessage, E.Time, E.Pt, true};
    return Double;
}

// Posts WM_MOUSELEAVE when the mouse left the tracked window (or its area).
void CheckLeave(POINT Pt) {
    TInputState& In = Sys().Input;
    if (!In.TrackWnd) return;
    HWND Under = DeepestWindowAt(Pt);
    bool Inside = false;
    if (TWnd* W = Find(In.TrackWnd); W && Under == In.TrackWnd) {
        bool InClient = PtInRect(ClientRectOnScreen(*W), Pt);
        Inside = (In.TrackFlags & TME_NONCLIENT) ? !InClient : InClient;
    }
    if (Inside) return;
    HWND Left = In.TrackWnd;
    bool NonClient = (In.TrackFlags & TME_NONCLIENT) != 0;
    In.TrackWnd = HWND();
    In.TrackFlags = 0;
    PostMessage(Left, NonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
}

// A press on an inactive top-level window asks WM_MOUSEACTIVATE; false when
// the answer eats the press.
bool ActivateByClick(HWND Target, LRESULT Hit, UINT Message) {
    TWnd* W = Find(Target);
    TWnd* Top = W ? TopLevelOf(*W) : nullptr;
    if (!Top || Top->Handle == Sys().Active || (Top->ExStyle & WS_EX_NOACTIVATE)) return true;
    HWND TopWnd = Top->Handle;
    LRESULT R = SendMessage(Target, WM_MOUSEACTIVATE, TopWnd.Value,
                            MAKELPARAM(static_cast<int>(Hit), static_cast<int>(Message)));
    if ((R == MA_ACTIVATE || R == MA_ACTIVATEANDEAT || R == 0) && IsWindow(TopWnd))
        Activate(TopWnd, WA_CLICKACTIVE);
    return R != MA_ACTIVATEANDEAT && R != MA_NOACTIVATEANDEAT;
}

// A press: activation by click (which may eat it) and double-click detection
// (Message becomes the DBLCLK message). False when the press is eaten.
bool PrepareButtonDown(const TRawInput& E, HWND Target, LRESULT Hit, UINT& Message) {
    bool Client = Hit == HTCLIENT;
    UINT DownMsg = Client ? Message : Message - NonClientOffset;
    if (!ActivateByClick(Target, Hit, DownMsg) || !IsWindow(Target)) return false;
    TWnd* W = Find(Target);
    // Non-client double clicks come whatever the class style, as in Win32.
    bool Allowed = !Client || (W->Class && (W->Class->Style & CS_DBLCLKS));
    if (IsDoubleClick(Target, DownMsg, E) && Allowed) Message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    return true;
}

// The message record: client coordinates and key flags for the client area,
// screen coordinates and the hit-test code for the non-client area.
void FillMouseMessage(TRawInput& E, HWND Target, LRESULT Hit, UINT Message) {
    // The key flags as they are with this event applied.
    auto Keys = Sys().Input.SyncKeys;
    if (E.Kind == TRawInput::rkButton) {
        UINT Vk = E.Button == mbLeft ? VK_LBUTTON : E.Button == mbRight ? VK_RBUTTON : VK_MBUTTON;
        Keys[Vk] = static_cast<BYTE>(E.Down ? 0x80 : 0);
    }
    MSG& M = E.Msg;
    M.hwnd = Target;
    M.time = E.Time;
    M.pt = E.Pt;
    if (Hit == HTCLIENT) {
        POINT Local = E.Pt;
        ScreenToClient(Target, Local);
        M.message = Message;
        M.wParam = MouseKeyFlags(Keys);
        M.lParam = MAKELPARAM(Local.x, Local.y);
    } else {
        M.message = Message - NonClientOffset;
        M.wParam = static_cast<WPARAM>(Hit);
        M.lParam = MAKELPARAM(E.Pt.x, E.Pt.y);
    }
    Sys().Input.LastMouseWnd = Target;
    Sys().Input.LastHitCode = Hit;
}

bool ConvertWheel(TRawInput& E) {
    HWND Target = IsWindow(Sys().Focus) ? Sys().Focus : Sys().Active;
    if (!IsWindow(Target)) return false;
    auto Keys = Sys().Input.SyncKeys;
    E.Msg.hwnd = Target;
    E.Msg.message = WM_MOUSEWHEEL;
    E.Msg.wParam = static_cast<WPARAM>(
        static_cast<DWORD>(MAKELPARAM(static_cast<int>(MouseKeyFlags(Keys)), E.Delta)));
    E.Msg.lParam = MAKELPARAM(E.Pt.x, E.Pt.y);
    return true;
}

} // namespace

void InputMouseMove(int X, int Y) {
    TInputState& In = Sys().Input;
    In.Cursor = ClipToCursorArea(POINT{X, Y});
    auto& Q = Sys().Queue.Input;
    // Moves not yet looked at merge into one, as Win32 coalesces WM_MOUSEMOVE.
    if (!Q.empty() && Q.back().Kind == TRawInput::rkMove && !Q.back().Converted &&
        !Q.back().Converting) {
        Q.back().Pt = In.Cursor;
        Q.back().Time = CurrentBackend().Now();
        return;
    }
    TRawInput E;
    E.Kind = TRawInput::rkMove;
    PushInput(E);
}

void InputMouseButton(TMouseButton Button, bool Down) {
    UINT Vk = Button == mbLeft ? VK_LBUTTON : Button == mbRight ? VK_RBUTTON : VK_MBUTTON;
    auto& Async = Sys().Input.AsyncKeys;
    if (((Async[Vk] & 0x80) != 0) == Down) return; // no change
    Async[Vk] = static_cast<BYTE>((Down ? 0x80 : 0) | (Async[Vk] & 0x01));
    TRawInput E;
    E.Kind = TRawInput::rkButton;
    E.Button = Button;
    E.Down = Down;
    PushInput(E);
}

void InputMouseWheel(int Delta) {
    TRawInput E;
    E.Kind = TRawInput::rkWheel;
    E.Delta = Delta;
    PushInput(E);
}

std::size_t PendingInputCount() {
    return Sys().Queue.Input.size();
}

void QueueCursorMove() {
    POINT P = Sys().Input.Cursor;
    InputMouseMove(P.x, P.y);
}

namespace detail {

bool ConvertMouseInput(TRawInput& E) {
    if (FeedFrameTracking(E)) return false;
    if (E.Kind == TRawInput::rkWheel) return ConvertWheel(E);
    CheckLeave(E.Pt);
    UINT Message = ClientMessageOf(E);
    LRESULT Hit = HTCLIENT;
    HWND Target = Sys().Input.Capture;
    bool Captured = IsWindow(Target);
    if (!Captured) Target = TargetAt(E.Pt, Hit);
    if (!Target) return false;
    if (Hit == HTERROR) {
        SendMessage(Target, WM_SETCURSOR, Target.Value,
                    MAKELPARAM(HTERROR, static_cast<int>(Message)));
        return false;
    }
    if (E.Kind == TRawInput::rkButton && E.Down && !PrepareButtonDown(E, Target, Hit, Message))
        return false;
    if (!Captured) {
        SendMessage(Target, WM_SETCURSOR, Target.Value,
                    MAKELPARAM(static_cast<int>(Hit), static_cast<int>(Message)));
        if (!IsWindow(Target)) return false;
    }
    FillMouseMessage(E, Target, Hit, Message);
    return true;
}

} // namespace detail

bool TrackMouseEvent(TRACKMOUSEEVENT& Event) {
    TInputState& In = Sys().Input;
    if (Event.dwFlags & TME_QUERY) {
        Event.dwFlags = In.TrackWnd ? (In.TrackFlags | TME_LEAVE) : 0;
        Event.hwndTrack = In.TrackWnd;
        return true;
    }
    if (!(Event.dwFlags & TME_LEAVE)) return true; // hover tracking is not provided
    if (Event.dwFlags & TME_CANCEL) {
        if (In.TrackWnd == Event.hwndTrack) In.TrackWnd = HWND();
        return true;
    }
    if (!IsWindow(Event.hwndTrack)) return false;
    In.TrackWnd = Event.hwndTrack;
    In.TrackFlags = Event.dwFlags & TME_NONCLIENT;
    CheckLeave(In.Cursor); // not there now: the leave comes at once
    return true;
}

UINT GetDoubleClickTime() {
    return Sys().Input.DoubleClickTime;
}

bool SetDoubleClickTime(UINT Milliseconds) {
    Sys().Input.DoubleClickTime = Milliseconds ? Milliseconds : 500;
    return true;
}

} // namespace win
