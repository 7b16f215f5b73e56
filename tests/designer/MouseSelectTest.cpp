// Selecting with the mouse: Shift-click, the rubber band on the form and on
// a panel, locked and protected controls, graphic controls on the form.

#include "InteractionFixture.h"
#include "vcl/SpeedButton.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

class MouseSelectTest : public InteractionTest {};
FD_INTERACTION_SUITE(MouseSelectTest);

TEST_P(MouseSelectTest, ShiftClickAddsAndRemovesButNeverEmptiesTheSelection) {
    TBox* A = MakeBox("A", {10, 10, 50, 40});
    TBox* B = MakeBox("B", {100, 10, 140, 40});
    Activate();
    Input().Click(At(A, {5, 5}));
    Input().HoldKeys({win::VK_SHIFT});
    Input().Click(At(B, {5, 5}));
    EXPECT_EQ(Designer->ControlCount(), 2);
    EXPECT_EQ(Designer->Control(), B);
    EXPECT_EQ(Pixel(A, 1, 1), clGray); // both carry the multi-select marks
    EXPECT_EQ(Pixel(B, 1, 1), clGray);
    EXPECT_FALSE(Designer->GrabHandles()->Visible());
    Input().Click(At(A, {5, 5}));
    EXPECT_EQ(Designer->ControlCount(), 1);
    EXPECT_EQ(Designer->Control(), B);
    Input().Click(At(B, {5, 5})); // the only selected control stays
    EXPECT_EQ(Designer->ControlCount(), 1);
    Input().ReleaseKeys();
    Session.Pump();
    EXPECT_NE(Pixel(B, 1, 1), clGray); // the marks went with the repaint
    EXPECT_TRUE(Designer->GrabHandles()->Visible());
}

TEST_P(MouseSelectTest, ARubberBandOnTheFormSelectsWhatItCoversOrTouches) {
    TBox* A = MakeBox("A", {10, 10, 50, 40});
    TBox* B = MakeBox("B", {60, 10, 100, 40});
    TBox* Far = MakeBox("Far", {200, 150, 240, 190});
    TBox* Inner = MakeBox("Inner", {2, 2, 10, 10}, B);
    Activate();
    Far->SetControlStyle(Far->ControlStyle() - TControlStyle{csAcceptsControls});
    Designer->SetControl(Far);
    Input().HoldKeys({win::VK_CONTROL});
    Press(Far, {5, 5}); // on a control that holds none: the band selects among the form's children
    Input().ReleaseKeys();
    EXPECT_EQ(Designer->MouseAction(), maSelecting);
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_TRUE(Captured());
    MoveTo(Form, {20, 50}); // the anchor: the first move, not the press
    MoveTo(Form, {61, 30}); // covers B's left column
    EXPECT_EQ(Designer->MouseAction(), maSelecting);
    Release();
    EXPECT_EQ(Designer->ControlCount(), 2);
    EXPECT_EQ(Designer->Control(), B); // the last qualifying child in child order
    EXPECT_NE(Designer->ControlIndex(A), -1);
    EXPECT_EQ(Designer->ControlIndex(Inner), -1);
    EXPECT_EQ(Designer->ControlIndex(Far), -1);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    EXPECT_FALSE(Designer->Locked());
}

TEST_P(MouseSelectTest, ACtrlPressOnAPanelSelectsAmongItsChildren) {
    TBox* Panel = MakeBox("Panel", {20, 20, 220, 180});
    TBox* In1 = MakeBox("In1", {10, 10, 40, 40}, Panel);
    TBox* In2 = MakeBox("In2", {60, 10, 90, 40}, Panel);
    TBox* In3 = MakeBox("In3", {10, 100, 40, 140}, Panel);
    for (TBox* Leaf : {In1, In2, In3})
        Leaf->SetControlStyle(Leaf->ControlStyle() - TControlStyle{csAcceptsControls});
    Activate();
    Input().HoldKeys({win::VK_CONTROL});
    Press(In1, {5, 5}); // on a child: its container is the panel
    Input().ReleaseKeys();
    EXPECT_EQ(Designer->MouseAction(), maSelecting);
    EXPECT_EQ(Input().CursorClip(), (win::RECT{At(Panel, {0, 0}).x, At(Panel, {0, 0}).y,
                                               At(Panel, {200, 160}).x, At(Panel, {200, 160}).y}));
    MoveTo(Panel, {5, 5});
    MoveTo(Panel, {70, 50});
    Release();
    EXPECT_EQ(Designer->ControlCount(), 2);
    EXPECT_NE(Designer->ControlIndex(In1), -1);
    EXPECT_NE(Designer->ControlIndex(In2), -1);
}

TEST_P(MouseSelectTest, ABandWithoutAMoveSelectsNothingAndTheOldSelectionIsGone) {
    TBox* A = MakeBox("A", {10, 10, 50, 40});
    Activate();
    Designer->SetControl(A);
    Input().Click(At(Form, {150, 150}));
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_FALSE(Captured());
}

