// The designer's align and size dialogs: each runs modally, owned by the
// application, and is freed before the operation it chose runs, so the
// redraw happens with the dialog gone and an error of the operation (or of
// an application's handler) reaches the caller with nothing left behind.

#include <memory>

#include "designer/FDMain.h"
#include "dialogs/FDAlign.h"
#include "dialogs/FDSize.h"
#include "vcl/Application.h"
#include "vcl/RadioGroup.h"

namespace fd {

using namespace vcl;

namespace {

TAlignMode ModeOfItem(const TRadioGroup* Group) {
    const int Index = Group->ItemIndex();
    return Index >= 0 && Index <= int(amWindowCenter) ? TAlignMode(Index) : amNoChange;
}

} // namespace

void TCustomFormDesigner::AlignDialog() {
    std::unique_ptr<TfrmAlign> Form(new TfrmAlign(Application));
    if (Form->ShowModal() != mrOk) return;
    const TAlignMode HorMode = ModeOfItem(Form->rgrHorizontal);
    const TAlignMode VerMode = ModeOfItem(Form->rgrVertical);
    Form.reset();
    AlignControls(HorMode, VerMode);
}

void TCustomFormDesigner::SizeDialog() {
    std::unique_ptr<TfrmSize> Form(new TfrmSize(Application));
    if (Form->ShowModal() != mrOk) return;
    const TSizeMode WidthMode = Form->WidthMode();
    const TSizeMode HeightMode = Form->HeightMode();
    const std::int32_t HeightValue = Form->HeightValue();
    const std::int32_t WidthValue = Form->WidthValue();
    Form.reset();
    SizeControls(WidthMode, WidthValue, HeightMode, HeightValue);
}

} // namespace fd
