// The designer's keys: Tab and the plain arrows walk in creation order, Ctrl
// and Shift+Ctrl arrows move, Shift arrows size, each within its limits;
// Escape cancels or climbs; other keys go through OnKeyDown; protected
// controls keep their keys under pmLockKeyboard; Enter and Escape press no
// default or cancel button.

#include "InteractionFixture.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/Shape.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Adds key presses with modifiers to the interaction fixture. Tests call Activate themselves,
// after creating their controls and setting the lists and handlers they need.
class KeyboardTest : public InteractionTest {
protected:
    // Holds the modifiers down around a single press and lets them go afterwards, so the next call
    // starts without any. A held modifier is a key press of its own, which handlers see before the
    // key itself.
    void Key(win::UINT VirtualKey, std::initializer_list<win::UINT> Modifiers = {}) {
        if (Modifiers.size() > 0) Input().HoldKeys(Modifiers);
        Input().KeyPress(VirtualKey);
        if (Modifiers.size() > 0) Input().ReleaseKeys();
    }
};
// Each TEST_P below runs twice, once with the event processor and once with the hook, and must
// give the same results under both.
FD_INTERACTION_SUITE(KeyboardTest);

// Only A and B may be selected by the walk. The others are hidden, inside a hidden parent,
// protected or transparent, and they stand between A and B in creation order, so the walk has to
// step over all of them.
TEST_P(KeyboardTest, TabAndThePlainArrowsWalkTheEligibleControlsInCreationOrder) {
    TBox* A = MakeBox("A", {10, 10, 40, 40});
    TBox* Hidden = MakeBox("Hidden", {50, 10, 80, 40});
    Hidden->SetVisible(false);
    TBox* Closed = MakeBox("Closed", {90, 10, 180, 90});
    TBox* InClosed = MakeBox("InClosed", {5, 5, 20, 20}, Closed);
    Closed->SetVisible(false);
    MakeBox("Guarded", {10, 100, 40, 130});
    MakeBox("Clear", {50, 100, 80, 130});
    TBox* B = MakeBox("B", {200, 100, 240, 130});
    Designer->ProtectedControls()->Add("Guarded");
    Designer->TransparentControls()->Add("Clear");
    Activate();
    (void)InClosed;

    Key(win::VK_TAB); // no selection: forward starts at the first component
    EXPECT_EQ(Designer->Control(), A);
    Key(win::VK_TAB);
    EXPECT_EQ(Designer->Control(), B);
    Key(win::VK_TAB); // round the end
    EXPECT_EQ(Designer->Control(), A);
    Key(win::VK_TAB, {win::VK_SHIFT});
    EXPECT_EQ(Designer->Control(), B);
    // Left walks backwards like Shift+Tab, and Down forwards like Tab.
    Key(win::VK_LEFT);
    EXPECT_EQ(Designer->Control(), A);
    Key(win::VK_DOWN);
    EXPECT_EQ(Designer->Control(), B);
    // With two eligible controls, forward and backward lead to the same neighbour. Starting
    // without a selection tells the directions apart: forward gives A, backward gives B.
    Designer->SetControl(nullptr);
    Key(win::VK_TAB, {win::VK_SHIFT}); // backward starts at the last
    EXPECT_EQ(Designer->Control(), B);
    EXPECT_EQ(Designer->FindNextControl(true), A);

    // Nothing eligible: the selection is cleared and the key reaches the form.
    A->SetVisible(false);
    B->SetVisible(false);
    Key(win::VK_TAB);
    EXPECT_EQ(Designer->ControlCount(), 0);
}

// Unlike Tab, an arrow does not start a selection, even though A could be selected. The key passes
// on to the form's handler unchanged.
TEST_P(KeyboardTest, ArrowsWithoutASelectionDoNothingAndReachTheFocusedWindow) {
    MakeBox("A", {10, 10, 40, 40});
    std::vector<std::uint16_t> Keys;
    Form->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { Keys.push_back(K); });
    Activate();
    Key(win::VK_RIGHT);
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_EQ(Keys, std::vector<std::uint16_t>{win::VK_RIGHT});
}

