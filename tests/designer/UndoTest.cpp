// The undo history: one step per user action (a table of actions made with
// injected input or the designer's operations, each undone and redone to the
// form's exact bytes), grouping, the limit, the merge of a run of one key, the
// events and the selection of an undo, locked controls, controls freed under
// recorded steps, and a designer without a history behaving as before.

#include <algorithm>
#include <functional>

#include "PersistFixture.h"
#include "designer/FDUndo.h"
#include "vcl/Clipbrd.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// A form whose handler a form stream binds by name.
class TUndoForm : public TForm {
    FD_CLASS(TUndoForm, TForm)
public:
    explicit TUndoForm(TComponent* AOwner) : TForm(AOwner) {}
    int Clicks = 0;
    void ButtonClick(TObject*) { ++Clicks; }
    // Form text such as "OnClick = ButtonClick" names the handler by string. This entry ties that
    // string to the method, so a button read from a stream gets a working handler.
    static void DeclarePublished(TClassBuilder<TUndoForm>& c) {
        c.Method("ButtonClick", &TUndoForm::ButtonClick);
    }
};

// Runs the designer with a history attached on a small form: a panel with a button inside, an edit
// and a graphic shape. The helpers send real mouse and key input and pump the session before they
// return, so a test can check the result at once.
class UndoTest : public PersistTest {
protected:
    void SetUp() override {
        // The base fixture has to run first, since the controls need its form and the history
        // needs its designer.
        PersistTest::SetUp();
        Panel = Make<TPanel>("Panel1", {10, 20, 110, 100});
        Button = Make<TButton>("Button1", {5, 6, 80, 31}, Panel);
        Edit = Make<TEdit>("Edit1", {150, 30, 250, 51});
        Shape = Make<TShape>("Shape1", {160, 120, 200, 150});
        // The designer is the history's owner here, so freeing the designer frees the history too.
        // SetDesigner is a separate call that makes the designer record into it.
        History = new TFDUndoHistory(Designer);
        History->SetDesigner(Designer);
        Designer->SetActive(true);
        Session.Pump();
    }
    // The modifiers are held only around this one key press and let go before the pump, so no
    // later input sees them.
    void Key(win::UINT VirtualKey, std::initializer_list<win::UINT> Modifiers = {}) {
        Session.Backend().HoldKeys(Modifiers);
        Session.Backend().KeyPress(VirtualKey);
        Session.Backend().ReleaseKeys();
        Session.Pump();
    }
    // From is in Control's own coordinates. The drag goes halfway first and then the full
    // distance, with the half truncated toward zero: from {5, 5} by -95, 115 the points are {-42,
    // 62} and {-90, 120}. With Cancel, Escape arrives while the button is still down.
    void DragBy(const TControl* Control, win::POINT From, int Dx, int Dy, bool Cancel = false) {
        auto& Input = Session.Backend();
        Input.MouseMove(TVclTestSession::ScreenPoint(Control, From));
        Input.MouseDown();
        Input.MouseMove(TVclTestSession::ScreenPoint(Control, {From.x + Dx / 2, From.y + Dy / 2}));
        Input.MouseMove(TVclTestSession::ScreenPoint(Control, {From.x + Dx, From.y + Dy}));
        if (Cancel) Input.KeyPress(win::VK_ESCAPE);
        Input.MouseUp();
        Session.Pump();
    }
    void Click(const TControl* Control, win::POINT At = {5, 5}) {
        auto& Input = Session.Backend();
        Input.AdvanceTime(1000); // no double click
        Input.MouseMove(TVclTestSession::ScreenPoint(Control, At));
        Input.MouseDown();
        Input.MouseUp();
        Session.Pump();
    }
    // Empties the selection and adds the controls in the order given. The order matters to
    // alignment: with {Shape, Edit} it is Edit that keeps its place and Shape that moves to it.
    void Select(std::initializer_list<TControl*> Controls) {
        Designer->SetControl(nullptr);
        for (TControl* C : Controls)
            Designer->AddControl(C);
        Session.Pump();
    }
    // Gives null when no component has the name or when it is not a control. Tests use it after a
    // load, cut or undo, because the control is then a new object and the old pointer is dead.
    TControl* Named(const std::string& Name) const {
        return dynamic_cast<TControl*>(Form->FindComponent(Name));
    }
    std::vector<std::string> SelectedNames() const {
        std::vector<std::string> Names;
        for (int I = 0; I < Designer->ControlCount(); ++I)
            Names.push_back(Designer->Controls(I)->Name());
        return Names;
    }

