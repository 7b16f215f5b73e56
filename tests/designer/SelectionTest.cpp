// The selection: the events of each operation in their exact order, what is
// refused, SelectAll, CheckParent, and controls that are freed while selected.

#include <memory>

#include "DesignerFixture.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Exercises the designer's selection by direct calls and compares both the logged events and the
// resulting order of members. Index 0 is the current control and new members enter at the front,
// so the expected lists run opposite to the order of adding. The usual path is to build a
// selection, empty the log, make one call and then compare. The log must be emptied after the
// set-up, since the comparisons are exact.
class SelectionTest : public DesignerTest {
protected:
    // Logging starts last, so the events of the activation do not appear in a test's log.
    void SetUp() override {
        DesignerTest::SetUp();
        A = MakeBox("A", {10, 10, 50, 40});
        B = MakeBox("B", {60, 10, 100, 40});
        C = MakeBox("C", {110, 10, 150, 40});
        Designer->SetActive(true);
        LogEvents();
    }
    // Select({A, B}) gives the order {B, A}, and Select({}) just clears. The events this causes
    // are thrown away.
    void Select(std::initializer_list<TControl*> Members) { // the last one becomes current
        Designer->SetControl(nullptr);
        for (TControl* M : Members)
            Designer->AddControl(M);
        TakeLog();
    }
    std::vector<std::string> Members() const {
        std::vector<std::string> Names;
        for (int I = 0; I < Designer->ControlCount(); ++I)
            Names.push_back(Designer->Controls(I)->Name());
        return Names;
    }
    TBox *A, *B, *C;
};

TEST_F(SelectionTest, SetControlEventsInOrder) {
    struct TCase {
        const char* What;
        std::vector<TBox*> Before; // last one current
        std::string Target;        // "nil" or a name
        TLog Events;
        std::vector<std::string> After;
    };
    // Clearing goes from the current control backwards, and Select:nil comes only if something was
    // selected. Choosing a member that is not current drops it with the others and adds it again,
    // with no Select:nil between. Choosing the current one changes nothing and keeps the other
    // members.
    const TCase Cases[] = {
        {"nil on an empty selection", {}, "nil", {}, {}},
        {"nil on three, current first",
         {A, B, C},
         "nil",
         {"Delete:C", "Delete:B", "Delete:A", "Select:nil"},
         {}},
        {"a member that is not current",
         {A, B, C},
         "A",
         {"Delete:C", "Delete:B", "Delete:A", "Add:A", "Select:A"},
         {"A"}},
        {"the current control of three", {A, B, C}, "C", {}, {"C", "B", "A"}},
        {"an unselected control", {A}, "B", {"Delete:A", "Add:B", "Select:B"}, {"B"}},
    };
    for (const TCase& Case : Cases) {
        Designer->SetControl(nullptr);
        for (TBox* M : Case.Before)
            Designer->AddControl(M);
        TakeLog();
        Designer->SetControl(Case.Target == "nil"
                                 ? nullptr
                                 : dynamic_cast<TControl*>(Form->FindComponent(Case.Target)));
        EXPECT_EQ(TakeLog(), Case.Events) << Case.What;
        EXPECT_EQ(Members(), Case.After) << Case.What;
    }
}

// A refusal leaves the old selection in place and fires nothing, unlike nil, which clears it.
TEST_F(SelectionTest, SetControlRefusesWhatCannotBeSelected) {
    Designer->TransparentControls()->Add("B");
    Designer->ProtectedControls()->Add("C");
    Select({A});
    TGrabHandle* Handle = Designer->GrabHandles()->Handles(gpLeftTop);
    for (TControl* Refused : {static_cast<TControl*>(B), static_cast<TControl*>(C),
                              static_cast<TControl*>(Form), static_cast<TControl*>(Handle)}) {
        Designer->SetControl(Refused);
        EXPECT_EQ(Members(), (std::vector<std::string>{"A"})) << Refused->Name();
        EXPECT_TRUE(TakeLog().empty());
    }
}

