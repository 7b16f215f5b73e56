/*
 * Lets the user pick a size mode and a value for width and for height, then reports them through
 * four getters. The getters read the controls directly, so the form must still exist when they are
 * called after it closes. FormCloseQuery and the value getters treat edit text alike, so after an
 * accepted OK the values convert without raising.
 */
#include "dialogs/FDSize.h"

#include "dialogs/FDFormResources.h"
#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/RadioButton.h"
#include "win/Input.h"

namespace fd {

using namespace vcl;

namespace {

// The value button is not passed: smValue is the answer whenever none of these three is checked.
TSizeMode ModeOf(const TRadioButton* NoChange, const TRadioButton* Smallest,
                 const TRadioButton* Largest) {
    if (NoChange->Checked()) return smNoChange;
    if (Smallest->Checked()) return smToSmallest;
    if (Largest->Checked()) return smToLargest;
    return smValue;
}

std::int32_t ValueOf(const TEdit* Edit) {
    const std::string Text = Edit->Text();
    return Text.empty() ? 0 : StrToInt(Text);
}

// Mirrors ValueOf without raising: an empty text passes as 0, while "12a" or a number too large
// for 32 bits fails.
bool Converts(const TEdit* Edit) {
    std::int32_t Value = 0;
    return Edit->Text().empty() || TryStrToInt(Edit->Text(), Value);
}

} // namespace

TfrmSize::TfrmSize(TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(this, resources::FDSize);
}

void TfrmSize::DeclarePublished(TClassBuilder<TfrmSize>& c) {
    c.Field("grbWidth", &TfrmSize::grbWidth);
    c.Field("rbtWNoChange", &TfrmSize::rbtWNoChange);
    c.Field("rbtWToSmallest", &TfrmSize::rbtWToSmallest);
    c.Field("rbtWToLargest", &TfrmSize::rbtWToLargest);
    c.Field("rbtWidth", &TfrmSize::rbtWidth);
    c.Field("edtWidth", &TfrmSize::edtWidth);
    c.Field("grbHeight", &TfrmSize::grbHeight);
    c.Field("rbtHNoChange", &TfrmSize::rbtHNoChange);
    c.Field("rbtHToSmallest", &TfrmSize::rbtHToSmallest);
    c.Field("rbtHToLargest", &TfrmSize::rbtHToLargest);
    c.Field("rbtHeight", &TfrmSize::rbtHeight);
    c.Field("edtHeight", &TfrmSize::edtHeight);
    c.Field("btnOk", &TfrmSize::btnOk);
    c.Field("btnCancel", &TfrmSize::btnCancel);
    c.Method("edtKeyPress", &TfrmSize::edtKeyPress);
    c.Method("rbtClick", &TfrmSize::rbtClick);
    c.Method("FormCloseQuery", &TfrmSize::FormCloseQuery);
}

void TfrmSize::edtKeyPress(TObject*, char& Key) {
    if ((Key >= '0' && Key <= '9') || Key == '\b') return;
    // A zeroed key tells the edit to ignore the character.
    Key = '\0';
    win::MessageBeep(0);
}

void TfrmSize::rbtClick(TObject*) {
    // Both edits are recomputed on any click, so one handler serves both groups.
    edtWidth->SetEnabled(rbtWidth->Checked());
    edtHeight->SetEnabled(rbtHeight->Checked());
}

void TfrmSize::FormCloseQuery(TObject*, bool& CanClose) {
    // Cancel and other ways of closing go through whatever the edits hold.
    if (ModalResult() != mrOk) return;
    // Both texts are checked in any mode, disabled edits included; the first bad one ends the
    // loop.
    for (TEdit* Edit : {edtHeight, edtWidth}) {
        if (Converts(Edit)) continue;
        CanClose = false;
        win::MessageBeep(0);
        // A disabled edit cannot take the focus; its text is still what is wrong.
        if (Edit->Enabled()) Edit->SetFocus();
        Edit->SelectAll();
        return;
    }
}

TSizeMode TfrmSize::WidthMode() const {
    return ModeOf(rbtWNoChange, rbtWToSmallest, rbtWToLargest);
}

TSizeMode TfrmSize::HeightMode() const {
    return ModeOf(rbtHNoChange, rbtHToSmallest, rbtHToLargest);
}

std::int32_t TfrmSize::WidthValue() const {
    return ValueOf(edtWidth);
}

std::int32_t TfrmSize::HeightValue() const {
    return ValueOf(edtHeight);
}

} // namespace fd