    // These pointers are set once in SetUp and are not updated when a control is freed and made
    // again. A test that reloads the form or undoes a removal must look the control up with Named.
    TPanel* Panel;
    TButton* Button;
    TEdit* Edit;
    TShape* Shape;
    TFDUndoHistory* History;
};

// One row of the action table. Step is compared with the name the history reports, so several rows
// may share a name when different input leads to the same kind of step.
struct TActionCase {
    const char* Step; // the step's name
    std::function<void()> Act;
    std::function<void()> Prepare = nullptr; // what comes before, unrecorded
};

TEST_F(UndoTest, EachActionIsOneStepThatUndoAndRedoTakeBackAndMakeAgainToTheByte) {
    const std::string Layout = PathOf("layout.ini");
    // Saved while the form is as SetUp made it. The "Load layout" case alters the form first and
    // then loads this file.
    Designer->SaveToFile(Layout);
    const std::string Other = "object Form1: TForm\n  object Loaded: TButton\n    Left = 7\n"
                              "    Top = 8\n  end\nend\n";
    // The lambdas reach Panel, Edit and Shape through the fixture, so they see the pointers that
    // the loop below renews for each case and not the ones from SetUp.
    const std::vector<TActionCase> Cases = {
        {"Move",
         [&] {
             // The point {50, 50} lies below the button, which covers 5 to 80 by 6 to 31 inside
             // the panel, so the drag takes hold of the panel itself.
             DragBy(Panel, {50, 50}, 24, 16);
         }},
        {"Size",
         [&] {
             Designer->SetControl(Shape);
             Session.Pump();
             // The handles belong to the current selection, so the shape is selected and the
             // session pumped before its corner handle is fetched.
             TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpRightBottom);
             DragBy(Corner, {2, 2}, 20, 10);
         }},
        {"Move",
         [&] {
             // Two controls moved by one key press must still make a single step.
             Select({Edit, Shape});
             Key(win::VK_RIGHT, {win::VK_CONTROL});
         }},
        {"Size",
         [&] {
             Select({Edit});
             Key(win::VK_DOWN, {win::VK_SHIFT});
         }},
        {"Align left edges",
         [&] {
             Select({Shape, Edit});
             Designer->AlignControls(amLeftTop, amNoChange);
         }},
        {"Size",
         [&] {
             Select({Shape, Edit});
             Designer->SizeControls(smToLargest, 0, smToLargest, 0);
         }},
        {"Align to grid", [&] { Designer->AlignToGrid(Edit); }},
        {"Cut",
         [&] {
             Select({Panel, Edit});
             Designer->CutToClipboard();
         }},
        {"Paste",
         [&] {
             Select({Panel});
             // Copying changes nothing on the form and must not add a step, or the count of one
             // below would fail.
             Designer->CopyToClipboard();
             Designer->PasteFromClipboard();
         }},
        {"Delete",
         [&] {
             // A removal made by the application and not by the designer. RecordRemoval comes
             // before the delete because it needs the control alive, and the group closes when the
             // lambda returns, which completes the step.
             const TFDUndoGroup Group(History, "Delete");
             History->RecordRemoval(Panel);
             delete Panel;
         }},
        {"Load form", [&] { Designer->SetFormData(Other); }},
        {"Load form", [&] { Designer->SetFormData(Other); },
         [&] { Designer->SetClearBeforeLoad(true); }},
        {"Load layout", [&] { Designer->LoadFromFile(Layout); },
         [&] {
             // Moves one control and removes another so that the saved layout differs from the
             // form. Otherwise the load would have nothing to change.
             Edit->SetLeft(200);
             delete Shape;
         }},
        {"Clear form", [&] { Designer->ClearForm(); }},
        {"Distribute horizontally",
         [&] {
             Select({Panel, Edit, Shape});
             Designer->DistributeControls(true, false);
         }},
        // Each kind of control restacked, windowed and graphic.
        {"Bring to front",
         [&] {
             Select({Panel, Shape});
             Designer->BringToFront();
         },
         [&] {
             // Graphic controls stack among themselves below the windowed ones, so Shape1 needs a
             // second shape above it to be brought past.
             Make<TShape>("Shape2", {170, 130, 210, 160});
         }},
        {"Send to back",
         [&] {
             Select({Edit});
             Designer->SendToBack();
         }},
        {"Bring forward",
         [&] {
             Select({Panel});
             Designer->BringForward();
         }},
        {"Send backward",
         [&] {
             // Looked up by name because Prepare has just made it and the fixture holds no pointer
             // to it.
             Select({Named("Shape2")});
             Designer->SendBackward();
         },
         [&] {
             Make<TShape>("Shape2", {170, 130, 210, 160});
         }},
        {"Tab order",
         [&] {
             Designer->SetTabOrderMode(true);
             // The first click of the mode gives number 0, so Edit moves ahead of Panel, which had
             // it before.
             Click(Edit);
             Key(win::VK_ESCAPE);
         }},
        // Into a panel from the middle of the form's stacking and tab order.
        {"Move",
         [&] {
             Designer->SetReparentByDrag(true);
             // Edit starts at 150, 30 and is held at {5, 5}, so the cursor goes from 155, 35 to
             // 60, 150 on the form. That is inside Box, which covers 10 to 140 by 110 to 190.
             DragBy(Edit, {5, 5}, -95, 115);
             Designer->SetReparentByDrag(false);
         },
         [&] {
             Make<TPanel>("Box", {10, 110, 140, 190});
         }},
    };
    const std::string Initial = Designer->FormData();
    for (const TActionCase& Case : Cases) {
        SCOPED_TRACE(Case.Step);
        // Clearing first rebuilds the form from nothing, so no case sees what an earlier one left
        // behind. The flag then goes back to false, which the first "Load form" case relies on.
        Designer->SetClearBeforeLoad(true);
        Designer->SetFormData(Initial);
        Designer->SetClearBeforeLoad(false);
        // The load freed the former controls, so the pointers are fetched again before Prepare or
        // Act uses them.
        Panel = static_cast<TPanel*>(Named("Panel1"));
        Edit = static_cast<TEdit*>(Named("Edit1"));
        Shape = static_cast<TShape*>(Named("Shape1"));
        if (Case.Prepare) Case.Prepare();
        // Comes after the reload and Prepare, since both can record steps. From here on the
        // history holds just what Act does.
        History->Clear();
        Session.Pump();

        const std::string Before = Designer->FormData();
        Case.Act();
        const std::string After = Designer->FormData();
        // An action that changed nothing would let the undo check below pass without proving
        // anything.
        ASSERT_NE(After, Before);
        ASSERT_EQ(History->UndoCount(), 1);
        EXPECT_EQ(History->UndoName(), Case.Step);
        History->Undo();
        Session.Pump();
        EXPECT_EQ(Designer->FormData(), Before);
        EXPECT_TRUE(History->CanRedo());
        History->Redo();
        Session.Pump();
        EXPECT_EQ(Designer->FormData(), After);
        // A second undo after the redo shows that the step can still be used once its controls
        // have been removed and made again.
        History->Undo();
        EXPECT_EQ(Designer->FormData(), Before);
    }
}

