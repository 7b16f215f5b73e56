#include <gtest/gtest.h>

#include "win/Rects.h"

namespace {

using namespace win;

TEST(RectsTest, IntersectUnionSubtract) {
    struct TCase {
        RECT A, B;
        RECT And;
        RECT Or;
        RECT Minus;
    } Cases[] = {
        // overlap
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}, {0, 0, 10, 10}},
        // touching edges do not intersect (right and bottom are exclusive)
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}, {0, 0, 20, 10}, {0, 0, 10, 10}},
        // B cuts A's whole top
        {{0, 0, 10, 10}, {-1, -1, 11, 4}, {0, 0, 10, 4}, {-1, -1, 11, 10}, {0, 4, 10, 10}},
        // B cuts A's whole right side
        {{0, 0, 10, 10}, {6, -5, 20, 20}, {6, 0, 10, 10}, {0, -5, 20, 20}, {0, 0, 6, 10}},
        // B covers A
        {{2, 2, 4, 4}, {0, 0, 10, 10}, {2, 2, 4, 4}, {0, 0, 10, 10}, {}},
        // an empty operand is ignored by the union
        {{0, 0, 10, 10}, {3, 3, 3, 8}, {}, {0, 0, 10, 10}, {0, 0, 10, 10}},
    };
    for (const TCase& C : Cases) {
        RECT R;
        EXPECT_EQ(IntersectRect(R, C.A, C.B), !IsRectEmpty(C.And));
        EXPECT_EQ(R, C.And);
        UnionRect(R, C.A, C.B);
        EXPECT_EQ(R, C.Or);
        EXPECT_EQ(SubtractRect(R, C.A, C.B), !IsRectEmpty(C.Minus));
        EXPECT_EQ(R, C.Minus);
    }
}

TEST(RectsTest, PointsAndAdjustments) {
    RECT R;
    SetRect(R, 10, 20, 30, 40);
    EXPECT_TRUE(PtInRect(R, POINT{10, 20}));
    EXPECT_FALSE(PtInRect(R, POINT{30, 20}));
    EXPECT_FALSE(PtInRect(R, POINT{10, 40}));
    OffsetRect(R, -10, 5);
    EXPECT_EQ(R, (RECT{0, 25, 20, 45}));
    InflateRect(R, 2, -3);
    EXPECT_EQ(R, (RECT{-2, 28, 22, 42}));
    EXPECT_TRUE(EqualRect(R, RECT{-2, 28, 22, 42}));
    EXPECT_TRUE(IsRectEmpty(RECT{5, 5, 4, 10}));
    SetRectEmpty(R);
    EXPECT_TRUE(IsRectEmpty(R));
}

} // namespace
