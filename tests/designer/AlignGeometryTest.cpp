// The layout operations' arithmetic on plain rectangles: the edge cases of
// aligning, spacing, centring, sizing and snapping, as tables.

#include <gtest/gtest.h>

#include <vector>

#include "designer/FDAlignGeometry.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace fd::layout;

// Checks the rectangle arithmetic behind the layout operations without any form or window.
// AlignAxis is tried first, on spans of one axis given as start and extent; AlignRects then has to
// apply one mode to each axis and leave the sizes alone. SizeRects, SnapToGridLine and the edge
// comparers follow on their own. The tests share no state.
struct TAlignCase {
    const char* What;
    TAlignMode Mode;
    std::vector<TSpan> Spans;
    int ParentExtent;
    std::vector<int> Starts;
};

// Starts keeps the order of Spans. Centring uses the middle of the range the spans cover: 0+10 and
// 21+30 cover 0 to 51, the middle is 25 after division, and the starts become 25 - 5 = 20 and 25 -
// 15 = 10. Spacing divides the distance between the smallest and the greatest start: 21 / 2 = 10
// gives 0, 10 and 20, so the last span moves as well.
TEST(AlignGeometry, AlignAxisCases) {
    // Window centring places each span by itself: (400 - 101) / 2 = 149, and for a span wider than
    // its parent (20 - 51) / 2 = -15, rounded toward zero.
    const std::vector<TAlignCase> Cases = {
        {"one span, no change", amNoChange, {{7, 10}}, 100, {7}},
        {"one span, left edges", amLeftTop, {{7, 10}}, 100, {7}},
        {"one span, centres", amCenters, {{7, 10}}, 100, {7}},
        {"one span, right edges", amRightBottom, {{7, 10}}, 100, {7}},
        {"one span, space", amSpace, {{7, 10}}, 100, {7}},
        {"one span, window centre", amWindowCenter, {{7, 10}}, 100, {45}},
        {"no spans", amSpace, {}, 100, {}},
        {"left edges on the smallest", amLeftTop, {{30, 5}, {10, 50}, {20, 1}}, 0, {10, 10, 10}},
        {"right edges on the greatest",
         amRightBottom,
         {{30, 5}, {10, 50}, {20, 1}},
         0,
         {55, 10, 59}},
        {"centres of 0+10 and 21+30", amCenters, {{0, 10}, {21, 30}}, 0, {20, 10}},
        {"odd width 7 centred on 25", amCenters, {{0, 50}, {5, 7}}, 0, {0, 22}},
        {"negative odd sum rounds toward zero", amCenters, {{-21, 10}, {-10, 10}}, 0, {-15, -15}},
        {"space 0, 10, 21", amSpace, {{0, 5}, {10, 50}, {21, 1}}, 0, {0, 10, 20}},
        {"space in sorted order, widths ignored",
         amSpace,
         {{21, 1}, {0, 5}, {10, 50}},
         0,
         {20, 0, 10}},
        {"space with negative starts", amSpace, {{-9, 4}, {0, 4}, {-21, 4}}, 0, {-11, -1, -21}},
        {"window centre 400 and 101", amWindowCenter, {{3, 101}}, 400, {149}},
        {"window centre wider than the parent", amWindowCenter, {{0, 51}, {0, 10}}, 20, {-15, 5}},
    };
    for (const TAlignCase& C : Cases)
        EXPECT_EQ(AlignAxis(C.Spans, C.Mode, C.ParentExtent), C.Starts) << C.What;
}

TEST(AlignGeometry, BothAxesMoveAndKeepSizes) {
    const std::vector<win::RECT> Rects = {{0, 40, 10, 60}, {21, 5, 51, 15}};
    // Widths 10 and 30 are centred on 25, while heights 20 and 10 are moved to end at the greatest
    // bottom, 60.
    EXPECT_EQ(AlignRects(Rects, amCenters, amRightBottom, {300, 200}),
              (std::vector<win::RECT>{{20, 40, 30, 60}, {10, 50, 40, 60}}));
    EXPECT_EQ(AlignRects(Rects, amNoChange, amWindowCenter, {300, 200}),
              (std::vector<win::RECT>{{0, 90, 10, 110}, {21, 95, 51, 105}}));
    EXPECT_EQ(AlignRects(Rects, amLeftTop, amLeftTop, {300, 200}),
              (std::vector<win::RECT>{{0, 5, 10, 25}, {0, 5, 30, 15}}));
}

