// The align and size dialogs, run modally by the designer and worked as the
// user works them: clicks on their radio buttons and buttons, keys typed
// into the edits, a text pasted with Shift+Insert, through the real queue.

#include <functional>

#include "LayoutFixture.h"
#include "dialogs/FDAlign.h"
#include "dialogs/FDSize.h"
#include "rtl/Exceptions.h"
#include "vcl/Button.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/RadioButton.h"
#include "vcl/RadioGroup.h"
#include "win/Focus.h"
#include "win/Messages.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

using TRects = std::vector<win::RECT>;
// Left, top, right, bottom in the order A, B, C, so the sizes are 10x20, 30x10 and 20x40. It
// serves both as the layout to restore between cases and as the expected result where nothing may
// move.
const TRects Start = {{0, 10, 10, 30}, {21, 40, 51, 50}, {40, 70, 60, 110}};

// A dialog call does not return until its modal loop ends, so a test queues its steps with During
// first and only then calls AlignDialog or SizeDialog. The last step has to close the dialog, or
// the call would not come back.
class DialogsTest : public LayoutTest {
protected:
    // Steps run one per wait of the dialog's modal loop, with the dialog named
    // Name; their input is left to that loop.
    template <class F>
    void During(const char* Name, std::initializer_list<std::function<void(F*)>> Steps) {
        // Each step is queued separately, so the input one step leaves behind is handled before
        // the next step looks at the result. Step is captured by value because the initializer
        // list is gone by the time the modal loop runs the lambda.
        for (const auto& Step : Steps)
            Session.Backend().WhenIdle([Name, Step] {
                // The lookup waits until the step runs, since the dialog does not exist yet when
                // the step is queued. The cast gives null both for a missing dialog and for one of
                // another type.
                auto* Dialog = dynamic_cast<F*>(Application->FindComponent(Name));
                // A failed assertion leaves only this lambda; the steps queued after it still run
                // and make the same check.
                ASSERT_NE(Dialog, nullptr) << Name;
                Step(Dialog);
            });
    }
    // Clicks the middle of the control in screen coordinates, so the press travels the same way as
    // a user's instead of calling the control directly.
    void ClickOn(const TControl* Control) {
        Session.Backend().Click(
            TVclTestSession::ScreenPoint(Control, TVclTestSession::Center(Control)));
    }
    void Key(win::UINT VirtualKey) { Session.Backend().KeyPress(VirtualKey); }
    // Looks for both names, so the same check works after either dialog and also after a test that
    // ran the two in turn.
    static bool DialogsGone() {
        return Application->FindComponent("frmAlign") == nullptr &&
               Application->FindComponent("frmSize") == nullptr;
    }
};

