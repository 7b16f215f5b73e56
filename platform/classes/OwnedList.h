#pragma once
// TOwnedList: the components an owner holds, in order, with a gap kept before
// the first. A form's controls go mostly from one end or the other (the
// newest first when the form closes, the oldest first when a selection made
// in creation order is deleted), so both ends erase without moving the rest;
// one from the middle moves the shorter side.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace vcl {

class TComponent;

class TOwnedList {
public:
    using const_iterator = TComponent* const*;

    std::size_t size() const { return FItems.size() - FFirst; }
    bool empty() const { return FItems.size() == FFirst; }
    TComponent* operator[](std::size_t Index) const { return FItems[FFirst + Index]; }
    TComponent* front() const { return FItems[FFirst]; }
    TComponent* back() const { return FItems.back(); }
    const_iterator begin() const { return FItems.data() + FFirst; }
    const_iterator end() const { return FItems.data() + FItems.size(); }

    void push_back(TComponent* Component) { FItems.push_back(Component); }

    void insert(std::size_t Index, TComponent* Component) {
        if (Index == 0 && FFirst > 0) {
            FItems[--FFirst] = Component;
            return;
        }
        FItems.insert(FItems.begin() + std::ptrdiff_t(FFirst + Index), Component);
    }

    void erase(std::size_t Index) {
        if (Index + 1 == size()) {
            FItems.pop_back();
        } else if (Index < size() / 2) {
            // The part before it moves up into its place and the gap grows.
            const auto First = FItems.begin() + std::ptrdiff_t(FFirst);
            std::move_backward(First, First + std::ptrdiff_t(Index),
                               First + std::ptrdiff_t(Index) + 1);
            FItems[FFirst++] = nullptr;
        } else {
            FItems.erase(FItems.begin() + std::ptrdiff_t(FFirst + Index));
        }
        if (empty()) {
            FItems.clear();
            FFirst = 0;
        } else if (FFirst >= 16 && FFirst * 2 >= FItems.size()) {
            // A gap as large as what is left: close it (amortised over the
            // erasures that made it).
            FItems.erase(FItems.begin(), FItems.begin() + std::ptrdiff_t(FFirst));
            FFirst = 0;
        }
    }

    // The position of Component, searched from both ends at once; size() when
    // it is not there.
    std::size_t find(const TComponent* Component) const {
        std::size_t Front = FFirst;
        std::size_t Back = FItems.size();
        while (Front < Back) {
            if (FItems[Front] == Component) return Front - FFirst;
            --Back;
            if (FItems[Back] == Component) return Back - FFirst;
            ++Front;
        }
        return size();
    }

private:
    std::vector<TComponent*> FItems; // [FFirst, size) hold the components
    std::size_t FFirst = 0;
};

} // namespace vcl
