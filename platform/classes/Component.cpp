#include "classes/Component.h"

#include "rtl/FindNearEnd.h"

#include "classes/ComponentListeners.h"
#include "classes/Identifiers.h"
#include "rtl/SysUtils.h"

#include <algorithm>

namespace vcl {

void (*ApplicationHandleException)(TObject* Sender) = nullptr;

namespace {

// Inside a catch: what a listener raised when told that Component, being
// freed, goes is reported, since delete must not raise.
void ReportRemovalException(TComponent* Component) noexcept {
    try {
        if (ApplicationHandleException != nullptr) ApplicationHandleException(Component);
    } catch (...) {
        // The handler raised in turn: nowhere left to report it.
    }
}

} // namespace

TComponent::TComponent(TComponent* AOwner) : FAllocatedSize(TakeAllocatedSize(this)) {
    // FD_CLASS's member tells every other class what it hears; TComponent's
    // own fields are made after that member, so it tells itself here. While
    // its owner announces it, this is still a plain TComponent owning nothing.
    ClassifyLevel(typeid(TComponent), sizeof(TComponent), FDHearing<TComponent>());
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    // Reached directly only for a component that was not freed with delete (one
    // on the stack or a member); delete has done this already.
    BeforeDestruction();
}

// The size tells, as the classes of the new component say what they hear,
// whether the one speaking is the whole object.
void* TComponent::operator new(std::size_t Size) {
    void* Storage = ::operator new(Size);
    NoteAllocation(Storage, Size);
    return Storage;
}

void TComponent::operator delete(void* Storage) {
    ForgetAllocation(Storage);
    ::operator delete(Storage);
}

void TComponent::operator delete(TComponent* Component, std::destroying_delete_t) {
    Component->BeforeDestruction();
    void* Storage = dynamic_cast<void*>(Component);
    Component->~TComponent();
    ::operator delete(Storage);
}

void TComponent::BeforeDestruction() {
    if (FNotified) return;
    FNotified = true;
    Destroying();
    while (!FFreeNotifies.empty()) {
        TComponent* Partner = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        Unlink(Partner, this);
        try {
            Partner->Notification(this, opRemove);
        } catch (...) {
            ReportRemovalException(this);
        }
    }
    UpdateHearingInOwner();
    FComponentState.Include(csFreeNotification);
    DestroyComponents();
    if (FOwner != nullptr) FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
    if (FComponentState.Contains(csDestroying)) return;
    FComponentState.Include(csDestroying);
    for (TComponent* Component : FComponents)
        Component->Destroying();
}

// Last to first; each one leaves the list before it is freed, without telling
// its siblings, who are going too.
void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* Component = FComponents.back();
        Remove(Component);
        delete Component;
    }
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FComponents[std::size_t(Index)];
}

int TComponent::ComponentIndex() const {
    if (FOwner == nullptr) return -1;
    const auto& Siblings = FOwner->FComponents;
    const auto Found = FindNearEnd(Siblings, this);
    return Found == Siblings.end() ? -1 : int(Found - Siblings.begin());
}

// A notification running over the owner's components meets this one at its
// new place (and again, if it moved below the one being told).
void TComponent::SetComponentIndex(int Value) {
    const int Current = ComponentIndex();
    if (Current < 0) return;
    TComponent* Owner = FOwner;
    auto& List = Owner->FComponents;
    Value = std::clamp(Value, 0, int(List.size()) - 1);
    if (Value == Current) return;
    Owner->Unlist(this);
    List.erase(List.begin() + Current);
    List.insert(List.begin() + Value, this);
    Owner->KeyInserted(std::size_t(Value));
    Owner->List(this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent->FOwner == this) return;
    for (const TComponent* Owner = this; Owner != nullptr; Owner = Owner->FOwner)
        if (Owner == AComponent) throw EComponentError("A component cannot own itself");
    ValidateRename(AComponent, std::string(), AComponent->FName);
    if (AComponent->FOwner != nullptr) AComponent->FOwner->RemoveComponent(AComponent);
    Insert(AComponent);
    if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent->FOwner != this) return;
    Notification(AComponent, opRemove);
    if (AComponent->FOwner == this) Remove(AComponent);
}

namespace {

// Owners with fewer components search their list.
constexpr std::size_t NameIndexThreshold = 32;

} // namespace

