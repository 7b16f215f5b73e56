/*
 * Builds a list dialog from its form resource, places the focus on the first entry when shown, and
 * can select the whole list with one button.
 */
#include "dialogs/FDAdd.h"

#include "dialogs/FDFormResources.h"
#include "vcl/Button.h"
#include "vcl/ListBox.h"

namespace fd {

using namespace vcl;

TfrmFDAdd::TfrmFDAdd(TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(this, resources::FDAdd);
}

// The strings are the names by which the form description finds these members, so renaming one
// there means changing it here too.
void TfrmFDAdd::DeclarePublished(TClassBuilder<TfrmFDAdd>& c) {
    c.Field("btnOk", &TfrmFDAdd::btnOk);
    c.Field("btnCancel", &TfrmFDAdd::btnCancel);
    c.Field("btnSelectAll", &TfrmFDAdd::btnSelectAll);
    c.Field("lsbAddControls", &TfrmFDAdd::lsbAddControls);
    c.Method("btnSelectAllClick", &TfrmFDAdd::btnSelectAllClick);
    c.Method("FormShow", &TfrmFDAdd::FormShow);
}

void TfrmFDAdd::btnSelectAllClick(TObject*) {
    // Selects item by item; an empty list runs no iteration.
    for (int I = 0; I < lsbAddControls->Items()->Count(); ++I)
        lsbAddControls->SetSelected(I, true);
}

void TfrmFDAdd::FormShow(TObject*) {
    // In a multi-selection list the item index is the focused item only.
    if (lsbAddControls->Items()->Count() > 0) lsbAddControls->SetItemIndex(0);
}

} // namespace fd
