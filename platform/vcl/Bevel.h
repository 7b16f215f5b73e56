#pragma once
// TBevel: a lowered or raised line or frame: a box (one 3D frame), a frame
// (an etched double frame), a line along one side, or nothing (bsSpacer).

#include "vcl/ControlPublish.h"
#include "vcl/GraphicControl.h"

namespace vcl {

FD_ENUM(TBevelStyle, bsLowered, bsRaised);
FD_ENUM(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);

class TBevel : public TGraphicControl {
    FD_CLASS(TBevel, TGraphicControl)
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value);

    static void DeclarePublished(TClassBuilder<TBevel>& c);

protected:
    void Paint() override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};

} // namespace vcl
