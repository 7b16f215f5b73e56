#pragma once
// Unit FDEditor: the control lists editor. The user edits the designer's
// locked, protected and transparent lists one at a time (the radio group
// chooses which of the three stacked list boxes is shown), adding names of
// the designed form's controls through the add dialog (FDAdd) and deleting
// them one by one or all at once. The editor works on copies: OK writes all
// three back to the designer, anything else leaves the designer untouched.
// The window is read from its form description (FDEditor.dfm).

#include "designer/FDTypes.h"
#include "vcl/Forms.h"

namespace vcl {
class TButton;
class TListBox;
class TRadioGroup;
class TStrings;
} // namespace vcl

namespace fd {

class TCustomFormDesigner;

class TfrmFDEditor : public vcl::TForm {
    FD_CLASS(TfrmFDEditor, vcl::TForm)
public:
    // AOwner is ignored: the editor always belongs to the application.
    explicit TfrmFDEditor(vcl::TComponent* AOwner);

    // Published fields, filled from the form description.
    vcl::TButton* btnDelete = nullptr;
    vcl::TButton* btnAdd = nullptr;
    vcl::TButton* btnOk = nullptr;
    vcl::TButton* btnCancel = nullptr;
    vcl::TButton* btnClear = nullptr;
    vcl::TListBox* lsbLocked = nullptr;
    vcl::TRadioGroup* rgrControls = nullptr;
    vcl::TListBox* lsbProtected = nullptr;
    vcl::TListBox* lsbTransparent = nullptr;

    // Published handlers.
    void btnAddClick(vcl::TObject* Sender);
    void btnDeleteClick(vcl::TObject* Sender);
    void FormShow(vcl::TObject* Sender);
    void btnClearClick(vcl::TObject* Sender);
    void rgrControlsClick(vcl::TObject* Sender);
    void lsbProtectedClick(vcl::TObject* Sender);

    // Delete is enabled while the shown list has a selected name, Clear while
    // it has any.
    void UpdateButtons();
    // Shows the list the radio group chooses, with a name selected when it has any.
    void UpdateLists();
    // The shown list box: locked for item 0, protected for 1, transparent otherwise.
    vcl::TListBox* ActiveList() const;
    // Target := the names of the controls the designer's owner owns, in
    // component order, less those Excluded holds (any letter case). An owner
    // that is not a windowed control raises EInvalidCast; no owner, no names.
    void FillList(vcl::TStrings* Target, const vcl::TStrings* Excluded) const;

    TCustomFormDesigner* Designer() const { return FDesigner; }
    // The designer whose lists are edited; the editor lets go of it when it is freed.
    void SetDesigner(TCustomFormDesigner* Value);

    static void DeclarePublished(vcl::TClassBuilder<TfrmFDEditor>& c);

protected:
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

private:
    TCustomFormDesigner* FDesigner = nullptr;
};

// Runs the editor on Designer's lists, with the list ListType shown first.
// True when the user pressed OK and the three lists were written back; false
// (nothing shown) for a null designer. Errors pass to the caller after the
// editor is freed.
bool EditLists(TCustomFormDesigner* Designer, TListType ListType);

} // namespace fd
