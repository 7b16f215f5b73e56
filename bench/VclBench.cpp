// The class library on the headless backend: a full repaint of a form holding
// 1,000 standard controls, and creating and destroying 10,000 controls with
// their windows (the windowed ones also 1,000, for the growth from 1,000 to
// 10,000).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "VclBenchForm.h"
#include "backend/headless/HeadlessBackend.h"
#include "win/Paint.h"

namespace fdbench {
namespace {

using namespace vcl;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point Start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

// Invalidates the whole 1,000-control form with its children and pumps until
// idle: every control erases and paints itself once.
void FullRepaintOfThousandControls(benchmark::State& State) {
    TVclBenchSession Bench;
    TForm* Form = MakeThousandControlForm();
    Bench.Pump();
    const win::HWND Wnd = Form->Handle();
    const int PresentsBefore = Bench.Session().Backend().PresentCount();
    for (auto _ : State) {
        win::RedrawWindow(Wnd, nullptr, nullptr,
                          win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
        Bench.Pump();
    }
    State.counters["controls"] = double(Form->ComponentCount());
    State.counters["presents_per_repaint"] =
        double(Bench.Session().Backend().PresentCount() - PresentsBefore) /
        double(State.iterations());
    if (win::GetUpdateRect(Wnd, nullptr, false)) State.SkipWithError("the form was left invalid");
}
BENCHMARK(FullRepaintOfThousandControls)->Unit(benchmark::kMillisecond);

enum class TControlKind : std::uint8_t { ckWindowed, ckGraphic };
using enum TControlKind;

// Puts Count controls of one kind on a 100-column grid of Form, each windowed
// one with its window made.
void PutGrid(TForm* Form, int Count, TControlKind Kind) {
    for (int I = 0; I < Count; ++I) {
        const int Left = (I % 100) * 12, Top = (I / 100 % 100) * 10;
        if (Kind == ckWindowed) {
            TWinControl* Control =
                (I % 2 == 0)
                    ? static_cast<TWinControl*>(PutControl<TButton>(Form, Form, Left, Top, 12, 10))
                    : PutControl<TEdit>(Form, Form, Left, Top, 12, 10);
            Control->HandleNeeded();
        } else if (I % 2 == 0) {
            PutControl<TLabel>(Form, Form, Left, Top, 12, 10)->SetCaption("L");
        } else {
            PutControl<TShape>(Form, Form, Left, Top, 12, 10);
        }
    }
}

// Creates Count controls (buttons and edits, or labels and shapes) on a shown
// form, pumps (they paint), then frees them: "free_form" by freeing the form
// (closing a form), "free_each" one by one in creation order (the designer
// deleting a selection). The counters split the time into the two halves.
void CreateAndDestroyControls(benchmark::State& State, TControlKind Kind, bool FreeEach) {
    TVclBenchSession Bench;
    const int Count = int(State.range(0));
    double CreateMs = 0, DestroyMs = 0;
    for (auto _ : State) {
        TForm* Form = MakeShownForm();
        Bench.Pump();
        Clock::time_point Start = Clock::now();
        PutGrid(Form, Count, Kind);
        Bench.Pump();
        CreateMs += MillisecondsSince(Start);
        Start = Clock::now();
        if (FreeEach) {
            std::vector<TComponent*> Controls;
            for (int I = 0; I < Form->ComponentCount(); ++I)
                Controls.push_back(Form->Components(I));
            for (TComponent* Control : Controls)
                delete Control;
            Bench.Pump();
        }
        delete Form;
        Bench.Pump();
        DestroyMs += MillisecondsSince(Start);
    }
    State.counters["create_ms"] = CreateMs / double(State.iterations());
    State.counters["destroy_ms"] = DestroyMs / double(State.iterations());
}

BENCHMARK_CAPTURE(CreateAndDestroyControls, windowed_free_form, ckWindowed, false)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateAndDestroyControls, windowed_free_each, ckWindowed, true)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateAndDestroyControls, graphic_free_form, ckGraphic, false)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateAndDestroyControls, graphic_free_each, ckGraphic, true)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
