#pragma once
// TGroupBox: an etched frame with a caption at its top left that holds other
// controls; its children are aligned inside the frame.

#include "vcl/ControlPublish.h"
#include "vcl/CustomControl.h"

namespace vcl {

class TCustomGroupBox : public TCustomControl {
    FD_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* AOwner);

protected:
    void Paint() override;
    void AdjustClientRect(win::RECT& Rect) override;
    void Dispatch(TMessage& Message) override;
};

class TGroupBox : public TCustomGroupBox {
    FD_CLASS(TGroupBox, TCustomGroupBox)
public:
    explicit TGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}

    static void DeclarePublished(TClassBuilder<TGroupBox>& c);
};

} // namespace vcl