// The form's children bottom first, and its windowed ones in tab order,
// grab handles left out.
std::string StackNames(const TWinControl* Parent) {
    // A parent with no children, or with grab handles alone, gives an empty string.
    std::string Names;
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (const TControl* C = Parent->Controls(I); dynamic_cast<const TGrabHandle*>(C) == nullptr)
            Names += (Names.empty() ? "" : " ") + C->Name();
    return Names;
}
std::string TabNames(const TWinControl* Parent) {
    // Sorting pairs orders the names by tab number. Graphic controls have no tab order and drop
    // out at the cast to TWinControl.
    std::vector<std::pair<int, std::string>> Numbered;
    for (int I = 0; I < Parent->ControlCount(); ++I)
        if (const auto* Win = dynamic_cast<const TWinControl*>(Parent->Controls(I));
            Win != nullptr && dynamic_cast<const TGrabHandle*>(Win) == nullptr)
            Numbered.emplace_back(Win->TabOrder(), Win->Name());
    std::sort(Numbered.begin(), Numbered.end());
    std::string Names;
    for (const auto& Entry : Numbered)
        Names += (Names.empty() ? "" : " ") + Entry.second;
    return Names;
}

// Edit1 and Shape1 both start in the middle or at the bottom of the form's orders, so an undo that
// merely put them back on the form, at the end, would fail the comparison with Stack and Tabs.
TEST_F(UndoTest, AnUndoneDropIntoAContainerGivesBackParentsBoundsAndBothOrders) {
    auto* Box = Make<TPanel>("Box", {10, 110, 140, 190});
    auto* Label = Make<TShape>("Label1", {260, 10, 290, 40}); // a graphic control above Shape1
    auto* Edit2 = Make<TEdit>("Edit2", {150, 60, 250, 81});
    Box->SetTabOrder(0); // the tab order differs from the stacking
    std::vector<std::string> Moved;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl* C) { Moved.push_back(C->Name()); });
    Designer->SetReparentByDrag(true);
    Select({Edit, Shape});
    const std::string Stack = StackNames(Form);
    const std::string Tabs = TabNames(Form);
    ASSERT_EQ(Stack, "Shape1 Label1 Panel1 Edit1 Box Edit2");
    ASSERT_EQ(Tabs, "Box Panel1 Edit1 Edit2");
    const win::COLORREF Outline = Pixel(Form, 160, 135); // Shape1's left edge
    // Makes sure the outline can be told from the form's background five pixels to the left. The
    // pixel checks after the undo and the redo depend on it.
    ASSERT_NE(Outline, Pixel(Form, 155, 135));

    DragBy(Edit, {5, 5}, -95, 115); // the cursor over Box
    ASSERT_EQ(Edit->Parent(), Box);
    // The cursor decides the new parent for the whole selection. Shape1's top moved by 115 would
    // be near 235, well below Box's bottom edge at 190, and it still goes into Box.
    ASSERT_EQ(Shape->Parent(), Box);
    // The bounds inside Box are kept as the drag left them, to be compared after the redo.
    const win::RECT EditIn = Edit->BoundsRect();
    const win::RECT ShapeIn = Shape->BoundsRect();
    EXPECT_EQ(History->UndoCount(), 1);
    EXPECT_EQ(History->UndoName(), "Move");

    Moved.clear();
    History->Undo();
    Session.Pump();
    EXPECT_EQ(Edit->Parent(), Form);
    EXPECT_EQ(Shape->Parent(), Form);
    EXPECT_EQ(Edit->BoundsRect(), (win::RECT{150, 30, 250, 51}));
    EXPECT_EQ(Shape->BoundsRect(), (win::RECT{160, 120, 200, 150}));
    EXPECT_EQ(StackNames(Form), Stack);
    EXPECT_EQ(TabNames(Form), Tabs);
    EXPECT_EQ(StackNames(Box), "");
    EXPECT_EQ(Moved, (std::vector<std::string>{"Edit1", "Shape1"}));
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"Edit1", "Shape1"}));
    EXPECT_EQ(Pixel(Form, 160, 135), Outline); // seen where it was again

    Moved.clear();
    History->Redo();
    Session.Pump();
    EXPECT_EQ(Edit->Parent(), Box);
    EXPECT_EQ(Shape->Parent(), Box);
    EXPECT_EQ(Edit->BoundsRect(), EditIn);
    EXPECT_EQ(Shape->BoundsRect(), ShapeIn);
    // Shape1 is below Edit1 here as well, because a graphic control stacks under windowed ones.
    EXPECT_EQ(StackNames(Box), "Shape1 Edit1");
    EXPECT_EQ(StackNames(Form), "Label1 Panel1 Box Edit2");
    EXPECT_EQ(Moved, (std::vector<std::string>{"Edit1", "Shape1"}));
    // With Shape1 gone into Box, its old left edge shows the same colour as the background beside
    // it.
    EXPECT_EQ(Pixel(Form, 160, 135), Pixel(Form, 155, 135));
    (void)Label;
    (void)Edit2;
}