void TComponent::IndexName(TComponent* AComponent) const {
    if (!FNameIndex || AComponent->FName.empty()) return;
    if (!FNameIndex->emplace(LowerCase(AComponent->FName), AComponent).second) FNameIndex.reset();
}

void TComponent::UnindexName(TComponent* AComponent) {
    if (!FNameIndex || AComponent->FName.empty()) return;
    const auto Found = FNameIndex->find(LowerCase(AComponent->FName));
    if (Found != FNameIndex->end() && Found->second == AComponent) FNameIndex->erase(Found);
}

void TComponent::Insert(TComponent* AComponent) {
    if (!FListeners) FListeners = std::make_unique<TListeners>();
    FComponents.push_back(AComponent);
    KeyInserted(FComponents.size() - 1);
    AComponent->FOwner = this;
    IndexName(AComponent);
    AComponent->SetReference(true);
    if (AComponent->FLevel != nullptr) AwaitVerification(AComponent);
    List(AComponent);
    // Owning something, this one passes notifications on to it.
    if (FComponents.size() == 1) UpdateHearingInOwner();
}

void TComponent::Remove(TComponent* AComponent) {
    AComponent->SetReference(false);
    UnindexName(AComponent);
    if (auto Found = FindNearEnd(FComponents, AComponent); Found != FComponents.end())
        FComponents.erase(Found);
    Unlist(AComponent);
    StopVerifying(AComponent);
    AComponent->FOwner = nullptr;
    if (FComponents.empty()) UpdateHearingInOwner();
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
    if (AName.empty()) return nullptr;
    if (!FNameIndex && FComponents.size() >= NameIndexThreshold) {
        FNameIndex = std::make_unique<std::unordered_map<std::string, TComponent*>>();
        FNameIndex->reserve(FComponents.size() * 2);
        // A shared name drops the index: then the list decides which is found.
        for (std::size_t I = 0; I < FComponents.size() && FNameIndex; ++I)
            IndexName(FComponents[I]);
    }
    if (FNameIndex) {
        const auto Found = FNameIndex->find(LowerCase(AName));
        return Found == FNameIndex->end() ? nullptr : Found->second;
    }
    for (TComponent* Component : FComponents)
        if (SameIdent(Component->FName, AName)) return Component;
    return nullptr;
}

void TComponent::SetName(const std::string& NewName) {
    if (FName == NewName) return;
    if (!NewName.empty() && !IsIdentifier(NewName))
        throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner != nullptr)
        FOwner->ValidateRename(this, FName, NewName);
    else
        ValidateRename(nullptr, FName, NewName);
    ChangeName(NewName);
}

void TComponent::ChangeName(const std::string& NewName) {
    SetReference(false);
    if (FOwner != nullptr) FOwner->UnindexName(this);
    FName = NewName;
    if (FOwner != nullptr) FOwner->IndexName(this);
    SetReference(true);
}

// The owner's published field of this component's name points to it while
// it is owned under that name (a form's controls read from its form file).
void TComponent::SetReference(bool Enable) {
    if (FOwner == nullptr || FName.empty()) return;
    const TPublishedField* Field = FOwner->ClassType()->FieldAddress(FName);
    if (Field == nullptr) return;
    if (Enable)
        Field->Set(FOwner, this);
    else if (Field->Get(FOwner) == this)
        Field->Set(FOwner, nullptr);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
    if (AComponent != nullptr && !SameIdent(CurName, NewName) && FindComponent(NewName) != nullptr)
        throw EComponentError("A component named " + NewName + " already exists");
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // Every component of a form passes here when any other comes or goes: the
    // checks are made here, before any call.
    if (Operation == opRemove && AComponent != nullptr && !FFreeNotifies.empty())
        RemoveFreeNotification(AComponent);
    if (!FComponents.empty()) NotifyOwned(AComponent, Operation);
}

