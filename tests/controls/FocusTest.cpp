// Focus: ActiveControl, OnEnter/OnExit, Tab and Shift+Tab between tab stops,
// and taking the focus away (nil: the form keeps the keyboard).

#include "win/Focus.h"
#include "ControlsFixture.h"

namespace fdtest {
namespace {

using namespace vcl;

class FocusTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Form = MakeForm();
        for (int I = 0; I < 3; ++I) {
            // The form owns the boxes; Boxes holds plain pointers for the tests to use.
            auto* Box = new TColorBox(Form);
            Box->SetName("Box" + std::to_string(I));
            // The boxes start at 10, 70 and 130 and are 50 wide, so they do not overlap.
            Box->SetBounds(10 + 60 * I, 10, 50, 30);
            Box->SetTabStop(true);
            Box->SetParent(Form);
            // Handlers write into the shared Log, so the order of events across different boxes
            // can be checked.
            Box->SetOnEnter([this, Box](TObject*) { Log.push_back("enter " + Box->Name()); });
            Box->SetOnExit([this, Box](TObject*) { Log.push_back("exit " + Box->Name()); });
            Boxes.push_back(Box);
        }
    }
    TForm* Form = nullptr;
    std::vector<TColorBox*> Boxes;
    std::vector<std::string> Log;
};

TEST_F(FocusTest, ActiveControlMovesTheFocusWithEnterAndExit) {
    Form->SetActiveControl(Boxes[1]);
    Session.Pump();
    EXPECT_TRUE(Boxes[1]->Focused());
    EXPECT_EQ(win::GetFocus(), Boxes[1]->Handle());
    EXPECT_EQ(Screen->ActiveControl(), Boxes[1]);
    Boxes[2]->SetFocus();
    EXPECT_EQ(Form->ActiveControl(), Boxes[2]);
    // The first entry has no exit before it, because no box had the focus yet. After that the old
    // box exits before the new one enters.
    EXPECT_EQ(Log, (std::vector<std::string>{"enter Box1", "exit Box1", "enter Box2"}));
}

TEST_F(FocusTest, NilTakesTheFocusAwayAndTheFormKeepsTheKeyboard) {
    Form->SetActiveControl(Boxes[0]);
    Form->SetActiveControl(nullptr);
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    EXPECT_EQ(win::GetFocus(), Form->Handle());
    EXPECT_EQ(Log.back(), "exit Box0");
    // Keys now reach the form itself.
    std::vector<std::uint16_t> Keys;
    Form->SetOnKeyDown([&](TObject*, std::uint16_t& Key, TShiftState) { Keys.push_back(Key); });
    Session.KeyPress('A');
    EXPECT_EQ(Keys, (std::vector<std::uint16_t>{'A'}));
}

TEST_F(FocusTest, TabAndShiftTabMoveBetweenTabStops) {
    // With Box1 out of the tab stops, Tab from Box0 goes straight to Box2.
    Boxes[1]->SetTabStop(false);
    Form->SetActiveControl(Boxes[0]);
    Session.KeyPress(win::VK_TAB);
    EXPECT_EQ(Form->ActiveControl(), Boxes[2]);
    Session.KeyPress(win::VK_TAB);
    EXPECT_EQ(Form->ActiveControl(), Boxes[0]); // wraps around
    Backend().HoldKeys({win::VK_SHIFT});
    Session.KeyPress(win::VK_TAB);
    // Held keys stay down until released, and would turn later key presses into shifted ones.
    Backend().ReleaseKeys();
    EXPECT_EQ(Form->ActiveControl(), Boxes[2]);
    // The tab order, not the creation order, decides.
    Boxes[1]->SetTabStop(true);
    // Box2 moves to the front, making the order Box2, Box0, Box1. Forward from Box2 is now Box0,
    // and backward from Box0 is Box2.
    Boxes[2]->SetTabOrder(0);
    EXPECT_EQ(Form->FindNextControl(Boxes[2], true, true, false), Boxes[0]);
    EXPECT_EQ(Form->FindNextControl(Boxes[0], false, true, false), Boxes[2]);
}

TEST_F(FocusTest, KeyEventsCanDropTheKey) {
    Form->SetActiveControl(Boxes[0]);
    std::string Typed;
    // Key is passed by reference: setting it to 0 drops the character, so "b" does not arrive as
    // input.
    Boxes[0]->SetOnKeyPress([&](TObject*, char& Key) {
        if (Key == 'b')
            Key = 0;
        else
            Typed += Key;
    });
    std::string Previewed;
    // With the preview on, the form sees a key before the active control does. That is why
    // Previewed still contains the "b" which the box drops afterwards.
    Form->SetKeyPreview(true);
    Form->SetOnKeyPress([&](TObject*, char& Key) { Previewed += Key; });
    Backend().TypeText("abc");
    EXPECT_EQ(Previewed, "abc");
    EXPECT_EQ(Typed, "ac");
}

TEST_F(FocusTest, ControlsThatCannotFocusAreRefused) {
    Boxes[1]->SetEnabled(false);
    EXPECT_FALSE(Boxes[1]->CanFocus());
    EXPECT_THROW(Form->SetActiveControl(Boxes[1]), EInvalidOperation);
    // Has neither an owner nor a parent, so it has no form to take the focus in; being on the
    // stack, it is destroyed at the end of the test.
    TColorBox Orphan(nullptr);
    EXPECT_FALSE(Orphan.CanFocus());
    EXPECT_THROW(Form->SetActiveControl(&Orphan), EInvalidOperation);
}

TEST_F(FocusTest, FreeingTheActiveControlClearsIt) {
    Form->SetActiveControl(Boxes[2]);
    // Boxes[2] dangles from here on, so the checks ask just the form, the screen and the window
    // system.
    delete Boxes[2];
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    EXPECT_EQ(Screen->ActiveControl(), Form); // the form itself holds the focus
    EXPECT_EQ(win::GetFocus(), Form->Handle());
}

} // namespace
} // namespace fdtest
