// Smart guides on a big form: one mouse-move copy while dragging one control
// among 1,000 siblings with guides on (the frames, the snap and the guide
// lines), and the gathering of the guides when a drag starts.

#include <benchmark/benchmark.h>

#include <vector>

#include "VclBenchForm.h"
#include "backend/headless/HeadlessBackend.h"
#include "designer/FDGuideGeometry.h"
#include "designer/FDMain.h"
#include "vcl/Panel.h"
#include "win/Input.h"

namespace fdbench {
namespace {

using namespace vcl;

// 1,000 panels of 24 x 30, 40 to a row: the siblings' rectangles.
std::vector<win::RECT> SiblingRects(int Count) {
    std::vector<win::RECT> Rects;
    for (int I = 0; I < Count; ++I) {
        const int X = 10 + (I % 40) * 28;
        const int Y = 40 + (I / 40) * 36;
        Rects.push_back({X, Y, X + 24, Y + 30});
    }
    return Rects;
}

// The cursor moves one pixel back and forth while one control is dragged
// among Count siblings, so the frame snaps to a sibling's edge on every move.
void MouseMoveWithGuides(benchmark::State& State) {
    const int Count = int(State.range(0));
    TVclBenchSession Bench;
    TForm* Form = MakeShownForm(1200, 1000);
    for (const win::RECT& R : SiblingRects(Count))
        PutControl<TPanel>(Form, Form, R.left, R.top, R.right - R.left, R.bottom - R.top);
    auto* Dragged = PutControl<TPanel>(Form, Form, 12, 8, 24, 20);
    auto* Designer = new fd::TFormDesigner(Form);
    Designer->SetSmartGuides(true);
    Designer->SetShowMoveSizeHint(true);
    Designer->SetActive(true);
    Bench.Pump();
    win::headless::THeadlessBackend& Input = Bench.Session().Backend();
    const win::POINT Start = TVclTestSession::ScreenPoint(Dragged, {5, 5});
    Input.MouseMove(Start);
    Input.MouseDown();
    if (Designer->MouseAction() != fd::maDragging) State.SkipWithError("no drag started");
    int Step = 0;
    for (auto _ : State) {
        ++Step;
        Input.MouseMove(Start.x + 1 + (Step & 1) * 5, Start.y + 1);
    }
    Input.MouseUp();
    State.counters["siblings"] = double(Count);
}
BENCHMARK(MouseMoveWithGuides)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The index a drag builds once: the lines sorted, the gaps between neighbours found.
void GuideIndexOfADrag(benchmark::State& State) {
    const std::vector<win::RECT> Rects = SiblingRects(int(State.range(0)));
    for (auto _ : State) {
        fd::guides::TGuideIndex Index(Rects, {0, 0, 1200, 1000});
        benchmark::DoNotOptimize(Index);
    }
}
BENCHMARK(GuideIndexOfADrag)->Arg(1000)->Unit(benchmark::kMillisecond);

// One snap of a moving rectangle among them (the part of a mouse move the guides add).
void GuideSnapOfAMove(benchmark::State& State) {
    const fd::guides::TGuideIndex Index(SiblingRects(int(State.range(0))), {0, 0, 1200, 1000});
    int Step = 0;
    for (auto _ : State) {
        const int X = 300 + (++Step & 7);
        benchmark::DoNotOptimize(Index.Snap({X, 200, X + 24, 230}, {true, true, true, true}, 4));
    }
}
BENCHMARK(GuideSnapOfAMove)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
