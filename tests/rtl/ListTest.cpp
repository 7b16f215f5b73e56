/*
 * Drives the pointer list with the addresses of file-level and local variables and compares the
 * order it ends up in with expected vectors. ItemsOf reads the whole content through Count and
 * Items, so the order checks rest on those two. Within a test the steps build on each other, so
 * changing one edit shifts later expectations.
 */
#include "rtl/List.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vcl;

int A, B, C, D;

std::vector<void*> ItemsOf(const TList& L) {
    std::vector<void*> R;
    for (int I = 0; I < L.Count(); ++I)
        R.push_back(L.Items(I));
    return R;
}

TEST(List, AddInsertDeleteMoveExchange) {
    TList L;
    EXPECT_EQ(L.Add(&A), 0);
    EXPECT_EQ(L.Add(&C), 1);
    L.Insert(1, &B);
    L.Insert(3, &D); // Count itself appends
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&A, &B, &C, &D}));
    // The target index counts after the item is taken out: A leaves 0 and lands at 3, the last
    // place of four.
    L.Move(0, 3);
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&B, &C, &D, &A}));
    L.Move(3, 1);
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&B, &A, &C, &D}));
    L.Exchange(0, 3);
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&D, &A, &C, &B}));
    L.Delete(1);
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&D, &C, &B}));
    EXPECT_EQ(L.First(), &D);
    EXPECT_EQ(L.Last(), &B);
    L.SetItems(0, &A);
    EXPECT_EQ(L[0], &A);
}

TEST(List, RemoveExtractIndexOfPack) {
    TList L;
    L.Add(&A);
    L.Add(nullptr);
    L.Add(&B);
    L.Add(&A);
    EXPECT_EQ(L.IndexOf(&A), 0);
    EXPECT_EQ(L.IndexOf(&C), -1);
    EXPECT_EQ(L.Remove(&A), 0); // the first one only
    EXPECT_EQ(L.Remove(&C), -1);
    // Extract gives back the pointer or nullptr, where Remove gives an index or -1. What remains
    // is the null entry and the second A.
    EXPECT_EQ(L.Extract(&B), &B);
    EXPECT_EQ(L.Extract(&B), nullptr);
    L.Pack();
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&A}));
    L.SetCount(3);
    EXPECT_EQ(ItemsOf(L), (std::vector<void*>{&A, nullptr, nullptr}));
    L.Clear();
    EXPECT_EQ(L.Count(), 0);
}

TEST(List, IndexErrors) {
    TList L;
    L.Add(&A);
    // An empty result means nothing was raised, which fails the message comparisons below; an
    // exception of another type passes through and fails the test.
    auto MessageOf = [](auto&& Call) -> std::string {
        try {
            Call();
        } catch (const EListError& E) {
            return E.Message();
        }
        return "";
    };
    EXPECT_EQ(MessageOf([&] { L.Items(1); }), "List index out of bounds (1)");
    EXPECT_EQ(MessageOf([&] { L.Items(-1); }), "List index out of bounds (-1)");
    // With one item, 0 and 1 are valid insert places, so 2 is the first one refused.
    EXPECT_EQ(MessageOf([&] { L.Insert(2, &B); }), "List index out of bounds (2)");
    EXPECT_EQ(MessageOf([&] { L.Delete(1); }), "List index out of bounds (1)");
    EXPECT_EQ(MessageOf([&] { L.Exchange(0, 5); }), "List index out of bounds (5)");
    EXPECT_EQ(MessageOf([&] { L.Move(0, 1); }), "List index out of bounds (1)");
    EXPECT_EQ(MessageOf([&] { L.SetItems(3, &B); }), "List index out of bounds (3)");
    // Capacity may not drop below Count, which is 1 here.
    EXPECT_EQ(MessageOf([&] { L.SetCapacity(0); }), "List capacity out of bounds (0)");
    EXPECT_EQ(MessageOf([&] { L.SetCount(-1); }), "List count out of bounds (-1)");
    TList Empty;
    EXPECT_EQ(MessageOf([&] { Empty.First(); }), "List index out of bounds (0)");
    // Last looks at Count - 1, which is -1 in an empty list.
    EXPECT_EQ(MessageOf([&] { Empty.Last(); }), "List index out of bounds (-1)");
    EXPECT_EQ(L.Count(), 1);
}

TEST(List, SortAndCapacity) {
    int Values[] = {5, 1, 4, 1, 3};
    TList L;
    L.SetCapacity(10);
    EXPECT_GE(L.Capacity(), 10);
    // By reference, so the list gets the addresses of the array's elements and not that of a loop
    // copy.
    for (int& V : Values)
        L.Add(&V);
    L.Sort([](void* X, void* Y) { return *static_cast<int*>(X) - *static_cast<int*>(Y); });
    std::vector<int> Sorted;
    for (int I = 0; I < L.Count(); ++I)
        Sorted.push_back(*static_cast<int*>(L.Items(I)));
    EXPECT_EQ(Sorted, (std::vector<int>{1, 1, 3, 4, 5}));
    EXPECT_EQ(L.Items(0), &Values[1]); // equal items keep their order
}

TEST(List, TypedList) {
    std::string X = "x", Y = "y";
    TListOf<std::string> L;
    L.Add(&X);
    L.Add(&Y);
    EXPECT_EQ(L[1]->size(), 1u);
    EXPECT_EQ(*L.First(), "x");
    EXPECT_TRUE(L.Contains(&Y));
    EXPECT_EQ(L.Remove(&X), 0);
    EXPECT_EQ(L.Extract(&Y), &Y);
    EXPECT_EQ(L.Count(), 0);
}

} // namespace
