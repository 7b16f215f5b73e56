#pragma once
// TTwoEndedVector: a contiguous sequence with free room at both ends, so that
// adding or removing at the front costs what it costs at the back, and an
// insertion or removal elsewhere moves the elements on its shorter side only.
// The lists of a parent's children are its users: windows are made at the top
// of the z-order (the front) and a form's oldest controls, at its bottom, are
// often the first to go, so a plain vector moved every other element each time.
//
// For trivially copyable elements (pointers, handles), which move with memmove.
// Iterators are pointers; any insertion or removal invalidates them all.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

namespace vcl {

template <class T> class TTwoEndedVector {
    static_assert(std::is_trivially_copyable_v<T>, "elements move with memmove");

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    TTwoEndedVector() = default;
    TTwoEndedVector(std::initializer_list<T> Values) {
        for (const T& Value : Values)
            push_back(Value);
    }
    TTwoEndedVector(const TTwoEndedVector& Other) {
        if (Other.empty()) return;
        Allocate(static_cast<std::uint32_t>(Other.size()));
        std::memcpy(FStore, Other.begin(), Other.size() * sizeof(T));
        FLast = static_cast<std::uint32_t>(Other.size());
    }
    TTwoEndedVector(TTwoEndedVector&& Other) noexcept { Swap(Other); }
    TTwoEndedVector& operator=(TTwoEndedVector Other) noexcept {
        Swap(Other);
        return *this;
    }
    ~TTwoEndedVector() { ::operator delete(FStore); }

    size_type size() const { return FLast - FFirst; }
    bool empty() const { return FLast == FFirst; }
    iterator begin() { return FStore + FFirst; }
    iterator end() { return FStore + FLast; }
    const_iterator begin() const { return FStore + FFirst; }
    const_iterator end() const { return FStore + FLast; }
    T& operator[](size_type Index) { return FStore[FFirst + Index]; }
    const T& operator[](size_type Index) const { return FStore[FFirst + Index]; }
    T& front() { return FStore[FFirst]; }
    const T& front() const { return FStore[FFirst]; }
    T& back() { return FStore[FLast - 1]; }
    const T& back() const { return FStore[FLast - 1]; }

    void push_back(const T& Value) { insert(end(), Value); }
    void push_front(const T& Value) { insert(begin(), Value); }
    void pop_back() { --FLast; }
    void pop_front() { ++FFirst; }
    void clear() { FFirst = FLast = FCapacity / 2; }

    // Moves the elements before Pos one step towards the front, or those from
    // Pos on one step towards the back, whichever are fewer (making room at
    // that end first when it has none).
    iterator insert(const_iterator Pos, const T& Value) {
        const T Copy = Value; // Value may be an element about to move
        auto Index = static_cast<std::uint32_t>(Pos - begin());
        const bool MoveFront = Index < size() / 2;
        if (MoveFront ? FFirst == 0 : FLast == FCapacity) MakeRoom(MoveFront);
        T* Slot;
        if (MoveFront) {
            Slot = FStore + FFirst + Index - 1;
            std::memmove(FStore + FFirst - 1, FStore + FFirst, Index * sizeof(T));
            --FFirst;
        } else {
            Slot = FStore + FFirst + Index;
            std::memmove(Slot + 1, Slot, (FLast - FFirst - Index) * sizeof(T));
            ++FLast;
        }
        *Slot = Copy;
        return Slot;
    }

    // Closes the gap from the shorter side; returns the position after the
    // removed element.
    iterator erase(const_iterator Pos) {
        auto Index = static_cast<std::uint32_t>(Pos - begin());
        if (Index < size() / 2) {
            std::memmove(FStore + FFirst + 1, FStore + FFirst, Index * sizeof(T));
            ++FFirst;
        } else {
            T* Slot = FStore + FFirst + Index;
            std::memmove(Slot, Slot + 1, (FLast - FFirst - Index - 1) * sizeof(T));
            --FLast;
        }
        return begin() + Index;
    }

    friend bool operator==(const TTwoEndedVector& A, const TTwoEndedVector& B) {
        return A.size() == B.size() &&
               (A.empty() || std::memcmp(A.begin(), B.begin(), A.size() * sizeof(T)) == 0);
    }

private:
    T* FStore = nullptr;
    std::uint32_t FFirst = 0;    // index of the first element in FStore
    std::uint32_t FLast = 0;     // one past the last
    std::uint32_t FCapacity = 0; // elements FStore holds

    void Swap(TTwoEndedVector& Other) noexcept {
        std::swap(FStore, Other.FStore);
        std::swap(FFirst, Other.FFirst);
        std::swap(FLast, Other.FLast);
        std::swap(FCapacity, Other.FCapacity);
    }

    void Allocate(std::uint32_t Capacity) {
        FStore = static_cast<T*>(::operator new(std::size_t(Capacity) * sizeof(T)));
        FCapacity = Capacity;
    }

    // One end is full: the elements are centred again, in place while at least
    // a third of the store is free (so either end then has room for a sixth of
    // it, and centring is paid for by that many cheap insertions), else moved
    // to a store twice their number with all the room at the full end (a list
    // that only grows at its back grows as a vector does).
    void MakeRoom(bool AtFront) {
        const auto Count = static_cast<std::uint32_t>(size());
        const std::uint32_t Free = FCapacity - Count;
        if (Free >= 2 && Free >= FCapacity / 3) {
            const std::uint32_t First = Free / 2;
            std::memmove(FStore + First, FStore + FFirst, Count * sizeof(T));
            FFirst = First;
            FLast = First + Count;
            return;
        }
        const std::uint32_t Capacity = Count < 4 ? 8 : Count * 2;
        T* Old = FStore;
        const std::uint32_t OldFirst = FFirst;
        Allocate(Capacity);
        const std::uint32_t First = AtFront ? Capacity - Count : 0;
        if (Count > 0) std::memcpy(FStore + First, Old + OldFirst, Count * sizeof(T));
        ::operator delete(Old);
        FFirst = First;
        FLast = First + Count;
    }
};

} // namespace vcl
