// A mouse action under way (a drag or a rubber band) and what else happens
// meanwhile: keys and other buttons are ignored but Escape, which cancels at
// once; the form that stops being live or a capture held elsewhere ends the
// action; the drop moves no locked control and no control with its
// container; the designer's own posted messages reach no window; the band
// leaves no pixel behind; and the cursor over locked handles.

#include <functional>

#include "InteractionFixture.h"
#include "vcl/Button.h"
#include "vcl/HintWindow.h"
#include "vcl/Label.h"
#include "vcl/Screen.h"
#include "win/Queue.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

class MouseActionTest : public InteractionTest {
protected:
    bool HintShowing() const { return Designer->HintWindow()->IsHintShowing(); }
};
FD_INTERACTION_SUITE(MouseActionTest);

// A box that logs the messages its window procedure receives.
class TLoggingBox : public TBox {
public:
    using TBox::TBox;
    std::vector<win::UINT> Received;

protected:
    void WndProc(TMessage& Message) override {
        Received.push_back(Message.Msg);
        TBox::WndProc(Message);
    }
};

TEST_P(MouseActionTest, KeysDuringADragAreIgnoredButEscapeWhichCancelsAtOnce) {
    TBox* A = MakeBox("A", {10, 10, 50, 50});
    TBox* B = MakeBox("B", {100, 10, 140, 50});
    std::vector<std::uint16_t> Offered;
    Designer->SetOnKeyDown([&](TObject*, std::uint16_t& K, TShiftState) { Offered.push_back(K); });
    Activate();
    struct TCase {
        win::UINT Key;
        std::vector<win::UINT> Modifiers;
    };
    const TCase Cases[] = {{win::VK_RIGHT, {win::VK_CONTROL}},
                           {win::VK_RIGHT, {win::VK_SHIFT}},
                           {win::VK_RIGHT, {win::VK_SHIFT, win::VK_CONTROL}},
                           {win::VK_RIGHT, {}},
                           {win::VK_TAB, {}},
                           {'A', {win::VK_CONTROL}}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Key);
        Designer->SetControl(nullptr);
        Input().AdvanceTime(2000); // no double click
        Press(A, {5, 5});
        MoveTo(A, {25, 25});
        ASSERT_EQ(Designer->MouseAction(), maDragging);
        for (win::UINT M : Case.Modifiers)
            Input().KeyDown(M);
        Input().KeyPress(Case.Key);
        for (win::UINT M : Case.Modifiers)
            Input().KeyUp(M);
        EXPECT_EQ(Designer->MouseAction(), maDragging);
        EXPECT_EQ(Designer->Control(), A);
        EXPECT_EQ(Designer->ControlCount(), 1);
        EXPECT_EQ(A->BoundsRect(), (win::RECT{10, 10, 50, 50}));
        Release();
        EXPECT_EQ(A->BoundsRect(), (win::RECT{30, 30, 70, 50 + 20}));
        EXPECT_EQ(B->BoundsRect(), (win::RECT{100, 10, 140, 50}));
        A->SetBoundsRect({10, 10, 50, 50});
    }
    EXPECT_TRUE(Offered.empty());

    // Escape cancels at once: frames, hint, capture and clip go.
    Input().AdvanceTime(2000);
    Press(A, {5, 5});
    MoveTo(A, {25, 25});
    ASSERT_TRUE(HintShowing());
    Input().KeyPress(win::VK_ESCAPE);
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(HintShowing());
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    Release();
    EXPECT_EQ(A->BoundsRect(), (win::RECT{10, 10, 50, 50}));
}

TEST_P(MouseActionTest, OtherButtonsDuringADragAreIgnored) {
    TBox* A = MakeBox("A", {10, 10, 50, 50});
    TBox* B = MakeBox("B", {100, 10, 140, 50});
    for (win::TMouseButton Button : {win::mbRight, win::mbMiddle}) {
        SCOPED_TRACE(int(Button));
        if (!Designer->Active()) Activate();
        Input().AdvanceTime(2000);
        Press(A, {5, 5});
        MoveTo(B, {5, 5});
        Input().MouseDown(Button);
        Input().MouseUp(Button);
        EXPECT_EQ(Designer->Control(), A);
        EXPECT_EQ(Designer->MouseAction(), maDragging);
        Release();
        EXPECT_EQ(A->Left(), 100);
        EXPECT_EQ(B->BoundsRect(), (win::RECT{100, 10, 140, 50}));
        A->SetBoundsRect({10, 10, 50, 50});
    }
}

TEST_P(MouseActionTest, ADropMovesNoLockedControlAndNoControlWithItsContainer) {
    TBox* Panel = MakeBox("Panel", {10, 10, 150, 150});
    TBox* Inner = MakeBox("Inner", {10, 10, 40, 40}, Panel);
    TBox* Fixed = MakeBox("Fixed", {200, 10, 240, 40});
    TBox* Free = MakeBox("Free", {200, 100, 240, 140});
    Activate();
    Press(Panel, {100, 100});
    MoveTo(Panel, {110, 105});
    ASSERT_EQ(Designer->MouseAction(), maDragging);
    // The application changes the selection while the drag is under way.
    Designer->AddControl(Inner);
    Designer->AddControl(Fixed);
    Designer->AddControl(Free);
    Designer->AddControl(Panel);
    Designer->LockedControls()->Add("Fixed");
    MoveTo(Panel, {120, 110});
    Release();
    EXPECT_EQ(Panel->BoundsRect(), (win::RECT{30, 20, 170, 160}));
    EXPECT_EQ(Inner->BoundsRect(), (win::RECT{10, 10, 40, 40})); // went with the panel
    EXPECT_EQ(Fixed->BoundsRect(), (win::RECT{200, 10, 240, 40}));
    EXPECT_EQ(Free->BoundsRect(), (win::RECT{220, 110, 260, 150}));
}