// The number the next click gives is part of what an undo takes back, so undoing a click and
// clicking again continues from the same number.
TEST_F(UndoTest, EachTabOrderClickIsAStepAndAnUndoneClicksNumberIsGivenAgain) {
    auto* Edit2 = Make<TEdit>("Edit2", {150, 60, 250, 81});
    Designer->SetTabOrderMode(true);
    Session.Pump();
    ASSERT_EQ(TabNames(Form), "Panel1 Edit1 Edit2");
    Click(Edit2); // 0
    Click(Edit);  // 1
    EXPECT_EQ(TabNames(Form), "Edit2 Edit1 Panel1");
    EXPECT_EQ(History->UndoCount(), 2);
    EXPECT_EQ(History->UndoName(), "Tab order");

    // Takes back number 1 from Edit1 but leaves Edit2 at 0, so the next click gives 1 again.
    History->Undo();
    Session.Pump();
    EXPECT_EQ(TabNames(Form), "Edit2 Panel1 Edit1");
    EXPECT_EQ(Designer->Control(), nullptr); // the mode selects nothing
    EXPECT_TRUE(Designer->TabOrderMode());
    Click(Panel); // takes the number the undone click gave
    EXPECT_EQ(TabNames(Form), "Edit2 Panel1 Edit1");
    // Edit1 is given 2, the number it already has, so this click adds no step either.
    Click(Edit);
    EXPECT_EQ(TabNames(Form), "Edit2 Panel1 Edit1");
    EXPECT_EQ(History->UndoCount(), 1); // the clicks that changed nothing are no steps

    History->Undo();
    EXPECT_EQ(TabNames(Form), "Panel1 Edit1 Edit2");
    Click(Edit); // the first number again
    EXPECT_EQ(TabNames(Form), "Edit1 Panel1 Edit2");
    History->Undo();
    Key(win::VK_ESCAPE);
    History->Redo(); // outside the mode only the order comes back
    EXPECT_EQ(TabNames(Form), "Edit1 Panel1 Edit2");
    EXPECT_FALSE(Designer->TabOrderMode());
}

