/*
 * Keeps the one state object of the window system and the pointer to the current backend. The
 * state is built on first use by MakeSystem, which also sets the raw pointer that Sys() reads;
 * ResetWindowSystem drops both, so the next use starts afresh. While no backend is set, an inert
 * one answers. The desktop is a window record whose size follows the backend's screen.
 */
#include "win/WindowSystem.h"

#include "win/Window.h"
#include "win/detail/Internals.h"
#include "win/gdi/Dc.h"

namespace win {

namespace {

// The fallback backend: no screen, a clock at 0, nothing ever arrives.
class TInertBackend final : public Backend {
public:
    void TopLevelCreated(const TTopLevelInfo&) override {}
    void TopLevelDestroyed(HWND) override {}
    void TopLevelBoundsChanged(HWND, const RECT&) override {}
    void TopLevelShown(HWND, bool) override {}
    void TopLevelTitleChanged(HWND, const std::string&) override {}
    void ZOrderChanged(const std::vector<HWND>&) override {}
    void Present(HWND, const Surface&, std::span<const RECT>) override {}
    void SetCursorShape(TCursorShape) override {}
    void ApplyCursorClip(const RECT*) override {}
    void WarpCursor(POINT) override {}
    std::string ClipboardText() override { return FClipboard; }
    void SetClipboardText(const std::string& Text) override { FClipboard = Text; }
    void Beep(UINT) override {}
    DWORD Now() override { return 0; }
    SIZE ScreenSize() override { return SIZE{1280, 1024}; }
    void PollEvents() override {}
    void WaitEvents(int) override {}

private:
    std::string FClipboard;
};

TInertBackend& Inert() {
    static TInertBackend Instance;
    return Instance;
}

Backend* GCurrentBackend = nullptr;
std::unique_ptr<detail::TWindowSystem> GSystem;

void FitDesktopToScreen() {
    if (!GSystem) return;
    if (detail::TWnd* D = detail::Find(GSystem->Desktop)) {
        SIZE S = CurrentBackend().ScreenSize();
        D->Window = D->Client = RECT{0, 0, S.cx, S.cy};
    }
}

} // namespace

// Null goes back to the inert backend. The object is not owned and must outlive its use here.
void SetCurrentBackend(Backend* Current) {
    GCurrentBackend = Current;
    FitDesktopToScreen();
}

Backend& CurrentBackend() {
    return GCurrentBackend ? *GCurrentBackend : Inert();
}

namespace detail {

// Runs before GSystem and GCurrentSystem are set, so it works on the Windows member directly; Find
// would go through Sys() and enter MakeSystem again.
TWindowSystem::TWindowSystem() {
    TWnd& D = Windows.Add();
    D.Proc = &DefWindowProc;
    D.Style = WS_VISIBLE | WS_CLIPCHILDREN;
    SIZE S = CurrentBackend().ScreenSize();
    D.Window = D.Client = RECT{0, 0, S.cx, S.cy};
    Desktop = D.Handle;
    Input.Cursor = POINT{S.cx / 2, S.cy / 2};
}

TWindowSystem::~TWindowSystem() {
    // The body runs before the members are destroyed, so the DCs are released while DeadSurface
    // and the window records still exist.
    for (auto& [Dc, Wnd] : WindowDcs)
        ReleaseSurfaceDC(HDC(Dc));
}

TWindowSystem* GCurrentSystem = nullptr;

TWindowSystem& MakeSystem() {
    if (!GSystem) GSystem = std::make_unique<TWindowSystem>();
    GCurrentSystem = GSystem.get();
    return *GSystem;
}

} // namespace detail

void ResetWindowSystem() {
    if (GSystem) {
        for (HWND Top : detail::TopLevelWindows())
            CurrentBackend().TopLevelDestroyed(Top);
        if (GSystem->Input.Clip) CurrentBackend().ApplyCursorClip(nullptr);
    }
    detail::GCurrentSystem = nullptr;
    GSystem.reset();
}

std::size_t WindowCount() {
    // The constructor puts the desktop in the table, so with two other windows the count is 3 and
    // the result 2.
    return GSystem ? GSystem->Windows.Count() - 1 : 0;
}

} // namespace win
