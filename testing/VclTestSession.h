#pragma once
// Test support for the class library on the headless backend: a session that
// sets up a fresh window system on a headless backend with Application and
// Screen, and tears it all down again, plus input helpers that work in control
// coordinates. Scripted input is pumped with Application.ProcessMessages, so
// OnMessage sees the messages as in a running application. Free of any test
// framework: a test fixture calls SetUp and TearDown.

#include <memory>

#include "win/WinTypes.h"
#include "win/WindowSystem.h"

namespace win::headless {
class THeadlessBackend;
class THeadlessSession;
} // namespace win::headless

namespace vcl {

class TControl;

class TVclTestSession {
public:
    TVclTestSession();
    ~TVclTestSession();
    TVclTestSession(const TVclTestSession&) = delete;
    TVclTestSession& operator=(const TVclTestSession&) = delete;

    // Starts the backend, the window system and the application. Raises
    // EInvalidOperation when a session is running already.
    void SetUp(win::SIZE Screen = {1280, 1024});
    // Frees the application (and every form), then resets the window system.
    void TearDown();
    bool Running() const { return FSession != nullptr; }

    win::headless::THeadlessBackend& Backend();

    // The screen point of a point in Control's client coordinates.
    static win::POINT ScreenPoint(const TControl* Control, win::POINT ClientPt);
    static win::POINT Center(const TControl* Control);

    // Input in control coordinates (each pumped through the application).
    void MouseMove(const TControl* Control, win::POINT ClientPt);
    void Click(const TControl* Control, win::POINT ClientPt,
               win::TMouseButton Button = win::mbLeft);
    void Click(const TControl* Control) { Click(Control, Center(Control)); }
    void KeyPress(win::UINT VirtualKey);
    // Handles every pending message (Application.ProcessMessages).
    void Pump();

    // A pixel of the composed screen at a point of Control's client area.
    win::COLORREF Pixel(const TControl* Control, int X, int Y);

private:
    std::unique_ptr<win::headless::THeadlessSession> FSession;
};

} // namespace vcl
