// Clicks, mouse capture, mouse enter and leave, and the screen cursor, all
// through injected input.

#include "ControlsFixture.h"
#include "win/Focus.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

// Both handlers push their Sender into one list, so a single comparison checks who was clicked,
// how often and in which order. It covers a control with its own window and a graphic one that
// lives in the form's window.
TEST_F(ControlsTest, ClickFiresOnClickOnWindowedAndGraphicChildren) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    auto* Shape = Place<TColorShape>(Form, 100, 10, 50, 30);
    std::vector<TObject*> Clicked;
    Box->SetOnClick([&](TObject* Sender) { Clicked.push_back(Sender); });
    Shape->SetOnClick([&](TObject* Sender) { Clicked.push_back(Sender); });
    Session.Pump();

    Session.Click(Box);
    Session.Click(Shape);
    // Box spans x 10 to 59 and Shape 100 to 149, so x 250 hits the bare form and must add nothing
    // to the list.
    Session.Click(Form, {250, 150}); // neither
    EXPECT_EQ(Clicked, (std::vector<TObject*>{Box, Shape}));
}

TEST_F(ControlsTest, ReleaseOutsideTheControlIsNoClickAndTheCaptureFollowsTheButton) {
    TForm* Form = MakeForm();
    auto* Shape = Place<TColorShape>(Form, 10, 10, 50, 30);
    int Clicks = 0;
    std::vector<std::pair<int, int>> Ups;
    Shape->SetOnClick([&](TObject*) { ++Clicks; });
    Shape->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int X, int Y) {
        Ups.push_back({X, Y});
    });
    // Press and release are sent separately here because Session.Click would do both at one spot,
    // and the move between them is what is tested.
    Session.MouseMove(Shape, {5, 5});
    Backend().MouseDown();
    EXPECT_EQ(GetCaptureControl(), Shape);
    // Form point (200, 150) lies far outside the shape's 50 by 30 area, so only the capture can
    // still route the release to it.
    Session.MouseMove(Form, {200, 150});
    Backend().MouseUp();
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // The release went to the captured shape, in its own coordinates.
    ASSERT_EQ(Ups.size(), 1u);
    // The shape sits at (10, 10) on the form, so the release at (200, 150) becomes (200 - 10, 150
    // - 10) = (190, 140).
    EXPECT_EQ(Ups[0], std::make_pair(190, 140));
}

TEST_F(ControlsTest, MouseDownReportsButtonShiftAndPosition) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    // Starts as the button that is not pressed, so finding mbRight later proves that the handler
    // ran.
    TMouseButton Button = mbLeft;
    TShiftState Shift;
    win::POINT At;
    Box->SetOnMouseDown([&](TObject*, TMouseButton B, TShiftState S, int X, int Y) {
        Button = B;
        Shift = S;
        At = {X, Y};
    });
    // The key must be held before the click, since the handler records the shift state at the
    // press.
    Backend().HoldKeys({win::VK_SHIFT});
    Session.Click(Box, {7, 8}, mbRight);
    Backend().ReleaseKeys();
    EXPECT_EQ(Button, mbRight);
    EXPECT_TRUE(Shift.Contains(ssShift));
    EXPECT_TRUE(Shift.Contains(ssRight));
    EXPECT_EQ(At, (win::POINT{7, 8}));
}

TEST_F(ControlsTest, MouseEnterAndLeaveReachGraphicAndWindowedControls) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    auto* Shape = Place<TColorShape>(Form, 100, 10, 50, 30);
    Session.MouseMove(Form, {200, 150});
    Session.MouseMove(Box, {5, 5});
    // A second move inside the box must not produce another CM_MOUSEENTER; the exact lists below
    // would show it.
    Session.MouseMove(Box, {6, 6});
    Session.MouseMove(Shape, {5, 5});
    Session.MouseMove(Form, {200, 150});
    EXPECT_EQ(Box->Only({CM_MOUSEENTER, CM_MOUSELEAVE}),
              (std::vector<win::UINT>{CM_MOUSEENTER, CM_MOUSELEAVE}));
    EXPECT_EQ(Shape->Only({CM_MOUSEENTER, CM_MOUSELEAVE}),
              (std::vector<win::UINT>{CM_MOUSEENTER, CM_MOUSELEAVE}));
    EXPECT_EQ(GetMouseControl(), Form);
    // Off every window of the application: the form is left too.
    Backend().MouseMove(5, 5);
    Session.Pump();
    EXPECT_EQ(GetMouseControl(), nullptr);
}

TEST_F(ControlsTest, ScreenCursorOverridesTheControlsCursor) {
    TForm* Form = MakeForm();
    auto* Box = new TColorBox(Form);
    Box->SetBounds(10, 10, 50, 30);
    Box->SetCursor(crIBeam);
    Box->SetParent(Form);
    auto* Shape = new TColorShape(Form);
    Shape->SetBounds(100, 10, 50, 30);
    Shape->SetCursor(crCross);
    Shape->SetParent(Form);

    Session.MouseMove(Box, {5, 5});
    EXPECT_EQ(Backend().CursorShape(), win::csIBeam);
    Session.MouseMove(Shape, {5, 5});
    EXPECT_EQ(Backend().CursorShape(), win::csCross);

    Screen->SetCursor(crHourGlass);
    // Read without a mouse move in between: setting the screen cursor takes effect at once.
    EXPECT_EQ(Backend().CursorShape(), win::csWait);
    Session.MouseMove(Box, {6, 6});
    EXPECT_EQ(Backend().CursorShape(), win::csWait);
    Session.MouseMove(Form, {200, 150});
    EXPECT_EQ(Backend().CursorShape(), win::csWait);

    // crDefault lifts the override, and the box's own crIBeam counts again at the next move over
    // it.
    Screen->SetCursor(crDefault);
    Session.MouseMove(Box, {5, 5});
    EXPECT_EQ(Backend().CursorShape(), win::csIBeam);
}

