// The grab handles: placement (negative coordinates included), cursors, the
// normal and locked images on the screen, when they show, and their life in
// a container that is freed.

#include "DesignerFixture.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// The eight real positions; gpNone is left out because no handle belongs to it.
constexpr TGrabPosition AllPositions[] = {gpLeftTop,     gpLeftMiddle,   gpLeftBottom,
                                          gpMiddleTop,   gpMiddleBottom, gpRightTop,
                                          gpRightMiddle, gpRightBottom};

// Where a handle of the control with bounds R sits: the columns X[0..2] are
// left, middle, right, the rows Y[0..2] top, middle, bottom.
struct TPlacement {
    // Bounds are those of the control, in its parent's coordinates. X and Y hold the left and top
    // edges of the handles, not their centres.
    win::RECT Bounds;
    int GrabSize;
    int X[3];
    int Y[3];
};

// Picks the left top corner of one handle from the three columns and three rows; gpNone falls
// through to the zero point.
win::POINT Expected(const TPlacement& P, TGrabPosition Position) {
    switch (Position) {
    case gpLeftTop:
        return {P.X[0], P.Y[0]};
    case gpLeftMiddle:
        return {P.X[0], P.Y[1]};
    case gpLeftBottom:
        return {P.X[0], P.Y[2]};
    case gpMiddleTop:
        return {P.X[1], P.Y[0]};
    case gpMiddleBottom:
        return {P.X[1], P.Y[2]};
    case gpRightTop:
        return {P.X[2], P.Y[0]};
    case gpRightMiddle:
        return {P.X[2], P.Y[1]};
    case gpRightBottom:
        return {P.X[2], P.Y[2]};
    case gpNone:
        break;
    }
    return {};
}

// Opposite handles resize along the same line and so share a cursor: left top and right bottom the
// one diagonal, left bottom and right top the other.
TEST(GrabCursorTest, EachPositionShowsTheSizeCursorOfItsDirection) {
    EXPECT_EQ(GrabCursor(gpNone), crArrow);
    for (TGrabPosition P : {gpLeftTop, gpRightBottom})
        EXPECT_EQ(GrabCursor(P), crSizeNWSE);
    for (TGrabPosition P : {gpLeftMiddle, gpRightMiddle})
        EXPECT_EQ(GrabCursor(P), crSizeWE);
    for (TGrabPosition P : {gpLeftBottom, gpRightTop})
        EXPECT_EQ(GrabCursor(P), crSizeNESW);
    for (TGrabPosition P : {gpMiddleTop, gpMiddleBottom})
        EXPECT_EQ(GrabCursor(P), crSizeNS);
}

TEST_F(DesignerTest, HandlesAreCentredOnCornersAndEdgeMiddles) {
    // Right and bottom handles are centred on the last pixel inside the control. In the first case
    // the right edge is 110, so the handle starts at 110 - 1 - 5 / 2 = 107; the left one starts at
    // 10 - 2 = 8 and the middle one at (10 + 110 - 5) / 2 = 57.
    const TPlacement Cases[] = {
        {{10, 20, 110, 50}, 5, {8, 57, 107}, {18, 32, 47}},
        // Negative sums divide toward zero: (-20 + 10 - 5) / 2 is -7, (-10 + 6 - 5) / 2 is -4.
        {{-20, -10, 10, 6}, 5, {-22, -7, 7}, {-12, -4, 3}},
        {{0, 0, 31, 17}, 4, {-2, 13, 28}, {-2, 6, 14}},
    };
    TBox* Box = MakeBox("Box", {10, 20, 110, 50});
    Designer->SetActive(true);
    for (const TPlacement& Case : Cases) {
        Designer->SetGrabSize(Case.GrabSize);
        Box->SetBoundsRect(Case.Bounds);
        // Selecting the box afresh has the handles placed for the new bounds, so the test does not
        // rely on their following a move made from code.
        Designer->SetControl(nullptr);
        Designer->SetControl(Box);
        for (TGrabPosition P : AllPositions) {
            TGrabHandle* H = Designer->GrabHandles()->Handles(P);
            const win::POINT At = Expected(Case, P);
            EXPECT_EQ(H->BoundsRect(),
                      (win::RECT{At.x, At.y, At.x + Case.GrabSize, At.y + Case.GrabSize}))
                << "position " << int(P) << " of " << Case.Bounds.left << "," << Case.Bounds.top;
            EXPECT_EQ(H->Parent(), Form);
            EXPECT_TRUE(H->Visible());
            EXPECT_EQ(H->Cursor(), GrabCursor(P));
        }
    }
}

