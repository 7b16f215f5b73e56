/*
 * Turns clicks on a tool window into alignment calls on the designer that owns it. Construction
 * first loads the buttons and their Tags from the form resource, then draws each glyph from its
 * button's Tag, so picture and action come from the same value. A click decodes that Tag again and
 * passes it to AlignControls for one axis. The menu handlers change the window itself first and
 * then store the choice in the designer's option set. Without an owner, the window still reacts
 * but nothing is aligned or stored.
 */
#include "dialogs/FDAlPal.h"

#include "designer/FDMain.h"
#include "dialogs/FDAlPalGlyphs.h"
#include "dialogs/FDFormResources.h"
#include "rtl/Exceptions.h"
#include "vcl/Menus.h"
#include "vcl/SpeedButton.h"

namespace fd {

using namespace vcl;

namespace {

// The low byte of a button's Tag, as the mode it applies.
TAlignMode ModeOfTag(const TObject* Sender) {
    // A null Sender, or one that is not a component, counts as Tag 0.
    const auto* Button = dynamic_cast<const TComponent*>(Sender);
    // The cast keeps the Tag modulo 256: 259 gives 3, and -1 gives 255.
    const auto Low = std::uint8_t(Button != nullptr ? Button->Tag() : 0);
    // Values above amWindowCenter become amNoChange, so no number beyond that mode is cast to the
    // enum.
    return Low <= std::uint8_t(amWindowCenter) ? TAlignMode(Low) : amNoChange;
}

} // namespace

TfrmAlignmentPalette::TfrmAlignmentPalette(TComponent* AOwner) : TForm(AOwner) {
    // Must run before DrawGlyphs, which dereferences the button fields; they are null until the
    // resource is read.
    ReadFormResource(this, resources::FDAlPal);
    DrawGlyphs();
}

void TfrmAlignmentPalette::DeclarePublished(TClassBuilder<TfrmAlignmentPalette>& c) {
    using P = TfrmAlignmentPalette;
    c.Field("sbtLeft", &P::sbtLeft);
    c.Field("sbtHorCenter", &P::sbtHorCenter);
    c.Field("sbtHorWinCenter", &P::sbtHorWinCenter);
    c.Field("sbtHorSpace", &P::sbtHorSpace);
    c.Field("sbtRight", &P::sbtRight);
    c.Field("sbtTop", &P::sbtTop);
    c.Field("sbtVerCenter", &P::sbtVerCenter);
    c.Field("sbtVerSpace", &P::sbtVerSpace);
    c.Field("sbtVerWinCenter", &P::sbtVerWinCenter);
    c.Field("sbtBottom", &P::sbtBottom);
    c.Field("pmnMain", &P::pmnMain);
    c.Field("mniStayOnTop", &P::mniStayOnTop);
    c.Field("mniShowHints", &P::mniShowHints);
    c.Field("mniHide", &P::mniHide);
    c.Method("pmnMainPopup", &P::pmnMainPopup);
    c.Method("mniStayOnTopClick", &P::mniStayOnTopClick);
    c.Method("mniShowHintsClick", &P::mniShowHintsClick);
    c.Method("mniHideClick", &P::mniHideClick);
    c.Method("sbtHorClick", &P::sbtHorClick);
    c.Method("sbtVerClick", &P::sbtVerClick);
}

void TfrmAlignmentPalette::DrawGlyphs() {
    // The row decides the last argument: true turns the picture on the diagonal. A button moved to
    // the other list also needs the other click handler, or its picture would show the wrong axis.
    for (TSpeedButton* Button : {sbtLeft, sbtHorCenter, sbtHorWinCenter, sbtHorSpace, sbtRight})
        DrawPaletteGlyph(Button->Glyph(), ModeOfTag(Button), false);
    for (TSpeedButton* Button : {sbtTop, sbtVerCenter, sbtVerSpace, sbtVerWinCenter, sbtBottom})
        DrawPaletteGlyph(Button->Glyph(), ModeOfTag(Button), true);
}

TCustomFormDesigner* TfrmAlignmentPalette::Designer() const {
    // A missing owner is an accepted state that the callers test for, whereas a wrong owner is an
    // error and throws.
    if (Owner() == nullptr) return nullptr;
    auto* Result = dynamic_cast<TCustomFormDesigner*>(Owner());
    if (Result == nullptr) throw EInvalidCast("Invalid class typecast");
    return Result;
}

void TfrmAlignmentPalette::pmnMainPopup(TObject*) {
    // The marks are read from the window, not from the designer's options, so a style changed
    // elsewhere shows correctly too.
    mniStayOnTop->SetChecked(FormStyle() == fsStayOnTop);
    mniShowHints->SetChecked(ShowHint());
}

void TfrmAlignmentPalette::mniStayOnTopClick(TObject*) {
    // The handler flips the mark itself, and the new mark then decides both the window style and
    // the stored option.
    mniStayOnTop->SetChecked(!mniStayOnTop->Checked());
    const bool OnTop = mniStayOnTop->Checked();
    SetFormStyle(OnTop ? fsStayOnTop : fsNormal);
    if (TCustomFormDesigner* D = Designer()) {
        // Works on a local copy of the set and changes one element, so the other palette options
        // survive when the whole set is written back.
        TAlignmentPaletteOptions Options = D->AlignmentPalette();
        if (OnTop)
            Options.Include(apStayOnTop);
        else
            Options.Exclude(apStayOnTop);
        D->SetAlignmentPalette(Options);
    }
}

void TfrmAlignmentPalette::mniShowHintsClick(TObject*) {
    mniShowHints->SetChecked(!mniShowHints->Checked());
    const bool Hints = mniShowHints->Checked();
    SetShowHint(Hints);
    if (TCustomFormDesigner* D = Designer()) {
        TAlignmentPaletteOptions Options = D->AlignmentPalette();
        if (Hints)
            Options.Include(apShowHints);
        else
            Options.Exclude(apShowHints);
        D->SetAlignmentPalette(Options);
    }
}

void TfrmAlignmentPalette::mniHideClick(TObject*) {
    Hide();
}

void TfrmAlignmentPalette::sbtHorClick(TObject* Sender) {
    // Passing amNoChange for the other axis leaves the vertical placement out of the request.
    if (TCustomFormDesigner* D = Designer()) D->AlignControls(ModeOfTag(Sender), amNoChange);
}

void TfrmAlignmentPalette::sbtVerClick(TObject* Sender) {
    if (TCustomFormDesigner* D = Designer()) D->AlignControls(amNoChange, ModeOfTag(Sender));
}

void TfrmAlignmentPalette::SetFlatButtons(bool Value) {
    for (int I = 0; I < ControlCount(); ++I)
        if (auto* Button = dynamic_cast<TSpeedButton*>(Controls(I))) Button->SetFlat(Value);
}

} // namespace fd