// A value counts only beside smValue; the 99 and 7 given with smNoChange must leave no trace in
// Expected.
struct TSizeCase {
    const char* What;
    TSizeMode WidthMode;
    int WidthValue;
    TSizeMode HeightMode;
    int HeightValue;
    std::vector<win::RECT> Expected;
};

TEST(AlignGeometry, SizeCases) {
    // The sizes are 10x40, 30x20 and 20x30: the widest is also the lowest, so mixing up the axes
    // would show. Left and top stay, and right and bottom follow the new size.
    const std::vector<win::RECT> Rects = {{0, 0, 10, 40}, {5, 5, 35, 25}, {-3, 2, 17, 32}};
    const std::vector<TSizeCase> Cases = {
        {"no change", smNoChange, 99, smNoChange, 99, Rects},
        {"largest widths, smallest heights",
         smToLargest,
         0,
         smToSmallest,
         0,
         {{0, 0, 30, 20}, {5, 5, 35, 25}, {-3, 2, 27, 22}}},
        {"smallest widths, largest heights",
         smToSmallest,
         0,
         smToLargest,
         0,
         {{0, 0, 10, 40}, {5, 5, 15, 45}, {-3, 2, 7, 42}}},
        {"width value 0, heights alone",
         smValue,
         0,
         smNoChange,
         7,
         {{0, 0, 0, 40}, {5, 5, 5, 25}, {-3, 2, -3, 32}}},
        {"both values", smValue, 12, smValue, 3, {{0, 0, 12, 3}, {5, 5, 17, 8}, {-3, 2, 9, 5}}},
    };
    for (const TSizeCase& C : Cases)
        EXPECT_EQ(SizeRects(Rects, C.WidthMode, C.WidthValue, C.HeightMode, C.HeightValue),
                  C.Expected)
            << C.What;
    // A lone rectangle is both the smallest and the largest, so it keeps its 10x20.
    const std::vector<win::RECT> One = {{4, 4, 14, 24}};
    EXPECT_EQ(SizeRects(One, smToSmallest, 0, smToLargest, 0), One);
}

// The results agree with adding half a step and dividing with truncation toward zero: 12 + 4 = 16
// gives 16, 11 + 4 = 15 gives 8. Below zero this need not be the nearest line: -5 + 4 = -1 gives
// 0, although -8 is closer.
TEST(AlignGeometry, SnapCases) {
    struct TCase {
        int Coordinate, Step, Expected;
    };
    for (const TCase& C : std::vector<TCase>{{11, 8, 8},
                                             {12, 8, 16},
                                             {-5, 8, 0},
                                             {-13, 8, -8},
                                             {0, 8, 0},
                                             {3, 8, 0},
                                             {4, 8, 8},
                                             {-4, 8, 0},
                                             {-12, 8, -8},
                                             {3, 2, 4},
                                             {2, 2, 2},
                                             {63, 128, 0},
                                             {64, 128, 128}})
        EXPECT_EQ(SnapToGridLine(C.Coordinate, C.Step), C.Expected)
            << C.Coordinate << " on a grid of " << C.Step;
}

TEST(AlignGeometry, ComparersOrderByEdge) {
    const win::RECT Narrow{10, 20, 15, 25}; // right 15, bottom 25
    const win::RECT Wide{5, 30, 40, 31};    // right 40, bottom 31
    EXPECT_EQ(CompareLeft(Narrow, Wide), 1);
    EXPECT_EQ(CompareLeft(Wide, Narrow), -1);
    EXPECT_EQ(CompareLeft(Wide, Wide), 0);
    EXPECT_EQ(CompareRight(Narrow, Wide), -1);
    EXPECT_EQ(CompareTop(Narrow, Wide), -1);
    EXPECT_EQ(CompareBottom(Wide, Narrow), 1);
    // Equal bottoms compare as 0 even though the other three edges differ.
    EXPECT_EQ(CompareBottom(Narrow, win::RECT{0, 0, 1, 25}), 0);
}

} // namespace
} // namespace fdtest