// The eight handles on the screen: border and fill of the normal image, then
// of the locked one (grey with a black border by default).
TEST_F(DesignerTest, HandlesShowTheNormalAndTheLockedImage) {
    TBox* Box = MakeBox("Box", {40, 40, 140, 100});
    Designer->SetNormalGrabBorder(clRed);
    Designer->SetNormalGrabFill(clBlue);
    Designer->SetActive(true);
    Designer->SetControl(Box);
    // Same rule as in the placement test: the right column is 140 - 1 - 2 = 137 and the middle one
    // (40 + 140 - 5) / 2 = 87.
    const TPlacement Placement{{40, 40, 140, 100}, 5, {38, 87, 137}, {38, 67, 97}};
    auto Check = [&](TColor Border, TColor Fill, const char* What) {
        for (TGrabPosition P : AllPositions) {
            const win::POINT At = Expected(Placement, P);
            // A handle is 5 pixels wide, so offsets 0 and 4 are opposite corners of its border and
            // offset 2 is the centre of its fill.
            EXPECT_EQ(Pixel(Form, At.x, At.y), ColorToRGB(Border)) << What << " border " << int(P);
            EXPECT_EQ(Pixel(Form, At.x + 4, At.y + 4), ColorToRGB(Border))
                << What << " border " << int(P);
            EXPECT_EQ(Pixel(Form, At.x + 2, At.y + 2), ColorToRGB(Fill))
                << What << " fill " << int(P);
        }
    };
    Check(clRed, clBlue, "normal");
    EXPECT_EQ(Pixel(Form, 37, 37), ColorToRGB(clWhite)); // just outside the handle

    Designer->LockedControls()->Add("Box"); // in place: refreshes, keeps the selection
    Check(clBlack, clGray, "locked");
    for (TGrabPosition P : AllPositions)
        EXPECT_TRUE(Designer->GrabHandles()->Handles(P)->Locked());
}

TEST_F(DesignerTest, HandlesShowOnlyForOneVisibleUnprotectedControl) {
    TBox* A = MakeBox("A", {10, 10, 60, 40});
    TBox* B = MakeBox("B", {80, 10, 130, 40});
    Designer->SetActive(true);
    TGrabHandles* Handles = Designer->GrabHandles();
    // Asks the windows themselves, since the set's own Visible could be right while a single
    // handle is still on the screen.
    auto Shown = [&] {
        for (TGrabPosition P : AllPositions)
            if (!win::IsWindowVisible(Handles->Handles(P)->Handle())) return false;
        return true;
    };
    Designer->SetControl(A);
    EXPECT_TRUE(Shown());
    // Two selected controls have no common frame to drag, so the handles go away.
    Designer->AddControl(B);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(Handles->Visible());

    Designer->SetControl(A);
    A->Hide();
    // The designer is told to look again after the control was hidden from code.
    Designer->Update();
    EXPECT_FALSE(Handles->Visible());
    A->Show();
    // Adding to the list takes effect at once, without a call to Update. A is visible again by
    // now, so protection alone must hide the handles.
    Designer->ProtectedControls()->Add("A");
    EXPECT_FALSE(Handles->Visible());
    EXPECT_FALSE(Shown());
}

TEST_F(DesignerTest, GrabImagesAreRedrawnOnlyWhenSomethingChanged) {
    TBox* Box = MakeBox("Box", {40, 40, 140, 100});
    Designer->SetActive(true);
    Designer->SetControl(Box);
    // Activating and selecting may have drawn the images already; the count starts from here.
    Designer->GrabsDrawn = 0;
    // This and the next two calls set values that are already in force, the last two being the
    // defaults, so they must draw nothing.
    Designer->SetNormalGrabFill(Designer->NormalGrabFill());
    Designer->SetLockedGrabFill(clGray);
    Designer->SetGrabSize(5);
    Designer->SetGrabSize(2); // clamps to 3: a change
    // One change of size draws two images, the normal and the locked one. Setting 0 afterwards
    // clamps to the same 3 and adds nothing.
    EXPECT_EQ(Designer->GrabsDrawn, 2);
    Designer->SetGrabSize(0); // clamps to the 3 it has
    EXPECT_EQ(Designer->GrabsDrawn, 2);

    Designer->SetGrabSize(7);
    EXPECT_EQ(Designer->NormalGrabBitmap()->Width(), 7);
    EXPECT_EQ(Designer->LockedGrabBitmap()->Height(), 7);
    // The new size also moves the handles: with 7 pixels the corner starts at 140 - 1 - 3 = 136
    // across and 100 - 1 - 3 = 96 down.
    EXPECT_EQ(Designer->GrabHandles()->Handles(gpRightBottom)->BoundsRect(),
              (win::RECT{136, 96, 143, 103}));
}

TEST_F(DesignerTest, HandlesOfAControlInAPanelAreChildrenOfThePanel) {
    TBox* Panel = MakeBox("Panel", {50, 50, 250, 190});
    Panel->Fill = clAqua;
    TBox* Inner = MakeBox("Inner", {0, 0, 60, 40}, Panel);
    Designer->SetActive(true);
    Designer->SetControl(Inner);
    TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpLeftTop);
    EXPECT_EQ(Corner->Parent(), Panel);
    // Counted from the panel's client area: the inner box starts at 0, so the handle starts at 0 -
    // 2 and partly lies outside the panel.
    EXPECT_EQ(Corner->BoundsRect(), (win::RECT{-2, -2, 3, 3}));
    // The panel's first pixel is the centre of the handle, which shows the default fill. Form
    // pixel (49, 49) would be part of the handle too if the panel did not cut it off.
    EXPECT_EQ(Pixel(Panel, 0, 0), ColorToRGB(clBlack));
    EXPECT_EQ(Pixel(Form, 49, 49), ColorToRGB(clWhite)); // clipped by the panel
}