// A restacking step depends on the controls it moved, not on the siblings they moved past. When a
// sibling is gone, undo and redo place the panel among those that remain.
TEST_F(UndoTest, ARestackedStepSurvivesASiblingFreedByTheApplication) {
    auto* Edit2 = Make<TEdit>("Edit2", {150, 60, 250, 81});
    Select({Panel});
    Designer->BringToFront();
    ASSERT_EQ(StackNames(Form), "Shape1 Edit1 Edit2 Panel1");
    delete Edit; // not one of the restacked controls: the step stays
    Edit = nullptr;
    ASSERT_TRUE(History->CanUndo());
    History->Undo();
    EXPECT_EQ(StackNames(Form), "Shape1 Panel1 Edit2");
    History->Redo();
    EXPECT_EQ(StackNames(Form), "Shape1 Edit2 Panel1");
    delete Edit2;
    delete Panel; // the restacked control itself: nothing left to undo
    EXPECT_FALSE(History->CanUndo());
    EXPECT_FALSE(History->CanRedo());
}

// Tab and a plain arrow key move the selection from control to control and leave the form as it
// is. With nothing to undo, UndoName is empty.
TEST_F(UndoTest, ACancelledDragAndAWalkRecordNothing) {
    DragBy(Panel, {50, 50}, 24, 16, true);
    EXPECT_EQ(Panel->BoundsRect(), (win::RECT{10, 20, 110, 100}));
    Designer->SetControl(Edit);
    Key(win::VK_TAB);
    Key(win::VK_RIGHT);
    EXPECT_FALSE(History->CanUndo());
    EXPECT_EQ(History->UndoName(), "");
}

