#pragma once
// TCheckBox: a box with a check mark and a caption. A click (mouse or Space)
// toggles it: unchecked -> checked -> unchecked, or with AllowGrayed
// unchecked -> grayed -> checked -> unchecked. Every change of State (also
// from code, but not while the control is read from a stream) fires OnClick.

#include "vcl/ButtonControl.h"
#include "vcl/ControlPublish.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

class TCheckBox : public TButtonControl {
    FD_CLASS(TCheckBox, TButtonControl)
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);

    // The next state as a click gives it.
    void Toggle();

    static void DeclarePublished(TClassBuilder<TCheckBox>& c);

protected:
    void Clicked() override { Toggle(); }
    void Paint() override;
    void CMDialogChar(TMessage& Message) override;

private:
    TCheckBoxState FState = cbUnchecked;
    TLeftRight FAlignment = taRightJustify;
    bool FAllowGrayed = false;
};

} // namespace vcl