TEST_F(DialogsTest, TheAlignDialogIsReadFromItsDescription) {
    Select({A, B, C});
    // The checks sit inside a step because the dialog can be inspected only while AlignDialog is
    // running it.
    During<TfrmAlign>(
        "frmAlign", {[this](TfrmAlign* D) {
            EXPECT_EQ(D->Caption(), "Alignment");
            EXPECT_EQ(D->BorderStyle(), bsDialog);
            EXPECT_EQ(D->Position(), poScreenCenter);
            EXPECT_EQ(D->ClientRect(), (win::RECT{0, 0, 300, 176}));
            EXPECT_EQ(D->Owner(), Application);
            // Bounds are relative to the dialog's client area, and the tab order runs from the
            // horizontal group through the vertical one to OK and Cancel.
            struct TRow {
                TWinControl* Control;
                win::RECT Bounds;
                int TabOrder;
            };
            for (const TRow& Row : {TRow{D->rgrHorizontal, {8, 4, 145, 133}, 0},
                                    TRow{D->rgrVertical, {156, 4, 293, 133}, 1},
                                    TRow{D->btnOk, {132, 144, 209, 169}, 2},
                                    TRow{D->btnCancel, {216, 144, 293, 169}, 3}}) {
                EXPECT_EQ(Row.Control->BoundsRect(), Row.Bounds) << Row.Control->Name();
                EXPECT_EQ(Row.Control->TabOrder(), Row.TabOrder) << Row.Control->Name();
            }
            EXPECT_EQ(D->rgrHorizontal->Caption(), "Horizontal");
            EXPECT_EQ(D->rgrVertical->Caption(), "Vertical");
            // Text() ends every item with a newline, the last one too. The item order matters: the
            // tests below choose by index, 0 for no change up to 5 for the window centre, and both
            // groups use the same order.
            EXPECT_EQ(D->rgrHorizontal->Items()->Text(), "&No change\n&Left sides\n&Centers\n"
                                                         "&Right sides\n&Space equally\n"
                                                         "Center in &window\n");
            EXPECT_EQ(D->rgrVertical->Items()->Text(), "No chan&ge\n&Tops\nC&enters\n&Bottoms\n"
                                                       "Space e&qually\nCenter &in &window\n");
            // Both groups start on "No change", so pressing OK at once asks for no movement on
            // either axis.
            EXPECT_EQ(D->rgrHorizontal->ItemIndex(), 0);
            EXPECT_EQ(D->rgrVertical->ItemIndex(), 0);
            EXPECT_TRUE(D->btnOk->Default());
            EXPECT_EQ(D->btnOk->ModalResult(), mrOk);
            EXPECT_TRUE(D->btnCancel->Cancel());
            EXPECT_EQ(D->btnCancel->ModalResult(), mrCancel);
            // Escape works through the Cancel button checked above and ends the modal loop.
            Key(win::VK_ESCAPE);
        }});
    Designer->AlignDialog();
    EXPECT_TRUE(DialogsGone());
    EXPECT_EQ(Bounds(), Start);
    EXPECT_EQ(Moved, TLog{});
}

// Case {3, 5}: the largest right edge is 60, so A, 10 wide, goes to left 50; vertically A, 20
// high, is centred in the 200 pixel client area at (200 - 20) / 2 = 90. Case {4, 1}: the outer
// left edges 0 and 40 stay and B moves from 21 to the midpoint 20, while the tops all go to the
// smallest, 10.
TEST_F(DialogsTest, OkAlignsWithTheChosenItems) {
    struct TCase {
        int Horizontal, Vertical;
        TRects After;
    };
    const TCase Cases[] = {
        {3, 5, {{50, 90, 60, 110}, {30, 95, 60, 105}, {40, 80, 60, 120}}}, // right sides, centred
        {4, 1, {{0, 10, 10, 30}, {20, 10, 50, 20}, {40, 10, 60, 50}}},     // spaced, tops
    };
    for (const TCase& Case : Cases) {
        // The previous case moved the boxes, so they go back to the start layout before the next
        // selection is made.
        for (std::size_t I = 0; I < 3; ++I)
            std::vector<TBox*>{A, B, C}[I]->SetBoundsRect(Start[I]);
        Select({A, B, C});
        // One click per step: the group must have taken the first choice before the next click
        // arrives, and OK comes last because it closes the dialog.
        During<TfrmAlign>(
            "frmAlign",
            {[this, Case](TfrmAlign* D) { ClickOn(D->rgrHorizontal->Buttons(Case.Horizontal)); },
             [this, Case](TfrmAlign* D) { ClickOn(D->rgrVertical->Buttons(Case.Vertical)); },
             [this](TfrmAlign* D) { ClickOn(D->btnOk); }});
        Designer->AlignDialog();
        EXPECT_EQ(Bounds(), Case.After) << Case.Horizontal << "," << Case.Vertical;
        EXPECT_EQ(Moved, (TLog{"A", "B", "C"}));
    }
}

