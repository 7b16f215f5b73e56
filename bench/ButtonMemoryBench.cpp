// What one TButton with a short caption costs in memory, its window included.
// The program replaces the global operator new and delete with counting ones,
// so it is a binary of its own: the other benchmarks keep the plain allocator.
//
// Bytes are the allocator's usable sizes (malloc_usable_size), so they include
// the rounding up of each block but not glibc's 8-byte chunk header; the block
// count is reported too, for adding that.

#include <benchmark/benchmark.h>

#include <vector>

#include "CountingHeap.h"
#include "VclBenchForm.h"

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
        const TAllocCounters Before = HeapCounters();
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
            Bytes = double(HeapCounters().LiveBytes - Before.LiveBytes) / Count;
            Blocks = double(HeapCounters().LiveBlocks - Before.LiveBlocks) / Count;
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
