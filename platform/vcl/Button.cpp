// TButton: clicks, modal results, default and cancel keys, painting.

#include "vcl/Button.h"

#include "vcl/ControlDraw.h"
#include "vcl/Forms.h"
#include "vcl/PopupMenu.h"
#include "win/Focus.h"
#include "win/Rects.h"
#include "win/gdi/Gdi.h"

namespace vcl {

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    FColor = clBtnFace;
}

void TButton::SetDefault(bool Value) {
    if (FDefault == Value) return;
    FDefault = Value;
    Invalidate();
}

// Passes FModalResult on even when it is mrNone. The form has the result before inherited::Click
// runs, so code called from there can still replace it.
void TButton::Click() {
    if (TCustomForm* Form = vcl::GetParentForm(this)) Form->SetModalResult(FModalResult);
    inherited::Click();
}

bool TButton::IsActive() const {
    if (Focused()) return true;
    // With the focus elsewhere only the default button qualifies, and it gives way to any focused
    // TButton: on a form with a default OK, focusing Cancel makes Enter press Cancel.
    if (!FDefault) return false;
    TWinControl* Focus = FindControl(win::GetFocus());
    return dynamic_cast<TButton*>(Focus) == nullptr;
}

void TButton::Dispatch(TMessage& Message) {
    // Another control took or left the focus: the default frame may move.
    if (Message.Msg == CM_FOCUSCHANGED) {
        // A non-default button needs nothing here, as its look depends on its own focus, which
        // WMSetFocus and WMKillFocus already repaint.
        if (FDefault) Invalidate();
        return;
    }
    inherited::Dispatch(Message);
}

void TButton::CMDialogKey(TMessage& Message) {
    const bool Claims = (Message.WParam == win::VK_RETURN && IsActive()) ||
                        (Message.WParam == win::VK_ESCAPE && FCancel);
    // A key with a modifier held, such as Shift+Enter, is not claimed and goes on to the inherited
    // handling, as does any key while the button cannot take the focus.
    if (Claims && KeyDataToShiftState(Message.LParam).Empty() && CanFocus()) {
        Click();
        // A nonzero result marks the key as handled.
        Message.Result = 1;
        return;
    }
    inherited::CMDialogKey(Message);
}

void TButton::CMDialogChar(TMessage& Message) {
    if (IsAccel(Message.WParam, FText) && CanFocus()) {
        Click();
        Message.Result = 1;
        return;
    }
    inherited::CMDialogChar(Message);
}

void TButton::Paint() {
    TCanvas* C = Canvas();
    const win::RECT Bounds = ClientRect();
    const bool Down = Pressed();
    // A pressed button gets the frame too, even when it is not the one Enter would press.
    DrawButtonFace(C, Bounds, Down, IsActive() || Down, FColor);
    C->SetFont(EffectiveFont());
    win::RECT Text = Bounds;
    // The caption moves one pixel right and down with the pressed face; the focus rectangle below
    // stays put.
    if (Down) win::OffsetRect(Text, 1, 1);
    DrawCaption(C, FText, Text, win::DT_CENTER | win::DT_VCENTER | win::DT_SINGLELINE, FEnabled);
    if (Focused()) {
        win::RECT Focus = Bounds;
        // A 75 x 25 client area gives a focus rectangle from (4, 4) to (71, 21).
        win::InflateRect(Focus, -4, -4);
        C->DrawFocusRect(Focus);
    }
}

void TButton::DeclarePublished(TClassBuilder<TButton>& c) {
    Publish::Anchors(c);
    c.Prop("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(false);
    Publish::Caption(c);
    c.Prop("Default", &TButton::Default, &TButton::SetDefault).Default(false);
    Publish::Enabled(c);
    Publish::Font(c);
    c.Prop("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(mrNone);
    Publish::ParentFont(c);
    Publish::ParentShowHint(c);
    Publish::PopupMenu(c);
    Publish::ShowHint(c);
    Publish::TabOrder(c);
    // True matches the FTabStop value set by the TButtonControl constructor.
    Publish::TabStop(c, true);
    Publish::Visible(c);
    Publish::OnClick(c);
    Publish::OnEnter(c);
    Publish::OnExit(c);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
}

} // namespace vcl
