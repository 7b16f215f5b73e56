// The selection and the grab handles while controls come, go and move: a
// container freed with a multi-selection inside, the handles of a selection
// of one and of several, and handles that follow their control's bounds
// whatever moves it.

#include "InteractionFixture.h"
#include "vcl/Button.h"
#include "vcl/GroupBox.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Checks that the designer's selection and its grab handles keep agreeing with the controls on the
// form when selected controls are freed, a handler throws, the selection grows or shrinks, or
// layout moves a control. Each test builds its controls, activates the designer, changes the
// selection and pumps the session's queue before looking at the windows. VisibleHandles and
// HandlesSurround then compare the handles with the selection: eight visible ones around a single
// selected control, none for several or for an empty selection.
class LifetimeTest : public InteractionTest {
protected:
    int VisibleHandles() const {
        // A position counts only if its handle object exists, has a window and that window is
        // visible. HandleAllocated is asked before Handle, because Handle creates a missing window
        // and the count would then change what it measures.
        int Count = 0;
        // The walk relies on gpLeftTop and gpRightBottom being the ends of the enumeration, with
        // the other positions between them.
        for (int P = int(gpLeftTop); P <= int(gpRightBottom); ++P)
            if (TGrabHandle* H = Designer->GrabHandles()->Handles(TGrabPosition(P)))
                Count += H->HandleAllocated() && win::IsWindowVisible(H->Handle());
        return Count;
    }
    // The handle at gpLeftTop sits on the control's top-left corner.
    bool HandlesSurround(const TControl* C) const {
        TGrabHandle* H = Designer->GrabHandles()->Handles(gpLeftTop);
        // Integer division, so a grab size of 5 gives 2, and a control at (10, 10) has its corner
        // handle at (8, 8). The parents must match first, as Left and Top are relative to the
        // parent.
        const int Half = Designer->GrabSize() / 2;
        return H->Parent() == C->Parent() && H->Left() == C->Left() - Half &&
               H->Top() == C->Top() - Half;
    }
};
FD_INTERACTION_SUITE(LifetimeTest);

TEST_P(LifetimeTest, FreeingAContainerThatHoldsAMultiSelectionNeverRaises) {
    enum class TWay { Delete, DeleteWithWindow, DeleteWhileHidden };
    for (TWay Way : {TWay::Delete, TWay::DeleteWithWindow, TWay::DeleteWhileHidden}) {
        SCOPED_TRACE(int(Way));
        auto* G = MakeControl<TGroupBox>("", {20, 20, 220, 170});
        auto* B1 = MakeControl<TButton>("", {10, 20, 70, 45}, G);
        auto* B2 = MakeControl<TButton>("", {80, 20, 140, 45}, G);
        // The designer stays active from one round to the next, so only the first round activates
        // it; the later group boxes are created under an active designer.
        if (!Designer->Active()) Activate();
        // Asking for the handle makes sure the group box has a window before its buttons are
        // selected.
        if (Way == TWay::DeleteWithWindow) (void)G->Handle();
        Designer->SetControl(B1);
        Designer->AddControl(B2);
        // Hidden only after the selection is made, so the selected buttons are already out of
        // sight when their container is freed.
        if (Way == TWay::DeleteWhileHidden) G->SetVisible(false);
        EXPECT_NO_THROW(delete G);
        EXPECT_EQ(Designer->ControlCount(), 0);
        Session.Pump();
        // Neither button survives, so no handle may stay on screen for a freed control.
        EXPECT_EQ(VisibleHandles(), 0);
    }
    // The handles still work afterwards.
    TBox* Box = MakeBox("Box", {10, 10, 50, 50});
    // A single selection after three deletions shows that the handles themselves were not
    // destroyed along with the containers.
    Designer->SetControl(Box);
    Session.Pump();
    EXPECT_EQ(VisibleHandles(), 8);
}

TEST_P(LifetimeTest, FreeingAContainerWithSelectedContainersInsideNeverRaises) {
    TBox* Outer = MakeBox("Outer", {10, 10, 200, 190});
    TBox* Inner = MakeBox("Inner", {10, 10, 120, 120}, Outer);
    TBox* InInner = MakeBox("InInner", {5, 5, 40, 40}, Inner);
    TBox* Beside = MakeBox("Beside", {130, 10, 180, 60}, Outer);
    TBox* Outside = MakeBox("Outside", {220, 10, 280, 60});
    Activate();
    for (TControl* C : std::initializer_list<TControl*>{Inner, InInner, Beside, Outside})
        Designer->AddControl(C);
    // Inner and Beside are children of Outer and InInner is a grandchild, so three of the four
    // selected controls go in one delete, one of them nested in another selected one.
    EXPECT_NO_THROW(delete Outer);
    // Falling from four to one also has to bring the handles back, now around Outside.
    EXPECT_EQ(Designer->ControlCount(), 1);
    EXPECT_EQ(Designer->Control(), Outside);
    Session.Pump();
    EXPECT_EQ(VisibleHandles(), 8);
}

TEST_P(LifetimeTest, FreeingTheContainerOfADraggedControlLetsThePointerGo) {
    TBox* Panel = MakeBox("Panel", {10, 10, 200, 190});
    TBox* Box = MakeBox("Box", {20, 20, 80, 60}, Panel);
    TBox* Other = MakeBox("Other", {100, 100, 180, 180}, Panel);
    Activate();
    Designer->SetControl(Other);
    // Box joins second, so the control pressed below is not the one selected first.
    Designer->AddControl(Box);
    Press(Box, {5, 5}); // both are dragged
    MoveTo(Box, {25, 25});
    // Without a running drag of both boxes the checks after the delete would prove nothing, hence
    // the fatal asserts.
    ASSERT_EQ(Designer->MouseAction(), maDragging);
    ASSERT_EQ(Designer->ControlCount(), 2);
    EXPECT_NO_THROW(delete Panel); // the one freed first leaves the other leading
    // The drag must end during the delete itself: mouse action, capture and cursor clipping are
    // checked before the button comes up.
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    Release();
    EXPECT_EQ(Designer->ControlCount(), 0);
}

