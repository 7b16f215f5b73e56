// TTwoEndedVector against std::vector: the same elements in the same order
// after any mix of insertions and removals at the ends and in the middle
// (through growth and re-centring), and copies independent of the original.

#include "rtl/TwoEndedVector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using vcl::TTwoEndedVector;

void ExpectSame(const TTwoEndedVector<int>& List, const std::vector<int>& Model) {
    ASSERT_EQ(List.size(), Model.size());
    EXPECT_EQ(List.empty(), Model.empty());
    EXPECT_EQ(std::vector<int>(List.begin(), List.end()), Model);
    if (!Model.empty()) {
        EXPECT_EQ(List.front(), Model.front());
        EXPECT_EQ(List.back(), Model.back());
    }
}

// Where each step of a pattern inserts or removes: Where picks the index from
// the list's size.
struct TPattern {
    const char* Name;
    std::size_t (*Where)(std::size_t Size, std::mt19937& Random);
};

TEST(TwoEndedVector, KeepsTheOrderOfAVectorWhereverItChanges) {
    const TPattern Patterns[] = {
        {"front", [](std::size_t, std::mt19937&) { return std::size_t(0); }},
        {"back", [](std::size_t Size, std::mt19937&) { return Size; }},
        {"second", [](std::size_t Size, std::mt19937&) { return Size > 0 ? std::size_t(1) : 0; }},
        {"middle", [](std::size_t Size, std::mt19937&) { return Size / 2; }},
        {"anywhere",
         [](std::size_t Size, std::mt19937& Random) {
             return std::uniform_int_distribution<std::size_t>(0, Size)(Random);
         }},
    };
    for (const TPattern& Pattern : Patterns) {
        SCOPED_TRACE(Pattern.Name);
        std::mt19937 Random(7);
        TTwoEndedVector<int> List;
        std::vector<int> Model;
        // Grows to 600, shrinks to 0 and grows again: every end fills at some point.
        for (int Step = 0; Step < 3000; ++Step) {
            const bool Grow = (Step / 600) % 2 == 0 ? Random() % 4 != 0 : Random() % 4 == 0;
            if (Grow || Model.empty()) {
                const std::size_t Index = Pattern.Where(Model.size(), Random);
                const auto It = List.insert(List.begin() + Index, Step);
                EXPECT_EQ(*It, Step);
                Model.insert(Model.begin() + std::ptrdiff_t(Index), Step);
            } else {
                const std::size_t Index =
                    std::min(Pattern.Where(Model.size(), Random), Model.size() - 1);
                const auto It = List.erase(List.begin() + Index);
                EXPECT_EQ(It - List.begin(), std::ptrdiff_t(Index));
                Model.erase(Model.begin() + std::ptrdiff_t(Index));
            }
            if (Step % 97 == 0) ExpectSame(List, Model);
        }
        ExpectSame(List, Model);
    }
}

TEST(TwoEndedVector, InsertsACopyOfItsOwnElement) {
    TTwoEndedVector<int> List{1, 2, 3, 4, 5, 6, 7, 8};
    List.insert(List.begin(), List.back()); // the back moves as the room is made
    List.insert(List.end(), List.front());
    ExpectSame(List, {8, 1, 2, 3, 4, 5, 6, 7, 8, 8});
}

TEST(TwoEndedVector, CopiesAndMovesLeaveTheOriginalWhole) {
    TTwoEndedVector<int> List{1, 2, 3};
    List.push_front(0);
    TTwoEndedVector<int> Copy = List;
    Copy.push_back(4);
    Copy.erase(Copy.begin());
    ExpectSame(List, {0, 1, 2, 3});
    ExpectSame(Copy, {1, 2, 3, 4});
    EXPECT_FALSE(List == Copy);
    TTwoEndedVector<int> Moved = std::move(Copy);
    ExpectSame(Moved, {1, 2, 3, 4});
    Moved = List;
    EXPECT_TRUE(Moved == List);
    Moved.clear();
    ExpectSame(Moved, {});
    Moved.push_front(9);
    ExpectSame(Moved, {9});
}

} // namespace
