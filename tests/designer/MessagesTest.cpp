// MessageProc's first pass and its immediate rows: the posted copies and what
// is swallowed, double clicks, the right button with the popup menu under
// Lock, the application's deactivation, and the public look-ups of hit
// testing.

#include "InteractionFixture.h"
#include "vcl/PopupMenu.h"
#include "win/Paint.h"
#include "win/Queue.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Sends mouse, keyboard and posted messages through the real queue and checks what the designer
// does with them before the controls see them. Input to a designed control is swallowed or turned
// into selecting and dragging, while a protected control receives its own. The tests read the
// outcome from the designer's state, from the controls' and designer's event handlers, and from
// SawMessage, which tells whether a message reached a given window's handle. Several of them also
// make sure that the lock, the mouse capture and the message loop recover after an exception or a
// cancelled drag.
class MessagesTest : public InteractionTest {};
FD_INTERACTION_SUITE(MessagesTest);

// A popup menu that records how it was opened instead of running its loop.
class TProbeMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // Must be set before the menu can open, since Popup reads the lock through it.
    TCustomFormDesigner* Designer = nullptr;
    std::vector<win::POINT> Opened;
    // Holds the state at the latest opening only, as every Popup overwrites it.
    bool LockedWhileOpen = false;
    bool Raises = false;
    void Popup(int X, int Y) override {
        // Recorded before the possible throw, so that an opening that fails is counted too.
        Opened.push_back({X, Y});
        LockedWhileOpen = Designer->Locked();
        if (Raises) throw EFormDesigner("menu failed");
    }
};

TEST_P(MessagesTest, TheFirstPassPostsCopiesAndSwallowsInputOfDesignedControls) {
    TBox* Box = MakeBox("Box", {10, 10, 60, 40});
    TBox* Guarded = MakeBox("Guarded", {100, 10, 150, 40});
    std::vector<std::string> Downs;
    Box->SetOnMouseDown(
        [&](TObject*, TMouseButton, TShiftState, int, int) { Downs.push_back("Box"); });
    Guarded->SetOnMouseDown(
        [&](TObject*, TMouseButton, TShiftState, int, int) { Downs.push_back("Guarded"); });
    Designer->ProtectedControls()->Add("Guarded");
    Activate();
    Input().Click(At(Box, {5, 5}));
    Input().Click(At(Guarded, {5, 5}));
    // Both boxes were clicked, but only the protected one's own handler ran.
    EXPECT_EQ(Downs, std::vector<std::string>{"Guarded"});
    for (TBox* B : {Box, Guarded}) {
        // The copy of a message carries its number plus WM_USER. It is expected for both boxes, so
        // being swallowed or let through makes no difference to the copy.
        EXPECT_TRUE(Designer->SawMessage(win::WM_MOUSEMOVE + win::WM_USER, B->Handle()))
            << B->Name();
        EXPECT_TRUE(Designer->SawMessage(win::WM_LBUTTONDOWN + win::WM_USER, B->Handle()))
            << B->Name();
    }
    // The press on Box started a drag: its release came to the form's window, which held the
    // capture.
    EXPECT_TRUE(Designer->SawMessage(win::WM_LBUTTONUP + win::WM_USER, Form->Handle()));
    // The press on the protected box started no drag and no capture, so its release went to its
    // own window.
    EXPECT_TRUE(Designer->SawMessage(win::WM_LBUTTONUP + win::WM_USER, Guarded->Handle()));
}

TEST_P(MessagesTest, ADoubleClickRaisesOnControlDblClickOnceAlsoOnAGrabHandle) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    std::vector<TControl*> DblClicked;
    int BoxDblClicks = 0;
    Box->SetOnDblClick([&](TObject*) { ++BoxDblClicks; });
    Designer->SetOnControlDblClick([&](TObject*, TControl* C) { DblClicked.push_back(C); });
    Activate();
    Input().DoubleClick(At(Box, {5, 5}));
    EXPECT_EQ(DblClicked, std::vector<TControl*>{Box});
    // The designer's event replaces the control's own; Box must not notice the double click.
    EXPECT_EQ(BoxDblClicks, 0);
    // Brings the handles up after the selection, so that there is a corner to aim at.
    Session.Pump();
    TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpRightBottom);
    ASSERT_TRUE(Corner->Visible());
    // Keeps the second double click from running together with the first.
    Input().AdvanceTime(1000);
    Input().DoubleClick(At(Corner, {1, 1}));
    EXPECT_EQ(DblClicked, (std::vector<TControl*>{Box, Box})); // the control, never the handle
    Input().AdvanceTime(1000);
    Input().DoubleClick(At(Box, {5, 5}), win::mbRight); // swallowed without the event
    EXPECT_EQ(DblClicked.size(), 2u);
}

