#pragma once
// The fixture of the window-system tests: a headless session, a recorder
// window class that logs every message it receives (then runs a per-window
// handler or DefWindowProc), and a check of the log against a table.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "rtl/Exceptions.h"
#include "win/Win.h"

namespace wintest {

using namespace win;

struct TLogEntry {
    HWND Wnd;
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
};

// One expected message; WParam/LParam are checked only when given.
struct TExpect {
    HWND Wnd;
    UINT Msg = 0;
    std::optional<WPARAM> WParam = std::nullopt;
    std::optional<LPARAM> LParam = std::nullopt;
};

using THandler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

class TWinTest : public ::testing::Test {
protected:
    TWinTest();
    ~TWinTest() override;

    headless::THeadlessBackend& Screen() { return Session.Backend(); }

    // A top-level window of the recorder class (WS_OVERLAPPED | WS_CAPTION |
    // WS_SYSMENU | WS_THICKFRAME by default), visible.
    HWND MakeTop(RECT Bounds, DWORD Style = WS_OVERLAPPEDWINDOW, DWORD ExStyle = 0,
                 const char* ClassName = "Recorder");
    // A visible child window of the recorder class.
    HWND MakeChild(HWND Parent, RECT Bounds, DWORD Style = 0, const char* ClassName = "Recorder");
    // Runs Handler instead of DefWindowProc for Wnd (it may call DefWindowProc itself).
    void Handle(HWND Wnd, THandler Handler) { Handlers()[Wnd.Value] = std::move(Handler); }

    // Only these messages are logged from now on (empty: all but the noisy ones).
    void Watch(std::initializer_list<UINT> Messages);
    void ClearLog() { Log().clear(); }
    // The log equals Expected (order and every given field).
    void ExpectLog(std::initializer_list<TExpect> Expected);
    // The messages of the log, for simple order checks.
    std::vector<UINT> LoggedMessages() const;

    void Pump() { Screen().PumpUntilIdle(); }
    POINT ClientPoint(HWND Wnd, int X, int Y);
    // Wnd's client area in screen coordinates.
    static RECT ClientOnScreen(HWND Wnd);
    // A screen rectangle in the coordinates of TopLevel's surface.
    static RECT OnSurfaceOf(HWND TopLevel, RECT R);

    static std::vector<TLogEntry>& Log();
    static std::map<std::uint32_t, THandler>& Handlers();
    static std::set<UINT>& Watched();
    static LRESULT RecorderProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L);

    headless::THeadlessSession Session;
};

} // namespace wintest
