/*
 * Checks TStringList in memory: editing by index, sorted order and search, duplicates, objects
 * tied to lines, change events and name=value lines. Contents are compared as whole vectors
 * through Lines, and StringListErrorOf turns a raised list error into its text. TChangeCounter
 * hooks itself into a list and counts the events before and after a change. It is attached or
 * reset just ahead of the steps under test, so that filling the list does not count.
 */
#include "classes/StringList.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vcl;

std::vector<std::string> Lines(const TStrings& S) {
    std::vector<std::string> R;
    for (int I = 0; I < S.Count(); ++I)
        R.push_back(S.Strings(I));
    return R;
}

using TLines = std::vector<std::string>;

// Gives the empty string when Call raises nothing. Exceptions of other types are not caught here
// and fail the test.
template <class F> std::string StringListErrorOf(F&& Call) {
    try {
        Call();
    } catch (const EStringListError& E) {
        return E.Message();
    }
    return "";
}

// Counts OnChanging and OnChange of a list.
struct TChangeCounter {
    int Changing = 0;
    int Changed = 0;
    explicit TChangeCounter(TStringList& List) {
        // The handlers hold the address of this counter, so it must stay in place as long as the
        // list may fire.
        List.SetOnChanging([this](TObject*) { ++Changing; });
        List.SetOnChange([this](TObject*) { ++Changed; });
    }
    // A copy would stay at zero, because the handlers of the list would go on counting in the
    // original.
    TChangeCounter(const TChangeCounter&) = delete;
    void Reset() { Changing = Changed = 0; }
};

// A persistent class with no lines to give, used to make Assign fail.
class TOther : public TPersistent {
    FD_CLASS(TOther, TPersistent)
};

TEST(StringList, UnsortedBasics) {
    TStringList L;
    EXPECT_EQ(L.Add("b"), 0);
    EXPECT_EQ(L.Add("a"), 1);
    L.Insert(0, "c");
    // An index equal to the count is allowed and appends: b, a becomes c, b, a and then c, b, a,
    // d.
    L.Insert(3, "d");
    EXPECT_EQ(Lines(L), (TLines{"c", "b", "a", "d"}));
    // Takes b out, leaving c, a, d. The exchange makes that d, a, c, and then the middle line is
    // replaced.
    L.Delete(1);
    L.Exchange(0, 2);
    L.SetStrings(1, "A2");
    EXPECT_EQ(Lines(L), (TLines{"d", "A2", "c"}));
    EXPECT_EQ(L.IndexOf("a2"), 1); // without regard to case
    EXPECT_EQ(L.IndexOf("x"), -1);
    // The target is the index the line has afterwards: d leaves place 0 and ends at 2, while the
    // other two move up.
    L.Move(0, 2);
    EXPECT_EQ(Lines(L), (TLines{"A2", "c", "d"}));
    L.Clear();
    EXPECT_EQ(L.Count(), 0);
}

TEST(StringList, CaseSensitiveIndexOf) {
    TStringList L;
    L.Add("Button1");
    L.SetCaseSensitive(true);
    EXPECT_EQ(L.IndexOf("button1"), -1);
    EXPECT_EQ(L.IndexOf("Button1"), 0);
}

