/*
 * Edits a designer's three name lists in a modal form that works on copies. EditLists hands the
 * form the designer, copies each list into its box, shows the form and, after OK, assigns the
 * boxes back. While the form is open, the handlers act on whichever box ActiveList returns for the
 * radio group, and each handler ends by recomputing the buttons from that box. The designer may be
 * freed meanwhile: Notification then clears FDesigner, which EditLists checks before it writes.
 */
#include "dialogs/FDEditor.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "dialogs/FDAdd.h"
#include "dialogs/FDFormResources.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/ListBox.h"
#include "vcl/RadioGroup.h"

namespace fd {

using namespace vcl;

namespace {

// An index of -1 means no selection; the upper bound also rejects an index past the last name, so
// callers can use the index as a valid position when this is true.
bool HasSelection(const TListBox* List) {
    return List->ItemIndex() >= 0 && List->ItemIndex() < List->Items()->Count();
}

void SelectFirstWhenNone(TListBox* List) {
    if (List->Items()->Count() > 0 && !HasSelection(List)) List->SetItemIndex(0);
}

} // namespace

TfrmFDEditor::TfrmFDEditor(TComponent*) : TForm(Application) {
    ReadFormResource(this, resources::FDEditor);
}

void TfrmFDEditor::DeclarePublished(TClassBuilder<TfrmFDEditor>& c) {
    c.Field("btnDelete", &TfrmFDEditor::btnDelete);
    c.Field("btnAdd", &TfrmFDEditor::btnAdd);
    c.Field("btnOk", &TfrmFDEditor::btnOk);
    c.Field("btnCancel", &TfrmFDEditor::btnCancel);
    c.Field("btnClear", &TfrmFDEditor::btnClear);
    c.Field("lsbLocked", &TfrmFDEditor::lsbLocked);
    c.Field("rgrControls", &TfrmFDEditor::rgrControls);
    c.Field("lsbProtected", &TfrmFDEditor::lsbProtected);
    c.Field("lsbTransparent", &TfrmFDEditor::lsbTransparent);
    c.Method("btnAddClick", &TfrmFDEditor::btnAddClick);
    c.Method("btnDeleteClick", &TfrmFDEditor::btnDeleteClick);
    c.Method("FormShow", &TfrmFDEditor::FormShow);
    c.Method("btnClearClick", &TfrmFDEditor::btnClearClick);
    c.Method("rgrControlsClick", &TfrmFDEditor::rgrControlsClick);
    c.Method("lsbProtectedClick", &TfrmFDEditor::lsbProtectedClick);
}

void TfrmFDEditor::SetDesigner(TCustomFormDesigner* Value) {
    if (Value == FDesigner) return;
    // The request to the old designer is withdrawn first, so it no longer counts this form among
    // those to tell when it is freed.
    if (FDesigner != nullptr) FDesigner->RemoveFreeNotification(this);
    FDesigner = Value;
    if (FDesigner != nullptr) FDesigner->FreeNotification(this);
}

void TfrmFDEditor::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FDesigner) FDesigner = nullptr;
}

TListBox* TfrmFDEditor::ActiveList() const {
    switch (rgrControls->ItemIndex()) {
    case 0:
        return lsbLocked;
    case 1:
        return lsbProtected;
    // Also taken for -1, no radio item chosen, so callers always get a box to work on.
    default:
        return lsbTransparent;
    }
}

void TfrmFDEditor::UpdateButtons() {
    const TListBox* List = ActiveList();
    btnDelete->SetEnabled(HasSelection(List));
    btnClear->SetEnabled(List->Items()->Count() > 0);
}

void TfrmFDEditor::UpdateLists() {
    const int Shown = rgrControls->ItemIndex();
    lsbLocked->SetVisible(Shown == 0);
    lsbProtected->SetVisible(Shown == 1);
    lsbTransparent->SetVisible(Shown == 2);
    SelectFirstWhenNone(ActiveList());
    UpdateButtons();
}