TEST_P(MouseSelectTest, TheBandLeavesNoTraceOnTheForm) {
    MakeBox("A", {10, 10, 50, 40});
    Activate();
    // The pixels of the band's left edge (column 101, dotted) that differ from the form.
    auto Marked = [&] {
        int Count = 0;
        for (int Y = 70; Y < 150; ++Y)
            Count += Pixel(Form, 101, Y) != clWhite;
        return Count;
    };
    ASSERT_EQ(Marked(), 0);
    Press(Form, {100, 60});
    MoveTo(Form, {100, 61}); // the anchor
    MoveTo(Form, {160, 160});
    EXPECT_GT(Marked(), 20);
    Release();
    Session.Pump();
    EXPECT_EQ(Marked(), 0);
}

TEST_P(MouseSelectTest, AProtectedControlReceivesItsClickAndClearsTheSelection) {
    TBox* A = MakeBox("A", {10, 10, 50, 40});
    TBox* Guarded = MakeBox("Guarded", {100, 10, 140, 40});
    int Clicks = 0;
    Guarded->SetOnClick([&](TObject*) { ++Clicks; });
    A->SetOnClick([&](TObject*) { ++Clicks; });
    Designer->ProtectedControls()->Add("Guarded");
    Activate();
    Input().Click(At(A, {5, 5}));
    EXPECT_EQ(Clicks, 0); // a designed control never sees the click
    Input().Click(At(Guarded, {5, 5}));
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_EQ(Form->ActiveControl(), Guarded);

    Designer->SetProtectMode(pmLockKeyboard);
    Designer->SetControl(A);
    Input().Click(At(Guarded, {5, 5}));
    EXPECT_EQ(Clicks, 2);
    EXPECT_EQ(Designer->Control(), A); // the selection stays
}

TEST_P(MouseSelectTest, ALockedControlIsSelectedButNotDragged) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Designer->LockedControls()->Add("Box");
    Activate();
    Press(Box, {5, 5});
    EXPECT_EQ(Designer->Control(), Box);
    EXPECT_EQ(Designer->MouseAction(), maNone);
    MoveTo(Box, {30, 30});
    Release();
    EXPECT_EQ(Box->Left(), 40);
    EXPECT_EQ(Screen->Cursor(), crArrow);
    EXPECT_FALSE(Captured());
}

// Graphic controls get their mouse input through the form's window: a
// designed speed button must not fire, a protected one must; the form's
// empty area still reaches the form.
TEST_P(MouseSelectTest, GraphicControlsOnTheFormGetInputOnlyWhenProtected) {
    auto* Designed = new TSpeedButton(Form);
    Designed->SetName("Designed");
    Designed->SetBounds(10, 10, 40, 30);
    Designed->SetParent(Form);
    auto* Guarded = new TSpeedButton(Form);
    Guarded->SetName("Guarded");
    Guarded->SetBounds(100, 10, 40, 30);
    Guarded->SetParent(Form);
    std::vector<std::string> Clicks;
    Designed->SetOnClick([&](TObject*) { Clicks.push_back("Designed"); });
    Guarded->SetOnClick([&](TObject*) { Clicks.push_back("Guarded"); });
    Form->SetOnClick([&](TObject*) { Clicks.push_back("Form"); });
    Designer->ProtectedControls()->Add("Guarded");
    Activate();
    Input().Click(At(Form, {20, 20}));
    EXPECT_EQ(Designer->Control(), Designed);
    Input().Click(At(Form, {110, 20}));
    Input().Click(At(Form, {200, 150}));
    EXPECT_EQ(Clicks, (std::vector<std::string>{"Guarded", "Form"}));
}

TEST_P(MouseSelectTest, AnExceptionAtTheBandsReleaseStillReleasesThePointerAndTheLock) {
    MakeBox("A", {10, 10, 50, 40});
    Designer->SetOnAddControl([](TObject*, TControl*) { throw EFormDesigner("refused"); });
    Application->SetOnException([](TObject*, const Exception&) {});
    Activate();
    Press(Form, {5, 60});
    MoveTo(Form, {5, 61});
    MoveTo(Form, {30, 30});
    try {
        Release();
    } catch (const EFormDesigner&) {
        // The hook processor hands the error to the pump's caller.
    }
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    EXPECT_FALSE(Designer->Locked());
    EXPECT_TRUE(Designer->GrabHandles()->Enabled());
    EXPECT_EQ(Designer->MouseAction(), maNone);
}

TEST_P(MouseSelectTest, TheHoverCursorFollowsWhatIsUnderTheMouse) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    TBox* Guarded = MakeBox("Guarded", {150, 40, 200, 80});
    Guarded->SetCursor(crHandPoint);
    Designer->ProtectedControls()->Add("Guarded");
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    MoveTo(Designer->GrabHandles()->Handles(gpMiddleBottom), {1, 1});
    EXPECT_EQ(Screen->Cursor(), GrabCursor(gpMiddleBottom));
    MoveTo(Guarded, {5, 5});
    EXPECT_EQ(Screen->Cursor(), crHandPoint);
    MoveTo(Box, {5, 5});
    EXPECT_EQ(Screen->Cursor(), crArrow);
}

} // namespace
} // namespace fdtest