// Compares the two kinds of move on one selection: Shift+Ctrl moves by the grid step and keeps the
// selection as it is, while Ctrl alone first drops members that are locked or have another parent
// than the current control.
TEST_P(KeyboardTest, CtrlArrowsPruneAndMoveByOneShiftCtrlArrowsMoveByTheStep) {
    TBox* Panel = MakeBox("Panel", {150, 10, 290, 190});
    TBox* A = MakeBox("A", {10, 10, 40, 40});
    TBox* B = MakeBox("B", {50, 10, 80, 40});
    TBox* Fixed = MakeBox("Fixed", {10, 60, 40, 90});
    TBox* Elsewhere = MakeBox("Elsewhere", {10, 10, 40, 40}, Panel);
    std::vector<std::string> Moved;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl* C) { Moved.push_back(C->Name()); });
    Designer->LockedControls()->Add("Fixed");
    Activate();
    // A is added last and so becomes the current control; its parent, the form, decides who stays
    // when the selection is pruned.
    auto SelectAll4 = [&] {
        for (TControl* C : {static_cast<TControl*>(Elsewhere), static_cast<TControl*>(Fixed),
                            static_cast<TControl*>(B), static_cast<TControl*>(A)})
            Designer->AddControl(C);
    };
    SelectAll4();
    Key(win::VK_RIGHT, {win::VK_SHIFT, win::VK_CONTROL}); // locked ones stay, in the selection
    EXPECT_EQ(Designer->ControlCount(), 4);
    // The step is the default 8: A goes from 10 to 18 and B from 50 to 58. Elsewhere moves as
    // well, within its own parent.
    EXPECT_EQ(A->Left(), 18);
    EXPECT_EQ(B->Left(), 58);
    EXPECT_EQ(Fixed->Left(), 10);
    EXPECT_EQ(Elsewhere->Left(), 18);
    // Fixed raises no event because it did not move. The events come in the reverse of the order
    // in which the controls were added.
    EXPECT_EQ(Moved, (std::vector<std::string>{"A", "B", "Elsewhere"}));

    Moved.clear();
    // This press works on the selection of four left by the previous one, so the pruning is seen
    // to happen here and not earlier.
    Key(win::VK_DOWN, {win::VK_CONTROL});
    EXPECT_EQ(Designer->ControlCount(), 2); // the locked one and the other parent's left
    EXPECT_EQ(Designer->ControlIndex(Fixed), -1);
    EXPECT_EQ(Designer->ControlIndex(Elsewhere), -1);
    EXPECT_EQ(A->Top(), 11);
    EXPECT_EQ(B->Top(), 11);
    EXPECT_EQ(Moved, (std::vector<std::string>{"A", "B"}));
}

// G is a graphic control, painted by the form: B, moved after it, uncovers
// where G's right marks now lie, and the form's repaint there wipes them.
// The marks of the whole selection come back once, after the last move.
TEST_P(KeyboardTest, AfterAKeyMovesASelectionEveryMemberShowsItsMarks) {
    // The boxes are 40 wide, so G's right marks are at 38 within it. After the move that is x 56
    // on the form, inside the 50 to 90 that B covered before.
    const auto Group = SelectGroupForMarks();
    Key(win::VK_RIGHT, {win::VK_SHIFT, win::VK_CONTROL});
    Session.Pump();
    // The marks are looked up relative to each control, so they would also be found if nothing had
    // moved; the positions are therefore asserted first.
    ASSERT_EQ(Group[0]->BoundsRect(), (win::RECT{18, 10, 58, 40}));
    ASSERT_EQ(Group[1]->BoundsRect(), (win::RECT{58, 10, 98, 40}));
    ExpectMarksShownOnce(Group);
}