TEST_F(SelectionTest, AddControlInsertsAtTheFrontOrSwapsWithTheCurrent) {
    Select({A});
    Designer->AddControl(B);
    EXPECT_EQ(TakeLog(), (TLog{"Add:B", "Select:B"}));
    EXPECT_EQ(Members(), (std::vector<std::string>{"B", "A"}));
    EXPECT_FALSE(Designer->GrabHandles()->Visible()); // two selected: no handles
    // Both carry the grey corner marks, GrabSize pixels square.
    for (TBox* M : {A, B}) {
        // With a mark of 5 pixels, offsets 0 to 4 are grey and offset 5 shows the box's own
        // colour.
        EXPECT_EQ(Pixel(M, 0, 0), ColorToRGB(clGray));
        EXPECT_EQ(Pixel(M, 4, 4), ColorToRGB(clGray));
        EXPECT_EQ(Pixel(M, 5, 5), ColorToRGB(clSilver));
        EXPECT_EQ(Pixel(M, M->Width() - 1, M->Height() - 1), ColorToRGB(clGray));
    }

    Designer->AddControl(C);
    TakeLog();
    // The order before is {C, B, A}. Swapping index 2 with index 0 gives {A, B, C}, while moving A
    // to the front would give {A, C, B}. Membership does not change, so there is no Add event.
    Designer->AddControl(A); // a member at index 2
    EXPECT_EQ(TakeLog(), (TLog{"Select:A"}));
    EXPECT_EQ(Members(), (std::vector<std::string>{"A", "B", "C"}));
    Designer->AddControl(A); // the current control
    Designer->AddControl(nullptr);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SelectionTest, DeleteControlMovesTheHandlesBeforeItsEvent) {
    Select({A, B});
    Designer->DeleteControl(C); // not selected
    EXPECT_TRUE(TakeLog().empty());

    TControl* HandlesOnAtEvent = nullptr;
    // This handler takes the place of the logging one and records where the handles are when the
    // event arrives. B was current, so they must already be on A.
    Designer->SetOnDeleteControl(
        [&](TObject*, TControl*) { HandlesOnAtEvent = Designer->GrabHandles()->Control(); });
    Designer->DeleteControl(B);
    EXPECT_EQ(HandlesOnAtEvent, A);
    EXPECT_EQ(Members(), (std::vector<std::string>{"A"}));
}

// Two members make 0 and 1 the valid indexes. Outside them the answer is null, and a control that
// is not a member has index -1.
TEST_F(SelectionTest, IndexesOutOfRangeGiveNil) {
    Select({A, B});
    EXPECT_EQ(Designer->Controls(-1), nullptr);
    EXPECT_EQ(Designer->Controls(2), nullptr);
    EXPECT_EQ(Designer->Controls(1), A);
    EXPECT_EQ(Designer->ControlIndex(C), -1);
    EXPECT_EQ(Designer->ControlIndex(nullptr), -1);
}

// Nested controls are taken along with their parents. Each one is added at the front, so the last
// one visited, Inner, ends up current and the member list is the reverse of the Add events.
TEST_F(SelectionTest, SelectAllTakesEveryEligibleControlOfTheForm) {
    TBox* Panel = MakeBox("Panel", {10, 50, 200, 190});
    TBox* Inner = MakeBox("Inner", {5, 5, 40, 40}, Panel);
    TBox* Hidden = MakeBox("Hidden", {200, 10, 220, 40});
    Hidden->Hide();
    TBox* Closed = MakeBox("Closed", {200, 50, 290, 190});
    Closed->Hide();
    MakeBox("InClosed", {5, 5, 40, 40}, Closed); // its parent is not showing
    Designer->ProtectedControls()->Add("B");
    Designer->TransparentControls()->Add("C");
    Designer->LockedControls()->Add("A"); // locked ones are taken
    Select({});

    Designer->SelectAll();
    EXPECT_EQ(Members(), (std::vector<std::string>{"Inner", "Panel", "A"}));
    EXPECT_EQ(TakeLog(), (TLog{"Add:A", "Select:A", "Add:Panel", "Select:Panel", "Add:Inner",
                               "Select:Inner"}));
    (void)Inner;
}

