/*
 * Keeps a collection's list and each item's link back to it in step. Items join and leave through
 * SetCollection, which their constructor and destructor call, and which hands over to InsertItem
 * and RemoveItem. Changes reach the virtual Update, held back while FUpdateCount is above zero.
 */
#include "classes/Collection.h"

#include "rtl/Exceptions.h"

#include <algorithm>

namespace vcl {

TCollectionItem::TCollectionItem(TCollection* Collection) {
    SetCollection(Collection);
}

TCollectionItem::~TCollectionItem() {
    SetCollection(nullptr);
}

void TCollectionItem::SetCollection(TCollection* Value) {
    if (FCollection == Value) return;
    // Leaving comes first: RemoveItem clears FCollection, which would undo the link InsertItem
    // makes.
    if (FCollection != nullptr) FCollection->RemoveItem(this);
    if (Value != nullptr) Value->InsertItem(this);
}

int TCollectionItem::Index() const {
    if (FCollection == nullptr) return -1;
    const auto& Items = FCollection->FItems;
    return int(std::find(Items.begin(), Items.end(), this) - Items.begin());
}

void TCollectionItem::SetIndex(int Value) {
    const int Current = Index();
    if (Current < 0) return;
    auto& Items = FCollection->FItems;
    // Value is the final place: with A B C D, moving A to 2 leaves B C D after the erase, then B C
    // A D. A Value of 9 becomes 3.
    Value = std::clamp(Value, 0, int(Items.size()) - 1);
    if (Value == Current) return;
    Items.erase(Items.begin() + Current);
    Items.insert(Items.begin() + Value, this);
    Changed(true);
}

std::string TCollectionItem::DisplayName() const {
    return ClassName();
}

std::string TCollectionItem::GetNamePath() const {
    if (FCollection == nullptr) return ClassName();
    return FCollection->GetNamePath() + "[" + std::to_string(Index()) + "]";
}

TPersistent* TCollectionItem::GetOwner() const {
    return FCollection;
}

void TCollectionItem::Changed(bool AllItems) {
    if (FCollection != nullptr && FCollection->FUpdateCount == 0)
        FCollection->Update(AllItems ? nullptr : this);
}

TCollection::TCollection(TCollectionItemClass ItemClass, TPersistent* Owner)
    : FItemClass(ItemClass), FOwner(Owner) {
    if (ItemClass.Class == nullptr || ItemClass.Create == nullptr ||
        !ItemClass.Class->InheritsFrom(TCollectionItem::StaticClass()))
        throw EInvalidOperation("Invalid collection item class");
}

TCollection::~TCollection() {
    FUpdateCount = 1; // no Update calls while the items go
    // Clear's own pair takes the count from 1 to 2 and back, so it does not reach zero.
    Clear();
}

TCollectionItem* TCollection::Items(int Index) const {
    CheckIndex(Index);
    return FItems[std::size_t(Index)];
}

void TCollection::SetItems(int Index, TCollectionItem* Value) {
    Items(Index)->Assign(Value);
}

TCollectionItem* TCollection::Add() {
    // The item's constructor has already put it in FItems.
    TCollectionItem* Item = FItemClass.Create(this);
    Changed();
    return Item;
}

// Out of range, Index is clamped by SetIndex, not raised.
TCollectionItem* TCollection::Insert(int Index) {
    TCollectionItem* Item = Add();
    Item->SetIndex(Index);
    return Item;
}

void TCollection::Delete(int Index) {
    CheckIndex(Index);
    // The item's destructor takes it out of FItems.
    delete FItems[std::size_t(Index)];
}

void TCollection::Clear() {
    if (FItems.empty()) return;
    BeginUpdate();
    while (!FItems.empty())
        delete FItems.back();
    EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int ID) const {
    for (TCollectionItem* Item : FItems)
        if (Item->FID == ID) return Item;
    return nullptr;
}

void TCollection::BeginUpdate() {
    ++FUpdateCount;
}

void TCollection::EndUpdate() {
    // An EndUpdate without a BeginUpdate is ignored.
    if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCollection*>(Source);
    if (Other == nullptr) {
        inherited::Assign(Source);
        return;
    }
    // Clearing would otherwise destroy the items about to be copied.
    if (Other == this) return;
    BeginUpdate();
    // Ends the update also when an item's Assign raises.
    struct TEnd {
        TCollection* Self;
        ~TEnd() { Self->EndUpdate(); }
    } End{this};
    Clear();
    for (TCollectionItem* Item : Other->FItems)
        Add()->Assign(Item);
}

std::string TCollection::GetNamePath() const {
    if (FOwner == nullptr) return ClassName();
    const std::string OwnerPath = FOwner->GetNamePath();
    return OwnerPath.empty() ? ClassName() : OwnerPath;
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
    if (FUpdateCount == 0) Update(nullptr);
}

// Runs inside the item's base constructor, so it does not call Changed; Add does, once the item is
// whole.
void TCollection::InsertItem(TCollectionItem* Item) {
    FItems.push_back(Item);
    Item->FCollection = this;
    // Numbers are not reused after a removal, and an item joining another collection gets a new
    // one there.
    Item->FID = FNextID++;
}

void TCollection::RemoveItem(TCollectionItem* Item) {
    std::erase(FItems, Item);
    Item->FCollection = nullptr;
    Changed();
}

void TCollection::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}

} // namespace vcl