// A key is checked against the limit on the side it moves towards. A control that is already past
// the limit on some side is not pulled back by a key, neither by one going that way nor by one
// going elsewhere.
TEST_P(KeyboardTest, MovesAreLimitedOnlyInTheDirectionOfTheKey) {
    TBox* AtLeft = MakeBox("AtLeft", {0, 10, 30, 40});
    TBox* Beyond = MakeBox("Beyond", {280, 50, 320, 80}); // past the right margin already
    int Events = 0;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl*) { ++Events; });
    Designer->SetGrabSize(5);
    Activate();
    Designer->SetControl(AtLeft);
    Key(win::VK_LEFT, {win::VK_CONTROL});
    EXPECT_EQ(AtLeft->Left(), 0);
    // A press that changes nothing raises no event.
    EXPECT_EQ(Events, 0);

    Designer->SetControl(Beyond);
    Key(win::VK_RIGHT, {win::VK_CONTROL}); // never pulled back to the left
    EXPECT_EQ(Beyond->Left(), 280);
    Key(win::VK_LEFT, {win::VK_CONTROL}); // one pixel, not onto the margin
    EXPECT_EQ(Beyond->Left(), 279);
    Key(win::VK_UP, {win::VK_CONTROL}); // and not sideways either
    // The right edge at 319 is still beyond the client width of 300, yet moving up leaves x at
    // 279.
    EXPECT_EQ(Beyond->BoundsRect(), (win::RECT{279, 49, 319, 79}));

    // Two pixels inside the client area's right edge with GrabSize 5: the margin is 2.
    TBox* Near = MakeBox("Near", {250, 100, 298, 120});
    Designer->SetControl(Near);
    Key(win::VK_RIGHT, {win::VK_CONTROL});
    EXPECT_EQ(Near->BoundsRect().right, 298);
    // The handler narrows the limit to 200, and the margin of 2 is taken off that as well, which
    // gives the 198 expected below.
    Designer->SetOnMoveLimit([](TObject*, TControl*, win::RECT& Limit) { Limit.right = 200; });
    Designer->SetControl(AtLeft);
    // Far more presses than needed: 21 steps of 8 bring the right edge from 30 to 198, and the
    // remaining ones must leave it there.
    for (int I = 0; I < 200; ++I)
        Key(win::VK_RIGHT, {win::VK_SHIFT, win::VK_CONTROL});
    EXPECT_EQ(AtLeft->BoundsRect().right, 198);
}

// Starts from a box without width, to show that sizing stops at 0 instead of turning negative, and
// then adds limits from a handler.
TEST_P(KeyboardTest, ShiftArrowsSizeWithinTheSizeLimits) {
    TBox* Box = MakeBox("Box", {10, 10, 10, 40}); // width 0
    Activate();
    Designer->SetControl(Box);
    Key(win::VK_LEFT, {win::VK_SHIFT});
    EXPECT_EQ(Box->Width(), 0);
    Key(win::VK_RIGHT, {win::VK_SHIFT});
    Key(win::VK_DOWN, {win::VK_SHIFT});
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{10, 10, 11, 41}));
    Designer->SetOnSizeLimit([](TObject*, TControl*, win::POINT& Min, win::POINT& Max) {
        Min = {5, 5};
        Max = {6, 100};
    });
    // The width goes from 1 to 2 and is raised to the minimum of 5. The next press gives 6, and
    // the one after that is held at the maximum of 6.
    Key(win::VK_RIGHT, {win::VK_SHIFT});
    EXPECT_EQ(Box->Width(), 5);
    Key(win::VK_RIGHT, {win::VK_SHIFT});
    Key(win::VK_RIGHT, {win::VK_SHIFT});
    EXPECT_EQ(Box->Width(), 6);
}

// The first Escape falls into a drag and ends just that, leaving the selection in place. The later
// ones have no drag to end and climb from the selected control through its parents.
TEST_P(KeyboardTest, EscapeCancelsADragOrClimbsToTheSelectableContainer) {
    TBox* Outer = MakeBox("Outer", {10, 10, 290, 190});
    TBox* Middle = MakeBox("Middle", {10, 10, 200, 150}, Outer);
    TBox* Inner = MakeBox("Inner", {10, 10, 60, 60}, Middle);
    std::vector<std::uint16_t> Keys;
    Form->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { Keys.push_back(K); });
    Designer->LockedControls()->Add("Middle");
    Activate();
    Press(Inner, {5, 5});
    MoveTo(Inner, {30, 30});
    Key(win::VK_ESCAPE);
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    // The button comes up after the cancel, and this late release must not drop the control at the
    // new place.
    Release();
    EXPECT_EQ(Inner->Left(), 10); // nothing moved
    EXPECT_TRUE(Designer->GrabHandles()->Visible());
    // Middle is locked and is passed over, so the climb goes from Inner straight to Outer.
    Key(win::VK_ESCAPE); // past the locked container
    EXPECT_EQ(Designer->Control(), Outer);
    Key(win::VK_ESCAPE); // the form: nothing selected
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_EQ(Keys,
              std::vector<std::uint16_t>(3, win::VK_ESCAPE)); // the key always reached the form
}

// The designer's handler gets the key by reference, and what it leaves there is what the form
// receives: 'A' arrives as 'B', and 'C', set to zero, still arrives as a key of 0.
TEST_P(KeyboardTest, OnKeyDownReplacesTheKeyTheFocusedWindowReceives) {
    std::vector<std::uint16_t> Keys;
    Form->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { Keys.push_back(K); });
    std::vector<std::uint16_t> Offered;
    Designer->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) {
        Offered.push_back(K);
        K = K == 'A' ? 'B' : 0;
    });
    Activate();
    Key('A');
    Key('C');
    // Tab is the designer's own key. It appears neither among the offered keys nor among those the
    // form saw.
    Key(win::VK_TAB); // never offered
    EXPECT_EQ(Offered, (std::vector<std::uint16_t>{'A', 'C'}));
    EXPECT_EQ(Keys, (std::vector<std::uint16_t>{'B', 0}));
}

