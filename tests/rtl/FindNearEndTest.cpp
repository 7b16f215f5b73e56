// FindNearEnd: the same answer as a search from the front, for a value at
// either end, in the middle, missing, and in an empty or one-element list.

#include "rtl/FindNearEnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(FindNearEnd, FindsWhatASearchFromTheFrontFinds) {
    const std::vector<std::vector<int>> Lists = {{}, {7}, {1, 2}, {1, 2, 3}, {5, 4, 3, 2, 1, 0}};
    for (const std::vector<int>& Const : Lists) {
        std::vector<int> List = Const;
        for (int Value = -1; Value <= 7; ++Value) {
            SCOPED_TRACE(::testing::Message() << "size " << List.size() << ", value " << Value);
            EXPECT_EQ(vcl::FindNearEnd(List, Value), std::find(List.begin(), List.end(), Value));
            EXPECT_EQ(vcl::FindNearEnd(Const, Value), std::find(Const.begin(), Const.end(), Value));
        }
    }
}

} // namespace