// With both groups on "No change" the bounds cannot tell OK from Cancel. The difference shows in
// the events for A and C and in the locked B dropping out of the selection.
TEST_F(DialogsTest, OkOnTheFirstItemsStillPrunesAndNotifies) {
    Designer->LockedControls()->Add("B");
    Select({A, B, C});
    // Enter presses OK, the default button, without a click.
    During<TfrmAlign>("frmAlign", {[this](TfrmAlign*) { Key(win::VK_RETURN); }});
    Designer->AlignDialog();
    EXPECT_EQ(Bounds(), Start);
    EXPECT_EQ(Moved, (TLog{"A", "C"}));
    EXPECT_EQ(Selection(), (TLog{"A", "C"}));
}

// Each dialog gets a choice that would change the layout if applied, centres in one and largest
// width in the other, and is then left by the Cancel button or by Escape.
TEST_F(DialogsTest, CancelChangesNothing) {
    Select({A, B, C});
    During<TfrmAlign>("frmAlign", {[this](TfrmAlign* D) { ClickOn(D->rgrHorizontal->Buttons(2)); },
                                   [this](TfrmAlign* D) { ClickOn(D->btnCancel); }});
    Designer->AlignDialog();
    // Queued only after the first dialog has returned, so these steps find the size dialog and not
    // the align dialog.
    During<TfrmSize>("frmSize", {[this](TfrmSize* D) { ClickOn(D->rbtWToLargest); },
                                 [this](TfrmSize*) { Key(win::VK_ESCAPE); }});
    Designer->SizeDialog();
    EXPECT_TRUE(DialogsGone());
    EXPECT_EQ(Bounds(), Start);
    EXPECT_EQ(Moved, TLog{});
}

TEST_F(DialogsTest, TheSizeDialogIsReadFromItsDescription) {
    During<TfrmSize>(
        "frmSize", {[this](TfrmSize* D) {
            EXPECT_EQ(D->Caption(), "Size");
            EXPECT_EQ(D->BorderStyle(), bsDialog);
            EXPECT_EQ(D->ClientRect(), (win::RECT{0, 0, 349, 157}));
            EXPECT_EQ(D->grbWidth->BoundsRect(), (win::RECT{8, 4, 169, 113}));
            EXPECT_EQ(D->grbHeight->BoundsRect(), (win::RECT{180, 4, 341, 113}));
            EXPECT_EQ(D->btnOk->BoundsRect(), (win::RECT{180, 124, 257, 149}));
            EXPECT_EQ(D->btnCancel->BoundsRect(), (win::RECT{264, 124, 341, 149}));
            // Bounds are relative to the group box in Box, and the tab order starts again at 0 in
            // each of the two boxes.
            struct TRow {
                TWinControl* Control;
                TWinControl* Box;
                const char* Caption;
                win::RECT Bounds;
                int TabOrder;
            };
            const TRow Rows[] = {
                {D->rbtWNoChange, D->grbWidth, "&No change", {8, 16, 145, 33}, 0},
                {D->rbtWToSmallest, D->grbWidth, "&Shrink to smallest", {8, 36, 145, 53}, 1},
                {D->rbtWToLargest, D->grbWidth, "&Grow to largest", {8, 56, 145, 73}, 2},
                {D->rbtWidth, D->grbWidth, "Width:", {8, 76, 73, 93}, 3},
                {D->edtWidth, D->grbWidth, "", {76, 76, 149, 97}, 4},
                {D->rbtHNoChange, D->grbHeight, "No &change", {8, 16, 145, 33}, 0},
                {D->rbtHToSmallest, D->grbHeight, "Shrin&k to smallest", {8, 36, 145, 53}, 1},
                {D->rbtHToLargest, D->grbHeight, "Grow to &largest", {8, 56, 145, 73}, 2},
                {D->rbtHeight, D->grbHeight, "Heigh&t:", {8, 76, 73, 93}, 3},
                {D->edtHeight, D->grbHeight, "", {76, 76, 149, 97}, 4},
            };
            for (const TRow& Row : Rows) {
                EXPECT_EQ(Row.Control->Parent(), Row.Box) << Row.Control->Name();
                // Text() is the caption of a radio button but the content of an edit, so the empty
                // strings in the table mean that the edits start empty.
                EXPECT_EQ(Row.Control->Text(), Row.Caption) << Row.Control->Name();
                EXPECT_EQ(Row.Control->BoundsRect(), Row.Bounds) << Row.Control->Name();
                EXPECT_EQ(Row.Control->TabOrder(), Row.TabOrder) << Row.Control->Name();
            }
            EXPECT_TRUE(D->rbtWNoChange->Checked());
            EXPECT_TRUE(D->rbtHNoChange->Checked());
            // Neither value button is checked at the start, so both edits are disabled. Nine
            // digits give at most 999999999, which still fits a 32-bit int.
            for (TEdit* Edit : {D->edtWidth, D->edtHeight}) {
                EXPECT_FALSE(Edit->Enabled());
                EXPECT_EQ(Edit->MaxLength(), 9);
            }
            Key(win::VK_ESCAPE);
        }});
    Designer->SizeDialog();
}

