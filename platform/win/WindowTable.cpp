/*
 * Stores window records in chunks and names each by a handle made from its slot index and the
 * slot's generation. Chunks are allocated separately, so a record keeps its address while others
 * are added, and freed slots are reused before new ones are made.
 */
#include "win/detail/WindowTable.h"

#include "rtl/Exceptions.h"

namespace win::detail {

TWnd& TWindowTable::Add() {
    std::uint32_t Index;
    if (!FFree.empty()) {
        Index = FFree.back();
        FFree.pop_back();
    } else {
        if (FSlots.size() >= MaxSlots)
            throw vcl::EOutOfResources("Error creating window: too many windows");
        Index = static_cast<std::uint32_t>(FSlots.size());
        if (Index % ChunkSize == 0) FChunks.push_back(std::make_unique<TChunk>());
        FSlots.emplace_back();
    }
    TSlot& Slot = FSlots[Index];
    std::optional<TWnd>& Storage = FChunks[Index / ChunkSize]->Records[Index % ChunkSize];
    Slot.Record = &Storage.emplace();
    // Index + 1 keeps the low word from being 0 for the first slot: index 4 in generation 3 gives
    // 0x00030005.
    Slot.Record->Handle = HWND((static_cast<std::uint32_t>(Slot.Generation) << 16) | (Index + 1));
    ++FCount;
    return *Slot.Record;
}

void TWindowTable::Remove(HWND Wnd) {
    if (!Find(Wnd)) return;
    std::uint32_t Index = (Wnd.Value & 0xFFFF) - 1;
    TSlot& Slot = FSlots[Index];
    Slot.Record = nullptr; // dead before the record goes, as for a deleted object
    FChunks[Index / ChunkSize]->Records[Index % ChunkSize].reset();
    // The next window in this slot gets a different handle from the one just removed.
    Slot.Generation =
        static_cast<std::uint16_t>(Slot.Generation == 0xFFFF ? 1 : Slot.Generation + 1);
    FFree.push_back(Index);
    --FCount;
}

std::vector<HWND> TWindowTable::All() const {
    std::vector<HWND> Result;
    for (const TSlot& Slot : FSlots)
        if (Slot.Record) Result.push_back(Slot.Record->Handle);
    return Result;
}

} // namespace win::detail
