#pragma once
// The fixture of the interaction tests: the designer fixture with the
// designer active under a chosen message processor, and input in control
// coordinates injected on the headless backend (each step pumped through the
// real queue and Application.ProcessMessages).

#include <gtest/gtest.h>

#include "DesignerFixture.h"
#include "backend/headless/HeadlessBackend.h"
#include "win/Input.h"
#include "win/Messages.h"

namespace fdtest {

class InteractionTest : public DesignerTest,
                        public ::testing::WithParamInterface<fd::TMessageProcessor> {
protected:
    void Activate() {
        Designer->SetMessageProcessor(GetParam());
        Designer->SetActive(true);
        Session.Pump();
    }
    win::headless::THeadlessBackend& Input() { return Session.Backend(); }
    win::POINT At(const vcl::TControl* Control, win::POINT ClientPt) {
        return vcl::TVclTestSession::ScreenPoint(Control, ClientPt);
    }
    void Press(const vcl::TControl* Control, win::POINT ClientPt) {
        Input().MouseMove(At(Control, ClientPt));
        Input().MouseDown();
    }
    void MoveTo(const vcl::TControl* Control, win::POINT ClientPt) {
        Input().MouseMove(At(Control, ClientPt));
    }
    void Release() { Input().MouseUp(); }
    // Press at From, move by (Dx, Dy) in two steps, release.
    void DragBy(const vcl::TControl* Control, win::POINT From, int Dx, int Dy) {
        Press(Control, From);
        MoveTo(Control, {From.x + Dx / 2, From.y + Dy / 2});
        MoveTo(Control, {From.x + Dx, From.y + Dy});
        Release();
    }
    bool Captured() const { return bool(win::GetCapture()); }
    bool Clipped() { return Input().CursorClip().has_value(); }
};

inline std::string ProcessorName(const ::testing::TestParamInfo<fd::TMessageProcessor>& Info) {
    return Info.param == fd::mpHook ? "Hook" : "Event";
}

#define FD_INTERACTION_SUITE(Suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(Processors, Suite, ::testing::Values(fd::mpEvent, fd::mpHook),        \
                             ProcessorName)

} // namespace fdtest
