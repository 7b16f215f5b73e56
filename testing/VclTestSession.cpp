/*
 * Runs the class library on a headless session and drives it with scripted input. SetUp creates
 * the session first and the application on top of it, and TearDown undoes this in reverse. The
 * input helpers convert client points to screen points and pass them to the backend, whose pump
 * callback lets the application handle the messages. Using the backend without a session raises
 * EInvalidOperation.
 */
#include "testing/VclTestSession.h"

#include "backend/headless/HeadlessBackend.h"
#include "vcl/Application.h"
#include "vcl/Control.h"
#include "vcl/Screen.h"

namespace vcl {

// Defined here, not in the header, because THeadlessSession is only declared there and the
// unique_ptr member needs the full type.
TVclTestSession::TVclTestSession() = default;

TVclTestSession::~TVclTestSession() {
    TearDown();
}

void TVclTestSession::SetUp(win::SIZE Screen) {
    if (FSession) throw EInvalidOperation("A test session is running already");
    FSession = std::make_unique<win::headless::THeadlessSession>(Screen);
    InitApplication();
    FSession->Backend().SetPump([] {
        // Application is looked up at each pump, so a pump while none exists does nothing.
        if (Application != nullptr) Application->ProcessMessages();
    });
}

void TVclTestSession::TearDown() {
    // Makes a second call harmless, so the destructor can follow an explicit TearDown.
    if (!FSession) return;
    DoneApplication();
    FSession.reset();
}

win::headless::THeadlessBackend& TVclTestSession::Backend() {
    if (!FSession) throw EInvalidOperation("No test session is running");
    return FSession->Backend();
}

win::POINT TVclTestSession::ScreenPoint(const TControl* Control, win::POINT ClientPt) {
    return Control->ClientToScreen(ClientPt);
}

win::POINT TVclTestSession::Center(const TControl* Control) {
    const win::RECT R = Control->ClientRect();
    return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
}

void TVclTestSession::MouseMove(const TControl* Control, win::POINT ClientPt) {
    Backend().MouseMove(ScreenPoint(Control, ClientPt));
}

void TVclTestSession::Click(const TControl* Control, win::POINT ClientPt,
                            win::TMouseButton Button) {
    Backend().Click(ScreenPoint(Control, ClientPt), Button);
}

void TVclTestSession::KeyPress(win::UINT VirtualKey) {
    Backend().KeyPress(VirtualKey);
}

void TVclTestSession::Pump() {
    if (Application != nullptr) Application->ProcessMessages();
}

win::COLORREF TVclTestSession::Pixel(const TControl* Control, int X, int Y) {
    // Handles pending messages first, so that painting still waiting in the queue shows up in the
    // pixel read.
    Pump();
    const win::POINT P = ScreenPoint(Control, {X, Y});
    return Backend().ScreenPixel(P.x, P.y);
}

} // namespace vcl
