// The design aids of the customer form's Design menu, beyond the classic
// designer: smart guides, grid points, reparenting by drag (options the
// menu ticks), distributing by gaps, the stacking order and the tab-order
// mode (commands on the selection while designing).

#include "CustomerForm.h"

#include "MenuItems.h"

namespace fdemo {

using namespace vcl;

namespace {

// Adds the design aids to the Design menu and keeps their ticks and enabled state in step with the
// designer. The designer holds the state: an option's handler reads it from FDesigner, sets the
// opposite and calls UpdateDesignAidItems, which copies it back into the items. The other commands
// just call the designer. UpdateDesignAidItems uses the items and FDesigner without testing them,
// so both must exist before it runs.
TMenuItem* AddAid(TCustomForm* Form, TMenuItem* Parent, const std::string& Name,
                  const std::string& Caption, TShortCut Keys, TNotifyEvent OnClick) {
    TMenuItem* Item = AddMenuItem(Form, Parent, Name, Caption, Keys);
    Item->SetOnClick(std::move(OnClick));
    return Item;
}

} // namespace

// The handlers capture the form and look up FDesigner when clicked, so the items can be made
// before the designer is, as long as it exists by the first click.
void TCustomerForm::CreateDesignAidItems(TMenuItem* Design) {
    mniSmartGuides = AddAid(this, Design, "mniSmartGuides", "Smart &guides",
                            ShortCut('U', {ssCtrl}), [this](TObject*) {
                                FDesigner->SetSmartGuides(!FDesigner->SmartGuides());
                                UpdateDesignAidItems();
                            });
    // The letter after & is the item's access key. The ten items here use g, n, y, u, v, f, b, o,
    // w and t, all different; a new item needs a letter that is still free in the menu.
    mniGridPoints = AddAid(this, Design, "mniGridPoints", "Snap to grid poi&nts",
                           ShortCut('P', {ssCtrl, ssShift}), [this](TObject*) {
                               FDesigner->SetSnapToGridPoints(!FDesigner->SnapToGridPoints());
                               UpdateDesignAidItems();
                           });
    mniReparent = AddAid(this, Design, "mniReparent", "Reparent b&y drag", ShortCut('R', {ssCtrl}),
                         [this](TObject*) {
                             FDesigner->SetReparentByDrag(!FDesigner->ReparentByDrag());
                             UpdateDesignAidItems();
                         });
    // The two flags select the direction, horizontal first: (true, false) here, (false, true) for
    // the vertical command below.
    mniDistributeH = AddAid(this, Design, "mniDistributeH", "Distrib&ute horizontally",
                            ShortCut('H', {ssCtrl, ssShift}),
                            [this](TObject*) { FDesigner->DistributeControls(true, false); });
    mniDistributeV = AddAid(this, Design, "mniDistributeV", "Distribute &vertically",
                            ShortCut('V', {ssCtrl, ssShift}),
                            [this](TObject*) { FDesigner->DistributeControls(false, true); });
    mniBringToFront =
        AddAid(this, Design, "mniBringToFront", "Bring to &front", ShortCut('F', {ssCtrl, ssShift}),
               [this](TObject*) { FDesigner->BringToFront(); });
    mniSendToBack =
        AddAid(this, Design, "mniSendToBack", "Send to &back", ShortCut('B', {ssCtrl, ssShift}),
               [this](TObject*) { FDesigner->SendToBack(); });
    // The plain keys Ctrl+F and Ctrl+B belong to forward and backward; with Shift added they mean
    // front and back.
    mniBringForward =
        AddAid(this, Design, "mniBringForward", "Bring f&orward", ShortCut('F', {ssCtrl}),
               [this](TObject*) { FDesigner->BringForward(); });
    mniSendBackward =
        AddAid(this, Design, "mniSendBackward", "Send back&ward", ShortCut('B', {ssCtrl}),
               [this](TObject*) { FDesigner->SendBackward(); });
    mniTabOrder = AddAid(this, Design, "mniTabOrder", "&Tab order", ShortCut('T', {ssCtrl}),
                         [this](TObject*) {
                             FDesigner->SetTabOrderMode(!FDesigner->TabOrderMode());
                             // Asks the designer again after the switch, so the instruction
                             // appears only if the mode is really on.
                             if (FDesigner->TabOrderMode())
                                 SetStatusText("Tab order: click the controls in the order the "
                                               "Tab key should visit them; Escape ends.");
                             UpdateDesignAidItems();
                         });
    // A caption of "-" makes a separator line, which closes this group. It needs no name, as
    // nothing refers to it later.
    AddMenuItem(this, Design, "", "-");
}

// Must run after each change of these options or of the design mode, or the menu shows old values.
// The three options stay enabled outside design mode, so they can be set beforehand; the tab-order
// item is both ticked and disabled here, being a mode that needs an active designer.
void TCustomerForm::UpdateDesignAidItems() {
    mniSmartGuides->SetChecked(FDesigner->SmartGuides());
    mniGridPoints->SetChecked(FDesigner->SnapToGridPoints());
    mniReparent->SetChecked(FDesigner->ReparentByDrag());
    mniTabOrder->SetChecked(FDesigner->TabOrderMode());
    // The commands act on a selection (or the form), which exists only while designing.
    for (TMenuItem* Item : {mniDistributeH, mniDistributeV, mniBringToFront, mniSendToBack,
                            mniBringForward, mniSendBackward, mniTabOrder})
        Item->SetEnabled(FDesigner->Active());
}

} // namespace fdemo
