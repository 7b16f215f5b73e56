// The undo history on a form of 1,000 selected panels: the drop of a drag of
// all of them with a history attached (against DropOfSelection in
// bench_designer, without one), the undo and the redo of that drop, and the
// memory of one such step and of a history of 100 of them.

#include <benchmark/benchmark.h>

#include <vector>

#include "VclBenchForm.h"
#include "backend/headless/HeadlessBackend.h"
#include "designer/FDMain.h"
#include "designer/FDUndo.h"
#include "vcl/Panel.h"
#include "win/Input.h"

namespace fdbench {
namespace {

using namespace vcl;

// A shown form with Count panels (24 x 30, 40 to a row), all selected, and a
// designer with a history.
struct TUndoBench {
    explicit TUndoBench(int Count) {
        TForm* Form = MakeShownForm(1200, 1000);
        for (int I = 0; I < Count; ++I)
            Panels.push_back(
                PutControl<TPanel>(Form, Form, 10 + (I % 40) * 28, 40 + (I / 40) * 36, 24, 30));
        Designer = new fd::TFormDesigner(Form);
        History = new fd::TFDUndoHistory(Designer);
        History->SetDesigner(Designer);
        Designer->SetActive(true);
        Bench.Pump();
        for (int I = Count - 1; I >= 0; --I)
            Designer->AddControl(Panels[std::size_t(I)]);
    }
    // Picks the selection up and moves it by Dx; the drop is left to the caller.
    bool PickUp(int Dx) {
        win::headless::THeadlessBackend& Input = Bench.Session().Backend();
        const win::POINT Start = TVclTestSession::ScreenPoint(Panels[0], {5, 5});
        Input.AdvanceTime(1000); // a press where the last drop let go is no double click
        Input.MouseMove(Start);
        Input.MouseDown();
        Input.MouseMove(Start.x + Dx, Start.y);
        return Designer->MouseAction() == fd::maDragging;
    }
    void Drop() {
        Bench.Session().Backend().MouseUp();
        Bench.Pump();
    }
    TVclBenchSession Bench;
    std::vector<TPanel*> Panels;
    fd::TFormDesigner* Designer = nullptr;
    fd::TFDUndoHistory* History = nullptr;
};

// The drop of 1,000 panels, recorded: what DropOfSelection times, plus the step.
void DropWithHistory(benchmark::State& State) {
    TUndoBench Undo(int(State.range(0)));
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
    TUndoBench Undo(int(State.range(0)));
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
    TUndoBench Undo(int(State.range(0)));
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
