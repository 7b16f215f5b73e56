#pragma once
// TList: an ordered list of untyped pointers with the class library's
// operations and errors (EListError "List index out of bounds (%d)"), and
// TListOf<T>, the same list holding T*.

#include <vector>

namespace vcl {

// <0, 0 or >0 as Item1 sorts before, with or after Item2.
using TListSortCompare = int (*)(void* Item1, void* Item2);

class TList {
public:
    TList() = default;
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;
    virtual ~TList() = default;

    // Appends Item and returns its index.
    int Add(void* Item);
    // Index may be Count (appends).
    void Insert(int Index, void* Item);
    void Delete(int Index);
    void Exchange(int Index1, int Index2);
    // Takes the item at CurIndex out and puts it back at NewIndex.
    void Move(int CurIndex, int NewIndex);
    // The first index of Item, or -1.
    int IndexOf(const void* Item) const;
    // Deletes the first Item; returns its old index, or -1 when absent.
    int Remove(const void* Item);
    // Deletes the first Item and returns it; null when absent.
    void* Extract(const void* Item);
    void Clear();
    // Deletes the null items.
    void Pack();
    void Sort(TListSortCompare Compare);

    int Count() const { return static_cast<int>(FList.size()); }
    // Growing adds null items; shrinking drops the last ones.
    void SetCount(int NewCount);
    int Capacity() const { return static_cast<int>(FList.capacity()); }
    // Raises EListError "List capacity out of bounds (%d)" below Count.
    void SetCapacity(int NewCapacity);

    void* Items(int Index) const;
    void SetItems(int Index, void* Item);
    void* operator[](int Index) const { return Items(Index); }
    // The first and the last item; an empty list raises EListError.
    void* First() const { return Items(0); }
    void* Last() const { return Items(Count() - 1); }

    // The items themselves, for fast iteration.
    void* const* List() const { return FList.data(); }

    [[noreturn]] static void Error(const char* Msg, int Data);

private:
    void CheckIndex(int Index) const;

    std::vector<void*> FList;
};

// A TList of T*, with the casts done once here.
template <class T> class TListOf : private TList {
public:
    using TList::Capacity;
    using TList::Clear;
    using TList::Count;
    using TList::Delete;
    using TList::Exchange;
    using TList::Move;
    using TList::Pack;
    using TList::SetCapacity;
    using TList::SetCount;

    int Add(T* Item) { return TList::Add(Item); }
    void Insert(int Index, T* Item) { TList::Insert(Index, Item); }
    int IndexOf(const T* Item) const { return TList::IndexOf(Item); }
    int Remove(const T* Item) { return TList::Remove(Item); }
    T* Extract(const T* Item) { return static_cast<T*>(TList::Extract(Item)); }
    T* Items(int Index) const { return static_cast<T*>(TList::Items(Index)); }
    void SetItems(int Index, T* Item) { TList::SetItems(Index, Item); }
    T* operator[](int Index) const { return Items(Index); }
    T* First() const { return static_cast<T*>(TList::First()); }
    T* Last() const { return static_cast<T*>(TList::Last()); }
    bool Contains(const T* Item) const { return IndexOf(Item) >= 0; }
};

} // namespace vcl
