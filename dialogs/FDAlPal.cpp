#include "dialogs/FDAlPal.h"

namespace fd {

TfrmAlignmentPalette::TfrmAlignmentPalette(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    SetName("frmAlignmentPalette");
    SetCaption("Align");
    SetBorderStyle(vcl::bsToolWindow);
    SetBounds(200, 200, 150, 80);
}

void TfrmAlignmentPalette::SetFlatButtons(bool Value) {
    FFlatButtons = Value;
}

} // namespace fd
