#pragma once
// Unit FDAlign: the align dialog. Two radio groups choose a TAlignMode for
// each axis (an item's index is the mode's ordinal); the designer's
// AlignDialog runs it modally and, on OK, aligns the selection with them.
// The window is read from its form description (FDAlign.dfm).

#include "vcl/Forms.h"

namespace vcl {
class TButton;
class TRadioGroup;
} // namespace vcl

namespace fd {

class TfrmAlign : public vcl::TForm {
    FD_CLASS(TfrmAlign, vcl::TForm)
public:
    explicit TfrmAlign(vcl::TComponent* AOwner);

    // Published fields, filled from the form description.
    vcl::TRadioGroup* rgrHorizontal = nullptr;
    vcl::TRadioGroup* rgrVertical = nullptr;
    vcl::TButton* btnOk = nullptr;
    vcl::TButton* btnCancel = nullptr;

    static void DeclarePublished(vcl::TClassBuilder<TfrmAlign>& c);
};

} // namespace fd
