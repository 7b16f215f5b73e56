// The control lists: which controls of the form are locked (selectable, not
// movable), protected (never selected, keep working) and transparent (looked
// through), by name, with an inverse and a children option each.

#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

bool TCustomFormDesigner::InTheList(const TStrings* List, const TControl* Control) {
    return List != nullptr && Control != nullptr && List->IndexOf(Control->Name()) != -1;
}

bool TCustomFormDesigner::ListQuery(const TStrings* List, bool Inverse, TChildrenMode Children,
                                    const TControl* Control) const {
    if (Control == nullptr) return false;
    const TCustomForm* Form = GetParentForm();
    // The form itself always counts as listed.
    if (Form != nullptr && Control == Form) return true;
    bool Result = InTheList(List, Control);
    if (!Result && Children == cmNormal) {
        Result = InTheList(List, Control->Parent());
    } else if (Children == cmRecurse) {
        // Ancestors below the form; the form's own name never counts here.
        const TControl* Tested = Control;
        while (!Result) {
            const TWinControl* Ancestor = Tested->Parent();
            if (Ancestor == nullptr || Ancestor->Parent() == nullptr || Ancestor == Form) break;
            Result = InTheList(List, Ancestor);
            Tested = Ancestor;
        }
    }
    return Inverse ? !Result : Result;
}

bool TCustomFormDesigner::IsLocked(const TControl* Control) const {
    return ListQuery(FLockedControls.get(), FLockedInverse, FLockChildren, Control);
}

bool TCustomFormDesigner::IsProtected(const TControl* Control) const {
    return ListQuery(FProtectedControls.get(), FProtectedInverse, FProtectChildren, Control);
}

bool TCustomFormDesigner::IsTransparent(const TControl* Control) const {
    return ListQuery(FTransparentControls.get(), FTransparentInverse, FTransparentChildren,
                     Control);
}

void TCustomFormDesigner::ListChange(TObject*) {
    if (ComponentState().Contains(csDesigning) || !FActive) return;
    try {
        Update();
    } catch (...) {
        // Editing a list never fails because of a drawing problem.
    }
}

// After a list or an option changed: the current control leaves the
// selection (with the whole selection) when it is now listed.
void TCustomFormDesigner::ReexamineCurrent(bool Listed) {
    if (FActive && Listed) SetControl(nullptr);
}

TStrings* TCustomFormDesigner::LockedControls() const {
    return FLockedControls.get();
}
TStrings* TCustomFormDesigner::ProtectedControls() const {
    return FProtectedControls.get();
}
TStrings* TCustomFormDesigner::TransparentControls() const {
    return FTransparentControls.get();
}

void TCustomFormDesigner::SetLockedControls(TStrings* Value) {
    FLockedControls->Assign(Value);
    ReexamineCurrent(FActive && IsLocked(GetControl()));
}

void TCustomFormDesigner::SetProtectedControls(TStrings* Value) {
    FProtectedControls->Assign(Value);
    ReexamineCurrent(FActive && IsProtected(GetControl()));
}

void TCustomFormDesigner::SetTransparentControls(TStrings* Value) {
    FTransparentControls->Assign(Value);
    ReexamineCurrent(FActive && IsTransparent(GetControl()));
}

void TCustomFormDesigner::SetLockedInverse(bool Value) {
    if (Value == FLockedInverse) return;
    FLockedInverse = Value;
    ReexamineCurrent(FActive && IsLocked(GetControl()));
}

void TCustomFormDesigner::SetProtectedInverse(bool Value) {
    if (Value == FProtectedInverse) return;
    FProtectedInverse = Value;
    ReexamineCurrent(FActive && IsProtected(GetControl()));
}

void TCustomFormDesigner::SetTransparentInverse(bool Value) {
    if (Value == FTransparentInverse) return;
    FTransparentInverse = Value;
    ReexamineCurrent(FActive && IsTransparent(GetControl()));
}

void TCustomFormDesigner::SetLockChildren(TChildrenMode Value) {
    if (Value == FLockChildren) return;
    FLockChildren = Value;
    ReexamineCurrent(FActive && IsLocked(GetControl()));
}

void TCustomFormDesigner::SetProtectChildren(TChildrenMode Value) {
    if (Value == FProtectChildren) return;
    FProtectChildren = Value;
    ReexamineCurrent(FActive && IsProtected(GetControl()));
}

void TCustomFormDesigner::SetTransparentChildren(TChildrenMode Value) {
    if (Value == FTransparentChildren) return;
    FTransparentChildren = Value;
    ReexamineCurrent(FActive && IsTransparent(GetControl()));
}

void TCustomFormDesigner::SetProtectMode(TProtectMode Value) {
    if (Value == FProtectMode) return;
    FProtectMode = Value;
    const TCustomForm* Form = GetParentForm();
    ReexamineCurrent(FActive && Value == pmUnselect && Form != nullptr &&
                     Form->ActiveControl() != nullptr);
}

} // namespace fd
