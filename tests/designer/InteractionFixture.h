#pragma once
// The fixture of the interaction tests: the designer fixture with the
// designer active under a chosen message processor, and input in control
// coordinates injected on the headless backend (each step pumped through the
// real queue and Application.ProcessMessages).

#include <gtest/gtest.h>

#include <array>

#include "DesignerFixture.h"
#include "backend/headless/HeadlessBackend.h"
#include "vcl/Shape.h"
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

    // For the checks of the multi-select marks after a group moves: a shape G
    // at (10, 10) and boxes B beside it and C apart, all 40 x 30, selected C
    // first and G current; the designer's record of messages starts afresh.
    std::array<vcl::TControl*, 3> SelectGroupForMarks() {
        vcl::TControl* G = MakeControl<vcl::TShape>("G", {10, 10, 50, 40});
        vcl::TControl* B = MakeBox("B", {50, 10, 90, 40});
        vcl::TControl* C = MakeBox("C", {150, 10, 190, 40});
        Activate();
        for (vcl::TControl* X : {C, B, G})
            Designer->AddControl(X);
        Session.Pump();
        Designer->Seen.clear();
        return {G, B, C};
    }
    // Every member shows its four corner marks (the shape stays clear inside
    // them), and the form was asked to redraw the marks exactly once.
    void ExpectMarksShownOnce(const std::array<vcl::TControl*, 3>& Group) {
        for (vcl::TControl* X : Group) {
            const int R = X->Width() - 2;
            const int Bottom = X->Height() - 2;
            for (win::POINT P : {win::POINT{1, 1}, {R, 1}, {1, Bottom}, {R, Bottom}})
                EXPECT_EQ(Pixel(X, P.x, P.y), vcl::clGray)
                    << X->Name() << " at " << P.x << ", " << P.y;
        }
        EXPECT_EQ(Pixel(Group[0], 20, 15), vcl::clWhite);
        int Redraws = 0;
        for (const win::MSG& M : Designer->Seen)
            Redraws += M.message == fd::DM_REDRAWMARKS && M.hwnd == Form->Handle();
        EXPECT_EQ(Redraws, 1);
    }
};

inline std::string ProcessorName(const ::testing::TestParamInfo<fd::TMessageProcessor>& Info) {
    return Info.param == fd::mpHook ? "Hook" : "Event";
}

#define FD_INTERACTION_SUITE(Suite)                                                                \
    INSTANTIATE_TEST_SUITE_P(Processors, Suite, ::testing::Values(fd::mpEvent, fd::mpHook),        \
                             ProcessorName)

} // namespace fdtest
