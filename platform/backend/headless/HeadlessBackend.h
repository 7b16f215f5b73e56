#pragma once
// The headless backend: a virtual screen in memory that composes the top-level
// surfaces in z-order over a desktop colour, a virtual clock that moves only
// when told to, scripted input, an in-memory clipboard and a beep counter.
//
// Scripted input: each call injects raw input into the window system and then
// pumps the queue (a person's hand is slower than the loop), unless a burst is
// open (BeginBurst ... EndBurst pumps once at the end). Pumping is a
// GetMessage-style loop over PeekMessage / TranslateMessage / DispatchMessage
// until nothing is left, or the function given to SetPump (for example the
// class library's Application.ProcessMessages).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/Backend.h"
#include "win/WindowSystem.h"
#include "win/gdi/Surface.h"

namespace win::headless {

class THeadlessBackend final : public Backend {
public:
    static constexpr SIZE DefaultScreen{1280, 1024};
    static constexpr COLORREF DefaultDesktop = 0x00808000; // RGB(0, 128, 128), the classic teal

    explicit THeadlessBackend(SIZE Screen = DefaultScreen, COLORREF Desktop = DefaultDesktop);

    // --- Clock ---
    // Moves the clock on (timers fall due, double-click intervals pass); no pumping.
    void AdvanceTime(DWORD Milliseconds);

    // --- Scripted input (screen coordinates) ---
    void MouseMove(int X, int Y);
    void MouseMove(POINT P) { MouseMove(P.x, P.y); }
    void MouseDown(TMouseButton Button = mbLeft);
    void MouseUp(TMouseButton Button = mbLeft);
    // Move there (when given), press and release.
    void Click(TMouseButton Button = mbLeft);
    void Click(POINT P, TMouseButton Button = mbLeft);
    // Two clicks 50 ms apart on the virtual clock.
    void DoubleClick(POINT P, TMouseButton Button = mbLeft);
    // Press at From, move in Steps equal steps to To, release there.
    void Drag(POINT From, POINT To, int Steps = 4, TMouseButton Button = mbLeft);
    void Wheel(int Delta);
    void KeyDown(UINT VirtualKey);
    void KeyUp(UINT VirtualKey);
    void KeyPress(UINT VirtualKey); // down and up
    // Types UTF-8 text: key presses for what the US layout types (with Shift
    // as needed), text input for the rest.
    void TypeText(std::string_view Utf8);
    // Holds modifier keys down (VK_SHIFT, VK_CONTROL, VK_MENU) until released.
    void HoldKeys(std::initializer_list<UINT> Keys);
    void ReleaseKeys();

    // --- Pumping ---
    void BeginBurst();
    void EndBurst(); // pumps once when the outermost burst ends
    void PumpUntilIdle();
    // Replaces the pump (null: the built-in loop).
    void SetPump(std::function<void()> Pump);
    // Actions run, one per wait, when a message loop waits for input
    // (GetMessage/WaitMessage with an empty queue); the input they inject is
    // not pumped but left to the waiting loop (a modal loop, say). Without one
    // WaitMessage returns at once and GetMessage raises vcl::EInvalidOperation,
    // as nothing could ever arrive.
    void WhenIdle(std::function<void()> Action);

    // --- Screen ---
    // The composed screen.
    Surface Screen() const;
    // A pixel of the composed screen as COLORREF (CLR_INVALID outside).
    COLORREF ScreenPixel(int X, int Y) const;
    // A pixel of a window's surface in the window's client coordinates
    // (CLR_INVALID outside the surface or for a dead window).
    COLORREF WindowPixel(HWND Wnd, int X, int Y) const;
    // PNG screenshots (vcl::EFCreateError when the file cannot be written).
    void SaveScreenshot(const std::string& Path) const;
    void SaveWindowScreenshot(HWND Wnd, const std::string& Path) const;

    // --- Records ---
    int BeepCount() const { return FBeeps; }
    TCursorShape CursorShape() const { return FCursor; }
    std::optional<RECT> CursorClip() const { return FClip; }
    int PresentCount() const { return FPresents; }
    std::vector<HWND> ZOrder() const { return FZOrder; }
    bool IsTopLevelKnown(HWND Wnd) const { return FTopLevels.count(Wnd.Value) != 0; }

    // --- Backend ---
    void TopLevelCreated(const TTopLevelInfo& Info) override;
    void TopLevelDestroyed(HWND Wnd) override;
    void TopLevelBoundsChanged(HWND Wnd, const RECT& Bounds) override;
    void TopLevelShown(HWND Wnd, bool Visible) override;
    void TopLevelTitleChanged(HWND Wnd, const std::string& Title) override;
    void ZOrderChanged(const std::vector<HWND>& TopToBottom) override;
    void Present(HWND Wnd, const Surface& Pixels, std::span<const RECT> Dirty) override;
    void SetCursorShape(TCursorShape Shape) override { FCursor = Shape; }
    void ApplyCursorClip(const RECT* Clip) override;
    void WarpCursor(POINT) override {}
    std::string ClipboardText() override { return FClipboard; }
    void SetClipboardText(const std::string& Text) override { FClipboard = Text; }
    void Beep(UINT) override { ++FBeeps; }
    DWORD Now() override { return FNow; }
    SIZE ScreenSize() override { return FScreenSize; }
    void PollEvents() override {}
    void WaitEvents(int TimeoutMs) override;
    bool MayDeliverInput() override { return !FIdle.empty(); }

private:
    void AfterInput();

    SIZE FScreenSize;
    COLORREF FDesktop;
    DWORD FNow = 1000;
    int FBurst = 0;
    int FBeeps = 0;
    int FPresents = 0;
    TCursorShape FCursor = csArrow;
    std::optional<RECT> FClip;
    std::string FClipboard;
    std::function<void()> FPump;
    std::vector<std::function<void()>> FIdle;
    std::vector<UINT> FHeld;
    std::map<std::uint32_t, TTopLevelInfo> FTopLevels;
    std::vector<HWND> FZOrder;
};

// Per-test setup: a fresh window system on a new headless backend, made
// current; the destructor resets the window system (every window, hook and
// timer goes) and detaches the backend, so tests do not see each other.
class THeadlessSession {
public:
    explicit THeadlessSession(SIZE Screen = THeadlessBackend::DefaultScreen);
    ~THeadlessSession();
    THeadlessSession(const THeadlessSession&) = delete;
    THeadlessSession& operator=(const THeadlessSession&) = delete;

    THeadlessBackend& Backend() { return FBackend; }

private:
    THeadlessBackend FBackend;
};

} // namespace win::headless
