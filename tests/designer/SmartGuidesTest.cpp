// Smart guides as the user meets them: a dragged control snaps to a
// sibling's centre, the form's centre and an equal gap, the guides show
// during the drag and leave no pixel behind, the threshold and the limits
// have their say, the grid gives way, and key moves and resizes snap ahead.

#include "InteractionFixture.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

constexpr win::COLORREF White = 0xFFFFFF;

class SmartGuidesTest : public InteractionTest {
protected:
    void Key(win::UINT VirtualKey, std::initializer_list<win::UINT> Modifiers) {
        Input().HoldKeys(Modifiers);
        Input().KeyPress(VirtualKey);
        Input().ReleaseKeys();
    }
    // The form's pixels at Points, which lie off every control.
    std::vector<win::COLORREF> FormPixels(std::initializer_list<win::POINT> Points) {
        std::vector<win::COLORREF> Colors;
        for (const win::POINT& P : Points)
            Colors.push_back(Pixel(Form, P.x, P.y));
        return Colors;
    }
};
FD_INTERACTION_SUITE(SmartGuidesTest);

TEST_P(SmartGuidesTest, ADragSnapsToASiblingsCentreAndShowsTheGuideUntilTheDrop) {
    MakeBox("Sibling", {20, 20, 80, 60}); // centre line x 50
    TBox* Box = MakeBox("Box", {100, 120, 124, 140});
    Designer->SetSmartGuides(true);
    Activate();
    const std::vector<win::COLORREF> Before = FormPixels({{50, 90}, {50, 70}, {50, 110}});
    EXPECT_EQ(Before, std::vector<win::COLORREF>(3, White));

    Press(Box, {10, 10});
    MoveTo(Box, {10 - 30, 10});
    MoveTo(Box, {10 - 60, 10}); // the centre would be at 52
    // The guide runs from the sibling down to the frame, over the form between them.
    for (win::COLORREF C : FormPixels({{50, 90}, {50, 70}, {50, 110}}))
        EXPECT_NE(C, White);
    EXPECT_EQ(Pixel(Form, 49, 90), White);
    EXPECT_EQ(Pixel(Form, 51, 90), White);
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{38, 120, 62, 140}));
    EXPECT_EQ(FormPixels({{50, 90}, {50, 70}, {50, 110}}), Before);
}

TEST_P(SmartGuidesTest, EscapeOrAFreedDesignerErasesTheGuides) {
    MakeBox("Sibling", {20, 20, 80, 60});
    TBox* Box = MakeBox("Box", {100, 120, 124, 140});
    Designer->SetSmartGuides(true);
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {10 - 60, 10});
    EXPECT_NE(Pixel(Form, 50, 90), White);
    Input().KeyPress(win::VK_ESCAPE);
    EXPECT_EQ(Pixel(Form, 50, 90), White);
    Release();
    EXPECT_EQ(Box->Left(), 100);

    Input().AdvanceTime(1000); // no double click
    Press(Box, {10, 10});
    MoveTo(Box, {10 - 60, 10});
    EXPECT_NE(Pixel(Form, 50, 90), White);
    delete Designer;
    Designer = nullptr;
    EXPECT_EQ(Pixel(Form, 50, 90), White);
    Release();
    EXPECT_EQ(Box->Left(), 100);
}

TEST_P(SmartGuidesTest, TheFormsCentreLineAndTheThreshold) {
    struct TCase {
        int Threshold, Left;
    };
    // Dragged so that its centre would be 2 pixels right of the form's (150).
    for (TCase Case : {TCase{4, 135}, TCase{2, 135}, TCase{1, 137}}) {
        SCOPED_TRACE(Case.Threshold);
        TBox* Box = MakeBox("", {10, 150, 40, 170});
        Designer->SetSmartGuides(true);
        Designer->SetGuideThreshold(Case.Threshold);
        if (!Designer->Active()) Activate();
        Press(Box, {5, 5});
        MoveTo(Box, {5 + 127, 5});
        // The form's centre line spans the whole client height while it holds.
        EXPECT_EQ(Pixel(Form, 150, 30) != White, Case.Left == 135);
        Release();
        EXPECT_EQ(Box->Left(), Case.Left);
        EXPECT_EQ(Pixel(Form, 150, 30), White);
        delete Box;
    }
}

TEST_P(SmartGuidesTest, ADragSnapsToAGapEqualToOneBetweenSiblingsAndMarksBoth) {
    MakeBox("S1", {20, 20, 60, 60});
    MakeBox("S2", {100, 20, 140, 60}); // a gap of 40
    TBox* Box = MakeBox("Box", {200, 130, 230, 150});
    Designer->SetSmartGuides(true);
    Activate();
    Press(Box, {5, 5});
    MoveTo(Box, {5 - 18, 5 - 100}); // a gap of 42 to S2
    // Both gaps are marked across their middle row (y 40).
    EXPECT_NE(Pixel(Form, 80, 40), White);
    EXPECT_NE(Pixel(Form, 160, 40), White);
    EXPECT_EQ(Pixel(Form, 160, 35), White);
    // Short bars close each mark, just outside the controls on either side.
    EXPECT_NE(Pixel(Form, 140, 38), White);
    EXPECT_NE(Pixel(Form, 179, 37), White);
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{180, 30, 210, 50}));
    Designer->SetControl(nullptr); // its grab handles off the form's pixels
    Session.Pump();
    EXPECT_EQ(FormPixels({{80, 40}, {160, 40}, {175, 40}, {140, 38}, {179, 37}}),
              std::vector<win::COLORREF>(5, White));
}

