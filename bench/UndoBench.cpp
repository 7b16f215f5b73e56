// The undo history on a form of 1,000 selected panels: the drop of a drag of
// all of them with a history attached (against DropOfSelection in
// bench_designer, without one), the undo and the redo of that drop, and the
// memory of one such step and of a history of 100 of them.

#include <benchmark/benchmark.h>

#include <vector>

#include "UndoBenchForm.h"

namespace fdbench {
namespace {

using namespace vcl;

// The drop of 1,000 panels, recorded: what DropOfSelection times, plus the step.
void DropWithHistory(benchmark::State& State) {
    TUndoBenchForm Undo(int(State.range(0)), true);
    int Step = 0;
    for (auto _ : State) {
        State.PauseTiming();
        if (!Undo.PickUp((Step++ & 1) ? -2 : 2)) {
            State.SkipWithError("no drag started");
            break;
        }
        State.ResumeTiming();
        Undo.Drop();
    }
    Undo.History->Clear();
    const std::size_t Empty = Undo.History->MemoryUsed();
    Undo.PickUp(2);
    Undo.Drop();
    State.counters["step_bytes"] = double(Undo.History->MemoryUsed() - Empty);
    State.counters["steps"] = double(Undo.History->UndoCount());
}
BENCHMARK(DropWithHistory)->Arg(1000)->Unit(benchmark::kMillisecond);

// Undo and redo of that drop, one per iteration, each pumped until painted.
void UndoRedoOfDrop(benchmark::State& State) {
    TUndoBenchForm Undo(int(State.range(0)), true);
    Undo.PickUp(2);
    Undo.Drop();
    if (!Undo.History->CanUndo()) State.SkipWithError("no step recorded");
    int Step = 0;
    for (auto _ : State) {
        if ((Step++ & 1) == 0)
            Undo.History->Undo();
        else
            Undo.History->Redo();
        Undo.Bench.Pump();
    }
    if (Undo.Designer->ControlCount() != int(State.range(0)))
        State.SkipWithError("the selection changed");
}
BENCHMARK(UndoRedoOfDrop)->Arg(1000)->Unit(benchmark::kMillisecond);

// A history of 100 steps that each change all 1,000 panels (one drop, then
// sizes of the whole selection to alternating widths, as the size dialog gives).
void HistoryOfHundredSteps(benchmark::State& State) {
    TUndoBenchForm Undo(int(State.range(0)), true);
    for (auto _ : State) {
        State.PauseTiming();
        Undo.History->Clear();
        State.ResumeTiming();
        Undo.PickUp(2);
        Undo.Drop();
        for (int Step = 1; Step < 100; ++Step)
            Undo.Designer->SizeControls(fd::smValue, (Step & 1) ? 20 : 24, fd::smNoChange, 0);
    }
    State.counters["steps"] = double(Undo.History->UndoCount());
    State.counters["history_bytes"] = double(Undo.History->MemoryUsed());
}
BENCHMARK(HistoryOfHundredSteps)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