TEST_P(MessagesTest, AProtectedControlReceivesItsDoubleClicks) {
    TBox* Guarded = MakeBox("Guarded", {100, 10, 150, 40});
    int DblClicks = 0;
    Guarded->SetOnDblClick([&](TObject*) { ++DblClicks; });
    int DesignerDblClicks = 0;
    Designer->SetOnControlDblClick([&](TObject*, TControl*) { ++DesignerDblClicks; });
    Designer->ProtectedControls()->Add("Guarded");
    Activate();
    Input().DoubleClick(At(Guarded, {5, 5}));
    Input().AdvanceTime(1000);
    // The second press a few pixels off the first: another lParam.
    Input().Click(At(Guarded, {20, 20}));
    // Short enough for the two clicks to count as a double click, although the second is one pixel
    // to the right.
    Input().AdvanceTime(50);
    Input().Click(At(Guarded, {21, 20}));
    // One from DoubleClick and one from the pair of single clicks.
    EXPECT_EQ(DblClicks, 2);
    EXPECT_EQ(DesignerDblClicks, 0);
}

TEST_P(MessagesTest, ARightClickSelectsAndOpensThePopupUnderLock) {
    TBox* A = MakeBox("A", {10, 10, 60, 40});
    TBox* B = MakeBox("B", {100, 10, 150, 40});
    auto* Menu = new TProbeMenu(Form);
    Menu->Designer = Designer;
    Activate();
    Designer->SetControl(A);
    int RightDowns = 0;
    B->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) { ++RightDowns; });
    Input().Click(At(B, {5, 5}), win::mbRight); // without a menu the button-up is still swallowed
    EXPECT_EQ(Designer->Control(), B);
    EXPECT_EQ(Designer->ControlCount(), 1);
    EXPECT_EQ(RightDowns, 1); // the control still receives its button-down
    EXPECT_TRUE(Menu->Opened.empty());

    Designer->SetPopupMenu(Menu);
    Input().Click(At(B, {7, 8}), win::mbRight);
    ASSERT_EQ(Menu->Opened.size(), 1u);
    // At gives screen coordinates, and the menu is opened at exactly the point where the button
    // came up.
    EXPECT_EQ(Menu->Opened[0], At(B, {7, 8}));
    EXPECT_TRUE(Menu->LockedWhileOpen);
    // The lock lasts only as long as the menu is open.
    EXPECT_FALSE(Designer->Locked());

    // Released over another control: no menu.
    Input().MouseMove(At(B, {5, 5}));
    // Pressed over B and released over A, so the two halves of the click belong to different
    // controls.
    Input().MouseDown(win::mbRight);
    Input().MouseMove(At(A, {5, 5}));
    Input().MouseUp(win::mbRight);
    EXPECT_EQ(Menu->Opened.size(), 1u);

    // A right click on a grab handle acts on the control it surrounds.
    Session.Pump();
    TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpLeftTop);
    ASSERT_TRUE(Corner->Visible());
    Input().Click(At(Corner, {1, 1}), win::mbRight);
    EXPECT_EQ(Designer->Control(), B);
    EXPECT_EQ(Menu->Opened.size(), 2u);

    // A menu that raises leaves the designer unlocked.
    Menu->Raises = true;
    Application->SetOnException([](TObject*, const Exception&) {});
    // The error may be reported to the application or come out of the input call. Both are
    // accepted here; what matters is the state afterwards.
    try {
        Input().Click(At(B, {5, 5}), win::mbRight);
    } catch (const EFormDesigner&) {
        // The hook processor hands the error to the pump's caller.
    }
    // The third opening did take place, so the unlocked state below is the one after the throw.
    EXPECT_EQ(Menu->Opened.size(), 3u);
    EXPECT_FALSE(Designer->Locked());
}