TEST_P(SmartGuidesTest, TheGuideWinsOverTheGridOnItsAxisOnly) {
    MakeBox("Sibling", {20, 20, 80, 60});
    TBox* Box = MakeBox("Box", {100, 121, 124, 141});
    Designer->SetSmartGuides(true);
    Designer->SetSnapToGrid(true);
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {10 - 60, 10 + 5}); // x: the guide at 50 (the grid gave -56); y: the grid's 8
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{38, 129, 62, 149}));
}

TEST_P(SmartGuidesTest, WithGridPointsADraggedBoxLandsOnTheGrid) {
    TBox* Box = MakeBox("Box", {43, 41, 103, 81});
    Designer->SetSnapToGrid(true);
    Designer->SetSnapToGridPoints(true);
    Activate();
    DragBy(Box, {10, 10}, 13, -4); // by steps it would be (59, 41)
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{56, 40, 116, 80}));
    Designer->SetControl(Box);
    Session.Pump();
    TGrabHandle* Corner = Designer->GrabHandles()->Handles(gpRightBottom);
    Press(Corner, {2, 2});
    MoveTo(Corner, {2 + 5, 2 + 5}); // the corner at (121, 85)
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{56, 40, 120, 88}));
}

TEST_P(SmartGuidesTest, AGuideTheCursorCouldNotReachIsNotTaken) {
    MakeBox("Sibling", {20, 20, 80, 60});
    TBox* Box = MakeBox("Box", {100, 120, 124, 140});
    Designer->SetSmartGuides(true);
    // The cursor, 10 pixels into the box, may not go left of x 49.
    Designer->SetOnMoveLimit([](TObject*, TControl*, win::RECT& Limit) { Limit.left = 49; });
    Activate();
    Press(Box, {10, 10});
    MoveTo(Box, {10 - 61, 10}); // held at the limit: left 39, the centre 1 off the guide
    Release();
    EXPECT_EQ(Box->Left(), 39);
}

TEST_P(SmartGuidesTest, AResizeSnapsTheDraggedEdgeAndTheSizeLimitWinsAtTheDrop) {
    MakeBox("Sibling", {20, 20, 80, 60});
    TBox* Box = MakeBox("Box", {100, 70, 150, 90});
    Designer->SetSmartGuides(true);
    win::POINT MaxSize{0x7FFFFFFF, 0x7FFFFFFF};
    Designer->SetOnSizeLimit(
        [&](TObject*, TControl*, win::POINT&, win::POINT& Max) { Max = MaxSize; });
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    TGrabHandle* Bottom = Designer->GrabHandles()->Handles(gpMiddleBottom);
    Press(Bottom, {2, 2});
    MoveTo(Bottom, {2, 2 + 8}); // the bottom edge would be at 98, the form's centre is 100
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{100, 70, 150, 100}));

    MaxSize = {50, 20};
    TGrabHandle* Top = Designer->GrabHandles()->Handles(gpMiddleTop);
    Press(Top, {2, 2});
    MoveTo(Top, {2, 2 - 8}); // the top edge would be at 62, the sibling's bottom is 60
    Release();
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{100, 60, 150, 80})); // 40 high, cut to 20
}

TEST_P(SmartGuidesTest, KeyMovesAndResizesSnapToTheGuideAheadAndThenMoveOn) {
    MakeBox("Sibling", {100, 20, 160, 60});
    TBox* Box = MakeBox("Box", {20, 70, 97, 97});
    int Moves = 0;
    Designer->SetOnMoveSizeControl([&](TObject*, TControl*) { ++Moves; });
    Designer->SetSmartGuides(true);
    Activate();
    Designer->SetControl(Box);
    Session.Pump();
    Key(win::VK_RIGHT, {win::VK_CONTROL}); // the right edge at 98 is 2 short of the sibling's left
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{23, 70, 100, 97}));
    Key(win::VK_RIGHT, {win::VK_CONTROL}); // past it, one pixel
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{24, 70, 101, 97}));
    Key(win::VK_LEFT, {win::VK_CONTROL}); // back onto it from the other side
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{23, 70, 100, 97}));
    Key(win::VK_DOWN, {win::VK_SHIFT}); // the bottom edge at 98, the form's centre at 100
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{23, 70, 100, 100}));
    EXPECT_EQ(Moves, 4);

    // Without guides a key moves by exactly one pixel.
    Designer->SetSmartGuides(false);
    Key(win::VK_LEFT, {win::VK_CONTROL});
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{22, 70, 99, 100}));
}

TEST_P(SmartGuidesTest, AMultiSelectionSnapsByItsOuterEdges) {
    MakeBox("Sibling", {20, 20, 80, 60});
    TBox* A = MakeBox("A", {100, 100, 120, 120});
    TBox* B = MakeBox("B", {130, 130, 150, 150});
    Designer->SetSmartGuides(true);
    Activate();
    Designer->SetControl(A);
    Designer->AddControl(B);
    Session.Pump();
    Press(B, {5, 5});
    MoveTo(B, {5 - 78, 5}); // the selection's left edge at 22, 2 right of the sibling's
    Release();
    EXPECT_EQ(A->BoundsRect(), (win::RECT{20, 100, 40, 120}));
    EXPECT_EQ(B->BoundsRect(), (win::RECT{50, 130, 70, 150}));
}

} // namespace
} // namespace fdtest
