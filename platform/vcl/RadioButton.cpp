// TRadioButton: exclusive checking and painting.

#include "vcl/RadioButton.h"

#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"
#include "win/Input.h"

namespace vcl {

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 113, 17);
    // An unchecked button is no tab stop, so Tab reaches a group at its checked button; SetChecked
    // keeps the two in step from here on.
    FTabStop = false;
}

// The central path for clicks, accelerators, focus and code. The state is stored first, then the
// siblings are cleared, and Click comes last, so an OnClick handler sees exactly the final choice.
// Unchecking returns before Click, so the button losing the check raises no event and does not
// turn to its siblings in turn.
void TRadioButton::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    SetTabStop(Value);
    Invalidate();
    if (!Value) return;
    TurnSiblingsOff();
    if (!ComponentState().Contains(csLoading)) Click();
}

// Looks only at direct children of the same parent, so buttons in another container form a
// separate choice. Derived classes such as a radio group's buttons count too; without a parent
// nothing happens.
void TRadioButton::TurnSiblingsOff() {
    if (FParent == nullptr) return;
    for (int I = 0; I < FParent->ControlCount(); ++I)
        if (auto* Other = dynamic_cast<TRadioButton*>(FParent->Controls(I));
            Other != nullptr && Other != this)
            Other->SetChecked(false);
}

void TRadioButton::SetAlignment(TLeftRight Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TRadioButton::CMDialogChar(TMessage& Message) {
    if (IsAccel(Message.WParam, FText) && CanFocus()) {
        // Taking the focus may already check the button through WMSetFocus; SetChecked then finds
        // no change, and Click runs only once.
        SetFocus();
        SetChecked(true);
        Message.Result = 1;
        return;
    }
    inherited::CMDialogChar(Message);
}

void TRadioButton::WMSetFocus(TMessage& Message) {
    inherited::WMSetFocus(Message);
    // A press checks the button on release (a click); the keyboard at once.
    if (!FChecked && win::GetKeyState(int(win::VK_LBUTTON)) >= 0 &&
        !ComponentState().Contains(csLoading))
        SetChecked(true);
}

void TRadioButton::Paint() {
    TCanvas* C = Canvas();
    C->SetFont(EffectiveFont());
    TCheckDrawing How;
    How.Radio = true;
    How.State = FChecked ? cbChecked : cbUnchecked;
    How.Pressed = Pressed();
    How.Enabled = FEnabled;
    How.Focused = Focused();
    How.Alignment = FAlignment;
    DrawCheckControl(C, ClientRect(), FText, How);
}

void TRadioButton::DeclarePublished(TClassBuilder<TRadioButton>& c) {
    Publish::Align(c);
    c.Prop("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment)
        .Default(taRightJustify);
    Publish::Anchors(c);
    Publish::Caption(c);
    // Streaming goes through SetChecked, which still updates the tab stop and the siblings but
    // holds back Click while loading.
    c.Prop("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
    Publish::Color(c);
    Publish::Enabled(c);
    Publish::Font(c);
    Publish::ParentColor(c);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    Publish::TabOrder(c);
    Publish::TabStop(c);
    Publish::Visible(c);
    Publish::OnClick(c);
    Publish::OnDblClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl
