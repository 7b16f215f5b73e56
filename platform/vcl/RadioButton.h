#pragma once
// TRadioButton: one choice of several. Checking a radio button unchecks the
// other radio buttons of the same parent; a click (mouse or Space) checks it,
// and every change to checked (also from code, but not while the control is
// read from a stream) fires OnClick. A checked radio button is a tab stop.
// Getting the focus other than by a press of the mouse (the arrow keys move it
// between the radio buttons of one parent) checks it, as in a dialog.

#include "vcl/ButtonControl.h"
#include "vcl/ControlPublish.h"
#include "vcl/StdCtrlTypes.h"

namespace vcl {

class TRadioButton : public TButtonControl {
    FD_CLASS(TRadioButton, TButtonControl)
public:
    explicit TRadioButton(TComponent* AOwner);

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);

    static void DeclarePublished(TClassBuilder<TRadioButton>& c);

protected:
    void Clicked() override { SetChecked(true); }
    void Paint() override;
    void CMDialogChar(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;

private:
    void TurnSiblingsOff();

    TLeftRight FAlignment = taRightJustify;
    bool FChecked = false;
};

} // namespace vcl
