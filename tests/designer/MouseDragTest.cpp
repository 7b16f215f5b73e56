// The mouse on the design surface: clicks select and drag with snapping,
// limits and the hint, grab handles resize, the XOR frames come and go, and
// no capture or clip outlives the button.

#include <stdexcept>

#include "InteractionFixture.h"
#include "vcl/HintWindow.h"
#include "vcl/Screen.h"
#include "vcl/Shape.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

class MouseDragTest : public InteractionTest {};
FD_INTERACTION_SUITE(MouseDragTest);

TEST_P(MouseDragTest, AClickSelectsAndADragMovesByTheSnappedDisplacement) {
    TBox* Box = MakeBox("Box", {43, 40, 103, 80});
    std::vector<std::string> Moved;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl* C) { Moved.push_back(C->Name()); });
    Designer->SetSnapToGrid(true);
    Activate();

    Press(Box, {10, 10});
    EXPECT_EQ(Designer->Control(), Box);
    EXPECT_EQ(Designer->MouseAction(), maDragging);
    EXPECT_TRUE(Captured());
    EXPECT_TRUE(Clipped());
    MoveTo(Box, {10 + 13, 10 - 4}); // snaps to (16, 0) with the grid step 8
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{43, 40, 103, 80})); // untouched during the drag
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{59, 40, 119, 80}));
    EXPECT_EQ(Moved, std::vector<std::string>{"Box"});
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    EXPECT_TRUE(Designer->GrabHandles()->Visible());
    EXPECT_EQ(Screen->Cursor(), crArrow);
}

TEST_P(MouseDragTest, SnappingRoundsHalvesToTheEvenStep) {
    struct TCase {
        int Dx, Expected;
    };
    for (TCase Case : {TCase{4, 0}, TCase{12, 16}, TCase{20, 16}, TCase{-4, 0}, TCase{-12, -16}}) {
        SCOPED_TRACE(Case.Dx);
        TBox* Box = MakeBox("", {100, 40, 140, 80});
        Designer->SetSnapToGrid(true);
        if (!Designer->Active()) Activate();
        DragBy(Box, {20, 20}, Case.Dx, 0);
        EXPECT_EQ(Box->Left(), 100 + Case.Expected);
        delete Box;
    }
}

TEST_P(MouseDragTest, PressAndReleaseWithoutMovingChangesNothing) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    int Moves = 0;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl*) { ++Moves; });
    Activate();
    Press(Box, {5, 5});
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{40, 40, 100, 80}));
    EXPECT_EQ(Moves, 0);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
}

// A quick click (down and up before the press is decided) starts no drag:
// no capture or clip may outlive the button.
TEST_P(MouseDragTest, AQuickClickSelectsWithoutLeavingACaptureBehind) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Activate();
    Input().BeginBurst(); // both buttons reach the queue before the press is handled
    Input().Click(At(Box, {5, 5}));
    Input().EndBurst();
    EXPECT_EQ(Designer->Control(), Box);
    EXPECT_EQ(Designer->MouseAction(), maNone);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    EXPECT_TRUE(Designer->GrabHandles()->Visible());
}

TEST_P(MouseDragTest, AHandleDragResizesFlipsAndNormalizesAtTheDrop) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    TGrabHandle* Left = Designer->GrabHandles()->Handles(gpLeftMiddle);
    ASSERT_TRUE(Left->Visible());
    Press(Left, {2, 2});
    EXPECT_EQ(Designer->MouseAction(), maDragging);
    EXPECT_EQ(Screen->Cursor(), GrabCursor(gpLeftMiddle));
    EXPECT_EQ(Designer->HintWindow()->Caption(), "60 x 40");
    MoveTo(Left, {2 + 40, 2});
    MoveTo(Left, {2 + 90, 2});                               // past the right edge: the frame flips
    EXPECT_EQ(Designer->HintWindow()->Caption(), "30 x 40"); // the size, never negative
    const win::POINT Cursor = At(Left, {2, 2});
    EXPECT_EQ(Designer->HintWindow()->Top(), Cursor.y + 8);
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{100, 40, 130, 80}));
    EXPECT_FALSE(Captured());
}

TEST_P(MouseDragTest, AMultiSelectionMovesTogetherAndOnlyChangedControlsAreReported) {
    TBox* A = MakeBox("A", {10, 10, 50, 40});
    TBox* B = MakeBox("B", {100, 10, 140, 40});
    TBox* C = MakeBox("C", {200, 10, 240, 40});
    std::vector<std::string> Moved;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl* X) { Moved.push_back(X->Name()); });
    Activate();
    for (TControl* X :
         {static_cast<TControl*>(C), static_cast<TControl*>(B), static_cast<TControl*>(A)})
        Designer->AddControl(X);
    DragBy(B, {5, 5}, 20, 30);
    EXPECT_EQ(Designer->Control(), B);
    EXPECT_EQ(A->BoundsRect(), (win::RECT{30, 40, 70, 70}));
    EXPECT_EQ(B->BoundsRect(), (win::RECT{120, 40, 160, 70}));
    EXPECT_EQ(C->BoundsRect(), (win::RECT{220, 40, 260, 70}));
    EXPECT_EQ(Moved, (std::vector<std::string>{"B", "A", "C"}));
    Moved.clear();
    Press(A, {5, 5});
    Release();
    EXPECT_TRUE(Moved.empty());
    EXPECT_EQ(Designer->ControlCount(), 3);
}

