// DefWindowProc: the system's handling of messages a window procedure passes on.
// One small handler per message.

#include "win/Focus.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"
#include "win/gdi/Gdi.h"

namespace win {

using namespace detail;

namespace {

// The class background as a brush: a GDI brush, or COLOR_xxx + 1.
HBRUSH ClassBrush(const TWnd& W) {
    if (!W.Class || !W.Class->Background) return HBRUSH();
    HBRUSH B(W.Class->Background);
    // A value that names a brush object wins. Otherwise 1 to COLOR_MAX + 1 is a colour index plus
    // one, so 6 means system colour 5; the shift keeps 0 free for "no background".
    if (GetObjectType(B) == OBJ_BRUSH) return B;
    if (W.Class->Background <= static_cast<std::uint32_t>(COLOR_MAX) + 1)
        return GetSysColorBrush(static_cast<int>(W.Class->Background) - 1);
    return HBRUSH();
}

// Returns 1 after filling the client area, and 0 when the window is dead or its class has no
// usable brush, so the sender can tell whether the background still needs erasing.
LRESULT OnEraseBackground(HWND Wnd, HDC Dc) {
    TWnd* W = Find(Wnd);
    HBRUSH B = W ? ClassBrush(*W) : HBRUSH();
    if (!B) return 0;
    RECT R;
    GetClientRect(Wnd, R);
    // Pattern brushes repeat from the client origin.
    SetBrushOrgEx(Dc, 0, 0);
    FillRect(Dc, R, B);
    return 1;
}

LRESULT OnPaint(HWND Wnd) {
    PAINTSTRUCT Ps;
    // Nothing is drawn, but the pair is still needed: in Win32 it validates the update region,
    // without which WM_PAINT would keep coming.
    if (BeginPaint(Wnd, Ps)) EndPaint(Wnd, Ps);
    return 0;
}

// Shrinks the caller's rectangle in place from the window area to the client area. With Calc set
// it is the first one in NCCALCSIZE_PARAMS; otherwise L points at a plain RECT, the form
// RecalcClientRect uses.
LRESULT OnNcCalcSize(HWND Wnd, WPARAM Calc, LPARAM L) {
    TWnd* W = Find(Wnd);
    if (!W || !L) return 0;
    RECT* R = Calc ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(L)->rgrc[0] : reinterpret_cast<RECT*>(L);
    *R = DefaultClientRect(W->Style, W->ExStyle, *R);
    return 0;
}

LRESULT OnSetCursor(HWND Wnd, WPARAM Target, LPARAM L) {
    TWnd* W = Find(Wnd);
    if (!W) return 0;
    // Hit codes can be negative, so the low word must be sign-extended: 0xFFFE has to become -2,
    // HTERROR, and not 65534.
    auto Hit = static_cast<SHORT>(LOWORD(L));
    UINT Mouse = HIWORD(L);
    if (Hit == HTERROR) {
        if (Mouse == WM_LBUTTONDOWN || Mouse == WM_RBUTTONDOWN || Mouse == WM_MBUTTONDOWN)
            MessageBeep(0);
        return 0;
    }
    // A child asks its parent first; a parent that sets the cursor wins.
    if (W->IsChild() && SendMessage(W->Parent, WM_SETCURSOR, Target, L)) return 1;
    // The parent's handler may have destroyed this window, so the record is looked up again before
    // its class is read.
    if (!(W = Find(Wnd))) return 0;
    if (Hit == HTCLIENT) {
        if (W->Class && W->Class->Cursor) {
            SetCursor(W->Class->Cursor);
            return 1;
        }
        return 0;
    }
    // Outside the client area the shape follows the hit code, whatever cursor the class has.
    SetCursor(CursorForHitCode(Hit));
    return 1;
}

LRESULT OnMouseActivate(HWND Wnd, WPARAM W, LPARAM L) {
    TWnd* Rec = Find(Wnd);
    // The question climbs the parent chain through each parent's own procedure. A nonzero answer
    // is final; zero falls back to MA_ACTIVATE.
    if (Rec && Rec->IsChild())
        if (LRESULT R = SendMessage(Rec->Parent, WM_MOUSEACTIVATE, W, L)) return R;
    return MA_ACTIVATE;
}

bool IsCaptionBox(LRESULT Code) {
    return Code == HTCLOSE || Code == HTMINBUTTON || Code == HTMAXBUTTON;
}

// What a click on a caption box does; 0 for a disabled box.
WPARAM BoxCommand(HWND Wnd, LRESULT Box) {
    TWnd* W = Find(Wnd);
    if (!W) return 0;
    if (Box == HTCLOSE) return SC_CLOSE;
    // The box works as a toggle: on a window already minimized it restores. Without the style bit
    // the result is 0, which both callers take as "do nothing".
    if (Box == HTMINBUTTON)
        return !(W->Style & WS_MINIMIZEBOX) ? 0
               : (W->Style & WS_MINIMIZE)   ? SC_RESTORE
                                            : SC_MINIMIZE;
    if (Box == HTMAXBUTTON)
        return !(W->Style & WS_MAXIMIZEBOX) ? 0
               : (W->Style & WS_MAXIMIZE)   ? SC_RESTORE
                                            : SC_MAXIMIZE;
    return 0;
}

// A press on a caption box only marks it and repaints; the command waits for OnNcLButtonUp. A
// press on the caption or a border sends its command at once, since tracking has to start while
// the button is down.
LRESULT OnNcLButtonDown(HWND Wnd, WPARAM Hit, LPARAM L) {
    auto Code = static_cast<LRESULT>(Hit);
    if (IsCaptionBox(Code)) {
        if (!BoxCommand(Wnd, Code)) return 0;
        Sys().Input.BoxPressed = Wnd;
        Sys().Input.PressedBox = Code;
        PaintFrame(Wnd);
        return 0;
    }
    if (Code == HTCAPTION || (Code >= HTLEFT && Code <= HTBOTTOMRIGHT)) {
        // The low four bits say what was grabbed. With HTLEFT as 10, the left border gives SC_SIZE
        // | 1 and the bottom right corner, 17, gives SC_SIZE | 8. OnSysCommand undoes this.
        WPARAM Command = Code == HTCAPTION ? SC_MOVE | HTCAPTION : SC_SIZE | (Code - HTLEFT + 1);
        SendMessage(Wnd, WM_SYSCOMMAND, Command, L);
    }
    return 0;
}

LRESULT OnNcLButtonUp(HWND Wnd, WPARAM Hit) {
    bool Pressed = Sys().Input.BoxPressed == Wnd;
    LRESULT Box = Sys().Input.PressedBox;
    // Cleared whichever window gets the release, and before the repaint, so the frame is drawn
    // with no box marked as pressed.
    Sys().Input.BoxPressed = HWND();
    if (!Pressed) return 0;
    PaintFrame(Wnd);
    // The command runs only when the button comes up over the box it went down on; sliding off
    // first cancels the click. BoxCommand is asked again because the style may have changed since
    // the press.
    if (static_cast<LRESULT>(Hit) == Box)
        if (WPARAM Command = BoxCommand(Wnd, Box)) SendMessage(Wnd, WM_SYSCOMMAND, Command, 0);
    return 0;
}

LRESULT OnSysCommand(HWND Wnd, WPARAM Command, LPARAM L) {
    // The low four bits carry the grabbed part, so they are masked off before comparing: 0xF008
    // matches SC_SIZE, 0xF000.
    switch (Command & 0xFFF0) {
    case SC_CLOSE:
        SendMessage(Wnd, WM_CLOSE, 0, 0);
        return 0;
    case SC_MOVE:
        StartFrameTracking(Wnd, HTCAPTION, PointFromLParam(L));
        return 0;
    case SC_SIZE:
        // Reverses the coding in OnNcLButtonDown: 8 + 10 - 1 is 17, HTBOTTOMRIGHT. Low bits of 0
        // give 9, which is no border, and StartFrameTracking turns it down.
        StartFrameTracking(Wnd, static_cast<LRESULT>(Command & 0x0F) + HTLEFT - 1,
                           PointFromLParam(L));
        return 0;
    case SC_MINIMIZE:
        ShowWindow(Wnd, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ShowWindow(Wnd, SW_MAXIMIZE);
        return 0;
    case SC_RESTORE:
        ShowWindow(Wnd, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

LRESULT OnWindowPosChanged(HWND Wnd, const WINDOWPOS* Pos) {
    TWnd* W = Find(Wnd);
    if (!W || !Pos) return 0;
    // A frame change can shift or resize the client area while the window rectangle stays the
    // same, so it forces both messages despite SWP_NOMOVE and SWP_NOSIZE.
    bool Frame = (Pos->flags & SWP_FRAMECHANGED) != 0;
    if (!(Pos->flags & SWP_NOMOVE) || Frame)
        SendMessage(Wnd, WM_MOVE, 0, MAKELPARAM(W->Client.left, W->Client.top));
    // The WM_MOVE handler may have destroyed, resized or restyled the window, so the state and
    // size for WM_SIZE are read from a fresh lookup.
    if (!(W = Find(Wnd))) return 0;
    WPARAM Kind = (W->Style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                  : (W->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                             : SIZE_RESTORED;
    if (!(Pos->flags & SWP_NOSIZE) || Frame)
        SendMessage(Wnd, WM_SIZE, Kind, MAKELPARAM(RectWidth(W->Client), RectHeight(W->Client)));
    return 0;
}

LRESULT OnNcActivate(HWND Wnd, WPARAM Active) {
    if (TWnd* W = Find(Wnd)) {
        // Stored for a hidden window too, so its frame has the right state when it is painted
        // later.
        W->NcActive = Active != 0;
        if (IsShown(*W)) PaintFrame(Wnd);
    }
    return 1;
}

// The key reaches the focus window, which may be a deep child, so the commands go to its root.
// They travel as WM_SYSCOMMAND, which lets that window's procedure step in. GetKeyState is
// negative while a key is down, so F10 counts only with Shift and Ctrl up.
LRESULT OnSysKeyDown(HWND Wnd, WPARAM Key, LPARAM L) {
    if (Key == VK_F4 && (L & KF_ALTDOWN_BIT))
        if (HWND Top = GetAncestor(Wnd, GA_ROOT)) SendMessage(Top, WM_SYSCOMMAND, SC_CLOSE, 0);
    // F10 alone selects the menu bar, as does Alt alone when it comes up.
    if (Key == VK_F10 && GetKeyState(int(VK_SHIFT)) >= 0 && GetKeyState(int(VK_CONTROL)) >= 0)
        if (HWND Top = GetAncestor(Wnd, GA_ROOT)) SendMessage(Top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

LRESULT OnSysKeyUp(HWND Wnd, WPARAM Key) {
    if (Key != VK_MENU || !Sys().Input.MenuKeyAlone) return 0;
    // Reset before sending, so one release of Alt selects the menu once.
    Sys().Input.MenuKeyAlone = false;
    if (HWND Top = GetAncestor(Wnd, GA_ROOT)) SendMessage(Top, WM_SYSCOMMAND, SC_KEYMENU, 0);
    return 0;
}

LRESULT OnRButtonUp(HWND Wnd, LPARAM L) {
    POINT P = PointFromLParam(L);
    // The click arrives in client coordinates but WM_CONTEXTMENU carries screen ones: (10, 20) in
    // a client area at (300, 200) is sent as (310, 220).
    ClientToScreen(Wnd, P);
    SendMessage(Wnd, WM_CONTEXTMENU, Wnd.Value, MAKELPARAM(P.x, P.y));
    return 0;
}

LRESULT OnNcHitTest(HWND Wnd, LPARAM L) {
    TWnd* W = Find(Wnd);
    return W ? DefaultHitTest(*W, PointFromLParam(L)) : HTNOWHERE;
}

LRESULT OnNcPaint(HWND Wnd) {
    PaintFrame(Wnd);
    return 0;
}

LRESULT OnActivate(HWND Wnd, WPARAM State) {
    // This is how Activate brings the focus along. S.Active already names Wnd by then, so SetFocus
    // does not activate it again. Only the low word holds the state; in Win32 the high word is the
    // minimized flag.
    if (LOWORD(State) != WA_INACTIVE) SetFocus(Wnd);
    return 0;
}

LRESULT OnClose(HWND Wnd) {
    // A window that wants to stay open has to handle WM_CLOSE itself and not pass it on.
    DestroyWindow(Wnd);
    return 0;
}

LRESULT OnGetTextLength(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W ? static_cast<LRESULT>(W->Text.size()) : 0;
}

LRESULT OnCancelMode(HWND Wnd) {
    // A capture held by another window, even a child of this one, is left alone.
    if (GetCapture() == Wnd) ReleaseCapture();
    CancelFrameTracking();
    return 0;
}

LRESULT OnSetRedraw(HWND Wnd, WPARAM Redraw) {
    // As Win32: the visibility bit alone, without invalidation.
    if (TWnd* W = Find(Wnd)) {
        W->Style = Redraw ? (W->Style | WS_VISIBLE) : (W->Style & ~WS_VISIBLE);
        LayoutChanged();
    }
    return 0;
}

// A child passes the request for a context menu on to its parent.
LRESULT OnContextMenu(HWND Wnd, WPARAM Target, LPARAM L) {
    TWnd* W = Find(Wnd);
    if (W && W->IsChild()) return SendMessage(W->Parent, WM_CONTEXTMENU, Target, L);
    return 0;
}

} // namespace

LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    switch (Msg) {
    // In Win32 a zero answer here stops the creation of the window, so the default has to be
    // nonzero.
    case WM_NCCREATE:
        return 1;
    case WM_NCCALCSIZE:
        return OnNcCalcSize(Wnd, W, L);
    case WM_NCHITTEST:
        return OnNcHitTest(Wnd, L);
    case WM_NCPAINT:
        return OnNcPaint(Wnd);
    case WM_NCACTIVATE:
        return OnNcActivate(Wnd, W);
    case WM_PAINT:
        return OnPaint(Wnd);
    case WM_ERASEBKGND:
        return OnEraseBackground(Wnd, HDC(static_cast<std::uint32_t>(W)));
    case WM_SETCURSOR:
        return OnSetCursor(Wnd, W, L);
    case WM_MOUSEACTIVATE:
        return OnMouseActivate(Wnd, W, L);
    case WM_ACTIVATE:
        return OnActivate(Wnd, W);
    case WM_CLOSE:
        return OnClose(Wnd);
    case WM_SYSCOMMAND:
        return OnSysCommand(Wnd, W, L);
    case WM_NCLBUTTONDOWN:
        return OnNcLButtonDown(Wnd, W, L);
    case WM_NCLBUTTONUP:
        return OnNcLButtonUp(Wnd, W);
    case WM_SETTEXT:
        return DefSetText(Wnd, reinterpret_cast<const char*>(L));
    case WM_GETTEXT:
        return DefGetText(Wnd, W, reinterpret_cast<char*>(L));
    case WM_GETTEXTLENGTH:
        return OnGetTextLength(Wnd);
    case WM_WINDOWPOSCHANGED:
        return OnWindowPosChanged(Wnd, reinterpret_cast<const WINDOWPOS*>(L));
    case WM_CANCELMODE:
        return OnCancelMode(Wnd);
    case WM_SYSKEYDOWN:
        return OnSysKeyDown(Wnd, W, L);
    case WM_SYSKEYUP:
        return OnSysKeyUp(Wnd, W);
    case WM_RBUTTONUP:
        return OnRButtonUp(Wnd, L);
    case WM_SETREDRAW:
        return OnSetRedraw(Wnd, W);
    case WM_CONTEXTMENU:
        return OnContextMenu(Wnd, W, L);
    default:
        return 0;
    }
}

} // namespace win
