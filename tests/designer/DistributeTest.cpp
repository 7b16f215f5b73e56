// Distributing by gaps: the arithmetic on spans as a table, and the
// operation on the selection with three and five boxes of mixed widths, its
// pruning and its events.

#include <gtest/gtest.h>

#include "LayoutFixture.h"
#include "designer/FDDistribute.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace fd::layout;

struct TDistributeCase {
    const char* What;
    std::vector<TSpan> Spans;
    std::vector<int> Starts;
};

TEST(DistributeGeometry, EqualGapsBetweenTheOutermostTwo) {
    const std::vector<TDistributeCase> Cases = {
        {"none", {}, {}},
        {"two stay", {{0, 10}, {50, 10}}, {0, 50}},
        {"three, even", {{0, 10}, {12, 20}, {60, 10}}, {0, 25, 60}}, // gaps 15
        {"three, unsorted", {{60, 10}, {0, 10}, {12, 20}}, {60, 0, 25}},
        {"remainder to the first gap", {{0, 10}, {30, 5}, {36, 10}}, {0, 21, 36}}, // 11 and 10
        {"overlapping: negative gaps", {{0, 20}, {5, 20}, {30, 20}}, {0, 15, 30}}, // -5 and -5
        {"negative remainder", {{0, 20}, {5, 21}, {30, 20}}, {0, 14, 30}},         // -6, -5
        {"five of mixed widths",
         {{10, 30}, {45, 5}, {100, 50}, {60, 15}, {250, 20}},
         {10, 75, 165, 115, 250}}, // four gaps of 35
        {"equal starts keep their order", {{0, 10}, {0, 10}, {40, 10}}, {0, 20, 40}},
    };
    for (const TDistributeCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        EXPECT_EQ(DistributeAxis(Case.Spans), Case.Starts);
    }
}

TEST_F(LayoutTest, DistributingThreeBoxesEvensTheirGapsOnEachAxis) {
    // A 0..10, B 21..51, C 40..60 across; A 10..30, B 40..50, C 70..110 down.
    Select({B, A, C});
    Designer->DistributeControls(true, false);
    EXPECT_EQ(Bounds(), (std::vector<win::RECT>{
                            {0, 10, 10, 30}, {10, 40, 40, 50}, {40, 70, 60, 110}})); // gaps 0 and 0
    EXPECT_EQ(Moved, (std::vector<std::string>{"B", "A", "C"}));

    Select({A, B, C});
    Designer->DistributeControls(false, true); // 30..70 holds B's 10: gaps 15 and 15
    EXPECT_EQ(B->Top(), 45);
    EXPECT_EQ(A->Top(), 10);
    EXPECT_EQ(C->Top(), 70);
}

TEST_F(LayoutTest, DistributingFiveBoxesOfMixedWidthsLeavesTheOutermostInPlace) {
    TBox* D = MakeBox("D", {100, 120, 150, 130});
    TBox* E = MakeBox("E", {250, 120, 270, 130});
    A->SetBounds(10, 120, 30, 10);
    B->SetBounds(45, 120, 5, 10);
    C->SetBounds(60, 120, 15, 10);
    Select({A, B, C, D, E});
    Designer->DistributeControls(true, true);
    // Room 250 - 40 - 70 = 140 for four gaps of 35; all on one row, so down nothing moves.
    EXPECT_EQ(A->Left(), 10);
    EXPECT_EQ(B->Left(), 75);
    EXPECT_EQ(C->Left(), 115);
    EXPECT_EQ(D->Left(), 165);
    EXPECT_EQ(E->Left(), 250);
    for (TBox* Box : {A, B, C, D, E})
        EXPECT_EQ(Box->Top(), 120);
    EXPECT_EQ(Moved.size(), 5u);
}

TEST_F(LayoutTest, DistributingPrunesLockedControlsAndOtherParentsFirst) {
    TBox* Panel = MakeBox("Panel", {150, 10, 290, 190});
    TBox* Inner = MakeBox("Inner", {5, 5, 20, 20}, Panel);
    Designer->LockedControls()->Add("B");
    Select({A, B, C, Inner});
    Designer->DistributeControls(true, true);
    EXPECT_EQ(Selection(), (std::vector<std::string>{"A", "C"})); // two: nothing to even out
    EXPECT_EQ(Bounds(),
              (std::vector<win::RECT>{{0, 10, 10, 30}, {21, 40, 51, 50}, {40, 70, 60, 110}}));
    EXPECT_EQ(Moved, (std::vector<std::string>{"A", "C"}));

    Designer->SetActive(false);
    Moved.clear();
    Designer->DistributeControls(true, true);
    EXPECT_TRUE(Moved.empty());
}

} // namespace
} // namespace fdtest