// G is a graphic control, painted by the form: B, moved after it, uncovers
// where G's right marks now lie, and the form's repaint there wipes them.
// The marks of the whole selection come back once, after the last move.
TEST_P(MouseDragTest, AfterTheDropOfASelectionEveryMemberShowsItsMarks) {
    const auto Group = SelectGroupForMarks();
    DragBy(Group[0], {5, 5}, 10, 0);
    ASSERT_EQ(Group[0]->BoundsRect(), (win::RECT{20, 10, 60, 40}));
    ASSERT_EQ(Group[1]->BoundsRect(), (win::RECT{60, 10, 100, 40}));
    ExpectMarksShownOnce(Group);
}

TEST_P(MouseDragTest, OnMoveLimitKeepsTheCursorInsideTheLimit) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Designer->SetOnMoveLimit([](TObject*, TControl*, win::RECT& Limit) {
        Limit = {20, 20, 150, 120};
    });
    Activate();
    Press(Box, {10, 10}); // grabbed 10 pixels inside the corner
    EXPECT_EQ(Input().CursorClip(), (win::RECT{At(Form, {20, 20}).x, At(Form, {20, 20}).y,
                                               At(Form, {150, 120}).x, At(Form, {150, 120}).y}));
    MoveTo(Form, {0, 0});
    Release();
    // The cursor stopped at the limit's corner, the control 10 pixels beyond it.
    EXPECT_EQ(Box->Left(), 10);
    EXPECT_EQ(Box->Top(), 10);
}

TEST_P(MouseDragTest, OnSizeLimitAppliesAtTheDropOfOneControlAndMaxSizeWins) {
    TBox* Box = MakeBox("Box", {40, 40, 50, 50});
    Designer->SetOnSizeLimit([](TObject*, TControl*, win::POINT& Min, win::POINT& Max) {
        Min = {30, 20};
        Max = {25, 100};
    });
    Activate();
    DragBy(Box, {3, 3}, 10, 10); // a plain move is limited too
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{50, 50, 75, 70}));
}

TEST_P(MouseDragTest, TheFramesShowDuringTheDragAndLeaveNoTrace) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    const win::COLORREF Before = Pixel(Form, 151, 120);
    const win::COLORREF BoxBefore = Pixel(Box, 30, 30);
    Press(Box, {10, 10});
    MoveTo(Box, {10 + 110, 10 + 60}); // the frame's left edge at form x 151
    EXPECT_NE(Pixel(Form, 151, 120), Before);
    EXPECT_EQ(Pixel(Box, 30, 30), BoxBefore); // the control itself is not touched
    MoveTo(Box, {10 + 120, 10 + 60});
    EXPECT_EQ(Pixel(Form, 151, 120), Before); // the old frame was erased
    Designer->LeaveMouseAction();             // cancelled: frame erased, nothing moved
    EXPECT_EQ(Pixel(Form, 161, 120), Before);
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{40, 40, 100, 80}));
    EXPECT_FALSE(Captured());
}

TEST_P(MouseDragTest, TheHintShowsThePositionOrTheSizeBelowTheCursor) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Activate();
    Press(Box, {10, 10});
    THintWindow* Hint = Designer->HintWindow();
    ASSERT_NE(Hint, nullptr);
    EXPECT_EQ(Hint->Caption(), "40, 40");
    MoveTo(Box, {15, 17});
    EXPECT_EQ(Hint->Caption(), "45, 47");
    const win::POINT Cursor = At(Box, {15, 17});
    EXPECT_EQ(Hint->Left(), Cursor.x);
    EXPECT_EQ(Hint->Top(), Cursor.y + 18);
    Release();
    EXPECT_FALSE(Hint->IsHintShowing());
}

TEST_P(MouseDragTest, AnExceptionAtTheDropStillReleasesThePointer) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    Designer->SetOnMoveSizeControl([](TObject*, TControl*) { throw EFormDesigner("refused"); });
    int Errors = 0;
    Application->SetOnException([&](TObject*, const Exception&) { ++Errors; });
    Activate();
    // The event processor hands the error to the application, the hook to the pump's caller.
    try {
        DragBy(Box, {10, 10}, 20, 0);
    } catch (const EFormDesigner&) {
        ++Errors;
    }
    EXPECT_EQ(Errors, 1);
    EXPECT_FALSE(Captured());
    EXPECT_FALSE(Clipped());
    EXPECT_TRUE(Designer->GrabHandles()->Enabled());
    EXPECT_EQ(Designer->MouseAction(), maNone);
}

TEST_P(MouseDragTest, TakingTheCaptureAwayCancelsTheDrag) {
    TBox* Box = MakeBox("Box", {40, 40, 100, 80});
    TBox* Other = MakeBox("Other", {200, 100, 240, 140});
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {30, 10});
    win::SetCapture(Other->Handle());
    MoveTo(Box, {40, 10});
    EXPECT_EQ(Designer->MouseAction(), maNone);
    win::ReleaseCapture();
    Release();
    EXPECT_EQ(Box->Left(), 40);
    EXPECT_FALSE(Clipped());
}

} // namespace
} // namespace fdtest
