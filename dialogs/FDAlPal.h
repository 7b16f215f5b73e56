#pragma once
// Unit FDAlPal: the alignment palette, a small tool window that the designer
// creates with itself, shows and hides. This is its frame: the window with
// its own style (a normal, not topmost tool window without hints or flat
// buttons) and the settings the designer applies through its
// AlignmentPalette property. The buttons and their menu come with the
// palette's own work.

#include "vcl/Forms.h"

namespace fd {

class TfrmAlignmentPalette : public vcl::TForm {
    FD_CLASS(TfrmAlignmentPalette, vcl::TForm)
public:
    explicit TfrmAlignmentPalette(vcl::TComponent* AOwner);

    bool FlatButtons() const { return FFlatButtons; }
    // Gives the palette's speed buttons the flat look (or the raised one).
    void SetFlatButtons(bool Value);

private:
    bool FFlatButtons = false;
};

} // namespace fd