TEST(StringList, IndexErrors) {
    TStringList L;
    L.Add("x");
    EXPECT_EQ(StringListErrorOf([&] { L.Strings(1); }), "List index out of bounds (1)");
    EXPECT_EQ(StringListErrorOf([&] { L.Objects(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(StringListErrorOf([&] { L.Delete(5); }), "List index out of bounds (5)");
    // With one line in the list, 1 is the highest index Insert takes, while the other calls stop
    // at 0.
    EXPECT_EQ(StringListErrorOf([&] { L.Insert(2, "y"); }), "List index out of bounds (2)");
    EXPECT_EQ(StringListErrorOf([&] { L.Exchange(0, 1); }), "List index out of bounds (1)");
    EXPECT_EQ(StringListErrorOf([&] { L.SetStrings(1, "y"); }), "List index out of bounds (1)");
    EXPECT_EQ(StringListErrorOf([&] { L.SetObjects(1, nullptr); }), "List index out of bounds (1)");
    // None of the refused calls may have changed the list.
    EXPECT_EQ(Lines(L), (TLines{"x"}));
}

TEST(StringList, SortedAddAndFind) {
    TStringList L;
    for (const char* S : {"pear", "Apple", "fig", "banana"})
        L.Add(S);
    L.SetSorted(true); // sorts what is there
    EXPECT_EQ(Lines(L), (TLines{"Apple", "banana", "fig", "pear"}));
    // In a sorted list Add picks the place and returns it: cherry goes between banana and fig.
    EXPECT_EQ(L.Add("cherry"), 2);
    int Index = -1;
    EXPECT_TRUE(L.Find("FIG", Index));
    EXPECT_EQ(Index, 3);
    // When nothing matches, Find still sets the index. With Apple, banana, cherry, fig, pear, the
    // text date belongs before fig at 3, zzz behind all five at 5, and the empty text at 0.
    EXPECT_FALSE(L.Find("date", Index));
    EXPECT_EQ(Index, 3); // where it would go
    EXPECT_FALSE(L.Find("zzz", Index));
    EXPECT_EQ(Index, 5);
    EXPECT_FALSE(L.Find("", Index));
    EXPECT_EQ(Index, 0);
    EXPECT_EQ(L.IndexOf("PEAR"), 4);
    EXPECT_EQ(L.IndexOf("kiwi"), -1);

    // A caller who chose the place or changed the text could break the order that Find relies on.
    // Delete cannot, so it stays allowed.
    EXPECT_EQ(StringListErrorOf([&] { L.Insert(0, "x"); }), "Operation not allowed on sorted list");
    EXPECT_EQ(StringListErrorOf([&] { L.SetStrings(0, "x"); }),
              "Operation not allowed on sorted list");
    L.Delete(0);
    EXPECT_EQ(L.Strings(0), "banana");
}

TEST(StringList, CaseSensitiveSortedListSortsAgain) {
    TStringList L;
    L.SetSorted(true);
    L.SetDuplicates(dupAccept);
    for (const char* S : {"b", "B", "a", "A"})
        L.Add(S);
    // The order without regard to case no longer holds for exact comparison, so the list must sort
    // again at once: capitals have lower codes and come first.
    L.SetCaseSensitive(true);
    EXPECT_EQ(Lines(L), (TLines{"A", "B", "a", "b"}));
    int Index = -1;
    EXPECT_TRUE(L.Find("a", Index));
    EXPECT_EQ(Index, 2);
    // C goes behind B and before a, which moves from 2 to 3.
    EXPECT_EQ(L.Add("C"), 2);
}

TEST(StringList, Duplicates) {
    struct TCase {
        TDuplicates Mode;
        TLines Expected;
        bool Raises;
    };
    const TCase Cases[] = {
        {dupIgnore, {"a", "b"}, false},
        {dupAccept, {"a", "B", "b"}, false},
        {dupError, {"a", "b"}, true},
    };
    for (const TCase& C : Cases) {
        TStringList L;
        // The duplicate mode counts only while the list is sorted, as the unsorted list at the end
        // of this test shows.
        L.SetSorted(true);
        L.SetDuplicates(C.Mode);
        L.Add("b");
        L.Add("a");
        TChangeCounter Counter(L);
        const std::string Error = StringListErrorOf([&] {
            // B equals b here. Ignoring returns the index of the line already there, accepting
            // inserts the new line before it, so both give 1. In the error mode Add raises and the
            // check below is not reached.
            const int Index = L.Add("B");
            EXPECT_EQ(Index, 1);
        });
        EXPECT_EQ(Error, C.Raises ? "String list does not allow duplicates" : "");
        EXPECT_EQ(Lines(L), C.Expected);
        // Only a line that really went in may fire the event.
        EXPECT_EQ(Counter.Changed, C.Mode == dupAccept ? 1 : 0);
    }
    // Unsorted lists accept anything.
    TStringList U;
    U.SetDuplicates(dupError);
    U.Add("a");
    U.Add("a");
    EXPECT_EQ(U.Count(), 2);
}

TEST(StringList, DupAcceptFindsTheFirstOfEqualLines) {
    TStringList L;
    L.SetSorted(true);
    L.SetDuplicates(dupAccept);
    // Sorted, this is a, m, m, m, m, z. A search that stopped at whichever match it hit could give
    // any index from 1 to 4, but the first is wanted.
    for (const char* S : {"m", "m", "m", "a", "z", "m"})
        L.Add(S);
    int Index = -1;
    ASSERT_TRUE(L.Find("M", Index));
    EXPECT_EQ(Index, 1);
}

TEST(StringList, ObjectsFollowTheirLines) {
    // The objects are plain locals and the list gets only their addresses, so it must not free
    // them.
    TStringList A, B, C, Owner;
    Owner.AddObject("c", &C);
    Owner.AddObject("a", &A);
    Owner.AddObject("b", &B);
    Owner.SetSorted(true);
    EXPECT_EQ(Owner.Objects(0), &A);
    EXPECT_EQ(Owner.Objects(2), &C);
    EXPECT_EQ(Owner.IndexOfObject(&B), 1);
    Owner.SetObjects(1, nullptr);
    EXPECT_EQ(Owner.IndexOfObject(&B), -1);
    // Turning sorting off leaves the order as it is, so c and its object are still at 2 when they
    // are swapped to the front.
    Owner.SetSorted(false);
    Owner.Exchange(0, 2);
    EXPECT_EQ(Owner.Objects(0), &C);
}

TEST(StringList, ChangeNotifications) {
    TStringList L;
    TChangeCounter Counter(L);
    L.Add("a");
    L.Add("b");
    L.Delete(0);
    L.SetStrings(0, "c");
    // Swapping a line with itself changes nothing but still counts as a change, so five calls give
    // five pairs of events.
    L.Exchange(0, 0);
    EXPECT_EQ(Counter.Changing, 5);
    EXPECT_EQ(Counter.Changed, 5);

    TStringList Source;
    Source.Add("x");
    Source.Add("y");
    Source.Add("z");
    Counter.Reset();
    // Clearing and adding three lines inside Assign must appear outside as one single change.
    L.Assign(&Source);
    EXPECT_EQ(Lines(L), (TLines{"x", "y", "z"}));
    EXPECT_EQ(Counter.Changing, 1);
    EXPECT_EQ(Counter.Changed, 1);

    Counter.Reset();
    // The outermost BeginUpdate fires the event before the change and the matching EndUpdate the
    // one after it. The inner pair only moves the count.
    L.BeginUpdate();
    L.Add("1");
    L.BeginUpdate();
    L.Add("2");
    L.EndUpdate();
    EXPECT_EQ(Counter.Changed, 0); // none while the outer update is open
    L.Clear();
    L.EndUpdate();
    EXPECT_EQ(Counter.Changing, 1);
    EXPECT_EQ(Counter.Changed, 1);

    Counter.Reset();
    L.Clear(); // already empty: no change
    L.SetText("a\nb\nc");
    L.SetCommaText("d,e");
    EXPECT_EQ(Counter.Changed, 2);
    L.EndUpdate(); // unbalanced: ignored
    EXPECT_EQ(L.UpdateCount(), 0);
}

TEST(StringList, FailedOperationsFireNothing) {
    TStringList L;
    L.SetSorted(true);
    L.SetDuplicates(dupError);
    L.Add("a");
    TChangeCounter Counter(L);
    // A equals a without regard to case. All three calls must be refused before the first event,
    // or a listener would see a change begin that never ends.
    EXPECT_THROW(L.Add("A"), EStringListError);
    EXPECT_THROW(L.Insert(0, "b"), EStringListError);
    EXPECT_THROW(L.Delete(3), EStringListError);
    EXPECT_EQ(Counter.Changing + Counter.Changed, 0);
}

TEST(StringList, AssignFromOtherClassesRaises) {
    TOther Other;
    TStringList L;
    L.Add("kept");
    try {
        L.Assign(&Other);
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "Cannot assign a TOther to a TStringList");
    }
    // Clearing the target before copying would lose the lines when the source is the same list.
    L.Assign(&L); // itself: unchanged
    EXPECT_EQ(Lines(L), (TLines{"kept"}));
}

TEST(StringList, AddStringsAndEquals) {
    TStringList A, B;
    A.SetText("x\ny\n");
    B.Add("w");
    B.AddStrings(A);
    EXPECT_EQ(Lines(B), (TLines{"w", "x", "y"}));
    // The number of lines must be taken before the loop starts, since the list grows with each
    // line added: 3 become 6.
    B.AddStrings(B); // adds its own lines once
    EXPECT_EQ(B.Count(), 6);
    TStringList C;
    C.Assign(&A);
    EXPECT_TRUE(C.Equals(A));
    C.SetStrings(0, "X");
    EXPECT_FALSE(C.Equals(A)); // exact comparison
    C.Delete(0);
    EXPECT_FALSE(C.Equals(A));
}

TEST(StringList, Sort) {
    TStringList L;
    L.SetCommaText("delta,Alpha,charlie,bravo,alpha");
    TChangeCounter Counter(L);
    L.Sort();
    EXPECT_EQ(Lines(L), (TLines{"Alpha", "alpha", "bravo", "charlie", "delta"}));
    EXPECT_EQ(Counter.Changed, 1);
    EXPECT_FALSE(L.Sorted()); // sorting once does not keep the list sorted
}

TEST(StringList, CustomSort) {
    // By length, then by text: many equal keys exercise the partitioning.
    TStringList L;
    // As 7 and 13 have no common factor, the lengths run through 0 to 12 in mixed order: 0, 7, 1,
    // 8 and so on. That gives 300 lines with only 13 different texts.
    for (int I = 0; I < 300; ++I)
        L.Add(std::string(static_cast<std::size_t>(I * 7 % 13), 'x'));
    L.Add("b");
    L.Add("a");
    // The comparer gets indexes and reads the lines through the list, so the list must hold valid
    // lines at those places all through the sort.
    L.CustomSort([](TStringList* List, int I1, int I2) {
        const std::string A = List->Strings(I1), B = List->Strings(I2);
        if (A.size() != B.size()) return A.size() < B.size() ? -1 : 1;
        return A.compare(B);
    });
    for (int I = 1; I < L.Count(); ++I) {
        const std::string A = L.Strings(I - 1), B = L.Strings(I);
        ASSERT_TRUE(A.size() < B.size() || (A.size() == B.size() && A <= B)) << I;
    }
    // A comparer that breaks the rules neither crashes nor loops.
    L.CustomSort([](TStringList*, int, int) { return -1; });
    // Such answers contradict themselves when a pair is asked the other way round. No order can be
    // expected then, but all 300 + 2 lines must still be there.
    L.CustomSort([](TStringList*, int, int) { return 1; });
    EXPECT_EQ(L.Count(), 302);
}

TEST(StringList, NamesAndValues) {
    TStringList L;
    // The first equals sign parts name and value, so Name has the value a=b. The line plain has no
    // name at all, while the last line has an empty one.
    L.SetText("Left=10\nTop=20\nplain\nName=a=b\n=empty");
    EXPECT_EQ(L.Names(0), "Left");
    EXPECT_EQ(L.Names(2), "");
    EXPECT_EQ(L.Values("LEFT"), "10");
    EXPECT_EQ(L.Values("Name"), "a=b");
    EXPECT_EQ(L.Values("plain"), "");
    // Finds =empty and not plain, although Names gives the empty string for plain too: a line
    // without a separator never matches a name.
    EXPECT_EQ(L.Values(""), "empty");
    EXPECT_EQ(L.ValueFromIndex(3), "a=b");
    EXPECT_EQ(L.ValueFromIndex(2), "");
    EXPECT_EQ(L.IndexOfName("top"), 1);
    // Rewrites the whole line, so the name takes the spelling of this call. An unknown name is
    // appended, and an empty value removes the line.
    L.SetValues("top", "25");
    EXPECT_EQ(L.Strings(1), "top=25");
    L.SetValues("Width", "5");
    EXPECT_EQ(L.Strings(L.Count() - 1), "Width=5");
    L.SetValues("Left", "");
    EXPECT_EQ(L.IndexOfName("Left"), -1);
    // With Left gone, the line of top has moved up to index 0.
    L.SetValueFromIndex(0, "30");
    EXPECT_EQ(L.Strings(0), "top=30");
    L.SetNameValueSeparator(':');
    L.Add("Key:Val");
    EXPECT_EQ(L.Values("key"), "Val");
}

} // namespace