TEST_F(DialogsTest, EditsFollowTheirValueButtonsAndTakeOnlyDigits) {
    using TStates = std::pair<bool, bool>;
    // The pair holds the width edit first and the height edit second. The lambda captures nothing,
    // so the steps can take it by value.
    auto States = [](TfrmSize* D) {
        return TStates{D->edtWidth->Enabled(), D->edtHeight->Enabled()};
    };
    // The test compares against this starting count, so beeps made earlier do not matter.
    const int Beeps = Session.Backend().BeepCount();
    During<TfrmSize>("frmSize",
                     {[this](TfrmSize* D) { ClickOn(D->rbtWidth); },
                      [this, States](TfrmSize* D) {
                          EXPECT_EQ(States(D), TStates(true, false));
                          // The edit needs the focus before the next step can type into it.
                          ClickOn(D->edtWidth);
                      },
                      [this](TfrmSize*) {
                          // The x is refused, leaving 45; Backspace removes the 5 and the 7 makes
                          // 47. The result is read in the next step, once the modal loop has
                          // handled these keys.
                          Session.Backend().TypeText("4x5");
                          Key(win::VK_BACK);
                          Session.Backend().TypeText("7");
                      },
                      [this, States, Beeps](TfrmSize* D) {
                          EXPECT_EQ(D->edtWidth->Text(), "47");
                          EXPECT_EQ(Session.Backend().BeepCount(), Beeps + 1); // for the x
                          ClickOn(D->rbtHToSmallest); // a click in the other box updates both
                      },
                      [this, States](TfrmSize* D) {
                          // "Shrink to smallest" needs no number, so the height edit stays
                          // disabled, and the width edit keeps its state although the click was in
                          // the other box.
                          EXPECT_EQ(States(D), TStates(true, false));
                          ClickOn(D->rbtHeight);
                      },
                      [this, States](TfrmSize* D) {
                          EXPECT_EQ(States(D), TStates(true, true));
                          ClickOn(D->rbtWToLargest);
                      },
                      [this, States](TfrmSize* D) {
                          EXPECT_EQ(States(D), TStates(false, true));
                          EXPECT_EQ(D->edtWidth->Text(), "47"); // kept
                          Key(win::VK_ESCAPE);
                      }});
    Designer->SizeDialog();
    EXPECT_TRUE(DialogsGone());
}

TEST_F(DialogsTest, OkSizesWithTheChosenModes) {
    Select({A, B, C});
    // "Width:" with an empty edit gives 0; heights grow to the largest.
    During<TfrmSize>("frmSize", {[this](TfrmSize* D) { ClickOn(D->rbtWidth); },
                                 [this](TfrmSize* D) { ClickOn(D->rbtHToLargest); },
                                 [this](TfrmSize* D) { ClickOn(D->btnOk); }});
    Designer->SizeDialog();
    // The widths become 0, so right equals left: 21 and 21 for B. The largest height is C's 40, so
    // A runs from 10 to 50 and B from 40 to 80; the top left corners stay.
    EXPECT_EQ(Bounds(), (TRects{{0, 10, 0, 50}, {21, 40, 21, 80}, {40, 70, 40, 110}}));
    EXPECT_EQ(Moved, (TLog{"A", "B", "C"}));
}