TEST_F(SelectionTest, CheckParentDropsLockedMembersAndOtherParents) {
    TBox* Panel = MakeBox("Panel", {10, 50, 200, 190});
    TBox* Elsewhere = MakeBox("Elsewhere", {5, 5, 40, 40}, Panel);
    Designer->LockedControls()->Add("A");
    struct TCase {
        std::vector<TControl*> Order; // as Controls[0], [1], ...
        std::vector<std::string> After;
        bool Result;
    };
    // The first member left unlocked sets the parent the others must share. The result does not
    // mean "something was dropped": the second and third cases both end as {B}, yet only the one
    // with the locked A behind Elsewhere gives true. A caller cannot take false as "unchanged".
    const TCase Cases[] = {
        {{A, B, C}, {"B", "C"}, true},
        {{B, Elsewhere, A}, {"B"}, true},
        {{B, A, Elsewhere}, {"B"}, false},
        {{B, C}, {"B", "C"}, false},
    };
    for (const TCase& Case : Cases) {
        Designer->SetControl(nullptr);
        // AddControl inserts at the front, so the list is walked backwards to make Order[0] the
        // current control.
        for (auto It = Case.Order.rbegin(); It != Case.Order.rend(); ++It)
            Designer->AddControl(*It);
        EXPECT_EQ(Designer->CheckParent(), Case.Result);
        EXPECT_EQ(Members(), Case.After);
    }
}

// The deletions match those of SetControl(nullptr), but without the closing Select:nil, so a
// handler of the select event alone does not hear of it.
TEST_F(SelectionTest, ClearControlsFiresNoSelectEvent) {
    Select({A, B});
    Designer->ClearControls();
    EXPECT_EQ(TakeLog(), (TLog{"Delete:B", "Delete:A"}));
}

TEST_F(SelectionTest, AFreedControlLeavesTheSelectionWhoeverOwnsIt) {
    // With a null owner the unique_ptr is what frees the box; the parent set below only places it
    // on the form.
    auto Foreign = std::make_unique<TBox>(nullptr); // not owned by the form
    Foreign->SetName("Foreign");
    Foreign->SetBounds(10, 100, 40, 40);
    Foreign->SetParent(Form);
    Select({A, Foreign.get()});
    Foreign.reset();
    // Foreign was current. The handles pass to A, but no Select event reports the new current
    // control.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:Foreign"}));
    EXPECT_EQ(Members(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(Designer->GrabHandles()->Control(), A);

    delete A;
    EXPECT_EQ(TakeLog(), (TLog{"Delete:A"}));
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_EQ(Designer->GrabHandles()->Control(), nullptr);
}

TEST_F(SelectionTest, AGrabHandleNeverEntersTheSelection) {
    TGrabHandles* Handles = Designer->GrabHandles();
    Select({});
    ASSERT_FALSE(Handles->Visible());
    Designer->AddControl(Handles->Handles(gpMiddleTop)); // hidden handles
    Designer->SetControl(Handles->Handles(gpRightBottom));
    Select({A});
    // A single selected control brings the handles up, so the next call offers one that is
    // showing.
    ASSERT_TRUE(Handles->Visible());
    Designer->AddControl(Handles->Handles(gpMiddleTop)); // shown handles
    EXPECT_EQ(Members(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SelectionTest, TheSelectionWorksWhileInactiveAndActivationClearsIt) {
    // SetUp activated the designer, so it is switched off first and the events of that are
    // dropped.
    Designer->SetActive(false);
    TakeLog();
    Designer->SetControl(A);
    Designer->AddControl(B);
    EXPECT_EQ(TakeLog(), (TLog{"Add:A", "Select:A", "Add:B", "Select:B"}));
    Designer->SetActive(true);
    // The selection is emptied before Activate fires, in the same order as SetControl(nullptr)
    // gives.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:B", "Delete:A", "Select:nil", "Activate"}));
}

} // namespace
} // namespace fdtest
