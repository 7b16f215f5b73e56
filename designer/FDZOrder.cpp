// The stacking order of the selection among its siblings: to the front or
// the back as a block, or one step past the nearest sibling that is not
// selected. The selected controls keep their order among themselves, and
// the grab handles stay above everything.

#include <algorithm>
#include <vector>

#include "designer/FDShared.h"
#include "designer/FDUndo.h"
#include "vcl/WinControl.h"

namespace fd {

using namespace vcl;

namespace {

bool IsWindowed(const TControl* C) {
    return dynamic_cast<const TWinControl*>(C) != nullptr;
}

// C's siblings of its own kind (windowed or graphic: each kind is stacked on
// its own) in stacking order, bottom first; grab handles are not among them.
std::vector<TControl*> StackOf(const TControl* C) {
    std::vector<TControl*> Stack;
    const TWinControl* Parent = C->Parent();
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        TControl* S = Parent->Controls(I);
        if (IsWindowed(S) == IsWindowed(C) && dynamic_cast<TGrabHandle*>(S) == nullptr)
            Stack.push_back(S);
    }
    return Stack;
}

// The index of C among the children of its kind.
int KindIndex(const TControl* C) {
    const TWinControl* Parent = C->Parent();
    int Index = 0;
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        const TControl* S = Parent->Controls(I);
        if (S == C) return Index;
        if (IsWindowed(S) == IsWindowed(C)) ++Index;
    }
    return -1;
}

// The unlocked selected controls that have a parent, bottom of their stack first.
std::vector<TControl*> StackedSelection(const TCustomFormDesigner& D) {
    std::vector<TControl*> Group;
    for (TControl* C : detail::UnlockedSelection(D))
        if (C->Parent() != nullptr && !detail::IsGoing(C)) Group.push_back(C);
    std::stable_sort(Group.begin(), Group.end(), [](const TControl* A, const TControl* B) {
        if (A->Parent() != B->Parent()) return A->Parent() < B->Parent();
        if (IsWindowed(A) != IsWindowed(B)) return !IsWindowed(A);
        return KindIndex(A) < KindIndex(B);
    });
    return Group;
}

// Moves C just past the nearest unselected sibling of its kind above it
// (Forward) or below it; nothing at the end of its stack or when only
// selected siblings lie that way.
void StepPastNeighbour(const TCustomFormDesigner& D, TControl* C, bool Forward) {
    const std::vector<TControl*> Stack = StackOf(C);
    const auto Here = std::find(Stack.begin(), Stack.end(), C);
    TControl* Neighbour = nullptr;
    if (Forward && Here + 1 != Stack.end()) Neighbour = *(Here + 1);
    if (!Forward && Here != Stack.begin()) Neighbour = *(Here - 1);
    if (Neighbour == nullptr || D.ControlIndex(Neighbour) != -1) return;
    // Restacked with the class library's own moves: C to the end, then the
    // siblings beyond the neighbour after it, in their order.
    const auto At = std::find(Stack.begin(), Stack.end(), Neighbour);
    if (Forward) {
        C->BringToFront();
        for (auto It = At + 1; It != Stack.end(); ++It)
            if (*It != C) (*It)->BringToFront();
    } else {
        C->SendToBack();
        for (auto It = std::make_reverse_iterator(At); It != Stack.rend(); ++It)
            if (*It != C) (*It)->SendToBack();
    }
}

// The group's places kept for the step being recorded.
std::vector<TControl*> Watched(const TUndoScope& Step, std::vector<TControl*> Group) {
    if (TFDUndoHistory* History = Step.History()) History->WatchPlaces(Group);
    return Group;
}

// The grab handles back on top, and the group's marks again.
void AfterRestack(TCustomFormDesigner& D) {
    if (TGrabHandles* Handles = D.GrabHandles()) {
        Handles->BringToFront();
        Handles->Update(false);
    }
    detail::PumpMessages();
    detail::RedrawMultiSelect(D);
}

} // namespace

void TCustomFormDesigner::BringToFront() {
    if (!detail::PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, "Bring to front");
    for (TControl* C : Watched(UndoStep, StackedSelection(*this)))
        C->BringToFront();
    AfterRestack(*this);
}

void TCustomFormDesigner::SendToBack() {
    if (!detail::PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, "Send to back");
    const std::vector<TControl*> Group = Watched(UndoStep, StackedSelection(*this));
    for (auto It = Group.rbegin(); It != Group.rend(); ++It)
        (*It)->SendToBack();
    AfterRestack(*this);
}

void TCustomFormDesigner::BringForward() {
    if (!detail::PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, "Bring forward");
    // The topmost first, so a block of selected controls moves up as one.
    const std::vector<TControl*> Group = Watched(UndoStep, StackedSelection(*this));
    for (auto It = Group.rbegin(); It != Group.rend(); ++It)
        StepPastNeighbour(*this, *It, true);
    AfterRestack(*this);
}

void TCustomFormDesigner::SendBackward() {
    if (!detail::PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, "Send backward");
    for (TControl* C : Watched(UndoStep, StackedSelection(*this)))
        StepPastNeighbour(*this, C, false);
    AfterRestack(*this);
}

} // namespace fd
