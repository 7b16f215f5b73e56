// The memory of the undo history on a form of 1,000 selected panels, as the
// heap sees it: the program replaces the global operator new and delete with
// counting ones (as bench_button_memory does), so it is a binary of its own.
// Bytes are the allocator's usable sizes of the blocks still live after the
// action, against before it: one recorded drop of all 1,000 panels on a fresh
// history (with the history's table of the controls and the free
// notifications that watch them), one more such drop, a drop with no history
// (what the designer keeps anyway), and a history of 100 steps that each
// change all 1,000 panels.

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "CountingHeap.h"
#include "UndoBenchForm.h"

namespace fdbench {
namespace {

using namespace vcl;

double LiveBytesOf(const std::function<void()>& Action) {
    const long long Before = HeapCounters().LiveBytes;
    Action();
    return double(HeapCounters().LiveBytes - Before);
}

void UndoMemory(benchmark::State& State) {
    TUndoBenchForm M(int(State.range(0)), false);
    M.DragBy(2); // the designer's own first-drop allocations, before anything is counted
    M.DragBy(-2);
    for (auto _ : State) {
        State.counters["drop_without_history"] = LiveBytesOf([&] { M.DragBy(2); });
        M.History->SetDesigner(M.Designer);
        State.counters["first_step"] = LiveBytesOf([&] { M.DragBy(-2); });
        State.counters["next_step"] = LiveBytesOf([&] { M.DragBy(2); });
        M.History->Clear();
        State.counters["hundred_steps"] = LiveBytesOf([&] {
            M.DragBy(-2);
            for (int Step = 1; Step < 100; ++Step)
                M.Designer->SizeControls(fd::smValue, (Step & 1) ? 20 : 24, fd::smNoChange, 0);
        });
        State.counters["steps"] = double(M.History->UndoCount());
        M.History->SetDesigner(nullptr);
    }
}
BENCHMARK(UndoMemory)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
