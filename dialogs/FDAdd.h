#pragma once
// Unit FDAdd: the add dialog of the control lists editor. The editor fills
// lsbAddControls with the names it offers; the user picks any number of them
// (Select All picks every one) and OK hands the picked ones back to the
// editor, which reads the list's selection. The window is read from its form
// description (FDAdd.dfm).

#include "vcl/Forms.h"

namespace vcl {
class TButton;
class TListBox;
} // namespace vcl

namespace fd {

class TfrmFDAdd : public vcl::TForm {
    FD_CLASS(TfrmFDAdd, vcl::TForm)
public:
    explicit TfrmFDAdd(vcl::TComponent* AOwner);

    // Published fields, filled from the form description.
    vcl::TButton* btnOk = nullptr;
    vcl::TButton* btnCancel = nullptr;
    vcl::TButton* btnSelectAll = nullptr;
    vcl::TListBox* lsbAddControls = nullptr;

    // Published handlers.
    void btnSelectAllClick(vcl::TObject* Sender);
    // Puts the focus frame on the first name without picking it.
    void FormShow(vcl::TObject* Sender);

    static void DeclarePublished(vcl::TClassBuilder<TfrmFDAdd>& c);
};

} // namespace fd
