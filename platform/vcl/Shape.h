#pragma once
// TShape: a rectangle, square, rounded rectangle or square, ellipse or circle
// drawn with Pen and Brush; the square and circle kinds are centred in the
// bounds. Changing the pen or the brush repaints the shape.

#include <memory>

#include "vcl/Brush.h"
#include "vcl/ControlPublish.h"
#include "vcl/GraphicControl.h"
#include "vcl/Pen.h"

namespace vcl {

FD_ENUM(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);

class TShape : public TGraphicControl {
    FD_CLASS(TShape, TGraphicControl)
public:
    explicit TShape(TComponent* AOwner);
    ~TShape() override;

    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value);
    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }

    static void DeclarePublished(TClassBuilder<TShape>& c);

protected:
    void Paint() override;

private:
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    TShapeType FShape = stRectangle;
};

} // namespace vcl
