// The non-client area: caption and close box geometry and the default hit test.

#include "win/Messages.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win::detail {

namespace {

// With a frame of 4, the point (10, 2) is in the top-left corner zone, while (20, 2) is on the
// plain top edge.
constexpr int CornerReach = 16; // how far along an edge a corner's sizing zone reaches

// WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a test for
// non-zero would take a merely bordered window for a captioned one.
bool HasCaption(const TWnd& W) {
    return (W.Style & WS_CAPTION) == WS_CAPTION;
}

// P is relative to the window's top-left corner. Corners are tested before edges because their
// zones overlap; HTNOWHERE means the point is inside the sizing frame and the caller goes on
// looking.
LRESULT SizingCode(const TWnd& W, POINT P) {
    int Wd = RectWidth(W.Window), Ht = RectHeight(W.Window);
    int F = 4;
    bool Left = P.x < F, Right = P.x >= Wd - F, Top = P.y < F, Bottom = P.y >= Ht - F;
    bool NearLeft = P.x < CornerReach, NearRight = P.x >= Wd - CornerReach;
    bool NearTop = P.y < CornerReach, NearBottom = P.y >= Ht - CornerReach;
    if ((Top && NearLeft) || (Left && NearTop)) return HTTOPLEFT;
    if ((Top && NearRight) || (Right && NearTop)) return HTTOPRIGHT;
    if ((Bottom && NearLeft) || (Left && NearBottom)) return HTBOTTOMLEFT;
    if ((Bottom && NearRight) || (Right && NearBottom)) return HTBOTTOMRIGHT;
    if (Left) return HTLEFT;
    if (Right) return HTRIGHT;
    if (Top) return HTTOP;
    if (Bottom) return HTBOTTOM;
    return HTNOWHERE;
}

} // namespace

// In window coordinates, empty without a caption. A window 200 wide with a frame of 4 gives (4, 4,
// 196, 22).
RECT CaptionRect(const TWnd& W) {
    if (!HasCaption(W)) return RECT{};
    int F = FrameThickness(W.Style, W.ExStyle);
    int Height = (W.ExStyle & WS_EX_TOOLWINDOW) ? 14 : 18;
    return RECT{F, F, RectWidth(W.Window) - F, F + Height};
}

// Set 2 pixels in from the caption's right and top: a caption of (4, 4, 196, 22) gives (178, 6,
// 194, 20).
RECT CloseBoxRect(const TWnd& W) {
    if (!HasCaption(W) || !(W.Style & WS_SYSMENU)) return RECT{};
    RECT C = CaptionRect(W);
    bool Tool = (W.ExStyle & WS_EX_TOOLWINDOW) != 0;
    int Wd = Tool ? 12 : 16, Ht = Tool ? 10 : 14;
    return RECT{C.right - 2 - Wd, C.top + 2, C.right - 2, C.top + 2 + Ht};
}

namespace {
// One of the two styles is enough for both boxes to be laid out; PaintCaption greys the one whose
// style is absent.
bool HasSizeBoxes(const TWnd& W) {
    return HasCaption(W) && (W.Style & WS_SYSMENU) && !(W.ExStyle & WS_EX_TOOLWINDOW) &&
           (W.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}
} // namespace

// Leaves 2 pixels before the close box: (160, 6, 176, 20) when that one starts at 178.
RECT MaxBoxRect(const TWnd& W) {
    if (!HasSizeBoxes(W)) return RECT{};
    RECT Close = CloseBoxRect(W);
    return RECT{Close.left - 2 - RectWidth(Close), Close.top, Close.left - 2, Close.bottom};
}

// Touches the maximize box with no gap, so a Max starting at 160 gives (144, 6, 160, 20).
RECT MinBoxRect(const TWnd& W) {
    if (!HasSizeBoxes(W)) return RECT{};
    RECT Max = MaxBoxRect(W);
    return RECT{Max.left - RectWidth(Max), Max.top, Max.left, Max.bottom};
}

LRESULT DefaultHitTest(const TWnd& W, POINT ScreenPt) {
    RECT Outer = WindowRectOnScreen(W);
    if (!PtInRect(Outer, ScreenPt)) return HTNOWHERE;
    if (PtInRect(ClientRectOnScreen(W), ScreenPt)) return HTCLIENT;
    POINT P{ScreenPt.x - Outer.left, ScreenPt.y - Outer.top};
    if (W.Style & WS_THICKFRAME)
        if (LRESULT Code = SizingCode(W, P); Code != HTNOWHERE) return Code;
    // The boxes lie inside the caption and must be tested before it. A box the window lacks is an
    // empty rectangle, which contains no point.
    if (PtInRect(CloseBoxRect(W), P)) return HTCLOSE;
    if (PtInRect(MaxBoxRect(W), P)) return HTMAXBUTTON;
    if (PtInRect(MinBoxRect(W), P)) return HTMINBUTTON;
    if (PtInRect(CaptionRect(W), P)) return HTCAPTION;
    return HTBORDER;
}

} // namespace win::detail