// Five key presses make three steps: three to the right merged, one down, and one more down after
// the pause. Two undos bring Top back to 30 and leave Left at 153, and the third takes back all
// three moves to the right.
TEST_F(UndoTest, ARunOfOneKeyIsOneStepAnotherKeyOrAPauseStartsANewOne) {
    Select({Edit});
    for (int I = 0; I < 3; ++I)
        Key(win::VK_RIGHT, {win::VK_CONTROL});
    EXPECT_EQ(History->UndoCount(), 1);
    Key(win::VK_DOWN, {win::VK_CONTROL});
    EXPECT_EQ(History->UndoCount(), 2);
    Session.Backend().AdvanceTime(1500); // a pause
    Key(win::VK_DOWN, {win::VK_CONTROL});
    EXPECT_EQ(History->UndoCount(), 3);
    History->Undo();
    History->Undo();
    EXPECT_EQ(Edit->Top(), 30);
    EXPECT_EQ(Edit->Left(), 153);
    History->Undo();
    EXPECT_EQ(Edit->Left(), 150);
}

TEST_F(UndoTest, AGroupIsOneStepAndTheLimitDropsTheOldest) {
    int Changes = 0;
    History->SetOnChange([&](TObject*) { ++Changes; });
    Select({Shape, Edit});
    History->BeginUpdate("Arrange");
    Designer->AlignControls(amLeftTop, amNoChange);
    Designer->SizeControls(smToSmallest, 0, smNoChange, 0);
    // The steps are already being collected, but they can't be undone until EndUpdate closes the
    // group.
    EXPECT_FALSE(History->CanUndo()); // not while the group is open
    History->EndUpdate();
    EXPECT_GT(Changes, 0);
    EXPECT_EQ(History->UndoCount(), 1);
    EXPECT_EQ(History->UndoName(), "Arrange");
    History->Undo();
    EXPECT_EQ(Edit->BoundsRect(), (win::RECT{150, 30, 250, 51}));
    EXPECT_EQ(Shape->BoundsRect(), (win::RECT{160, 120, 200, 150}));
    EXPECT_EQ(History->RedoName(), "Arrange");

    History->Clear();
    // Three steps are made and the first is dropped, so two undos end at Left 160, the state after
    // that dropped step, and not at the original 150.
    History->SetLimit(2);
    for (int Left : {160, 170, 180}) { // three steps of the application's own
        const TFDUndoGroup Group(History, "Nudge");
        Designer->AlignToGrid(Edit); // records the grid snap into the group
        // WatchBounds has to come before SetLeft, as it needs the bounds from before the change.
        History->WatchBounds(Edit);  // and the application's own move
        Edit->SetLeft(Left);
    }
    EXPECT_EQ(History->UndoCount(), 2);
    History->Undo();
    History->Undo();
    EXPECT_FALSE(History->CanUndo());
    EXPECT_EQ(Edit->Left(), 160);
}