TEST_F(DesignerTest, HandlesSurviveTheFreeingOfTheirContainer) {
    TBox* Panel = MakeBox("Panel", {50, 50, 250, 190});
    TBox* Inner = MakeBox("Inner", {10, 10, 60, 40}, Panel);
    Designer->SetActive(true);
    Designer->SetControl(Inner);
    TGrabHandles* Handles = Designer->GrabHandles();
    ASSERT_EQ(Handles->Handles(gpLeftTop)->Parent(), Panel);

    // A control destroys its children, and the handles are among them at this point. They have to
    // leave the panel in time, or the set would keep dangling pointers.
    delete Panel; // frees Inner with it
    EXPECT_EQ(Designer->ControlCount(), 0);
    for (TGrabPosition P : AllPositions) {
        TGrabHandle* H = Handles->Handles(P);
        ASSERT_NE(H, nullptr);
        EXPECT_EQ(H->Parent(), Form);
        EXPECT_FALSE(H->Visible());
    }
    TBox* Next = MakeBox("Next", {10, 10, 60, 40});
    // Selecting again proves that the rescued handles still work and were not merely kept in
    // memory.
    Designer->SetControl(Next);
    EXPECT_TRUE(Handles->Visible());
    EXPECT_EQ(Handles->Handles(gpLeftTop)->Parent(), Form);
}

TEST_F(DesignerTest, AHandleFreedByOthersLeavesTheSet) {
    TBox* Box = MakeBox("Box", {40, 40, 140, 100});
    Designer->SetActive(true);
    Designer->SetControl(Box);
    // The slot must become null when its handle is destroyed from outside; the update and the
    // deactivation below both run over a set with this gap.
    delete Designer->GrabHandles()->Handles(gpMiddleTop);
    EXPECT_EQ(Designer->GrabHandles()->Handles(gpMiddleTop), nullptr);
    Box->SetBounds(20, 20, 50, 50);
    Designer->GrabHandles()->Update(true); // the other seven follow
    EXPECT_EQ(Designer->GrabHandles()->Handles(gpLeftTop)->BoundsRect(),
              (win::RECT{18, 18, 23, 23}));
    Designer->SetActive(false);
}

TEST_F(DesignerTest, FindingHandlesByWindow) {
    TBox* Box = MakeBox("Box", {40, 40, 140, 100});
    Designer->SetActive(true);
    TGrabHandles* Handles = Designer->GrabHandles();
    TGrabHandle* Right = Handles->Handles(gpRightMiddle);
    // The handles exist as soon as the designer is active, but stay hidden until a control is
    // selected.
    EXPECT_FALSE(Handles->IsGrabHandle(Right)); // hidden handles are not counted
    Designer->SetControl(Box);
    EXPECT_TRUE(Handles->IsGrabHandle(Right));
    EXPECT_FALSE(Handles->IsGrabHandle(Box));
    EXPECT_EQ(Handles->FindHandle(Right->Handle()), gpRightMiddle);
    EXPECT_EQ(Handles->FindHandleControl(Right->Handle()), Right);
    // A window that is no handle gives gpNone or null, not an error.
    EXPECT_EQ(Handles->FindHandle(Box->Handle()), gpNone);
    EXPECT_EQ(Handles->FindHandleControl(Box->Handle()), nullptr);
}

// The mouse over a handle: an unlocked one lets its own size cursor show; a
// locked one leaves the screen cursor alone. The designer is locked so that
// its hover cursor (the mouse's part) stays out of the way.
TEST_F(DesignerTest, OnlyUnlockedHandlesResetTheScreenCursor) {
    TBox* Box = MakeBox("Box", {40, 40, 140, 100});
    Designer->SetActive(true);
    Designer->SetControl(Box);
    Designer->Lock();
    TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpRightBottom);
    Screen->SetCursor(crHourGlass);
    Session.MouseMove(Corner, {2, 2});
    // crDefault means no cursor is forced on the whole screen, which is what allows the handle's
    // own size cursor to appear.
    EXPECT_EQ(Screen->Cursor(), crDefault);
    Session.MouseMove(Form, {250, 150});
    // Leaving the unlocked handle for the form sets the arrow; it does not bring back the
    // hourglass from before.
    EXPECT_EQ(Screen->Cursor(), crArrow);

    Designer->LockedControls()->Add("Box");
    Screen->SetCursor(crHourGlass);
    Session.MouseMove(Corner, {2, 2});
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Session.MouseMove(Form, {250, 150});
    // After a locked handle nothing was changed, so leaving it changes nothing either and the
    // hourglass stays.
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
}

} // namespace
} // namespace fdtest
