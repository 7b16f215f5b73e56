// TShape: geometry and painting.

#include "vcl/Shape.h"

#include <algorithm>

#include "vcl/Canvas.h"
#include "vcl/PopupMenu.h"
#include "win/gdi/Gdi.h"

namespace vcl {

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {
    FControlStyle.Include(csReplicatable);
    SetBounds(0, 0, 65, 65);
    // SetPen and SetBrush assign into these two objects and never replace them, so the handlers
    // set here stay in force for the life of the shape.
    FPen->SetOnChange([this](TObject*) { Invalidate(); });
    FBrush->SetOnChange([this](TObject*) { Invalidate(); });
}

TShape::~TShape() = default;

void TShape::SetShape(TShapeType Value) {
    if (FShape == Value) return;
    FShape = Value;
    Invalidate();
}

void TShape::Paint() {
    TCanvas* C = Canvas();
    C->SetPen(FPen.get());
    C->SetBrush(FBrush.get());
    // The outline lies inside the bounds whatever the pen's width.
    const int PenWidth = FPen->Width();
    int X = PenWidth / 2;
    int Y = X;
    // A pen straddles its path, and the right and bottom bounds passed to GDI are exclusive. At
    // width 65 with pen 3, X is 1 and W is 63: the left line covers columns 0 to 2 and the right
    // one 62 to 64. Pen 0 draws one pixel wide, so the decrement gives it the same box as pen 1.
    int W = FWidth - PenWidth + 1;
    int H = FHeight - PenWidth + 1;
    if (PenWidth == 0) {
        --W;
        --H;
    }
    // The shorter side sizes the square kinds and the corners. Bounds of 100 by 40 with pen 1 give
    // S = 40, so a circle starts at X = 30 and rounded corners measure 10.
    const int S = std::min(W, H);
    const bool Square = FShape == stSquare || FShape == stRoundSquare || FShape == stCircle;
    if (Square) {
        X += (W - S) / 2;
        Y += (H - S) / 2;
        W = H = S;
    }
    switch (FShape) {
    case stRectangle:
    case stSquare:
        C->Rectangle(X, Y, X + W, Y + H);
        break;
    case stRoundRect:
    case stRoundSquare:
        win::RoundRect(C->Handle(), X, Y, X + W, Y + H, S / 4, S / 4);
        break;
    case stEllipse:
    case stCircle:
        C->Ellipse(X, Y, X + W, Y + H);
        break;
    }
}

void TShape::DeclarePublished(TClassBuilder<TShape>& c) {
    Publish::Align(c);
    Publish::Anchors(c);
    c.Prop("Brush", &TShape::Brush, &TShape::SetBrush);
    Publish::Enabled(c);
    Publish::ParentShowHint(c);
    c.Prop("Pen", &TShape::Pen, &TShape::SetPen);
    c.Prop("Shape", &TShape::Shape, &TShape::SetShape).Default(stRectangle);
    Publish::ShowHint(c);
    Publish::Visible(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl
