// List boxes, radio buttons and radio groups: selection by mouse and keys.

#include "StdCtrlsFixture.h"

namespace fdtest {
namespace {

using namespace vcl;

// Checks how list boxes, radio buttons, radio groups and check boxes change when clicked, keyed or
// set from code, and how often OnClick fires. MakeList fills a list with eight items, more than
// its height can show, and pumps messages before a test uses it. ItemPoint turns an item's index
// into a point inside its current rectangle for Session.Click. Clicking a control also gives it
// the focus, which the key presses after a click rely on.
class ListBoxTest : public StdCtrlsTest {
protected:
    TListBox* MakeList(bool Multi) {
        TForm* Form = MakeForm();
        auto* List = Put<TListBox>(Form, 10, 10, 120, 80);
        for (const char* S : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"})
            List->Items()->Add(S);
        List->SetMultiSelect(Multi);
        Session.Pump();
        return List;
    }
    win::POINT ItemPoint(TListBox* List, int Index) {
        const win::RECT R = List->ItemRect(Index);
        return {R.left + 5, (R.top + R.bottom) / 2};
    }
};

TEST_F(ListBoxTest, SingleSelectionByMouseAndKeys) {
    TListBox* List = MakeList(false);
    int Clicks = 0;
    List->SetOnClick([&](TObject*) { ++Clicks; });
    Session.Click(List, ItemPoint(List, 2));
    EXPECT_EQ(List->ItemIndex(), 2);
    EXPECT_TRUE(List->Selected(2));
    EXPECT_EQ(Clicks, 1);
    Session.KeyPress(win::VK_DOWN);
    EXPECT_EQ(List->ItemIndex(), 3);
    Session.KeyPress(win::VK_END);
    EXPECT_EQ(List->ItemIndex(), 7);
    EXPECT_GT(List->TopIndex(), 0); // scrolled to show the last item
    Session.KeyPress(win::VK_HOME);
    EXPECT_EQ(List->ItemIndex(), 0);
    EXPECT_EQ(List->TopIndex(), 0);
    // Selecting by keyboard fires OnClick as well: one mouse click plus Down, End and Home make 4.
    EXPECT_EQ(Clicks, 4);
    // The eight items have indices 0 to 7, so 8 is the first one out of range; it throws instead
    // of returning false.
    EXPECT_THROW((void)List->Selected(8), EListError);
}

TEST_F(ListBoxTest, ExtendedSelectionWithCtrlAndShiftClicks) {
    TListBox* List = MakeList(true);
    // The plain click sets the anchor at 1, and Shift+click at 3 extends from there, selecting
    // items 1, 2 and 3.
    Session.Click(List, ItemPoint(List, 1));
    Backend().HoldKeys({win::VK_SHIFT});
    Session.Click(List, ItemPoint(List, 3));
    Backend().ReleaseKeys();
    EXPECT_EQ(List->SelCount(), 3);
    Backend().HoldKeys({win::VK_CONTROL});
    // Ctrl+click toggles one item and keeps the rest: 2 goes off and 0 comes on, giving 0, 1 and
    // 3. The count is 3 both before and after, so the checks of single items are what prove the
    // change.
    Session.Click(List, ItemPoint(List, 2));
    Session.Click(List, ItemPoint(List, 0));
    Backend().ReleaseKeys();
    EXPECT_EQ(List->SelCount(), 3);
    EXPECT_TRUE(List->Selected(0));
    EXPECT_FALSE(List->Selected(2));
    // A plain click selects only the item clicked.
    Session.Click(List, ItemPoint(List, 4));
    EXPECT_EQ(List->SelCount(), 1);
    EXPECT_TRUE(List->Selected(4));
}

// With MultiSelect, ItemIndex is the focus item: setting it selects nothing
// and keeps the selection, and the keys then start from it.
TEST_F(ListBoxTest, MultiSelectItemIndexMovesOnlyTheFocus) {
    TListBox* List = MakeList(true);
    List->SetSelected(1, true);
    List->SetItemIndex(4);
    EXPECT_EQ(List->ItemIndex(), 4);
    EXPECT_FALSE(List->Selected(4));
    EXPECT_TRUE(List->Selected(1));
    EXPECT_EQ(List->SelCount(), 1);
    // Nothing has clicked the list in this test, so it needs the focus explicitly before keys can
    // reach it.
    List->SetFocus();
    Session.Pump();
    Session.KeyPress(win::VK_SPACE); // toggles the focus item
    EXPECT_TRUE(List->Selected(4));
    EXPECT_EQ(List->SelCount(), 2);
    Session.KeyPress(win::VK_DOWN);
    EXPECT_EQ(List->ItemIndex(), 5);
    List->SetItemIndex(-1);
    EXPECT_EQ(List->ItemIndex(), -1);
    // The count fell from 2 to 1 through the Down key, since a plain arrow replaces the selection;
    // setting ItemIndex to -1 clears only the focus item.
    EXPECT_EQ(List->SelCount(), 1);
}

TEST_F(ListBoxTest, SelectionFollowsInsertedAndDeletedItems) {
    TListBox* List = MakeList(true);
    // The selection belongs to the item, here "delta", and not to its index. Inserting before it
    // moves it from 3 to 4, and the two deletions at 0 bring it to 2.
    List->SetSelected(3, true);
    List->Items()->Insert(0, "first");
    EXPECT_TRUE(List->Selected(4));
    List->Items()->Delete(0);
    List->Items()->Delete(0);
    EXPECT_TRUE(List->Selected(2));
    EXPECT_EQ(List->SelCount(), 1);
}

TEST_F(StdCtrlsTest, SortedListBoxKeepsItsItemsInOrder) {
    TForm* Form = MakeForm();
    auto* List = Put<TListBox>(Form, 10, 10, 120, 80);
    // Sorted is set while the list is still empty, so the order must come from each Add placing
    // its item.
    List->SetSorted(true);
    for (const char* S : {"pear", "Apple", "fig"})
        List->Items()->Add(S);
    EXPECT_EQ(List->Items()->CommaText(), "Apple,fig,pear");
}

TEST_F(StdCtrlsTest, RadioButtonsOfOneParentAreExclusive) {
    TForm* Form = MakeForm();
    auto* Panel = Put<TPanel>(Form, 200, 10, 150, 100);
    auto* A = Put<TRadioButton>(Form, 10, 10, 100, 17);
    auto* B = Put<TRadioButton>(Form, 10, 30, 100, 17);
    auto* Other = Put<TRadioButton>(Panel, 10, 10, 100, 17);
    int Clicks = 0;
    B->SetOnClick([&](TObject*) { ++Clicks; });
    // Checked first, so that a click on A or B reaching beyond its own parent would show up as
    // Other losing its check.
    Other->SetChecked(true);
    Session.Click(A);
    EXPECT_TRUE(A->Checked());
    Session.Click(B);
    EXPECT_TRUE(B->Checked());
    EXPECT_FALSE(A->Checked());
    EXPECT_TRUE(Other->Checked()); // another parent, another group
    Session.Click(B);              // clicking a checked one keeps it checked
    EXPECT_TRUE(B->Checked());
    // B was clicked twice, but OnClick fires only for the click that changed it to checked.
    EXPECT_EQ(Clicks, 1);
}

TEST_F(StdCtrlsTest, RadioGroupButtonsAreInternalAndSetItemIndex) {
    TForm* Form = MakeForm();
    auto* Group = Put<TRadioGroup>(Form, 10, 10, 200, 100);
    // Counted after the group exists but before it has buttons, so an equal count later shows that
    // the buttons were not added to the form's components.
    const int Owned = Form->ComponentCount();
    Group->Items()->SetCommaText("One,Two,Three");
    Session.Pump();
    EXPECT_EQ(Form->ComponentCount(), Owned);
    ASSERT_EQ(Group->ControlCount(), 3);
    EXPECT_EQ(Group->Buttons(0)->Owner(), nullptr);
    int Clicks = 0;
    Group->SetOnClick([&](TObject*) { ++Clicks; });
    Session.Click(Group->Buttons(2));
    EXPECT_EQ(Group->ItemIndex(), 2);
    // The click lands on an inner button, yet it is reported through the group's own OnClick, and
    // only once.
    EXPECT_EQ(Clicks, 1);
    Group->SetItemIndex(0);
    EXPECT_TRUE(Group->Buttons(0)->Checked());
    EXPECT_FALSE(Group->Buttons(2)->Checked());
    Group->SetItemIndex(7);
    EXPECT_EQ(Group->ItemIndex(), 2); // clamped to the last item
}

// The arrow keys move the focus between the radio buttons of one parent (the
// last wraps to the first) and check the one they reach.
TEST_F(StdCtrlsTest, ArrowKeysMoveBetweenRadioButtonsAndCheckThem) {
    TForm* Form = MakeForm();
    auto* Group = Put<TRadioGroup>(Form, 10, 10, 200, 100);
    Group->Items()->SetCommaText("One,Two,Three");
    auto* Edit = Put<TEdit>(Form, 10, 200, 100, 21);
    int Clicks = 0;
    Group->SetOnClick([&](TObject*) { ++Clicks; });
    Session.Click(Group->Buttons(0));
    ASSERT_EQ(Group->ItemIndex(), 0);
    struct Step {
        win::UINT Key;
        int Index;
    };
    // Down and Right go forward, Up and Left back. Starting at 0 the index runs 1, 2, 0, 2, 1,
    // which wraps once in each direction.
    for (const Step& S : {Step{win::VK_DOWN, 1}, Step{win::VK_RIGHT, 2}, Step{win::VK_DOWN, 0},
                          Step{win::VK_UP, 2}, Step{win::VK_LEFT, 1}}) {
        Session.KeyPress(S.Key);
        EXPECT_EQ(Group->ItemIndex(), S.Index) << S.Key;
        EXPECT_TRUE(Group->Buttons(S.Index)->Focused());
    }
    // The initial mouse click counts 1 and the five arrow keys 5, since each of them checks
    // another button.
    EXPECT_EQ(Clicks, 6);
    // Tab leaves the group; in the edit the arrows move the caret instead.
    Session.KeyPress(win::VK_TAB);
    EXPECT_TRUE(Edit->Focused());
    Session.KeyPress(win::VK_DOWN);
    EXPECT_TRUE(Edit->Focused());
    EXPECT_EQ(Group->ItemIndex(), 1);
}

TEST_F(StdCtrlsTest, CheckBoxCyclesThroughItsStates) {
    TForm* Form = MakeForm();
    auto* Box = Put<TCheckBox>(Form, 10, 10, 100, 17);
    int Clicks = 0;
    Box->SetOnClick([&](TObject*) { ++Clicks; });
    Session.Click(Box);
    EXPECT_TRUE(Box->Checked());
    Session.KeyPress(win::VK_SPACE);
    EXPECT_FALSE(Box->Checked());
    Box->SetAllowGrayed(true);
    Session.Click(Box);
    // With AllowGrayed the unchecked box goes to grayed next, not straight to checked.
    EXPECT_EQ(Box->State(), cbGrayed);
    // Two mouse clicks and one Space, each changing the state, fire OnClick once apiece.
    EXPECT_EQ(Clicks, 3);
}

} // namespace
} // namespace fdtest
