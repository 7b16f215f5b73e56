// The designer on big forms: one mouse-move copy during a drag (the XOR
// frames erased and drawn, the hint updated) with 1, 100 and 1,000 selected
// controls, the drop of 1,000 selected controls and their move by a key, and
// hit testing of one mouse message on a form of 10,000 components.

#include <benchmark/benchmark.h>

#include <vector>

#include "VclBenchForm.h"
#include "backend/headless/HeadlessBackend.h"
#include "designer/FDMain.h"
#include "vcl/Panel.h"
#include "vcl/Shape.h"
#include "win/Input.h"

namespace fdbench {
namespace {

using namespace vcl;

// Opens the hit test to the benchmark.
class TBenchDesigner : public fd::TFormDesigner {
public:
    using fd::TFormDesigner::FindTargetControl;
    using fd::TFormDesigner::TFormDesigner;
};

// A shown form with Count panels (24 x 30, 40 to a row) and an active
// designer that has them all selected, Panels[0] the current control.
struct TSelectionBench {
    TSelectionBench(int Count, bool ShowHint) {
        TForm* Form = MakeShownForm(1200, 1000);
        for (int I = 0; I < Count; ++I)
            Panels.push_back(
                PutControl<TPanel>(Form, Form, 10 + (I % 40) * 28, 40 + (I / 40) * 36, 24, 30));
        Designer = new TBenchDesigner(Form);
        Designer->SetShowMoveSizeHint(ShowHint);
        Designer->SetActive(true);
        Bench.Pump();
        for (int I = Count - 1; I >= 0; --I)
            Designer->AddControl(Panels[std::size_t(I)]);
    }
    TVclBenchSession Bench;
    std::vector<TPanel*> Panels;
    TBenchDesigner* Designer = nullptr;
};

// Moves the cursor by one pixel back and forth during a drag of N selected
// controls: each move is one WM_MOUSEMOVE through the first pass and its copy
// through the drag handling, pumped by the application.
void MouseMoveDuringDrag(benchmark::State& State) {
    const int Count = int(State.range(0));
    TSelectionBench Selection(Count, true);
    TVclBenchSession& Bench = Selection.Bench;
    const std::vector<TPanel*>& Panels = Selection.Panels;
    TBenchDesigner* Designer = Selection.Designer;
    win::headless::THeadlessBackend& Input = Bench.Session().Backend();
    const win::POINT Start = TVclTestSession::ScreenPoint(Panels[0], {5, 5});
    Input.MouseMove(Start);
    Input.MouseDown();
    if (Designer->MouseAction() != fd::maDragging) State.SkipWithError("no drag started");
    int Step = 0;
    for (auto _ : State) {
        ++Step;
        Input.MouseMove(Start.x + 1 + (Step & 1), Start.y + 1);
    }
    Input.MouseUp();
    State.counters["selected"] = double(Designer->ControlCount());
}
BENCHMARK(MouseMoveDuringDrag)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The drop of a drag of N selected panels: the MouseUp that moves them all
// (each one's bounds set, its multi-select marks drawn) and the pumping until
// the form has painted. Each iteration drags the selection two pixels, the
// next one back, so the form keeps its layout; picking up the selection and
// the move are not timed.
void DropOfSelection(benchmark::State& State) {
    const int Count = int(State.range(0));
    TSelectionBench Selection(Count, true);
    TVclBenchSession& Bench = Selection.Bench;
    const std::vector<TPanel*>& Panels = Selection.Panels;
    TBenchDesigner* Designer = Selection.Designer;
    win::headless::THeadlessBackend& Input = Bench.Session().Backend();
    int Step = 0;
    for (auto _ : State) {
        State.PauseTiming();
        const win::POINT Start = TVclTestSession::ScreenPoint(Panels[0], {5, 5});
        const int Dx = (Step++ & 1) ? -2 : 2;
        // The press would make a double click with the last one (same place,
        // and the headless clock stands still): a user's drops are apart.
        Input.AdvanceTime(1000);
        Input.MouseMove(Start);
        Input.MouseDown();
        Input.MouseMove(Start.x + Dx, Start.y);
        if (Designer->MouseAction() != fd::maDragging) {
            State.SkipWithError("no drag started");
            break;
        }
        State.ResumeTiming();
        Input.MouseUp();
        Bench.Pump();
    }
    if (Designer->ControlCount() != Count) State.SkipWithError("the selection changed");
    State.counters["selected"] = double(Designer->ControlCount());
}
BENCHMARK(DropOfSelection)->Arg(1000)->Unit(benchmark::kMillisecond);

// Ctrl+Right, then Ctrl+Left, on N selected panels: each key moves every one
// by a pixel (its bounds set, its marks drawn) and the pumping lasts until
// the form has painted.
void KeyMoveOfSelection(benchmark::State& State) {
    const int Count = int(State.range(0));
    TSelectionBench Selection(Count, false);
    TVclBenchSession& Bench = Selection.Bench;
    TPanel* First = Selection.Panels[0];
    const int Left = First->Left();
    win::headless::THeadlessBackend& Input = Bench.Session().Backend();
    int Step = 0;
    for (auto _ : State) {
        Input.HoldKeys({win::VK_CONTROL});
        Input.KeyPress((Step++ & 1) ? win::VK_LEFT : win::VK_RIGHT);
        Input.ReleaseKeys();
        Bench.Pump();
    }
    if (First->Left() != Left + (Step & 1)) State.SkipWithError("the keys moved nothing");
    if (Selection.Designer->ControlCount() != Count) State.SkipWithError("the selection changed");
    State.counters["selected"] = double(Selection.Designer->ControlCount());
}
BENCHMARK(KeyMoveOfSelection)->Arg(1000)->Unit(benchmark::kMillisecond);

// One toggle of the XOR frames of N selected controls (a mouse move draws
// two), during a drag, so that the frames lie where the controls are.
void DrawDragRectsOnce(benchmark::State& State) {
    const int Count = int(State.range(0));
    TSelectionBench Selection(Count, false);
    TVclBenchSession& Bench = Selection.Bench;
    const std::vector<TPanel*>& Panels = Selection.Panels;
    TBenchDesigner* Designer = Selection.Designer;
    win::headless::THeadlessBackend& Input = Bench.Session().Backend();
    Input.MouseMove(TVclTestSession::ScreenPoint(Panels[0], {5, 5}));
    Input.MouseDown();
    if (Designer->MouseAction() != fd::maDragging) State.SkipWithError("no drag started");
    for (auto _ : State)
        Designer->DrawDragRects();
    if (State.iterations() % 2 != 0) Designer->DrawDragRects(); // the drop erases the frames
    Input.MouseUp();
}
BENCHMARK(DrawDragRectsOnce)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Hit testing of a mouse message aimed at the window of the last of 10,000
// components (the walk over the form's components is longest there), and at
// a graphic control inside a panel (shapes: graphic controls that keep their size).
void HitTestOnTenThousandComponents(benchmark::State& State) {
    TVclBenchSession Bench;
    TForm* Form = MakeShownForm(1200, 1000);
    constexpr int PanelCount = 100;
    constexpr int PerPanel = 99; // 100 panels with 99 children each: 10,000 components
    TPanel* Last = nullptr;
    for (int P = 0; P < PanelCount; ++P) {
        auto* Panel = PutControl<TPanel>(Form, Form, (P % 10) * 110, (P / 10) * 95, 105, 90);
        for (int I = 0; I < PerPanel; ++I)
            PutControl<TShape>(Form, Panel, (I % 11) * 9, (I / 11) * 9, 8, 8);
        Last = Panel;
    }
    auto* Designer = new TBenchDesigner(Form);
    Designer->SetActive(true);
    Bench.Pump();
    const win::HWND Wnd = Last->Handle();
    const win::LPARAM Point = win::LPARAM((5 << 16) | 5);
    TControl* Found = nullptr;
    for (auto _ : State) {
        Found = Designer->FindTargetControl(Wnd, Point);
        benchmark::DoNotOptimize(Found);
    }
    if (Found == nullptr || Found->Parent() != Last) State.SkipWithError("the shape was not found");
    State.counters["components"] = double(Form->ComponentCount());
}
BENCHMARK(HitTestOnTenThousandComponents)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