TEST_P(MessagesTest, DeactivationCancelsADragAlsoWhenTheGateIsAlreadyClosed) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {30, 30});
    ASSERT_EQ(Designer->MouseAction(), maDragging);
    Designer->Lock(); // the gate is closed when the notification arrives
    // The notification is posted and not sent, so it is handled by the pump while the designer is
    // still locked.
    win::PostMessage(Application->Handle(), CM_DEACTIVATE, 0, 0);
    Session.Pump();
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    Designer->Unlock();
    Release();
    // The drag had gone 20 pixels to the right; cancelling puts the box back at 40, and the late
    // release of the button does not move it again.
    EXPECT_EQ(Box->Left(), 40);
    EXPECT_TRUE(Designer->GrabHandles()->Visible());
}

TEST_P(MessagesTest, APaintOfTheFormBringsTheMultiSelectMarksBack) {
    TBox* A = MakeBox("A", {10, 10, 50, 40});
    TBox* B = MakeBox("B", {100, 10, 140, 40});
    Activate();
    Designer->AddControl(A);
    Designer->AddControl(B);
    Session.Pump();
    ASSERT_EQ(Pixel(A, 1, 1), clGray);
    // Erases and repaints the form with all its children, which wipes out marks drawn straight
    // onto them.
    win::RedrawWindow(Form->Handle(), nullptr, win::HRGN(),
                      win::RDW_INVALIDATE | win::RDW_ERASE | win::RDW_ALLCHILDREN);
    Session.Pump();
    EXPECT_EQ(Pixel(A, 1, 1), clGray);
    // B is 40 by 30, so its last pixel is (39, 29) and this point lies one pixel inside the bottom
    // right corner, just as (1, 1) does at the top left.
    EXPECT_EQ(Pixel(B, 38, 28), clGray);
    EXPECT_TRUE(Designer->SawMessage(DM_REDRAWMARKS, Form->Handle()));
}

TEST_P(MessagesTest, TheLookUpsFindOnlyTheFormsOwnControls) {
    TBox* Panel = MakeBox("Panel", {10, 10, 110, 110});
    TBox* Inner = MakeBox("Inner", {0, 0, 50, 50}, Panel);
    TBox* Next = MakeBox("Next", {50, 0, 90, 50}, Panel);
    // Has no owner and only sits on Panel. As a local it is destroyed at the end of the test body,
    // before the fixture takes the form apart, so Panel does not try to free it.
    TBox Foreign(nullptr);
    Foreign.SetBounds(0, 60, 20, 20);
    Foreign.SetParent(Panel);
    Activate();
    EXPECT_EQ(Designer->FindWinControl(Inner->Handle()), Inner);
    // The form itself is not one of its own controls.
    EXPECT_EQ(Designer->FindWinControl(Form->Handle()), nullptr);
    EXPECT_EQ(Designer->FindWinControl(Foreign.Handle()), nullptr);
    // A null container stands for the form, and (10, 10) is the first pixel that belongs to Panel.
    EXPECT_EQ(Designer->ControlAtPos(nullptr, {10, 10}), Panel);
    EXPECT_EQ(Designer->ControlAtPos(Panel, {50, 10}),
              Next); // the shared edge belongs to the right one
    // Bounds include their left edge and exclude their right one: Inner covers x from 0 to 49, and
    // Next begins at 50.
    EXPECT_EQ(Designer->ControlAtPos(Panel, {49, 10}), Inner);
    // The search by position goes by parent and not by owner, so it finds the control that
    // FindWinControl passed over.
    EXPECT_EQ(Designer->ControlAtPos(Panel, {5, 65}), &Foreign);
    EXPECT_EQ(Designer->ControlAtPos(Panel, {95, 95}), nullptr);

    // A transparent control yields its container; on the form, nothing.
    Designer->TransparentControls()->Add("Inner");
    Input().Click(At(Inner, {5, 5}), win::mbRight);
    EXPECT_EQ(Designer->Control(), Panel);
    Designer->TransparentControls()->Add("Panel");
    // Empties the selection first, because Panel is still selected from the click before and would
    // hide the result of the next one.
    Designer->SetControl(nullptr);
    Input().Click(At(Inner, {5, 5}), win::mbRight);
    EXPECT_EQ(Designer->Control(), nullptr);
}

