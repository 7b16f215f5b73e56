// The headless backend: window bookkeeping, clock, waiting and pumping.

#include "backend/headless/HeadlessBackend.h"

#include "rtl/Exceptions.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/WindowSystem.h"

namespace win::headless {

namespace {

constexpr int PumpLimit = 100000; // messages per pump before the loop counts as runaway

} // namespace

THeadlessBackend::THeadlessBackend(SIZE Screen, COLORREF Desktop)
    : FScreenSize(Screen), FDesktop(Desktop) {}

void THeadlessBackend::AdvanceTime(DWORD Milliseconds) {
    // The clock starts at 1000 and is a DWORD, so it wraps to zero past 2^32 - 1 milliseconds.
    FNow += Milliseconds;
}

void THeadlessBackend::TopLevelCreated(const TTopLevelInfo& Info) {
    FTopLevels[Info.Handle.Value] = Info;
}

void THeadlessBackend::TopLevelDestroyed(HWND Wnd) {
    FTopLevels.erase(Wnd.Value);
    // The handle leaves the stacking list as well as the map, so ZOrder() stops reporting it
    // before the next ZOrderChanged.
    std::erase(FZOrder, Wnd);
}

void THeadlessBackend::TopLevelBoundsChanged(HWND Wnd, const RECT& Bounds) {
    if (auto It = FTopLevels.find(Wnd.Value); It != FTopLevels.end()) It->second.Bounds = Bounds;
}

void THeadlessBackend::TopLevelShown(HWND Wnd, bool Visible) {
    if (auto It = FTopLevels.find(Wnd.Value); It != FTopLevels.end()) It->second.Visible = Visible;
}

void THeadlessBackend::TopLevelTitleChanged(HWND Wnd, const std::string& Title) {
    if (auto It = FTopLevels.find(Wnd.Value); It != FTopLevels.end()) It->second.Title = Title;
}

void THeadlessBackend::ZOrderChanged(const std::vector<HWND>& TopToBottom) {
    FZOrder = TopToBottom;
}

void THeadlessBackend::Present(HWND, const Surface&, std::span<const RECT>) {
    ++FPresents;
}

void THeadlessBackend::ApplyCursorClip(const RECT* Clip) {
    if (Clip)
        FClip = *Clip;
    else
        FClip.reset();
}

void THeadlessBackend::WaitEvents(int) {
    if (FIdle.empty()) return; // nothing can arrive: MayDeliverInput says so
    // The action is moved out and its slot erased before it runs, because it may call WhenIdle,
    // which can reallocate FIdle under a callable still executing.
    std::function<void()> Action = std::move(FIdle.front());
    FIdle.erase(FIdle.begin());
    // The waiting loop retrieves what the action injects: no pumping inside.
    ++FBurst;
    // Leaves the burst even when the action throws. The count is lowered directly, not through
    // EndBurst, which would pump here and take the messages from the waiting loop.
    struct TLeave {
        int& Burst;
        ~TLeave() { --Burst; }
    } Leave{FBurst};
    Action();
}

void THeadlessBackend::WhenIdle(std::function<void()> Action) {
    FIdle.push_back(std::move(Action));
}

void THeadlessBackend::SetPump(std::function<void()> Pump) {
    FPump = std::move(Pump);
}

void THeadlessBackend::PumpUntilIdle() {
    // A function given to SetPump replaces the loop entirely, so neither PumpLimit nor the WM_QUIT
    // handling below applies to it.
    if (FPump) {
        FPump();
        return;
    }
    MSG Msg;
    for (int N = 0; PeekMessage(Msg, HWND(), 0, 0, PM_REMOVE); ++N) {
        // N counts every message retrieved, WM_QUIT included. 100000 pass, and the next one raises
        // after PM_REMOVE has already taken it off the queue.
        if (N >= PumpLimit) throw vcl::EInvalidOperation("The message queue does not become empty");
        // A quit message is dropped, and the messages behind it are still dispatched.
        if (Msg.message == WM_QUIT) continue;
        TranslateMessage(Msg);
        DispatchMessage(Msg);
    }
}

void THeadlessBackend::BeginBurst() {
    ++FBurst;
}

void THeadlessBackend::EndBurst() {
    // Nested bursts pump only when the count returns to 0; an EndBurst without an open burst does
    // nothing.
    if (FBurst > 0 && --FBurst == 0) PumpUntilIdle();
}

void THeadlessBackend::AfterInput() {
    if (FBurst == 0) PumpUntilIdle();
}

THeadlessSession::THeadlessSession(SIZE Screen) : FBackend(Screen) {
    ResetWindowSystem();
    SetCurrentBackend(&FBackend);
}

THeadlessSession::~THeadlessSession() {
    // Runs in the destructor body, so FBackend is still alive and current while the windows are
    // torn down; it is detached before the member is destroyed.
    ResetWindowSystem();
    SetCurrentBackend(nullptr);
}

} // namespace win::headless