TEST_P(MouseActionTest, TheActionEndsWhenTheFormStopsBeingLive) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {30, 30});
    ASSERT_EQ(Designer->MouseAction(), maDragging);
    auto* Other = new TForm(Application);
    Other->SetBounds(500, 300, 200, 100);
    Other->Show();
    EXPECT_EQ(Designer->MouseAction(), maNone); // at once, before any message is pumped
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    Release();
    EXPECT_EQ(Box->Left(), 40);
    delete Other;
}

TEST_P(MouseActionTest, TheActionEndsTheMomentTheFormLosesTheCapture) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    TBox* Other = MakeBox("Other", {150, 40, 200, 80});
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {30, 30});
    ASSERT_EQ(Designer->MouseAction(), maDragging);
    win::SetCapture(Other->Handle()); // the application's doing, no message follows
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(Clipped());
    win::ReleaseCapture();
    Release();
    EXPECT_EQ(Box->Left(), 40);
}

TEST_P(MouseActionTest, ACaptureFromAPressBeforeActivationEndsWithTheButton) {
    auto* Button = MakeControl<TButton>("Button", {40, 40, 115, 65});
    Session.Pump();
    Press(Button, {10, 10});
    ASSERT_TRUE(Captured());
    Activate();
    Release();
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
}

// A double click on the form's empty area is the form's: it takes the
// capture, and its release over a designed label is the form's as well.
TEST_P(MouseActionTest, TheFormsOwnCaptureEndsWithTheButtonOverADesignedLabel) {
    auto* Label = MakeControl<TLabel>("Label", {150, 100, 250, 120});
    Activate();
    Input().Click(At(Form, {20, 20}));
    Input().AdvanceTime(50);
    Input().MouseDown(); // the second press: a double click
    MoveTo(Label, {5, 5});
    Release();
    EXPECT_FALSE(Captured());
    EXPECT_EQ(Designer->MouseAction(), maNone);
}

TEST_P(MouseActionTest, TheDesignersOwnPostedMessagesReachNoWindow) {
    auto* Box = MakeControl<TLoggingBox>("Box", {40, 40, 100, 80});
    auto* Guarded = MakeControl<TLoggingBox>("Guarded", {150, 40, 210, 80});
    TBox* Other = MakeBox("Other", {40, 120, 80, 160});
    Designer->ProtectedControls()->Add("Guarded");
    Activate();
    DragBy(Box, {5, 5}, 10, 10);
    Input().Click(At(Guarded, {5, 5}));
    Designer->SetControl(Box);
    Designer->AddControl(Other);
    win::PostMessage(Box->Handle(), DM_REDRAWMARKS, 0, 0);
    Session.Pump();
    Designer->Lock(); // the gate closed: the copies still go nowhere
    Input().Click(At(Box, {5, 5}));
    Designer->Unlock();
    for (TLoggingBox* B : {Box, Guarded})
        for (win::UINT M : B->Received) {
            EXPECT_FALSE(M > win::WM_USER && M - win::WM_USER >= win::WM_MOUSEFIRST &&
                         M - win::WM_USER <= win::WM_NCLBUTTONUP + 0x200)
                << B->Name() << " saw " << M;
            EXPECT_NE(M, DM_REDRAWMARKS) << B->Name();
        }
}

TEST_P(MouseActionTest, ARubberBandOnAPanelLeavesNoPixelBehind) {
    TBox* Panel = MakeBox("Panel", {20, 20, 280, 180});
    TBox* Inside = MakeBox("Inside", {150, 100, 200, 140}, Panel);
    Activate();
    Designer->SetControl(Inside); // its handles and repaint come while the band is drawn
    Session.Pump();
    Designer->SetControl(nullptr);
    Session.Pump();
    const win::Surface Before = Session.Backend().Screen();
    Input().HoldKeys({win::VK_CONTROL});
    Designer->SetControl(Inside);
    Input().MouseMove(At(Panel, {10, 10}));
    Input().MouseDown();
    Input().MouseMove(At(Panel, {40, 30}));
    Input().MouseMove(At(Panel, {90, 60}));
    Input().MouseMove(At(Panel, {120, 80}));
    Input().MouseUp();
    Input().ReleaseKeys();
    Session.Pump();
    ASSERT_EQ(Designer->ControlCount(), 0);
    const win::Surface After = Session.Backend().Screen();
    const win::POINT Origin = Panel->ClientOrigin();
    int Changed = 0;
    for (int Y = 0; Y < Panel->Height(); ++Y)
        for (int X = 0; X < Panel->Width(); ++X)
            Changed +=
                Before.Row(Origin.y + Y)[Origin.x + X] != After.Row(Origin.y + Y)[Origin.x + X];
    EXPECT_EQ(Changed, 0);
}

TEST_P(MouseActionTest, TheCursorOverALockedControlsHandlesIsTheArrow) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Designer->LockedControls()->Add("Box");
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpRightBottom);
    ASSERT_TRUE(Corner->Visible());
    MoveTo(Corner, {1, 1});
    MoveTo(Corner, {2, 2});
    EXPECT_EQ(Screen->Cursor(), crArrow);
}

} // namespace
} // namespace fdtest
