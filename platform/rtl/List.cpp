/*
 * Keeps untyped pointers in order in one vector, FList, and turns bad indexes, counts and
 * capacities into EListError. Methods that take an index check it before touching the vector,
 * while searches report absence as -1 or null. Items are compared by address and never
 * dereferenced here; only a Sort callback may look inside them. The list does not own what it
 * points to, so removing or clearing items frees no objects.
 */
#include "rtl/List.h"

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/SysUtils.h"

#include <algorithm>

namespace vcl {

void TList::Error(const char* Msg, int Data) {
    throw EListError(Format(Msg, Data));
}

void TList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) Error(SListIndexError, Index);
}

int TList::Add(void* Item) {
    FList.push_back(Item);
    return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
    if (Index < 0 || Index > Count()) Error(SListIndexError, Index);
    // Shifts the items from Index upwards by one; an Index equal to Count appends.
    FList.insert(FList.begin() + Index, Item);
}

void TList::Delete(int Index) {
    CheckIndex(Index);
    FList.erase(FList.begin() + Index);
}

void TList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FList[static_cast<std::size_t>(Index1)], FList[static_cast<std::size_t>(Index2)]);
}

void TList::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    const auto Base = FList.begin();
    // Rotating just the span between the two indexes keeps the other items in order. In A B C D,
    // moving 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (CurIndex < NewIndex)
        std::rotate(Base + CurIndex, Base + CurIndex + 1, Base + NewIndex + 1);
    else
        std::rotate(Base + NewIndex, Base + CurIndex, Base + CurIndex + 1);
}

int TList::IndexOf(const void* Item) const {
    const auto It = std::find(FList.begin(), FList.end(), Item);
    return It == FList.end() ? -1 : static_cast<int>(It - FList.begin());
}

int TList::Remove(const void* Item) {
    const int Index = IndexOf(Item);
    if (Index >= 0) FList.erase(FList.begin() + Index);
    return Index;
}

void* TList::Extract(const void* Item) {
    const int Index = IndexOf(Item);
    if (Index < 0) return nullptr;
    void* Result = FList[static_cast<std::size_t>(Index)];
    FList.erase(FList.begin() + Index);
    return Result;
}

void TList::Clear() {
    // Swapping with an empty vector also releases the storage, which clear() would keep.
    std::vector<void*>().swap(FList);
}

void TList::Pack() {
    // remove closes the gaps while keeping the order of the rest, and erase then drops the
    // leftover tail.
    FList.erase(std::remove(FList.begin(), FList.end(), nullptr), FList.end());
}

void TList::Sort(TListSortCompare Compare) {
    // A stable sort, so items that compare equal keep their order. Compare must order the items
    // consistently.
    std::stable_sort(FList.begin(), FList.end(),
                     [Compare](void* A, void* B) { return Compare(A, B) < 0; });
}

void TList::SetCount(int NewCount) {
    if (NewCount < 0) Error(SListCountError, NewCount);
    FList.resize(static_cast<std::size_t>(NewCount), nullptr);
}

void TList::SetCapacity(int NewCapacity) {
    // Count is never negative, so this also rejects negative values before the casts below.
    if (NewCapacity < Count()) Error(SListCapacityError, NewCapacity);
    if (static_cast<std::size_t>(NewCapacity) > FList.capacity())
        FList.reserve(static_cast<std::size_t>(NewCapacity));
    else
        FList.shrink_to_fit();
}

void* TList::Items(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<std::size_t>(Index)];
}

void TList::SetItems(int Index, void* Item) {
    CheckIndex(Index);
    FList[static_cast<std::size_t>(Index)] = Item;
}

} // namespace vcl