TEST_P(LifetimeTest, AHandlerThatRaisesLeavesTheHandlesMatchingTheSelection) {
    TBox* A = MakeBox("A", {10, 10, 50, 50});
    TBox* B = MakeBox("B", {80, 10, 120, 50});
    Activate();
    Designer->SetControl(A);
    Session.Pump();
    ASSERT_EQ(VisibleHandles(), 8);
    // Installed after A was selected, so only the AddControl below meets the throwing handler.
    Designer->SetOnSelectControl([](TObject*, TControl*) { throw EFormDesigner("no"); });
    EXPECT_THROW(Designer->AddControl(B), EFormDesigner);
    Session.Pump();
    // B is already in the selection when the handler throws. With two controls selected the
    // handles must be hidden, although AddControl never returned normally.
    EXPECT_EQ(Designer->ControlCount(), 2);
    EXPECT_EQ(VisibleHandles(), 0);
}

TEST_P(LifetimeTest, HandlesShowForASelectionOfOneOnly) {
    TBox* A = MakeBox("A", {10, 10, 50, 50});
    TBox* B = MakeBox("B", {80, 10, 120, 50});
    TBox* C = MakeBox("C", {150, 10, 190, 50});
    Activate();
    Designer->SelectAll();
    Session.Pump();
    EXPECT_EQ(Designer->ControlCount(), 3);
    EXPECT_EQ(VisibleHandles(), 0);
    // An explicit request to show the handles has no effect while three controls are selected.
    Designer->GrabHandles()->SetVisible(true); // whoever asks
    EXPECT_EQ(VisibleHandles(), 0);

    // A drag cancelled with Escape after the application selected all.
    Designer->SetControl(A);
    Input().AdvanceTime(2000);
    Press(A, {5, 5});
    MoveTo(A, {15, 15});
    ASSERT_EQ(Designer->MouseAction(), maDragging);
    // The selection grows from one to three in the middle of the drag. Ending the drag must
    // therefore look at the current selection and not simply show the handles again that it had
    // hidden.
    Designer->SelectAll();
    Input().KeyPress(win::VK_ESCAPE);
    EXPECT_EQ(VisibleHandles(), 0);
    Release();
    Session.Pump();
    EXPECT_EQ(VisibleHandles(), 0);

    // The others deleted: the one left carries its eight handles, no marks.
    Designer->DeleteControl(A);
    Designer->DeleteControl(B);
    Session.Pump();
    ASSERT_EQ(Designer->Control(), C);
    EXPECT_EQ(VisibleHandles(), 8);
    EXPECT_TRUE(HandlesSurround(C));
    EXPECT_EQ(Pixel(C, 4, 4), ColorToRGB(clSilver)); // no multi-select mark

    // A rubber band that selects two, then a Shift-click that leaves one.
    Input().HoldKeys({win::VK_CONTROL});
    // The band spans x from 5 to 130 and so takes in A (10 to 50) and B (80 to 120), but not C,
    // which starts at 150.
    Input().Drag(At(Form, {5, 5}), At(Form, {130, 60}));
    Input().ReleaseKeys();
    ASSERT_EQ(Designer->ControlCount(), 2);
    EXPECT_EQ(VisibleHandles(), 0);
    Input().HoldKeys({win::VK_SHIFT});
    // A is already selected, so the Shift-click takes it out and leaves B.
    Input().Click(At(A, {5, 5}));
    Input().ReleaseKeys();
    Session.Pump();
    ASSERT_EQ(Designer->ControlCount(), 1);
    EXPECT_EQ(VisibleHandles(), 8);
    EXPECT_TRUE(HandlesSurround(B));
}

TEST_P(LifetimeTest, HandlesFollowTheirControlWhateverMovesIt) {
    TBox* Panel = MakeBox("Panel", {0, 100, 300, 200});
    // The alignment decides where Panel lies, so a change of the form's client height moves it.
    Panel->SetAlign(alBottom);
    TBox* Box = MakeBox("Box", {200, 10, 240, 40});
    // Anchored to the right and not to the left, Box keeps its distance from the right edge and
    // shifts when the form's width changes.
    Box->SetAnchors({akRight, akTop});
    Activate();
    struct TCase {
        const char* Cause;
        TControl* Control;
        std::function<void()> Move;
    };
    // The cases run in order on one form, each starting from what the one before left. SetBounds
    // takes a width and a height, so Box stays 40 by 30 in the first case and only its position
    // changes.
    const TCase Cases[] = {
        {"SetBounds", Box, [&] { Box->SetBounds(50, 50, 40, 30); }},
        {"anchors", Box, [&] { Form->SetClientWidth(400); }},
        {"alignment", Panel, [&] { Form->SetClientHeight(260); }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Cause);
        Designer->SetControl(Case.Control);
        Session.Pump();
        const win::RECT Before = Case.Control->BoundsRect();
        Case.Move();
        Session.Pump();
        // Guards against a case that moves nothing, for which the handles would match without
        // having followed anything.
        ASSERT_NE(Case.Control->BoundsRect(), Before);
        EXPECT_TRUE(HandlesSurround(Case.Control));
        EXPECT_EQ(VisibleHandles(), 8);
    }
}

} // namespace
} // namespace fdtest
