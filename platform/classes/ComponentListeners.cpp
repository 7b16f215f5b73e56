#include "classes/ComponentListeners.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vcl {

namespace {

// Components allocated whose TComponent constructor has not run yet. New
// expressions nest only through their arguments, so the latest allocation is
// the next to be constructed.
struct TPendingAllocations {
    static constexpr int Capacity = 16;
    const void* Storage[Capacity] = {};
    std::size_t Size[Capacity] = {};
    int Count = 0;
};
constinit thread_local TPendingAllocations Pending;

// Order keys: spaced so that a component put between two others usually
// finds a key between theirs without renumbering the list.
constexpr std::uint64_t KeyStep = std::uint64_t(1) << 20;
constexpr std::uint64_t FirstKey = std::uint64_t(1) << 62;

} // namespace

void NoteAllocation(void* Storage, std::size_t Size) noexcept {
    if (Pending.Count == TPendingAllocations::Capacity) return; // the size stays unknown
    Pending.Storage[Pending.Count] = Storage;
    Pending.Size[Pending.Count] = Size;
    ++Pending.Count;
}

void ForgetAllocation(void* Storage) noexcept {
    if (Pending.Count > 0 && Pending.Storage[Pending.Count - 1] == Storage) --Pending.Count;
}

std::uint32_t TakeAllocatedSize(const void* Object) noexcept {
    if (Pending.Count == 0) return 0;
    const int Top = Pending.Count - 1;
    const auto Begin = reinterpret_cast<std::uintptr_t>(Pending.Storage[Top]);
    const auto At = reinterpret_cast<std::uintptr_t>(Object);
    // A component made meanwhile as a variable or a member lies elsewhere.
    if (At < Begin || At - Begin >= Pending.Size[Top]) return 0;
    --Pending.Count;
    // With TComponent not first among its bases no size can be compared.
    return At == Begin ? std::uint32_t(Pending.Size[Top]) : 0;
}

void ClassifyComponentLevel(TComponent* Component, const std::type_info& Level,
                            std::size_t LevelSize, TNotificationHearing Hearing) {
    Component->ClassifyLevel(Level, LevelSize, Hearing);
}

void TComponent::ClassifyLevel(const std::type_info& Level, std::size_t LevelSize,
                               TNotificationHearing Hearing) {
    const bool Everything = Hearing.Insertions && Hearing.Removals;
    // Hearing everything, there is nothing more to find out about the type.
    FLevel = Everything ? nullptr : &Level;
    FLevelWhole = FAllocatedSize != 0 && LevelSize == FAllocatedSize;
    FLevelHearsInsertions = Hearing.Insertions;
    FLevelHearsRemovals = Hearing.Removals;
    if (FOwner == nullptr) return;
    if (Everything)
        FOwner->StopVerifying(this);
    else
        FOwner->AwaitVerification(this);
    UpdateHearingInOwner();
}

void TComponent::UpdateHearingInOwner() {
    if (FOwner != nullptr) FOwner->SetListed(this, HearsRemovals(), HearsInsertions());
}

void TComponent::List(TComponent* AComponent) {
    SetListed(AComponent, AComponent->HearsRemovals(), AComponent->HearsInsertions());
}

void TComponent::Unlist(TComponent* AComponent) {
    SetListed(AComponent, false, false);
}

std::size_t TListenerList::Position(std::uint64_t Key) const {
    std::size_t Low = 0;
    std::size_t High = Items.size();
    // Components come and go mostly at the end.
    if (High > 0 && Items.back()->FOrderKey < Key) return High;
    while (Low < High) {
        const std::size_t Middle = Low + (High - Low) / 2;
        if (Items[Middle]->FOrderKey < Key)
            Low = Middle + 1;
        else
            High = Middle;
    }
    return Low;
}

void TListenerList::Add(TComponent* Component) {
    const std::size_t Index = Position(Component->FOrderKey);
    Items.insert(Items.begin() + std::ptrdiff_t(Index), Component);
    for (std::size_t* Cursor : Cursors)
        if (Index <= *Cursor) ++*Cursor;
}

void TListenerList::Drop(TComponent* Component) {
    const std::size_t Index = Position(Component->FOrderKey);
    Items.erase(Items.begin() + std::ptrdiff_t(Index));
    for (std::size_t* Cursor : Cursors)
        if (Index < *Cursor) --*Cursor;
}

void TComponent::SetListed(TComponent* AComponent, bool Removals, bool Insertions) {
    Insertions = Insertions && Removals; // every one hearing insertions hears removals
    if (AComponent->FListedForRemovals != Removals) {
        if (Removals)
            FListeners->Removals.Add(AComponent);
        else
            FListeners->Removals.Drop(AComponent);
        AComponent->FListedForRemovals = Removals;
    }
    if (AComponent->FListedForInsertions != Insertions) {
        if (Insertions)
            FListeners->Insertions.Add(AComponent);
        else
            FListeners->Insertions.Drop(AComponent);
        AComponent->FListedForInsertions = Insertions;
    }
}

void TComponent::AwaitVerification(TComponent* AComponent) {
    if (AComponent->FAwaitingVerification) return;
    FListeners->Unverified.push_back(AComponent);
    AComponent->FAwaitingVerification = true;
}

void TComponent::StopVerifying(TComponent* AComponent) {
    if (!AComponent->FAwaitingVerification) return;
    std::erase(FListeners->Unverified, AComponent);
    AComponent->FAwaitingVerification = false;
}

// Before each notification: a component whose type is no longer the class
// that said what it hears is of a class without FD_CLASS of its own, which
// may override Notification; one that is of that class and its whole size is
// made. One of a smaller class than was allocated is still being made (or is
// of such a class with members of its own, which the type finds out later).
void TComponent::VerifyLevels() {
    auto& Unverified = FListeners->Unverified;
    for (std::size_t I = 0; I < Unverified.size();) {
        TComponent* Component = Unverified[I];
        if (typeid(*Component) != *Component->FLevel) {
            Component->FLevelHearsInsertions = true;
            Component->FLevelHearsRemovals = true;
        } else if (!Component->FLevelWhole) {
            ++I;
            continue;
        }
        Unverified[I] = Unverified.back();
        Unverified.pop_back();
        Component->FAwaitingVerification = false;
        Component->FLevel = nullptr;
        Component->UpdateHearingInOwner();
    }
}

// Gives the component at Index of the list a key between its neighbours'.
void TComponent::KeyInserted(std::size_t Index) {
    constexpr std::uint64_t NoKey = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t Before = Index > 0 ? FComponents[Index - 1]->FOrderKey : NoKey;
    const std::uint64_t After =
        Index + 1 < FComponents.size() ? FComponents[Index + 1]->FOrderKey : NoKey;
    std::uint64_t& Key = FComponents[Index]->FOrderKey;
    if (Before == NoKey && After == NoKey)
        Key = FirstKey;
    else if (After == NoKey && Before < NoKey - KeyStep)
        Key = Before + KeyStep;
    else if (Before == NoKey && After >= KeyStep)
        Key = After - KeyStep;
    else if (Before != NoKey && After != NoKey && After - Before >= 2)
        Key = Before + (After - Before) / 2;
    else
        RenumberKeys();
}

void TComponent::RenumberKeys() {
    for (std::size_t I = 0; I < FComponents.size(); ++I)
        FComponents[I]->FOrderKey = FirstKey + I * KeyStep;
}

} // namespace vcl
