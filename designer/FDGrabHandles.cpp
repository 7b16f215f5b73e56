// TGrabHandles: the set of eight handles that follows the current control.

#include <algorithm>

#include "designer/FDShared.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;
using detail::PumpMessages;

namespace {
// Keeps eight handle windows around the designer's current control while it is selected, moved,
// locked or freed. SetControl and Update lead to Place, which picks the container, decides
// visibility and passes each handle its parent, rectangle and lock state; Follow gets there only
// when the control has moved. Notification clears pointers to components being freed. A handle may
// be freed on its own, so code that walks the set has to expect null entries.
constexpr TGrabPosition Positions[] = {gpLeftTop,      gpLeftMiddle, gpLeftBottom,  gpMiddleTop,
                                       gpMiddleBottom, gpRightTop,   gpRightMiddle, gpRightBottom};

} // namespace

TGrabHandles::TGrabHandles(TComponent* AOwner) : TComponent(AOwner) {
    TCustomForm* Form = GetParentForm();
    for (TGrabPosition P : Positions) {
        auto* Handle = new TGrabHandle(this);
        FHandles[std::size_t(P)] = Handle;
        // Position and hiding come before the parent: UpdateCoords returns early without one, and
        // the handle never flashes up on the form.
        Handle->SetPosition(P);
        Handle->SetVisible(false);
        Handle->SetParent(Form);
    }
    FEnabled = true;
}

TGrabHandles::~TGrabHandles() = default;

TCustomFormDesigner* TGrabHandles::GetDesigner() const {
    return dynamic_cast<TCustomFormDesigner*>(Owner());
}

TCustomForm* TGrabHandles::GetParentForm() const {
    TCustomFormDesigner* Designer = GetDesigner();
    return Designer != nullptr ? Designer->ParentForm() : nullptr;
}

void TGrabHandles::SetControl(TControl* Value) {
    FControl = Value;
    // Links the new control before Update pumps messages: if one of them frees the control,
    // Notification sets FControl to null before Place reads it.
    RefreshLinks();
    if (FEnabled) Update(true);
}

void TGrabHandles::Update(bool HideFirst) {
    TCustomFormDesigner* Designer = GetDesigner();
    if (Designer == nullptr || !Designer->FActive) return;
    PumpMessages();
    Place(HideFirst);
    PumpMessages();
}

// Callers must have checked that there is a designer, since it is used here without a test.
void TGrabHandles::Place(bool HideFirst) {
    TCustomFormDesigner* Designer = GetDesigner();
    // A control in a container that is being freed gets no handles: they
    // would go down with the container.
    FContainer = FControl != nullptr && !detail::IsGoing(FControl) ? FControl->Parent() : nullptr;
    // FContainer is non-null only when FControl is, so that test has to stay ahead of the calls on
    // FControl. A hidden or protected control still has its handles placed, but not shown.
    FVisible = FEnabled && FContainer != nullptr && FControl->Visible() &&
               !Designer->IsProtected(FControl) && Designer->ControlCount() <= 1;
    for (TGrabPosition P : Positions)
        if (TGrabHandle* Handle = Handles(P)) {
            if (FContainer != nullptr)
                UpdateHandle(Handle, HideFirst);
            else
                ParkHandle(Handle);
        }
    // The container may have changed above, so the links made in SetControl can be out of date.
    RefreshLinks();
}

void TGrabHandles::Follow() {
    TCustomFormDesigner* Designer = GetDesigner();
    if (Designer == nullptr || !Designer->FActive || !FVisible || FControl == nullptr) return;
    const TGrabHandle* Corner = Handles(gpLeftTop);
    // One corner can speak for the set, because Place gives all handles the same rectangle and
    // parent.
    if (Corner != nullptr && Corner->Rect() == FControl->BoundsRect() &&
        Corner->Parent() == FControl->Parent())
        return;
    Place(false);
}

