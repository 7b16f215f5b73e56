// What one TButton with a short caption costs in memory, its window included.
// The program replaces the global operator new and delete with counting ones,
// so it is a binary of its own: the other benchmarks keep the plain allocator.
//
// Bytes are the allocator's usable sizes (malloc_usable_size), so they include
// the rounding up of each block but not glibc's 8-byte chunk header; the block
// count is reported too, for adding that.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "VclBenchForm.h"

namespace {

struct TAllocCounters {
    long long LiveBytes = 0;
    long long LiveBlocks = 0;
};
TAllocCounters GCounters;

void* CountedAlloc(std::size_t Size, std::size_t Align) {
    if (Size == 0) Size = 1;
    void* P = Align <= alignof(std::max_align_t)
                  ? std::malloc(Size)
                  : std::aligned_alloc(Align, (Size + Align - 1) / Align * Align);
    if (!P) throw std::bad_alloc();
    GCounters.LiveBytes += static_cast<long long>(malloc_usable_size(P));
    ++GCounters.LiveBlocks;
    return P;
}

void CountedFree(void* P) noexcept {
    if (!P) return;
    GCounters.LiveBytes -= static_cast<long long>(malloc_usable_size(P));
    --GCounters.LiveBlocks;
    std::free(P);
}

} // namespace

void* operator new(std::size_t Size) {
    return CountedAlloc(Size, 0);
}
void* operator new[](std::size_t Size) {
    return CountedAlloc(Size, 0);
}
void* operator new(std::size_t Size, std::align_val_t Align) {
    return CountedAlloc(Size, std::size_t(Align));
}
void* operator new[](std::size_t Size, std::align_val_t Align) {
    return CountedAlloc(Size, std::size_t(Align));
}
void* operator new(std::size_t Size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(Size, 0);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t Size, const std::nothrow_t& Tag) noexcept {
    return operator new(Size, Tag);
}
void operator delete(void* P) noexcept {
    CountedFree(P);
}
void operator delete[](void* P) noexcept {
    CountedFree(P);
}
void operator delete(void* P, std::size_t) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, std::size_t) noexcept {
    CountedFree(P);
}
void operator delete(void* P, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete(void* P, std::size_t, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, std::size_t, std::align_val_t) noexcept {
    CountedFree(P);
}
void operator delete(void* P, const std::nothrow_t&) noexcept {
    CountedFree(P);
}
void operator delete[](void* P, const std::nothrow_t&) noexcept {
    CountedFree(P);
}

namespace fdbench {
namespace {

using namespace vcl;

// Count buttons captioned "OK" on a shown form: with a parent each gets its
// window and paints once; without one ("no_window") it stays a bare object.
// The counters are the bytes and blocks still live afterwards, per button.
void ButtonMemory(benchmark::State& State, bool WithWindow) {
    TVclBenchSession Bench;
    TForm* Form = MakeShownForm();
    Bench.Pump();
    const int Count = int(State.range(0));
    double Bytes = 0, Blocks = 0;
    for (auto _ : State) {
        std::vector<TButton*> Buttons;
        Buttons.reserve(std::size_t(Count));
        const TAllocCounters Before = GCounters;
        for (int I = 0; I < Count; ++I) {
            auto* Button = new TButton(Form);
            Button->SetBounds((I % 32) * 40, (I / 32 % 50) * 20, 40, 20);
            Button->SetCaption("OK");
            if (WithWindow) {
                Button->SetParent(Form);
                Button->HandleNeeded();
            }
            Buttons.push_back(Button);
        }
        Bench.Pump();
        // The first round counts what the window system keeps afterwards for
        // reuse (its window records come in chunks), so it is the honest one.
        if (Blocks == 0) {
            Bytes = double(GCounters.LiveBytes - Before.LiveBytes) / Count;
            Blocks = double(GCounters.LiveBlocks - Before.LiveBlocks) / Count;
        }
        for (TButton* Button : Buttons)
            delete Button;
        Bench.Pump();
    }
    State.counters["bytes_per_button"] = Bytes;
    State.counters["blocks_per_button"] = Blocks;
}

BENCHMARK_CAPTURE(ButtonMemory, with_window, true)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ButtonMemory, no_window, false)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
