// Window and client rectangles, coordinate mapping and point-to-window searches.

#include "win/Metrics.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

bool GetWindowRect(HWND Wnd, RECT& R) {
    TWnd* W = Find(Wnd);
    // An unknown handle gives false and leaves R untouched.
    if (!W) return false;
    R = WindowRectOnScreen(*W);
    return true;
}

bool GetClientRect(HWND Wnd, RECT& R) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    // Client coordinates start at the client area's own corner, so only the size is taken from
    // W->Client.
    R = RECT{0, 0, RectWidth(W->Client), RectHeight(W->Client)};
    return true;
}

bool AdjustWindowRectEx(RECT& R, DWORD Style, bool Menu, DWORD ExStyle) {
    // The frame is the same on every side but the top, which adds the caption
    // and, for a window with a menu, one row of menu bar.
    RECT Probe{0, 0, 1000, 1000};
    // The frame is measured on a sample window. If its client area came out as (4, 23, 996, 996),
    // R would grow by 4 at the left, right and bottom and by 23 at the top.
    RECT C = DefaultClientRect(Style, ExStyle, Probe);
    R.left -= C.left;
    R.top -= C.top + (Menu ? GetSystemMetrics(SM_CYMENU) : 0);
    R.right += Probe.right - C.right;
    R.bottom += Probe.bottom - C.bottom;
    return true;
}

bool ClientToScreen(HWND Wnd, POINT& P) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    POINT O = ClientOrigin(*W);
    P.x += O.x;
    P.y += O.y;
    return true;
}

bool ScreenToClient(HWND Wnd, POINT& P) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    POINT O = ClientOrigin(*W);
    P.x -= O.x;
    P.y -= O.y;
    return true;
}

int MapWindowPoints(HWND From, HWND To, POINT* Points, UINT Count) {
    POINT A{}, B{};
    // A null handle stands for the screen, whose origin stays (0, 0). Both handles are checked
    // before any point is changed, so a failure leaves the points as they were.
    if (From && !ClientToScreen(From, A)) return 0;
    if (To && !ClientToScreen(To, B)) return 0;
    // From an origin of (100, 50) to one of (30, 20) the shift is (70, 30), and the point (5, 5)
    // becomes (75, 35).
    int Dx = A.x - B.x, Dy = A.y - B.y;
    for (UINT I = 0; I < Count; ++I) {
        Points[I].x += Dx;
        Points[I].y += Dy;
    }
    // The shift is packed with Dx in the low word and Dy in the high one. It is also 0 when both
    // origins coincide, so 0 alone does not prove a failure.
    return static_cast<int>(MAKELPARAM(Dx, Dy));
}

HWND WindowFromPoint(POINT ScreenPt) {
    HWND Found = DeepestWindowAt(ScreenPt);
    // A disabled child passes the point to its parent.
    for (TWnd* W = Find(Found); W && W->IsChild() && !W->Enabled(); W = Find(W->Parent))
        Found = W->Parent;
    // A disabled top-level window is still returned, as the climb stops at the first window that
    // is not a child.
    return Found;
}

HWND ChildWindowFromPointEx(HWND Parent, POINT ClientPt, UINT Flags) {
    TWnd* P = Find(Parent);
    if (!P || !PtInRect(RECT{0, 0, RectWidth(P->Client), RectHeight(P->Client)}, ClientPt))
        return HWND();
    // Only direct children are searched, and the first match in list order wins. A child skipped
    // by a flag lets the search go on to those behind it.
    for (HWND C : P->Children) {
        TWnd* Child = Find(C);
        if (!Child || !PtInRect(Child->Window, ClientPt)) continue;
        if ((Flags & CWP_SKIPINVISIBLE) && !Child->Visible()) continue;
        if ((Flags & CWP_SKIPDISABLED) && !Child->Enabled()) continue;
        if ((Flags & CWP_SKIPTRANSPARENT) && (Child->ExStyle & WS_EX_TRANSPARENT)) continue;
        return C;
    }
    // The point is inside the parent but on no accepted child; a point outside gave a null handle
    // above.
    return Parent;
}

} // namespace win
