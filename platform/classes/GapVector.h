#pragma once
// TGapVector: a vector with a gap kept before its first element, for lists
// whose elements go mostly from one end or the other. A form's controls go
// the newest first when it closes and the oldest first when a selection made
// in creation order is deleted; both ends erase without moving the rest, and
// an element in the middle moves the shorter side.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vcl {

template <class T> class TGapVector {
public:
    using const_iterator = const T*;

    std::size_t size() const { return FItems.size() - FFirst; }
    bool empty() const { return FItems.size() == FFirst; }
    const T& operator[](std::size_t Index) const { return FItems[FFirst + Index]; }
    T& operator[](std::size_t Index) { return FItems[FFirst + Index]; }
    const T& back() const { return FItems.back(); }
    const_iterator begin() const { return FItems.data() + FFirst; }
    const_iterator end() const { return FItems.data() + FItems.size(); }

    void push_back(const T& Value) { FItems.push_back(Value); }

    void insert(std::size_t Index, const T& Value) {
        if (FFirst > 0 && Index <= size() / 2) {
            // The part before it moves down into the gap.
            const auto First = FItems.begin() + std::ptrdiff_t(FFirst);
            std::move(First, First + std::ptrdiff_t(Index), First - 1);
            --FFirst;
            FItems[FFirst + Index] = Value;
            return;
        }
        FItems.insert(FItems.begin() + std::ptrdiff_t(FFirst + Index), Value);
    }

    void erase(std::size_t Index) {
        if (Index + 1 == size()) {
            FItems.pop_back();
        } else if (Index < size() / 2) {
            // The part before it moves up into its place and the gap grows.
            const auto First = FItems.begin() + std::ptrdiff_t(FFirst);
            std::move_backward(First, First + std::ptrdiff_t(Index),
                               First + std::ptrdiff_t(Index) + 1);
            FItems[FFirst++] = T();
        } else {
            FItems.erase(FItems.begin() + std::ptrdiff_t(FFirst + Index));
        }
        if (empty()) {
            FItems.clear();
            FFirst = 0;
        } else if (FFirst >= 16 && FFirst * 2 >= FItems.size()) {
            // A gap as large as what is left: closed, at a cost spread over
            // the erasures that made it.
            FItems.erase(FItems.begin(), FItems.begin() + std::ptrdiff_t(FFirst));
            FFirst = 0;
        }
    }

    // The position of Value, searched from both ends at once; size() when it
    // is not there.
    std::size_t find(const T& Value) const {
        std::size_t Front = FFirst;
        std::size_t Back = FItems.size();
        while (Front < Back) {
            if (FItems[Front] == Value) return Front - FFirst;
            --Back;
            if (FItems[Back] == Value) return Back - FFirst;
            ++Front;
        }
        return size();
    }

private:
    std::vector<T> FItems; // [FFirst, end) hold the elements
    std::size_t FFirst = 0;
};

} // namespace vcl