// Pasting gets past the digit check made on typed keys, so the bad text is found only when OK is
// pressed.
TEST_F(DialogsTest, APastedTextThatIsNoNumberKeepsTheDialogOpen) {
    Select({A, B, C});
    Session.Backend().SetClipboardText("12a");
    const int Beeps = Session.Backend().BeepCount();
    During<TfrmSize>("frmSize", {[this](TfrmSize* D) { ClickOn(D->rbtWidth); },
                                 [this](TfrmSize* D) { ClickOn(D->edtWidth); },
                                 [this](TfrmSize*) {
                                     // Shift is held only around Insert and released at once, so
                                     // the clicks and typing that follow are unshifted.
                                     Session.Backend().HoldKeys({win::VK_SHIFT});
                                     Key(win::VK_INSERT);
                                     Session.Backend().ReleaseKeys();
                                 },
                                 [this](TfrmSize* D) {
                                     EXPECT_EQ(D->edtWidth->Text(), "12a");
                                     // Besides choosing the smallest height, this click takes the
                                     // focus out of the width edit, so finding it active later
                                     // shows that the refused OK put it back.
                                     ClickOn(D->rbtHToSmallest);
                                 },
                                 [this](TfrmSize* D) { ClickOn(D->btnOk); },
                                 [this, Beeps](TfrmSize* D) {
                                     // Still open: a beep, and the bad text selected in its edit.
                                     EXPECT_EQ(Session.Backend().BeepCount(), Beeps + 1);
                                     EXPECT_EQ(D->ActiveControl(), D->edtWidth);
                                     EXPECT_EQ(D->edtWidth->SelLength(), 3);
                                     Session.Backend().TypeText("15"); // replaces the selection
                                     Key(win::VK_RETURN);
                                 }});
    Designer->SizeDialog();
    EXPECT_TRUE(DialogsGone());
    // Width 15 puts B's right edge at 21 + 15 = 36; the smallest height is B's 10, so A ends at 10
    // + 10 = 20.
    EXPECT_EQ(Bounds(), (TRects{{0, 10, 15, 20}, {21, 40, 36, 50}, {40, 70, 55, 80}}));
}

TEST_F(DialogsTest, AnErrorOfTheOperationReachesTheCallerAfterTheDialogIsFreed) {
    Select({A, B});
    bool GoneWhenRaised = false;
    // The flag starts false, so a true value later proves both that the handler ran and that the
    // dialog was gone by then.
    Designer->SetOnMoveSizeControl([&](TObject*, TControl*) {
        GoneWhenRaised = DialogsGone();
        throw EInvalidOperation("the application refuses");
    });
    During<TfrmSize>("frmSize", {[this](TfrmSize* D) { ClickOn(D->rbtWToLargest); },
                                 [this](TfrmSize*) { Key(win::VK_RETURN); }});
    EXPECT_THROW(Designer->SizeDialog(), EInvalidOperation);
    EXPECT_TRUE(GoneWhenRaised);
    // The events follow the sizing, so A already has B's width of 30 when the handler throws.
    EXPECT_EQ(A->Width(), 30); // the sizing itself was done
    // The throwing handler is still set. OK on "No change" raises the event too, so this dialog
    // call ends in the same error without moving anything.
    During<TfrmAlign>("frmAlign", {[this](TfrmAlign*) { Key(win::VK_RETURN); }});
    EXPECT_THROW(Designer->AlignDialog(), EInvalidOperation);
    EXPECT_TRUE(DialogsGone());
}

} // namespace
} // namespace fdtest
