/*
 * Loads the align dialog from its form resource and publishes its controls; it holds no alignment
 * logic of its own.
 */
#include "dialogs/FDAlign.h"

#include "dialogs/FDFormResources.h"
#include "vcl/Button.h"
#include "vcl/RadioGroup.h"

namespace fd {

using namespace vcl;

TfrmAlign::TfrmAlign(TComponent* AOwner) : TForm(AOwner) {
    ReadFormResource(this, resources::FDAlign);
}

void TfrmAlign::DeclarePublished(TClassBuilder<TfrmAlign>& c) {
    // These names tie the fields to the controls in the form description.
    c.Field("rgrHorizontal", &TfrmAlign::rgrHorizontal);
    c.Field("rgrVertical", &TfrmAlign::rgrVertical);
    c.Field("btnOk", &TfrmAlign::btnOk);
    c.Field("btnCancel", &TfrmAlign::btnCancel);
}

} // namespace fd
