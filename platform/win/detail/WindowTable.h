#pragma once
// Window handles: a slot index in the low 16 bits and the slot's generation in
// the high 16 bits, so the handle of a destroyed window never finds a record
// again (until the generation wraps after 65535 reuses of one slot).

#include <memory>
#include <optional>
#include <vector>

#include "win/detail/WindowRecord.h"

namespace win::detail {

class TWindowTable {
public:
    // A new record with its handle set.
    TWnd& Add();
    // Frees the record of Wnd; its handle is dead from now on.
    void Remove(HWND Wnd);
    // The record of a live handle, or null (inline: every API call starts here).
    TWnd* Find(HWND Wnd) const {
        const std::uint32_t Low = Wnd.Value & 0xFFFF;
        if (Low == 0 || Low > FSlots.size()) return nullptr;
        const TSlot& Slot = FSlots[Low - 1];
        if (!Slot.Record || Slot.Generation != (Wnd.Value >> 16)) return nullptr;
        return Slot.Record;
    }
    std::size_t Count() const { return FCount; }
    // Handles of every live window, in slot order.
    std::vector<HWND> All() const;

private:
    struct TSlot {
        TWnd* Record = nullptr; // into FChunks; null while the slot is free
        std::uint16_t Generation = 1;
    };
    // The records live in chunks of consecutive slots rather than one heap
    // block each: walks over thousands of siblings (made one after the other)
    // then read neighbouring memory. Chunks never move, so a TWnd* stays valid
    // while its window lives.
    static constexpr std::size_t ChunkSize = 256;
    struct TChunk {
        std::optional<TWnd> Records[ChunkSize];
    };
    static constexpr std::size_t MaxSlots = 0xFFF0; // keeps clear of HWND_TOPMOST & co.
    std::vector<std::unique_ptr<TChunk>> FChunks;
    std::vector<TSlot> FSlots;
    std::vector<std::uint32_t> FFree;
    std::size_t FCount = 0;
};

} // namespace win::detail