// Upper is placed after Lower and so lies above it; they overlap from 30 to 59 on both axes. The
// second argument lets disabled controls be found, the third windowed ones.
TEST_F(ControlsTest, ControlAtPosFindsTheTopmostVisibleChild) {
    TForm* Form = MakeForm();
    auto* Lower = Place<TColorShape>(Form, 10, 10, 50, 50);
    auto* Upper = Place<TColorShape>(Form, 30, 30, 50, 50);
    auto* Box = Place<TColorBox>(Form, 40, 40, 10, 10);

    EXPECT_EQ(Form->ControlAtPos({35, 35}, false), Upper);
    EXPECT_EQ(Form->ControlAtPos({15, 15}, false), Lower);
    // Box covers (45, 45) too, but windowed children are passed over unless the third argument is
    // true.
    EXPECT_EQ(Form->ControlAtPos({45, 45}, false), Upper);
    EXPECT_EQ(Form->ControlAtPos({45, 45}, false, true), Box);
    EXPECT_EQ(Form->ControlAtPos({80, 80}, false), nullptr); // right edge is outside
    Upper->SetEnabled(false);
    EXPECT_EQ(Form->ControlAtPos({35, 35}, false), Lower);
    EXPECT_EQ(Form->ControlAtPos({35, 35}, true), Upper);
    Upper->SetVisible(false);
    EXPECT_EQ(Form->ControlAtPos({35, 35}, true), Lower);
    Lower->BringToFront();
    // Upper has to be visible again, or finding Lower at (35, 35) would say nothing about
    // BringToFront.
    Upper->SetVisible(true);
    EXPECT_EQ(Form->ControlAtPos({35, 35}, true), Lower);
}

} // namespace
} // namespace fdtest

namespace fdtest {
namespace {

using namespace vcl;

// Hints through the virtual clock: the hint of the control under the resting
// mouse shows after HintPause and goes after HintHidePause or at a press.
class HintTest : public ControlsTest {
protected:
    // The base set-up runs first because MakeForm relies on it. The shape starts with its own
    // ShowHint on, so each test begins with a control ready to show its hint.
    void SetUp() override {
        ControlsTest::SetUp();
        Form = MakeForm();
        Shape = new TColorShape(Form);
        Shape->SetBounds(10, 10, 50, 30);
        Shape->SetHint("Align left edges");
        Shape->SetShowHint(true);
        Shape->SetParent(Form);
    }
    // Pumps before looking, so messages due after a clock advance or input are handled first.
    // Calling it can therefore change what is on screen.
    bool HintShowing() {
        Session.Pump();
        return FindHintWindow() != win::HWND{};
    }
    // Walks the top-level windows in z-order from the topmost one. A hint window that exists but
    // is hidden is skipped, and a null handle means that none is showing.
    static win::HWND FindHintWindow() {
        for (win::HWND W = win::GetTopWindow(win::HWND{}); W;
             W = win::GetWindow(W, win::GW_HWNDNEXT))
            if (win::GetClassName(W) == "THintWindow" && win::IsWindowVisible(W)) return W;
        return {};
    }
    TForm* Form = nullptr;
    TColorShape* Shape = nullptr;
};

TEST_F(HintTest, ShowsAfterThePauseAndGoesAtAPressOrAfterTheHidePause) {
    Session.MouseMove(Shape, {5, 5});
    EXPECT_FALSE(HintShowing());
    Backend().AdvanceTime(600);
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(Shape->Only({CM_HINTSHOW}).size(), 1u);
    // Showing the hint must not take activation away from the form.
    EXPECT_EQ(win::GetActiveWindow(), Form->Handle());
    Backend().AdvanceTime(3000);
    EXPECT_FALSE(HintShowing());

    // The hint went while the mouse still rested on the shape, so the mouse leaves and enters
    // again to start a new wait.
    Session.MouseMove(Form, {200, 150});
    Session.MouseMove(Shape, {6, 6});
    Backend().AdvanceTime(600);
    EXPECT_TRUE(HintShowing());
    Backend().MouseDown();
    Backend().MouseUp();
    EXPECT_FALSE(HintShowing());
}

TEST_F(HintTest, NoHintWithoutShowHintOrWhenTheControlRefuses) {
    // The application's switch wins: the shape's own ShowHint is still true here.
    Application->SetShowHint(false);
    Session.MouseMove(Shape, {5, 5});
    Backend().AdvanceTime(600);
    EXPECT_FALSE(HintShowing());
    Application->SetShowHint(true);
    // Leaving the shape first makes the next move a fresh entry, with the changed settings in
    // force.
    Session.MouseMove(Form, {200, 150});
    Shape->SetShowHint(false);
    Session.MouseMove(Shape, {5, 5});
    Backend().AdvanceTime(600);
    EXPECT_FALSE(HintShowing());
    // The form's ShowHint reaches the shape through ParentShowHint.
    Shape->SetParentShowHint(true);
    Form->SetShowHint(true);
    EXPECT_TRUE(Shape->ShowHint());
    Session.MouseMove(Form, {200, 150});
    Session.MouseMove(Shape, {5, 5});
    Backend().AdvanceTime(600);
    EXPECT_TRUE(HintShowing());
    delete Shape; // the hint goes with its control
    // Checked before HintShowing pumps: the destructor itself must have dropped the reference, not
    // a later message.
    EXPECT_EQ(Application->HintControl(), nullptr);
    EXPECT_FALSE(HintShowing());
}

} // namespace
} // namespace fdtest
