#pragma once
// A table of objects addressed by handle values: the slot index plus one in the
// low 20 bits and a generation count (1..4095) in the high 12 bits. Freeing a
// slot bumps its generation, so every older handle value for it stops matching.
// Internal to the drawing layer.

#include <cstdint>
#include <memory>
#include <vector>

namespace win::gdi {

template <class T> class THandleTable {
public:
    std::uint32_t Add(std::unique_ptr<T> Object) {
        std::uint32_t Index;
        if (!FFree.empty()) {
            Index = FFree.back();
            FFree.pop_back();
        } else {
            if (FSlots.size() >= IndexMask - 1) return 0; // table full: the caller reports failure
            Index = static_cast<std::uint32_t>(FSlots.size());
            FSlots.emplace_back();
        }
        TSlot& S = FSlots[Index];
        S.Object = std::move(Object);
        ++FCount;
        return (static_cast<std::uint32_t>(S.Generation) << IndexBits) | (Index + 1);
    }

    T* Find(std::uint32_t Value) const {
        const std::uint32_t Index = (Value & IndexMask) - 1;
        if ((Value & IndexMask) == 0 || Index >= FSlots.size()) return nullptr;
        const TSlot& S = FSlots[Index];
        if (S.Generation != (Value >> IndexBits) || !S.Object) return nullptr;
        return S.Object.get();
    }

    // Frees the object; false when Value is not live.
    bool Remove(std::uint32_t Value) {
        if (!Find(Value)) return false;
        TSlot& S = FSlots[(Value & IndexMask) - 1];
        std::unique_ptr<T> Dying = std::move(S.Object);
        S.Generation = S.Generation == MaxGeneration ? 1 : S.Generation + 1;
        FFree.push_back((Value & IndexMask) - 1);
        --FCount;
        return true;
    }

    std::size_t Count() const { return FCount; }

private:
    static constexpr int IndexBits = 20;
    static constexpr std::uint32_t IndexMask = (1u << IndexBits) - 1;
    static constexpr std::uint16_t MaxGeneration = 4095;

    struct TSlot {
        std::uint16_t Generation = 1;
        std::unique_ptr<T> Object;
    };
    std::vector<TSlot> FSlots;
    std::vector<std::uint32_t> FFree;
    std::size_t FCount = 0;
};

} // namespace win::gdi
