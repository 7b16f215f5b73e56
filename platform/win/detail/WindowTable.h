#pragma once
// Window handles: a slot index in the low 16 bits and the slot's generation in
// the high 16 bits, so the handle of a destroyed window never finds a record
// again (until the generation wraps after 65535 reuses of one slot).

#include <memory>
#include <vector>

#include "win/detail/WindowRecord.h"

namespace win::detail {

class TWindowTable {
public:
    // A new record with its handle set.
    TWnd& Add();
    // Frees the record of Wnd; its handle is dead from now on.
    void Remove(HWND Wnd);
    // The record of a live handle, or null.
    TWnd* Find(HWND Wnd) const;
    std::size_t Count() const { return FCount; }
    // Handles of every live window, in slot order.
    std::vector<HWND> All() const;

private:
    struct TSlot {
        std::unique_ptr<TWnd> Record;
        std::uint16_t Generation = 1;
    };
    static constexpr std::size_t MaxSlots = 0xFFF0; // keeps clear of HWND_TOPMOST & co.
    std::vector<TSlot> FSlots;
    std::vector<std::uint32_t> FFree;
    std::size_t FCount = 0;
};

} // namespace win::detail
