// The control lists: which controls of the form are locked (selectable, not
// movable), protected (never selected, keep working) and transparent (looked
// through), by name, with an inverse and a children option each. The three
// are one type in an array indexed by TListType; the published properties
// forward to it.

#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

bool ListHoldsName(const TStrings* List, const TControl* Control) {
    return List != nullptr && Control != nullptr && List->IndexOf(Control->Name()) != -1;
}

TControlList::TControlList() : Names(std::make_unique<TStringList>()) {}

TControlList::~TControlList() = default;

bool TControlList::Lists(const TControl* Control, const TCustomForm* Form) const {
    if (Control == nullptr) return false;
    // The form itself always counts as listed.
    if (Form != nullptr && Control == Form) return true;
    const TStrings* List = Names.get();
    bool Result = ListHoldsName(List, Control);
    if (!Result && Children == cmNormal) {
        Result = ListHoldsName(List, Control->Parent());
    } else if (Children == cmRecurse) {
        // Ancestors below the form; the form's own name never counts here.
        const TControl* Tested = Control;
        while (!Result) {
            const TWinControl* Ancestor = Tested->Parent();
            if (Ancestor == nullptr || Ancestor->Parent() == nullptr || Ancestor == Form) break;
            Result = ListHoldsName(List, Ancestor);
            Tested = Ancestor;
        }
    }
    return Inverse ? !Result : Result;
}

bool TCustomFormDesigner::InTheList(const TStrings* List, const TControl* Control) {
    return ListHoldsName(List, Control);
}

TStrings* TCustomFormDesigner::ListNames(TListType List) const {
    return ControlList(List).Names.get();
}

bool TCustomFormDesigner::IsListed(TListType List, const TControl* Control) const {
    return ControlList(List).Lists(Control, GetParentForm());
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
void TCustomFormDesigner::ReexamineCurrent(TListType List) {
    if (FActive && IsListed(List, GetControl())) SetControl(nullptr);
}

void TCustomFormDesigner::SetListNames(TListType List, TStrings* Value) {
    FLists[std::size_t(List)].Names->Assign(Value);
    ReexamineCurrent(List);
}

void TCustomFormDesigner::SetListInverse(TListType List, bool Value) {
    TControlList& Target = FLists[std::size_t(List)];
    if (Value == Target.Inverse) return;
    Target.Inverse = Value;
    ReexamineCurrent(List);
}

void TCustomFormDesigner::SetListChildren(TListType List, TChildrenMode Value) {
    TControlList& Target = FLists[std::size_t(List)];
    if (Value == Target.Children) return;
    Target.Children = Value;
    ReexamineCurrent(List);
}

void TCustomFormDesigner::SetProtectMode(TProtectMode Value) {
    if (Value == FProtectMode) return;
    FProtectMode = Value;
    const TCustomForm* Form = GetParentForm();
    if (FActive && Value == pmUnselect && Form != nullptr && Form->ActiveControl() != nullptr)
        SetControl(nullptr);
}

} // namespace fd
