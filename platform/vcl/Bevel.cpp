// TBevel: painting of the frames and lines.

#include "vcl/Bevel.h"

#include <algorithm>

#include "vcl/Canvas.h"
#include "vcl/Colors.h"
#include "win/gdi/Gdi.h"

namespace vcl {

// Paints a bevel in two colours, the button shadow and highlight, whose order depends on the
// style. Paint picks the colours, then draws the current shape over the control's size with
// Frame3D or the Line helper. The setters invalidate only on a real change, and the published
// defaults match the fields' initial values.
TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    FControlStyle.Include(csReplicatable);
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape Value) {
    if (FShape == Value) return;
    FShape = Value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Invalidate();
}

namespace {

// Fills a rectangle one pixel thick. FillRect leaves out the right and bottom edges, hence the +
// 1: (0, 0) to (49, 0) gives {0, 0, 50, 1}. The min and max let the ends come in either order.
void Line(win::HDC DC, int X1, int Y1, int X2, int Y2, win::COLORREF Color) {
    const win::HBRUSH Brush = win::CreateSolidBrush(Color);
    const win::RECT R{std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2) + 1,
                      std::max(Y1, Y2) + 1};
    win::FillRect(DC, R, Brush);
    win::DeleteObject(Brush);
}

} // namespace

void TBevel::Paint() {
    const win::HDC DC = Canvas()->Handle();
    const win::COLORREF Light = ColorToRGB(clBtnHighlight);
    const win::COLORREF Dark = ColorToRGB(clBtnShadow);
    const win::COLORREF First = FStyle == bsLowered ? Dark : Light;
    const win::COLORREF Second = FStyle == bsLowered ? Light : Dark;
    const int W = FWidth;
    const int H = FHeight;
    switch (FShape) {
    case bsBox: {
        win::RECT R{0, 0, W, H};
        win::Frame3D(DC, R, First, Second, 1);
        break;
    }
    case bsFrame: {
        // Two frames one pixel apart look etched: at 50 x 50 the outer spans 0 to 48 and the inner
        // 1 to 49. The inner is drawn last and wins where they cross.
        win::RECT Outer{0, 0, W - 1, H - 1};
        win::RECT Inner{1, 1, W, H};
        win::Frame3D(DC, Outer, First, First, 1);
        win::Frame3D(DC, Inner, Second, Second, 1);
        break;
    }
    case bsTopLine:
        Line(DC, 0, 0, W - 1, 0, First);
        Line(DC, 0, 1, W - 1, 1, Second);
        break;
    case bsBottomLine:
        Line(DC, 0, H - 2, W - 1, H - 2, First);
        Line(DC, 0, H - 1, W - 1, H - 1, Second);
        break;
    case bsLeftLine:
        Line(DC, 0, 0, 0, H - 1, First);
        Line(DC, 1, 0, 1, H - 1, Second);
        break;
    case bsRightLine:
        Line(DC, W - 2, 0, W - 2, H - 1, First);
        Line(DC, W - 1, 0, W - 1, H - 1, Second);
        break;
    case bsSpacer:
        break;
    }
}

void TBevel::DeclarePublished(TClassBuilder<TBevel>& c) {
    Publish::Align(c);
    Publish::Anchors(c);
    Publish::ParentShowHint(c);
    c.Prop("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
    Publish::ShowHint(c);
    c.Prop("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
    Publish::Visible(c);
}

} // namespace vcl