void TfrmFDEditor::FormShow(TObject*) {
    UpdateLists();
    TListBox* List = ActiveList();
    // UpdateLists keeps a selection that is already there; each showing starts at the first name
    // instead.
    if (List->Items()->Count() > 0) List->SetItemIndex(0);
    UpdateButtons();
}

void TfrmFDEditor::rgrControlsClick(TObject*) {
    UpdateLists();
}

void TfrmFDEditor::lsbProtectedClick(TObject*) {
    UpdateButtons();
}

void TfrmFDEditor::btnDeleteClick(TObject*) {
    TListBox* List = ActiveList();
    if (HasSelection(List)) {
        const int Index = List->ItemIndex();
        List->Items()->Delete(Index);
        const int Count = List->Items()->Count();
        // Selects the name that moved into the gap, or the new last one: deleting index 2 of 3
        // leaves 2 names and selects min(2, 1) = 1, deleting index 0 selects 0 again.
        if (Count > 0) List->SetItemIndex(std::min(Index, Count - 1));
    }
    UpdateButtons();
}

void TfrmFDEditor::btnClearClick(TObject*) {
    ActiveList()->Items()->Clear();
    UpdateButtons();
}

void TfrmFDEditor::btnAddClick(TObject*) {
    TListBox* List = ActiveList();
    {
        // Freed at the end of the block, after the chosen names have been copied out of its list
        // box.
        std::unique_ptr<TfrmFDAdd> Add(new TfrmFDAdd(this));
        TListBox* Offered = Add->lsbAddControls;
        // Names already in the shown list are not offered, so OK does not add those again; names
        // in the other two lists still are.
        FillList(Offered->Items(), List->Items());
        if (Add->ShowModal() == mrOk)
            for (int I = 0; I < Offered->Items()->Count(); ++I)
                if (Offered->Selected(I)) List->Items()->Add(Offered->Items()->Strings(I));
        SelectFirstWhenNone(List);
    }
    UpdateButtons();
}

void TfrmFDEditor::FillList(TStrings* Target, const TStrings* Excluded) const {
    // Cleared before the checks, so a missing designer or owner leaves Target empty and not with
    // old names.
    Target->Clear();
    // The designed form; a designer without an owner offers nothing.
    const TWinControl* Form = As<TWinControl>(FDesigner != nullptr ? FDesigner->Owner() : nullptr);
    if (Form == nullptr) return;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        const TComponent* Component = Form->Components(I);
        if (Is<TControl>(Component) && Excluded->IndexOf(Component->Name()) == -1)
            Target->Add(Component->Name());
    }
}

bool EditLists(TCustomFormDesigner* Designer, TListType ListType) {
    std::unique_ptr<TfrmFDEditor> Form(new TfrmFDEditor(Application));
    Form->SetDesigner(Designer);
    if (Designer == nullptr) return false;
    std::string Caption = Designer->Name();
    if (Designer->Owner() != nullptr) Caption = Designer->Owner()->Name() + "." + Caption;
    Form->SetCaption(Caption);
    // The cast works only while TListType's values equal the radio item positions that ActiveList
    // tests: 0 locked, 1 protected.
    Form->rgrControls->SetItemIndex(int(ListType));
    // Each list box is paired with its list, in the order the lists are copied.
    const std::array<std::pair<TListType, TListBox*>, 3> Boxes = {
        std::pair{ltTransparent, Form->lsbTransparent},
        std::pair{ltLocked, Form->lsbLocked},
        std::pair{ltProtected, Form->lsbProtected},
    };
    for (const auto& [List, Box] : Boxes)
        Box->Items()->Assign(Designer->ControlList(List).Names.get());
    if (Form->ShowModal() != mrOk) return false;
    // A designer freed while the editor was open has nothing to write back to.
    if (Form->Designer() == nullptr) return false;
    // In place, so the lists' own change notifications run, once per list.
    for (const auto& [List, Box] : Boxes)
        Designer->ControlList(List).Names->Assign(Box->Items());
    return true;
}

} // namespace fd