// Runs the same Ctrl+Right under two protect modes. While the protected edit has the focus,
// pmLockKeyboard leaves the key to the edit and the selected box stays; under pmUnselect the box
// moves.
TEST_P(KeyboardTest, AProtectedFocusedControlKeepsItsKeysUnderLockKeyboard) {
    TBox* Box = MakeBox("Box", {10, 10, 40, 40});
    auto* Edit = new TEdit(Form);
    Edit->SetName("Edit");
    Edit->SetBounds(100, 100, 80, 24);
    Edit->SetParent(Form);
    std::vector<std::uint16_t> EditKeys;
    Edit->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { EditKeys.push_back(K); });
    std::vector<win::UINT> EditUps;
    Edit->SetOnKeyUp([&](TObject*, std::uint16_t& K, TShiftState) { EditUps.push_back(K); });
    Designer->ProtectedControls()->Add("Edit");
    Designer->SetProtectMode(pmLockKeyboard);
    Activate();
    Designer->SetControl(Box);
    Edit->SetFocus();
    Session.Pump();
    // The mode depends on which control has the focus, so the checks below would mean nothing if
    // the edit had not received it.
    ASSERT_EQ(Form->ActiveControl(), Edit);
    Key(win::VK_RIGHT, {win::VK_CONTROL});
    EXPECT_EQ(Box->Left(), 10);
    // The modifier is reported as a key of its own: Ctrl goes down before Right and comes up after
    // it.
    EXPECT_EQ(EditKeys, (std::vector<std::uint16_t>{win::VK_CONTROL, win::VK_RIGHT}));
    EXPECT_EQ(EditUps, (std::vector<win::UINT>{win::VK_RIGHT, win::VK_CONTROL})); // key-ups too

    Designer->SetProtectMode(pmUnselect);
    Designer->SetControl(Box);
    Edit->SetFocus();
    Session.Pump();
    Key(win::VK_RIGHT, {win::VK_CONTROL});
    // One pixel from 10 to 11, the usual Ctrl+arrow move, although the protected edit still has
    // the focus.
    EXPECT_EQ(Box->Left(), 11);
}

// On a running form, Enter clicks the default button and Escape the cancel button. While
// designing, both keys must reach the form as plain key presses and click nothing.
TEST_P(KeyboardTest, EnterAndEscapePressNoDefaultOrCancelButton) {
    auto* Ok = new TButton(Form);
    Ok->SetName("Ok");
    Ok->SetBounds(10, 150, 75, 25);
    Ok->SetParent(Form);
    Ok->SetDefault(true);
    auto* Cancel = new TButton(Form);
    Cancel->SetName("Cancel");
    Cancel->SetBounds(100, 150, 75, 25);
    Cancel->SetParent(Form);
    Cancel->SetCancel(true);
    std::vector<std::string> Clicks;
    Ok->SetOnClick([&](TObject*) { Clicks.push_back("Ok"); });
    Cancel->SetOnClick([&](TObject*) { Clicks.push_back("Cancel"); });
    std::vector<std::uint16_t> Keys;
    Form->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { Keys.push_back(K); });
    Activate();
    Key(win::VK_RETURN);
    Key(win::VK_ESCAPE);
    EXPECT_TRUE(Clicks.empty());
    EXPECT_EQ(Keys, (std::vector<std::uint16_t>{win::VK_RETURN, win::VK_ESCAPE}));
    Designer->SetActive(false);
    // The same key as before, now with the designer inactive, proves that the default button was
    // set up properly and that the empty list above came from the designer.
    Key(win::VK_RETURN);
    EXPECT_EQ(Clicks, std::vector<std::string>{"Ok"}); // the form works as before afterwards
}

