// The selection: an ordered list of controls of the form, current control
// first, with its events (OnAddControl, OnSelectControl, OnDeleteControl).
// No operation raises: nil, grab handles, protected and transparent controls
// are refused silently; out-of-range indexes give nil.

#include "designer/FDShared.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

namespace {
// A grab handle of any designer: never a member of a selection, whether the
// handles are shown or not.
bool IsAnyGrabHandle(const TControl* Control) {
    return dynamic_cast<const TGrabHandle*>(Control) != nullptr;
}
} // namespace

TControl* TCustomFormDesigner::GetControl() const {
    return FControls.Count() > 0 ? FControls[0] : nullptr;
}

TControl* TCustomFormDesigner::GetControlByIndex(int Index) const {
    return Index >= 0 && Index < FControls.Count() ? FControls[Index] : nullptr;
}

int TCustomFormDesigner::ControlIndex(const TControl* Control) const {
    return Control != nullptr ? FControls.IndexOf(Control) : -1;
}

void TCustomFormDesigner::AddControl(TControl* Control) {
    if (Control == nullptr || IsAnyGrabHandle(Control)) return;
    if (FGrabHandles != nullptr && FGrabHandles->IsGrabHandle(Control)) return;
    TControl* Previous = nullptr;
    const int Index = ControlIndex(Control);
    // A handler that raises leaves the handles matching the selection all the same.
    const detail::TUndoOnThrow Resync([this] {
        if (FGrabHandles != nullptr) FGrabHandles->SetControl(GetControl());
    });
    if (Index == -1) {
        Previous = GetControl();
        FControls.Insert(0, Control);
        FreeNotification(Control); // a freed control leaves the selection
        FOnAddControl(this, Control);
        FOnSelectControl(this, Control);
    } else if (Index > 0) {
        FControls.Exchange(Index, 0);
        FOnSelectControl(this, Control);
    }
    // A handler may have removed the control again.
    if (ControlIndex(Control) == -1) return;
    if (ControlCount() <= 1)
        Control->Repaint();
    else
        DrawMultiSelect(Control);
    if (FGrabHandles != nullptr) FGrabHandles->SetControl(Control);
    if (Previous != nullptr && ControlIndex(Previous) != -1) DrawMultiSelect(Previous);
}

void TCustomFormDesigner::DeleteControl(TControl* Control) {
    const int Index = ControlIndex(Control);
    if (Index == -1) return;
    FControls.Delete(Index);
    ReleaseControl(Control);
    try {
        Control->Invalidate();
    } catch (...) {
        // The control may be half destroyed.
    }
    // The one control left carries the handles, and its marks go.
    const bool OneLeft = ControlCount() == 1;
    if (FGrabHandles != nullptr && (FGrabHandles->Control() == Control || OneLeft))
        FGrabHandles->SetControl(GetControl());
    if (OneLeft && !detail::IsGoing(GetControl())) GetControl()->Invalidate();
    FOnDeleteControl(this, Control);
}

void TCustomFormDesigner::SetControl(TControl* Value) {
    if (Value == GetControl() || IsTransparent(Value) || IsProtected(Value) ||
        IsAnyGrabHandle(Value))
        return;
    while (ControlCount() > 0)
        DeleteControl(FControls[0]);
    AddControl(Value);
    TCustomForm* Form = GetParentForm();
    if (ControlCount() > 0 && Form != nullptr) Form->SetActiveControl(nullptr);
    if (ControlCount() == 0) FOnSelectControl(this, nullptr);
}

void TCustomFormDesigner::SelectAll() {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        auto* Control = dynamic_cast<TControl*>(Form->Components(I));
        if (Control == nullptr || !Control->Visible() || Control->Parent() == nullptr ||
            !Control->Parent()->Showing())
            continue;
        if (FGrabHandles != nullptr && FGrabHandles->IsGrabHandle(Control)) continue;
        if (IsProtected(Control) || IsTransparent(Control)) continue;
        AddControl(Control);
    }
}

void TCustomFormDesigner::ClearControls() {
    while (ControlCount() > 0)
        DeleteControl(FControls[0]);
}

bool TCustomFormDesigner::CheckParent() {
    bool Result = false;
    int I = 0;
    while (I < ControlCount()) {
        TControl* Member = FControls[I];
        if (Member->Parent() != FControls[0]->Parent() || IsLocked(Member)) {
            Result = IsLocked(Member);
            DeleteControl(Member);
        } else {
            ++I;
        }
    }
    return Result;
}

} // namespace fd