// Last to first, each listening component once, also when listeners free or
// move components of this owner meanwhile: the cursor keeps pointing at the
// same component as others leave or join the listeners.
void TComponent::NotifyOwned(TComponent* AComponent, TOperation Operation) {
    if (FComponents.empty()) return;
    if (!FListeners->Unverified.empty()) VerifyLevels();
    TListenerList& Listeners =
        Operation == opInsert ? FListeners->Insertions : FListeners->Removals;
    if (Listeners.Items.empty()) return;
    std::size_t Cursor = Listeners.Items.size();
    Listeners.Cursors.push_back(&Cursor);
    struct TPop {
        std::vector<std::size_t*>& Cursors;
        ~TPop() { Cursors.pop_back(); }
    } Pop{Listeners.Cursors};
    const bool Freed = Operation == opRemove && AComponent != nullptr &&
                       AComponent->FComponentState.Contains(csDestroying);
    while (Cursor > 0) {
        --Cursor;
        if (Cursor >= Listeners.Items.size()) continue;
        TComponent* Listener = Listeners.Items[Cursor];
        if (!Freed) {
            Listener->Notification(AComponent, Operation);
            continue;
        }
        try {
            Listener->Notification(AComponent, Operation);
        } catch (...) {
            ReportRemovalException(AComponent);
        }
    }
}

// Links are kept in pairs (each lists the other), so the shorter list tells
// whether the two are linked: a component watched by one that watches
// thousands is linked in time of its own list.
void TComponent::FreeNotification(TComponent* AComponent) {
    if (AComponent == nullptr || AComponent == this) return;
    const bool Mine = FFreeNotifies.size() <= AComponent->FFreeNotifies.size();
    const auto& Shorter = Mine ? FFreeNotifies : AComponent->FFreeNotifies;
    const TComponent* Partner = Mine ? AComponent : this;
    if (std::find(Shorter.begin(), Shorter.end(), Partner) != Shorter.end()) return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
    // Linked, either may now act on a removal of the other.
    UpdateHearingInOwner();
    AComponent->UpdateHearingInOwner();
}

void TComponent::RemoveFreeNotifications() {
    for (TComponent* Partner : FFreeNotifies)
        Unlink(Partner, this);
    FFreeNotifies.clear();
    UpdateHearingInOwner();
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    // Links come in pairs: with none of its own this one is linked to no one
    // (every removal from a form asks this of each component the form owns).
    if (AComponent == nullptr || FFreeNotifies.empty()) return;
    Unlink(this, AComponent);
    Unlink(AComponent, this);
}

void TComponent::Unlink(TComponent* From, TComponent* Partner) {
    if (std::erase(From->FFreeNotifies, Partner) != 0 && From->FFreeNotifies.empty())
        From->UpdateHearingInOwner();
}

void TComponent::SetSubComponent(bool IsSubComponent) {
    if (IsSubComponent)
        FComponentStyle.Include(csSubComponent);
    else
        FComponentStyle.Exclude(csSubComponent);
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
    if (Value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    if (SetChildren)
        for (TComponent* Component : FComponents)
            Component->SetDesigning(Value, true);
}

void TComponent::SetAncestor(bool Value) {
    if (Value)
        FComponentState.Include(csAncestor);
    else
        FComponentState.Exclude(csAncestor);
    for (TComponent* Component : FComponents)
        Component->SetAncestor(Value);
}

void TComponent::SetInline(bool Value) {
    if (Value)
        FComponentState.Include(csInline);
    else
        FComponentState.Exclude(csInline);
}

void TComponent::Loading() {
    FComponentState.Include(csLoading);
}
void TComponent::Loaded() {
    FComponentState.Exclude(csLoading);
}
void TComponent::LoadingAbandoned() noexcept {
    FComponentState.Exclude(csLoading);
}
void TComponent::Updating() {
    FComponentState.Include(csUpdating);
}
void TComponent::Updated() {
    FComponentState.Exclude(csUpdating);
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*) {}
bool TComponent::HasParent() const {
    return false;
}
TComponent* TComponent::GetParentComponent() const {
    return nullptr;
}
TComponent* TComponent::GetChildOwner() {
    return nullptr;
}
TComponent* TComponent::GetChildParent() {
    return this;
}
void TComponent::SetParentComponent(TComponent*) {}
void TComponent::SetChildOrder(TComponent*, int) {}

std::string TComponent::GetNamePath() const {
    return FName;
}
TPersistent* TComponent::GetOwner() const {
    return FOwner;
}

void TComponent::DeclarePublished(TClassBuilder<TComponent>& c) {
    c.Prop("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    c.Prop("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

} // namespace vcl
