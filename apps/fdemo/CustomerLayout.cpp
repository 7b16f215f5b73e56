// The layout commands of the customer form's Design menu: the designer's
// alignment palette (F8 shows and hides it; it first appears beside the
// form, stays on top of it and shows its buttons' hints) and the designer's
// align and size dialogs. The event log notes where the palette shows, so a
// test can click its buttons.

#include "CustomerForm.h"

#include "EventLog.h"
#include "MenuItems.h"
#include "dialogs/FDAlPal.h"
#include "vcl/Screen.h"

#include <algorithm>

namespace fdemo {

using namespace vcl;

namespace {

std::string PointText(win::POINT P) {
    return std::to_string(P.x) + "," + std::to_string(P.y);
}

} // namespace

void TCustomerForm::CreateLayoutItems(TMenuItem* Design) {
    // The design aids come first: the tour finds Align... and Size... from the menu's end.
    CreateDesignAidItems(Design);
    mniAlignmentPalette = AddMenuItem(this, Design, "mniAlignmentPalette", "Alignment &palette",
                                      ShortCut(win::VK_F8, {}));
    mniAlignmentPalette->SetOnClick([this](TObject*) { ToggleAlignmentPalette(); });
    mniAlign = AddMenuItem(this, Design, "mniAlign", "&Align...");
    mniAlign->SetOnClick([this](TObject*) { FDesigner->AlignDialog(); });
    mniSize = AddMenuItem(this, Design, "mniSize", "Si&ze...");
    mniSize->SetOnClick([this](TObject*) { FDesigner->SizeDialog(); });
}

void TCustomerForm::UpdateLayoutItems() {
    // The dialogs act on a selection, which exists only while designing; the
    // palette may be shown at any time (its buttons wait for design mode).
    mniAlign->SetEnabled(FDesigner->Active());
    mniSize->SetEnabled(FDesigner->Active());
    UpdateDesignAidItems();
}

void TCustomerForm::ToggleAlignmentPalette() {
    fd::TfrmAlignmentPalette* Palette = FDesigner->PaletteForm();
    if (Palette->Visible()) {
        FDesigner->HideAlignmentPalette();
        return;
    }
    PlacePalette();
    FDesigner->ShowAlignmentPalette();
    LogLine("palette shown client=" + PointText(Palette->ClientOrigin()));
    SetStatusText("The alignment palette: its buttons align, space and centre the selection "
                  "(F8 hides it).");
}

// Right of the form the first time, or left of it when the screen ends
// there; the user's own placement is kept after that. From then on the log
// notes every hiding too (F8, its close box, its menu, design mode off).
void TCustomerForm::PlacePalette() {
    if (FPalettePlaced) return;
    FPalettePlaced = true;
    fd::TfrmAlignmentPalette* Palette = FDesigner->PaletteForm();
    Palette->SetOnHide([this](TObject*) { LogLine("palette hidden"); });
    const int Gap = 8;
    int X = Left() + Width() + Gap;
    if (Screen != nullptr && X + Palette->Width() > Screen->Width())
        X = std::max(0, Left() - Gap - Palette->Width());
    Palette->SetBounds(X, Top(), Palette->Width(), Palette->Height());
}

} // namespace fdemo