TEST_P(MessagesTest, AnExceptionFromAnEventHandlerReachesTheApplicationAndTheLoopGoesOn) {
    TBox* A = MakeBox("A", {10, 10, 50, 50});
    TBox* B = MakeBox("B", {100, 10, 140, 50});
    std::vector<std::string> Reported;
    Application->SetOnException(
        [&](TObject*, const Exception& E) { Reported.push_back(E.Message()); });
    Designer->SetOnKeyDown(
        [](TObject*, std::uint16_t&, TShiftState) { throw EFormDesigner("from OnKeyDown"); });
    Designer->SetOnSelectControl([](TObject*, TControl* C) {
        // The event can also come with no control, so null is tested before the name is read.
        if (C != nullptr && C->Name() == "B") throw EFormDesigner("from OnSelectControl");
    });
    Activate();
    EXPECT_NO_THROW(Input().KeyPress('K'));
    EXPECT_NO_THROW(Input().Click(At(B, {5, 5})));
    EXPECT_NO_THROW(Input().Click(At(A, {5, 5})));
    // The two errors arrive in the order of the input, and the click on A adds none.
    EXPECT_EQ(Reported, (std::vector<std::string>{"from OnKeyDown", "from OnSelectControl"}));
    EXPECT_EQ(Designer->Control(), A); // the loop went on
    EXPECT_FALSE(Captured());
}

TEST_P(MessagesTest, APeekedMessagePassesTheDesignerOnceWhenItIsRemoved) {
    TBox* Box = MakeBox("Box", {10, 10, 50, 50});
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    // During the burst the input stays in the queue, so the loop below can look at the key before
    // anything handles it.
    Input().BeginBurst();
    Input().HoldKeys({win::VK_CONTROL});
    Input().KeyPress(win::VK_RIGHT);
    win::MSG Peeked;
    // Handles messages one at a time until the Right key is the next in line, and leaves that one
    // in the queue.
    while (win::PeekMessage(Peeked, win::HWND(), 0, 0, win::PM_NOREMOVE) &&
           !(Peeked.message == win::WM_KEYDOWN && Peeked.wParam == win::VK_RIGHT))
        Application->HandleMessage();
    EXPECT_EQ(Box->Left(), 10); // looked at, not taken
    Input().ReleaseKeys();
    Input().EndBurst();
    Session.Pump();
    // Ctrl with an arrow key moves the box by one pixel. Had the peek counted as well, Left would
    // be 12.
    EXPECT_EQ(Box->Left(), 11);
}

TEST_P(MessagesTest, AWindowedControlOnTheFormOwnedByAnotherComponentIsATarget) {
    TBox* Panel = MakeBox("Panel", {10, 10, 200, 180});
    auto* Frame = new TComponent(Form); // another owner, as a frame is
    auto* Foreign = new TBox(Frame);
    Foreign->SetName("Foreign");
    // Given as width and height, so the box covers x from 220 to 280 and y from 10 to 50.
    Foreign->SetBounds(220, 10, 60, 40);
    Foreign->SetParent(Form);
    Activate();
    Input().Click(At(Foreign, {5, 5}));
    EXPECT_EQ(Designer->Control(), Foreign);
    Input().AdvanceTime(2000); // no double click
    DragBy(Foreign, {5, 5}, -10, 20);
    // Moved by -10 and 20, with the size of 60 by 40 unchanged.
    EXPECT_EQ(Foreign->BoundsRect(), (win::RECT{210, 30, 270, 70}));
    (void)Panel;
    delete Foreign;
    // Freeing the control takes it out of the selection even though the form does not own it.
    EXPECT_EQ(Designer->ControlCount(), 0);
}

} // namespace
} // namespace fdtest
