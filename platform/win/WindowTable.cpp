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
        FSlots.emplace_back();
    }
    TSlot& Slot = FSlots[Index];
    Slot.Record = std::make_unique<TWnd>();
    Slot.Record->Handle = HWND((static_cast<std::uint32_t>(Slot.Generation) << 16) | (Index + 1));
    ++FCount;
    return *Slot.Record;
}

void TWindowTable::Remove(HWND Wnd) {
    if (!Find(Wnd)) return;
    std::uint32_t Index = (Wnd.Value & 0xFFFF) - 1;
    TSlot& Slot = FSlots[Index];
    Slot.Record.reset();
    Slot.Generation =
        static_cast<std::uint16_t>(Slot.Generation == 0xFFFF ? 1 : Slot.Generation + 1);
    FFree.push_back(Index);
    --FCount;
}

TWnd* TWindowTable::Find(HWND Wnd) const {
    std::uint32_t Low = Wnd.Value & 0xFFFF;
    if (Low == 0 || Low > FSlots.size()) return nullptr;
    const TSlot& Slot = FSlots[Low - 1];
    if (!Slot.Record || Slot.Generation != (Wnd.Value >> 16)) return nullptr;
    return Slot.Record.get();
}

std::vector<HWND> TWindowTable::All() const {
    std::vector<HWND> Result;
    for (const TSlot& Slot : FSlots)
        if (Slot.Record) Result.push_back(Slot.Record->Handle);
    return Result;
}

} // namespace win::detail