// Covers a walk with a single eligible control, which must come back to that control and not clear
// the selection. The orphan has the form as owner but no parent, so it is among the form's
// components without being on screen.
TEST_P(KeyboardTest, TheWalkKeepsTheOnlySelectableControlAndSkipsControlsOffScreen) {
    TBox* Only = MakeBox("Only", {10, 10, 40, 40});
    auto* Orphan = new TBox(Form); // owned by the form, on no parent
    Orphan->SetName("Orphan");
    Activate();
    for (win::UINT VirtualKey :
         {win::VK_TAB, win::VK_RIGHT, win::VK_LEFT, win::VK_DOWN, win::VK_UP}) {
        SCOPED_TRACE(VirtualKey);
        Designer->SetControl(Only);
        Key(VirtualKey);
        EXPECT_EQ(Designer->Control(), Only);
        EXPECT_EQ(Designer->ControlCount(), 1);
    }
    Designer->SetControl(nullptr);
    // A backward walk without a selection starts at the last component. That is the orphan, which
    // has to be passed over to arrive at Only.
    Key(win::VK_TAB, {win::VK_SHIFT});
    EXPECT_EQ(Designer->Control(), Only);
    EXPECT_NE(Designer->FindNextControl(true), Orphan);
    EXPECT_NE(Designer->FindNextControl(false), Orphan);
}

// These controls are larger than the 300 x 200 client area, so they cannot fit between both limits
// at once. No key may push them further out, and none may make them jump to satisfy the opposite
// limit.
TEST_P(KeyboardTest, AMoveLeftStopsAtTheLimitsEdgeAlsoForAControlWiderThanTheLimit) {
    TBox* Wide = MakeBox("Wide", {0, 10, 400, 40});
    TBox* Tall = MakeBox("Tall", {10, 0, 40, 300});
    Activate();
    struct TCase {
        TBox* Box;
        win::UINT Key;
        win::RECT Expected;
    };
    // Wide stands at the left limit with its right edge at 400, beyond the right one, so Left and
    // Right both leave it alone. Tall is the same case for Up and Down.
    for (TCase Case :
         {TCase{Wide, win::VK_LEFT, {0, 10, 400, 40}}, TCase{Wide, win::VK_RIGHT, {0, 10, 400, 40}},
          TCase{Tall, win::VK_UP, {10, 0, 40, 300}}, TCase{Tall, win::VK_DOWN, {10, 0, 40, 300}}}) {
        SCOPED_TRACE(Case.Box->Name() + " " + std::to_string(Case.Key));
        Designer->SetControl(Case.Box);
        Key(Case.Key, {win::VK_CONTROL});
        EXPECT_EQ(Case.Box->BoundsRect(), Case.Expected);
    }
    Wide->SetLeft(3);
    Designer->SetControl(Wide);
    // Three presses bring Left from 3 to 0, and the other two check that it stops there.
    for (int I = 0; I < 5; ++I)
        Key(win::VK_LEFT, {win::VK_CONTROL});
    EXPECT_EQ(Wide->Left(), 0);
}

// The designed form is a child of another form here. Keys typed into the outer form's edit belong
// to that form, even though the designer is active and has a selection.
TEST_P(KeyboardTest, KeysAimedAtTheFormADesignedFormIsDockedInReachThatForm) {
    auto* Host = new TForm(Application);
    Host->SetBounds(50, 50, 600, 400);
    auto* HostEdit = new TEdit(Host);
    HostEdit->SetBounds(10, 10, 100, 24);
    HostEdit->SetParent(Host);
    std::vector<std::uint16_t> HostKeys;
    HostEdit->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { HostKeys.push_back(K); });
    Form->SetParent(Host);
    Form->SetBounds(150, 50, 320, 240);
    Host->Show();
    Session.Pump();
    TBox* Box = MakeBox("Box", {10, 10, 40, 40});
    Activate();
    Designer->SetControl(Box);
    HostEdit->SetFocus();
    Session.Pump();
    for (win::UINT Key : {win::VK_RIGHT, win::VK_TAB}) {
        // The loop variable hides the fixture's Key method, so its steps are written out here.
        Input().HoldKeys({win::VK_CONTROL});
        Input().KeyPress(Key);
        Input().ReleaseKeys();
    }
    // Had the designer taken Ctrl+Right, the box would stand at 11.
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{10, 10, 40, 40}));
    EXPECT_EQ(Designer->Control(), Box);
    EXPECT_EQ(HostKeys, (std::vector<std::uint16_t>{win::VK_CONTROL, win::VK_RIGHT, win::VK_CONTROL,
                                                    win::VK_TAB}));
    Designer->SetActive(false);
    // The designed form is taken out of Host before Host is deleted, so that it is no longer a
    // child of a form being destroyed.
    Form->SetParent(nullptr);
    delete Host;
}

} // namespace
} // namespace fdtest