TEST_F(UndoTest, UndoRaisesTheEventsOfTheActionAndSelectsWhatItTouched) {
    std::vector<std::string> Moved;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl* C) { Moved.push_back(C->Name()); });
    Select({Shape, Edit});
    Designer->AlignControls(amLeftTop, amNoChange);
    EXPECT_EQ(Moved, (std::vector<std::string>{"Edit1", "Shape1"}));
    // Selects something else before the undo, so that the selection found afterwards is the undo's
    // own doing.
    Designer->SetControl(Panel);
    Moved.clear();
    LogEvents();
    History->Undo();
    EXPECT_EQ(Moved, (std::vector<std::string>{"Shape1"})); // only the one that moves
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"Shape1"}));
    // "Delete" in this log means that a control left the selection as well as that it was removed:
    // Panel1 is still on the form.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:Panel1", "Add:Shape1", "Select:Shape1"}));

    // A cut control comes back selected; its redo takes it out of the selection again.
    Select({Edit});
    // Throws away the events of the selection just made, so the next check sees those of the cut
    // alone.
    TakeLog();
    Designer->CutToClipboard();
    EXPECT_EQ(TakeLog(), (TLog{"Delete:Edit1"}));
    History->Undo();
    ASSERT_NE(Named("Edit1"), nullptr);
    EXPECT_EQ(Named("Edit1")->BoundsRect(), (win::RECT{150, 30, 250, 51}));
    EXPECT_EQ(TakeLog(), (TLog{"Add:Edit1", "Select:Edit1"}));
    History->Redo();
    EXPECT_EQ(Named("Edit1"), nullptr);
    EXPECT_EQ(TakeLog(), (TLog{"Delete:Edit1"}));
}

// Sizing to the largest makes both controls 100 by 30, so Shape1's right edge goes from 200 to
// 260. Locked after that, it keeps 260 through the undo while Edit1 gets its height of 21 back.
TEST_F(UndoTest, AnUndoLeavesLockedControlsWhereTheyAre) {
    Select({Shape, Edit});
    Designer->SizeControls(smToLargest, 0, smToLargest, 0);
    Designer->LockedControls()->Add("Shape1");
    History->Undo();
    EXPECT_EQ(Edit->BoundsRect(), (win::RECT{150, 30, 250, 51}));
    EXPECT_EQ(Shape->BoundsRect(), (win::RECT{160, 120, 260, 150}));
}

TEST_F(UndoTest, AControlFreedByTheApplicationDropsTheStepsThatNeedIt) {
    Select({Edit});
    Key(win::VK_RIGHT, {win::VK_CONTROL}); // 1: Edit
    Select({Shape});
    Key(win::VK_RIGHT, {win::VK_CONTROL}); // 2: Shape
    Select({Panel});
    Key(win::VK_RIGHT, {win::VK_CONTROL}); // 3: Panel
    History->Undo();                       // 3 waits to be redone
    ASSERT_EQ(History->UndoCount(), 2);
    // Steps are undone newest first, so once step 2 can't be undone, step 1 can't be reached and
    // goes too, although Edit1 still exists. Step 3 is on the redo side and needs just the panel,
    // so it stays.
    delete Shape;
    EXPECT_EQ(History->UndoCount(), 0); // 2 needed it, and 1 lies under 2
    EXPECT_EQ(History->RedoCount(), 1);
    History->Redo();
    EXPECT_EQ(Panel->Left(), 11);
    History->Undo();
    delete Panel; // and with it the button inside
    EXPECT_FALSE(History->CanUndo());
    EXPECT_FALSE(History->CanRedo());

    // A removed control's parent freed: the removal can no longer be undone.
    auto* Box = Make<TPanel>("Box", {10, 120, 100, 190});
    auto* Inner = Make<TButton>("Inner", {5, 5, 50, 30}, Box);
    Select({Inner});
    Designer->CutToClipboard();
    EXPECT_TRUE(History->CanUndo());
    // Undoing the cut would have to put Inner back into Box, and with Box freed there is no parent
    // to put it in.
    delete Box;
    EXPECT_FALSE(History->CanUndo());
}

