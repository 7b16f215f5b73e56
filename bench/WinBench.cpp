// Window-system calls the designer makes all the time, on the headless
// backend: the posted-message round trip with a WH_GETMESSAGE hook (the
// designer hooks the queue), hit testing on a form with 10,000 child windows,
// and drawing an XOR drag frame through a DC of its own.

#include <benchmark/benchmark.h>

#include "backend/headless/HeadlessBackend.h"
#include "win/Win.h"

namespace fdbench {
namespace {

using namespace win;

constexpr int FormWidth = 1280, FormHeight = 1024;
constexpr int GridColumns = 100, CellWidth = 12, CellHeight = 10;

// A session with a shown, captionless top-level window filling the screen, and
// Children child windows on a 100-column grid of 12 x 10 cells (a 10 x 8 window
// in each), everything painted.
class TWindowBench {
public:
    explicit TWindowBench(int Children) {
        WNDCLASS Class;
        Class.lpfnWndProc = &DefWindowProc;
        Class.lpszClassName = "BenchWindow";
        Class.hbrBackground = COLOR_BTNFACE + 1;
        RegisterClass(Class);
        FForm = CreateWindowEx(0, "BenchWindow", "Form", WS_POPUP | WS_VISIBLE, 0, 0, FormWidth,
                               FormHeight, HWND());
        for (int I = 0; I < Children; ++I)
            CreateWindowEx(0, "BenchWindow", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                           (I % GridColumns) * CellWidth, (I / GridColumns) * CellHeight,
                           CellWidth - 2, CellHeight - 2, FForm);
        FSession.Backend().PumpUntilIdle();
    }
    HWND Form() const { return FForm; }
    headless::THeadlessBackend& Backend() { return FSession.Backend(); }

private:
    headless::THeadlessSession FSession;
    HWND FForm;
};

int GHookCalls = 0;
HHOOK GHook;

LRESULT CountingGetMessageHook(int Code, WPARAM WParam, LPARAM LParam) {
    ++GHookCalls;
    return CallNextHookEx(GHook, Code, WParam, LParam);
}

// PostMessage then PeekMessage(PM_REMOVE) of that message, the hook seeing it.
void PostPeekWithGetMessageHook(benchmark::State& State) {
    TWindowBench Bench(0);
    GHookCalls = 0;
    GHook = SetWindowsHookEx(WH_GETMESSAGE, &CountingGetMessageHook, nullptr, GetCurrentThreadId());
    MSG Msg;
    for (auto _ : State) {
        PostMessage(Bench.Form(), WM_USER, 1, 2);
        if (!PeekMessage(Msg, HWND(), 0, 0, PM_REMOVE) || Msg.message != WM_USER) {
            State.SkipWithError("the posted message did not come back");
            break;
        }
        benchmark::DoNotOptimize(Msg);
    }
    UnhookWindowsHookEx(GHook);
    State.counters["hook_calls_per_message"] = double(GHookCalls) / double(State.iterations());
}
BENCHMARK(PostPeekWithGetMessageHook);

// A point for each iteration, walking over the cells (in and between windows).
POINT NextPoint(int& I) {
    I = (I + 7919) % (FormWidth * FormHeight);
    return POINT{I % FormWidth, I / FormWidth};
}

void WindowFromPointAmongChildren(benchmark::State& State) {
    TWindowBench Bench(int(State.range(0)));
    int I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(WindowFromPoint(NextPoint(I)));
}
BENCHMARK(WindowFromPointAmongChildren)->Arg(10000);

void ChildWindowFromPointAmongChildren(benchmark::State& State) {
    TWindowBench Bench(int(State.range(0)));
    int I = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(ChildWindowFromPoint(Bench.Form(), NextPoint(I)));
}
BENCHMARK(ChildWindowFromPointAmongChildren)->Arg(10000);

// The designer's drag frame: a DC on the form drawing over its children
// (no DCX_CLIPCHILDREN), a 200 x 100 rectangle outlined with an XOR pen,
// the DC released (which presents the changed pixels). Arg: child windows.
void XorFrameThroughGetDCEx(benchmark::State& State) {
    TWindowBench Bench(int(State.range(0)));
    int I = 0;
    for (auto _ : State) {
        const POINT P = NextPoint(I);
        const int X = P.x % (FormWidth - 200), Y = P.y % (FormHeight - 100);
        HDC Dc = GetDCEx(Bench.Form(), HRGN(), DCX_CACHE | DCX_CLIPSIBLINGS);
        SetROP2(Dc, R2_XORPEN);
        SelectObject(Dc, GetStockObject(WHITE_PEN));
        SelectObject(Dc, GetStockObject(NULL_BRUSH));
        Rectangle(Dc, X, Y, X + 200, Y + 100);
        ReleaseDC(Bench.Form(), Dc);
    }
}
BENCHMARK(XorFrameThroughGetDCEx)->Arg(0)->Arg(10000);

} // namespace
} // namespace fdbench

BENCHMARK_MAIN();