void TGrabHandles::UpdateHandle(TGrabHandle* Handle, bool HideFirst) {
    TCustomFormDesigner* Designer = GetDesigner();
    if (HideFirst) Handle->Hide();
    // The parent goes first: the rectangle is in its client coordinates, and SetRect moves the
    // window at once.
    Handle->SetParent(FContainer);
    Handle->SetRect(FControl->BoundsRect());
    Handle->SetLocked(Designer->IsLocked(FControl));
    Handle->SetVisible(FVisible);
    if (FVisible) Handle->BringToFront();
}

void TGrabHandles::KeepLastInTabOrder() {
    for (TGrabHandle* Handle : FHandles)
        if (Handle != nullptr) Handle->SetTabOrder(-1);
}

// Hidden on the form, where no container can take it along when it goes.
void TGrabHandles::ParkHandle(TGrabHandle* Handle) {
    try {
        // Hidden before the move, so it does not appear on the form at a place meant for another
        // parent.
        Handle->Hide();
        Handle->SetParent(GetParentForm());
    } catch (...) {
        // The next handle is treated all the same.
    }
}

void TGrabHandles::MoveHandlesToForm() {
    for (TGrabPosition P : Positions)
        if (TGrabHandle* Handle = Handles(P)) ParkHandle(Handle);
    FVisible = false;
}

void TGrabHandles::SetVisible(bool Value) {
    // Handles never show for a selection of several, whoever asks.
    const TCustomFormDesigner* Designer = GetDesigner();
    if (Designer != nullptr && Designer->ControlCount() > 1) Value = false;
    if (Value == FVisible) return;
    FVisible = Value;
    for (TGrabPosition P : Positions)
        if (TGrabHandle* Handle = Handles(P)) Handle->SetVisible(FEnabled && FVisible);
}

void TGrabHandles::SetEnabled(bool Value) {
    FEnabled = Value;
    // Disabling also clears FVisible, so enabling alone shows nothing; the handles return with the
    // next Update or SetVisible(true).
    SetVisible(FEnabled && FVisible);
}

void TGrabHandles::BringToFront() {
    for (TGrabPosition P : Positions)
        if (TGrabHandle* Handle = Handles(P)) Handle->BringToFront();
}

TGrabPosition TGrabHandles::FindHandle(win::HWND Wnd) const {
    for (TGrabPosition P : Positions) {
        TGrabHandle* Handle = Handles(P);
        // HandleAllocated is asked first because Handle() would create a window merely to compare
        // it.
        if (Handle != nullptr && Handle->HandleAllocated() && Handle->Handle() == Wnd) return P;
    }
    return gpNone;
}

TGrabHandle* TGrabHandles::FindHandleControl(win::HWND Wnd) const {
    // For an unknown window FindHandle gives gpNone, whose slot in FHandles stays null, so the
    // result is null.
    return Handles(FindHandle(Wnd));
}

bool TGrabHandles::IsGrabHandle(const TControl* Control) const {
    // Without the null test a null Control would match the empty gpNone slot and count as a
    // handle.
    if (!FVisible || Control == nullptr) return false;
    return std::find(FHandles.begin(), FHandles.end(), Control) != FHandles.end();
}

void TGrabHandles::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent == nullptr) return;
    for (TGrabHandle*& Handle : FHandles)
        if (Handle == AComponent) Handle = nullptr;
    // Dropped here so that RefreshLinks does not later call RemoveFreeNotification on a component
    // that is gone.
    std::erase(FLinked, AComponent);
    if (AComponent == FControl) FControl = nullptr;
    if (AComponent == FContainer) {
        // The container frees its children: take the handles out first.
        FContainer = nullptr;
        MoveHandlesToForm();
    }
}

void TGrabHandles::RefreshLinks() {
    std::vector<TComponent*> Wanted;
    if (FControl != nullptr) Wanted.push_back(FControl);
    // The form is not linked: it is where handles are parked, so there is nowhere to move them
    // when it goes.
    if (FContainer != nullptr && FContainer != GetParentForm()) Wanted.push_back(FContainer);
    for (TComponent* Linked : FLinked)
        if (std::find(Wanted.begin(), Wanted.end(), Linked) == Wanted.end())
            RemoveFreeNotification(Linked);
    for (TComponent* Component : Wanted)
        FreeNotification(Component);
    FLinked = std::move(Wanted);
}

} // namespace fd