TEST_F(UndoTest, ADesignerWithoutAHistoryBehavesAsBefore) {
    const std::string Initial = Designer->FormData();
    // Plays the same script from the same form text and returns the events and the final form,
    // once with a history and once without. Both runs must agree exactly.
    auto Run = [&] {
        Designer->SetClearBeforeLoad(true);
        Designer->SetFormData(Initial);
        Session.Pump();
        std::vector<std::string> Log;
        Designer->SetOnMoveSizeControl(
            [&](TObject*, TControl* C) { Log.push_back("Move:" + C->Name()); });
        Designer->SetOnDeleteControl(
            [&](TObject*, TControl* C) { Log.push_back("Delete:" + C->Name()); });
        DragBy(Named("Panel1"), {50, 50}, 24, 16);
        Select({Named("Edit1"), Named("Shape1")});
        Key(win::VK_LEFT, {win::VK_CONTROL});
        Designer->AlignControls(amRightBottom, amNoChange);
        Designer->CutToClipboard();
        Designer->PasteFromClipboard();
        // The cut freed the former Edit1 and Shape1, so the pasted ones are looked up by name.
        Select({Named("Panel1"), Named("Edit1"), Named("Shape1")});
        Designer->DistributeControls(true, true);
        Select({Named("Edit1")});
        Designer->SendToBack();
        // Log goes with this call: the next load's events must not reach it.
        Designer->SetOnMoveSizeControl(nullptr);
        Designer->SetOnDeleteControl(nullptr);
        return std::make_pair(Log, Designer->FormData());
    };
    const auto With = Run();
    // The eight are the load, the drag, the key move, the alignment, the cut, the paste, the
    // distribution and the send to back. Selecting adds no step.
    EXPECT_EQ(History->UndoCount(), 8); // the load of the initial form too
    delete History;                     // the designer forgets it
    EXPECT_EQ(Designer->UndoHistory(), nullptr);
    const auto Without = Run();
    EXPECT_EQ(Without.first, With.first);
    EXPECT_EQ(Without.second, With.second);
}

TEST_F(UndoTest, ACutControlComesBackWithItsHandlerAndTheControlsInsideIt) {
    auto* Other = new TUndoForm(Application);
    Other->SetName("Other");
    auto* OtherDesigner = new TFormDesigner(Other);
    auto* OtherHistory = new TFDUndoHistory(OtherDesigner);
    OtherHistory->SetDesigner(OtherDesigner);
    OtherDesigner->SetFormData(
        "object Other: TUndoForm\n  object Box: TPanel\n    Left = 8\n"
        "    object Go: TButton\n      Left = 4\n      OnClick = ButtonClick\n"
        "    end\n  end\nend\n");
    // Drops the step that loading the form recorded, so the cut is the one step to undo.
    OtherHistory->Clear();
    OtherDesigner->SetActive(true);
    const std::string Before = OtherDesigner->FormData();
    OtherDesigner->SetControl(dynamic_cast<TControl*>(Other->FindComponent("Box")));
    OtherDesigner->CutToClipboard();
    ASSERT_EQ(Other->FindComponent("Go"), nullptr);
    OtherHistory->Undo();
    EXPECT_EQ(OtherDesigner->FormData(), Before);
    auto* Go = dynamic_cast<TButton*>(Other->FindComponent("Go"));
    ASSERT_NE(Go, nullptr);
    // Clicking the restored button proves that its OnClick is bound to the form's method again.
    // Equal form text alone would not show that the handler runs.
    Go->Click();
    EXPECT_EQ(Other->Clicks, 1);
    // The form owns its designer and the designer owns the history, so this one delete frees all
    // three.
    delete Other;
}

TEST_F(UndoTest, AHistoryOutlivesItsDesignerAndMovesToAnother) {
    // Made without an owner, so it survives the designer and the test has to free it at the end.
    auto* Kept = new TFDUndoHistory(nullptr);
    Kept->SetDesigner(Designer);
    EXPECT_EQ(Designer->UndoHistory(), Kept);
    EXPECT_EQ(History->Designer(), nullptr); // one history per designer
    Select({Edit});
    Key(win::VK_RIGHT, {win::VK_CONTROL});
    EXPECT_TRUE(Kept->CanUndo());
    delete Designer;
    Designer = nullptr;
    EXPECT_EQ(Kept->Designer(), nullptr);
    // The steps concern the controls of the designer that is gone, so none of them is left to
    // undo.
    EXPECT_FALSE(Kept->CanUndo());
    delete Kept;
}

} // namespace
} // namespace fdtest
