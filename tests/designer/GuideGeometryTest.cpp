// Smart guides on plain rectangles: where a moved or resized rectangle snaps
// among two siblings and the client area, the guide lines and equal gaps it
// reports, and the key presses that move on past a guide.

#include <gtest/gtest.h>

#include <vector>

#include "designer/FDGuideGeometry.h"

namespace fdtest {
namespace {

using namespace fd::guides;

// Client 300 x 200: guides at x 0, 150, 300 and y 0, 100, 200. A and B: x 20,
// 50, 80 and 120, 140, 160; both y 20, 40, 60; the gap between them is 40.
const win::RECT Client{0, 0, 300, 200};
const win::RECT A{20, 20, 80, 60};
const win::RECT B{120, 20, 160, 60};
// The flags stand for left, top, right and bottom, in that order. All four set means a move, which
// keeps the size; fewer set means a resize by those edges.
const TMovingEdges Move{true, true, true, true};

// One rectangle to snap and what should come of it. The two axes are judged apart, so a case may
// snap in x and stay free in y.
struct TSnapCase {
    const char* What;
    win::RECT Proposed;
    TMovingEdges Edges;
    int Threshold;
    win::RECT Expected;
    bool SnappedX, SnappedY;
};

// In a move, the left edge, centre and right edge compete and the nearest guide wins: for x 137 to
// 167 the centre is 2 away from 150 and the left edge 3 away from 140, so the rectangle shifts by
// -2. The threshold itself still counts: a left edge at 45 reaches 50 with a threshold of 5, but
// not with 4.
TEST(GuideGeometry, SnapCases) {
    const TGuideIndex Index({A, B}, Client);
    const std::vector<TSnapCase> Cases = {
        {"centre on a sibling's centre",
         {40, 130, 64, 150},
         Move,
         4,
         {38, 130, 62, 150},
         true,
         false},
        {"centre on the client's centre, the nearest of three",
         {137, 150, 167, 170},
         Move,
         4,
         {135, 150, 165, 170},
         true,
         false},
        {"left edge on a sibling's left edge, top on the client's centre",
         {23, 97, 43, 117},
         Move,
         4,
         {20, 100, 40, 120},
         true,
         true},
        {"the gap to B made the 40 between A and B",
         {198, 30, 228, 50},
         Move,
         4,
         {200, 30, 230, 50},
         true,
         true},
        {"centred between A and B", {92, 25, 112, 45}, Move, 4, {90, 25, 110, 45}, true, false},
        {"beyond the threshold", {45, 130, 69, 150}, Move, 4, {45, 130, 69, 150}, false, false},
        {"within a larger threshold", {45, 130, 69, 150}, Move, 5, {50, 130, 74, 150}, true, false},
        {"a resized right edge snaps, the still left edge does not",
         {22, 130, 158, 150},
         {false, false, true, false},
         4,
         {22, 130, 160, 150},
         true,
         false},
        {"a resized bottom edge on the siblings' bottom",
         {200, 5, 220, 58},
         {false, false, false, true},
         4,
         {200, 5, 220, 60},
         false,
         true},
        {"nothing moves, nothing snaps", {21, 21, 81, 61}, {}, 4, {21, 21, 81, 61}, false, false},
    };
    for (const TSnapCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const TSnapResult Result = Index.Snap(Case.Proposed, Case.Edges, Case.Threshold);
        EXPECT_EQ(Result.Rect, Case.Expected);
        EXPECT_EQ(Result.SnappedX, Case.SnappedX);
        // Snapped also means lying on a guide already. In the case of the gap to B, y is unchanged
        // and SnappedY is still true, because the centre at 40 is on the centre of A and B.
        EXPECT_EQ(Result.SnappedY, Case.SnappedY);
    }
}

// A line holds its direction (true for vertical), its position, and its start and end. It runs
// from the outermost edge of the sibling to that of the snapped rectangle: at x 50 from A's top at
// 20 to the rectangle's bottom at 150.
TEST(GuideGeometry, LinesSpanTheRectangleAndTheGuidesItMeets) {
    const TGuideIndex Index({A, B}, Client);
    const TSnapResult OnCentre = Index.Snap({40, 130, 64, 150}, Move, 4);
    EXPECT_EQ(OnCentre.Lines, (std::vector<TGuideLine>{{true, 50, 20, 150}}));
    EXPECT_TRUE(OnCentre.Gaps.empty());

    // Left edge on A's left (x 20), top on the client's centre (y 100, the whole width).
    const TSnapResult Corner = Index.Snap({23, 97, 43, 117}, Move, 4);
    // The vertical line ends at 120, the bottom after snapping, not at the proposed 117.
    EXPECT_EQ(Corner.Lines, (std::vector<TGuideLine>{{true, 20, 20, 120}, {false, 100, 0, 300}}));
}

// A mark holds its direction (true for a horizontal gap), the two ends of the gap, and the
// position across it. The vectors are compared whole, so the order counts too: the gap next to the
// moved rectangle comes first in the first and last cases.
TEST(GuideGeometry, EqualGapsAreMarkedAcrossEveryGapOfThatSize) {
    const TGuideIndex Index({A, B}, Client);
    const TSnapResult Beside = Index.Snap({198, 30, 228, 50}, Move, 4);
    // A to B and B to the moved rectangle, each at the middle of the rows they share.
    EXPECT_EQ(Beside.Gaps, (std::vector<TGapMark>{{true, 160, 200, 40}, {true, 80, 120, 40}}));

    const TSnapResult Between = Index.Snap({92, 130, 112, 150}, Move, 4);
    EXPECT_TRUE(Between.Gaps.empty()); // below A and B: no neighbours beside it
    const TSnapResult InRow = Index.Snap({92, 25, 112, 45}, Move, 4);
    EXPECT_EQ(InRow.Rect, (win::RECT{90, 25, 110, 45}));
    // 20 pixels of width in a gap of 40 leave 10 on either side. The marks lie at y 35, the middle
    // of the shared rows 25 to 45.
    EXPECT_EQ(InRow.Gaps, (std::vector<TGapMark>{{true, 80, 90, 35}, {true, 110, 120, 35}}));

    // Vertical gaps: C under A with a gap of 30; the moved one under C.
    const TGuideIndex Column({A, {20, 90, 80, 110}}, Client);
    // The bottom of C at 110 plus the gap of 30 gives 140, so the proposed top of 142 moves up by
    // 2.
    const TSnapResult Below = Column.Snap({30, 142, 70, 162}, Move, 4);
    EXPECT_EQ(Below.Rect, (win::RECT{30, 140, 70, 160}));
    EXPECT_EQ(Below.Gaps, (std::vector<TGapMark>{{false, 110, 140, 50}, {false, 60, 90, 50}}));
}

// From is where the rectangle stands before the key press and Proposed where the key would put it;
// the difference between them gives the direction.
struct TAheadCase {
    const char* What;
    win::RECT From, Proposed;
    TMovingEdges Edges;
    win::RECT Expected;
};

// With plain snapping, a step of one pixel off a guide would be pulled straight back and the key
// would get stuck. Here a right edge going from 80 to 81 stays at 81. An axis the key does not
// change is left alone too: in the step down, the right edge at 77 is within 4 of A's right edge
// and x still stays.
TEST(GuideGeometry, KeyPressesSnapOnlyAhead) {
    const TGuideIndex Index({A, B}, Client);
    const std::vector<TAheadCase> Cases = {
        {"a step right reaches a guide ahead (80, A's right edge)",
         {55, 130, 75, 150},
         {56, 130, 76, 150},
         Move,
         {60, 130, 80, 150}},
        {"the next step leaves the guide behind",
         {60, 130, 80, 150},
         {61, 130, 81, 150},
         Move,
         {61, 130, 81, 150}},
        {"a grid step over the guide comes back to it",
         {70, 130, 90, 150},
         {78, 130, 98, 150},
         Move,
         {80, 130, 100, 150}},
        {"a step left to B's right edge",
         {165, 130, 185, 150},
         {164, 130, 184, 150},
         Move,
         {160, 130, 180, 150}},
        {"a step down leaves x alone",
         {57, 95, 77, 115},
         {57, 96, 77, 116},
         Move,
         {57, 100, 77, 120}},
        {"a key resize of the right edge",
         {100, 130, 157, 150},
         {100, 130, 158, 150},
         {false, false, true, false},
         {100, 130, 160, 150}},
    };
    for (const TAheadCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        EXPECT_EQ(Index.SnapAhead(Case.From, Case.Proposed, Case.Edges, 4).Rect, Case.Expected);
    }
}

// Rounds to the nearest multiple of 8, with halves going up: 4 becomes 8. A move rounds left and
// top and carries the size along, so 59 to 119 becomes 56 to 116, although 116 is no grid point. A
// resize rounds the chosen edges and leaves the others.
TEST(GuideGeometry, GridPointsForMovesAndResizes) {
    struct TCase {
        const char* What;
        win::RECT R;
        TMovingEdges Edges;
        win::RECT Expected;
    };
    const std::vector<TCase> Cases = {
        {"a move keeps the size", {59, 37, 119, 77}, Move, {56, 40, 116, 80}},
        {"a half step goes on", {4, 12, 10, 20}, Move, {8, 16, 14, 24}},
        {"negative coordinates", {-5, -3, 5, 7}, Move, {-8, 0, 2, 10}},
        {"a resize moves its edges only",
         {13, 13, 61, 61},
         {false, false, true, true},
         {13, 13, 64, 64}},
        {"the left edge of a resize",
         {13, 13, 61, 61},
         {true, false, false, false},
         {16, 13, 61, 61}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // The negative case needs rounding that does not cut towards zero: -5 is nearer to -8 than
        // to 0, while -3 goes to 0.
        EXPECT_EQ(OnGridPoints(Case.R, Case.Edges, 8), Case.Expected);
    }
}

} // namespace
} // namespace fdtest
