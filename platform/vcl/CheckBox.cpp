// TCheckBox: states, toggling and painting.

#include "vcl/CheckBox.h"

#include "vcl/ControlDraw.h"
#include "vcl/PopupMenu.h"

namespace vcl {

TCheckBox::TCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 97, 17);
}

// FState changes before Click, so an OnClick handler already reads the new state. Setting the
// current state again returns early and fires nothing.
void TCheckBox::SetState(TCheckBoxState Value) {
    if (FState == Value) return;
    FState = Value;
    Invalidate();
    if (!ComponentState().Contains(csLoading)) Click();
}

void TCheckBox::Toggle() {
    switch (FState) {
    case cbUnchecked:
        // From unchecked with AllowGrayed the steps are grayed, checked, unchecked; without it a
        // grayed box still moves on to checked.
        SetState(FAllowGrayed ? cbGrayed : cbChecked);
        break;
    case cbChecked:
        SetState(cbUnchecked);
        break;
    case cbGrayed:
        SetState(cbChecked);
        break;
    }
}

void TCheckBox::SetAlignment(TLeftRight Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    Invalidate();
}

void TCheckBox::CMDialogChar(TMessage& Message) {
    if (IsAccel(Message.WParam, FText) && CanFocus()) {
        SetFocus();
        // Taking the focus can fail or be undone by focus handlers, so the box toggles only if it
        // really has it. The key counts as handled either way.
        if (Focused()) Toggle();
        Message.Result = 1;
        return;
    }
    inherited::CMDialogChar(Message);
}

void TCheckBox::Paint() {
    TCanvas* C = Canvas();
    // EffectiveFont rather than Font, because Font would create an own font for the control just
    // by painting it.
    C->SetFont(EffectiveFont());
    TCheckDrawing How;
    How.State = FState;
    How.Pressed = Pressed();
    How.Enabled = FEnabled;
    How.Focused = Focused();
    How.Alignment = FAlignment;
    DrawCheckControl(C, ClientRect(), FText, How);
}

void TCheckBox::DeclarePublished(TClassBuilder<TCheckBox>& c) {
    Publish::Align(c);
    c.Prop("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment).Default(taRightJustify);
    c.Prop("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
    Publish::Anchors(c);
    Publish::Caption(c);
    // Checked is derived from State, so only State is streamed; grayed would be lost through the
    // boolean.
    c.Prop("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Stored(false);
    Publish::Color(c);
    Publish::Enabled(c);
    Publish::Font(c);
    Publish::ParentColor(c);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    c.Prop("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
    Publish::TabOrder(c);
    Publish::TabStop(c, true);
    Publish::Visible(c);
    Publish::OnClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl
