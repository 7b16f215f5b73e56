// The control lists: the three queries over one table of cases (names in any
// letter case, the inverse option, the children modes), and what writing a
// list or an option does to the selection while active.

#include "DesignerFixture.h"
#include "vcl/Edit.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Form1 > B1; Form1 > P1 > L2; Form1 > P1 > P2 > L3; Form1 > (unnamed box).
class ControlListsTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        B1 = MakeBox("B1", {10, 10, 40, 40});
        P1 = MakeBox("P1", {50, 10, 250, 190});
        L2 = MakeBox("L2", {5, 5, 30, 30}, P1);
        P2 = MakeBox("P2", {40, 40, 190, 170}, P1);
        L3 = MakeBox("L3", {5, 5, 30, 30}, P2);
        Unnamed = MakeBox("", {10, 50, 40, 80});
    }
    // Sets the list of Type with its options and asks its query.
    bool Query(TListType Type, const std::vector<std::string>& Lines, bool Inverse,
               TChildrenMode Mode, const TControl* C) {
        TStringList List;
        for (const std::string& Line : Lines)
            List.Add(Line);
        switch (Type) {
        case ltLocked:
            Designer->SetLockedControls(&List);
            Designer->SetLockedInverse(Inverse);
            Designer->SetLockChildren(Mode);
            return Designer->IsLocked(C);
        case ltProtected:
            Designer->SetProtectedControls(&List);
            Designer->SetProtectedInverse(Inverse);
            Designer->SetProtectChildren(Mode);
            return Designer->IsProtected(C);
        case ltTransparent:
            Designer->SetTransparentControls(&List);
            Designer->SetTransparentInverse(Inverse);
            Designer->SetTransparentChildren(Mode);
            return Designer->IsTransparent(C);
        }
        return false;
    }
    TBox *B1, *P1, *L2, *P2, *L3, *Unnamed;
};

TEST_F(ControlListsTest, TheThreeQueriesAnswerOneTableOfCases) {
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        bool Inverse;
        TChildrenMode Mode;
        std::string Name; // "nil", "Form" or a control's name
        bool Expected;
    };
    const TCase Cases[] = {
        {"nil is never listed", {"B1"}, false, cmNone, "nil", false},
        {"nil, not even inverted", {}, true, cmRecurse, "nil", false},
        {"the form always", {}, false, cmNone, "Form", true},
        {"the form, not inverted", {"Form1"}, true, cmNormal, "Form", true},
        {"letter case does not matter", {"b1"}, false, cmNone, "B1", true},
        {"an empty name matches an empty line", {""}, false, cmNone, "", true},
        {"inverse of an empty list", {}, true, cmNone, "B1", true},
        {"inverse of a listed control", {"B1"}, true, cmNone, "B1", false},
        {"cmNone: the parent does not count", {"P1"}, false, cmNone, "L2", false},
        {"cmNormal: the direct parent counts", {"P1"}, false, cmNormal, "L2", true},
        {"cmNormal: one level only", {"P1"}, false, cmNormal, "L3", false},
        {"cmNormal: the form's name counts", {"Form1"}, false, cmNormal, "B1", true},
        {"cmRecurse: every ancestor", {"P1"}, false, cmRecurse, "L3", true},
        {"cmRecurse: not the form's name", {"Form1"}, false, cmRecurse, "B1", false},
        {"cmRecurse: not the form's name, deep", {"Form1"}, false, cmRecurse, "L3", false},
        {"cmRecurse inverted", {"P1"}, true, cmRecurse, "L3", false},
    };
    for (TListType Type : {ltLocked, ltProtected, ltTransparent})
        for (const TCase& Case : Cases) {
            TControl* C = Case.Name == "nil"    ? nullptr
                          : Case.Name == "Form" ? static_cast<TControl*>(Form)
                          : Case.Name.empty()
                              ? static_cast<TControl*>(Unnamed)
                              : dynamic_cast<TControl*>(Form->FindComponent(Case.Name));
            EXPECT_EQ(Query(Type, Case.Lines, Case.Inverse, Case.Mode, C), Case.Expected)
                << Case.What << " (list " << int(Type) << ")";
        }
}

TEST_F(ControlListsTest, WritingAListThroughThePropertyDropsAListedCurrentControl) {
    Designer->SetActive(true);
    Designer->SetControl(B1);
    LogEvents();
    TStringList Names;
    Names.Add("B1");
    Designer->SetProtectedControls(&Names);
    EXPECT_EQ(TakeLog(), (TLog{"Delete:B1", "Select:nil"}));
    EXPECT_NE(Designer->ProtectedControls(), &Names); // copied, not taken over

    // Edited in place, the list only refreshes: B1 stays, its handles go.
    Designer->ProtectedControls()->Clear();
    Designer->SetControl(B1);
    ASSERT_TRUE(Designer->GrabHandles()->Visible());
    TakeLog();
    Designer->ProtectedControls()->Add("B1");
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Designer->GetControl(), B1);
    EXPECT_FALSE(Designer->GrabHandles()->Visible());
}

TEST_F(ControlListsTest, OnlyTheCurrentControlIsReexamined) {
    Designer->SetActive(true);
    Designer->SetControl(B1);
    Designer->AddControl(L2); // L2 current, B1 a member
    TStringList Names;
    Names.Add("B1");
    Designer->SetLockedControls(&Names);
    EXPECT_EQ(Designer->ControlCount(), 2);

    Names.Clear();
    Names.Add("P1");
    Designer->SetLockedControls(&Names);
    Designer->SetLockChildren(cmNormal); // now L2, the current control, is locked
    EXPECT_EQ(Designer->ControlCount(), 0);

    Designer->SetControl(L2); // locked controls may be selected
    LogEvents();
    Designer->SetLockChildren(cmNormal); // the value it has: nothing
    EXPECT_EQ(Designer->GetControl(), L2);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ControlListsTest, SwitchingToUnselectClearsTheSelectionWhileAControlHasTheFocus) {
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Form);
    Designer->SetActive(true);
    Designer->SetProtectMode(pmLockKeyboard);
    Designer->SetControl(B1);
    Designer->SetProtectMode(pmUnselect); // no focused control
    EXPECT_EQ(Designer->GetControl(), B1);

    Designer->SetProtectMode(pmLockKeyboard);
    Form->SetActiveControl(Edit);
    EXPECT_EQ(Designer->GetControl(), B1); // switching to pmLockKeyboard never touches it
    Designer->SetProtectMode(pmUnselect);
    EXPECT_EQ(Designer->ControlCount(), 0);
}

TEST_F(ControlListsTest, WhileInactiveNoSetterTouchesTheSelection) {
    Designer->SetControl(B1);
    TStringList Names;
    Names.Add("B1");
    Designer->SetLockedControls(&Names);
    Designer->SetTransparentControls(&Names);
    Designer->SetProtectedInverse(true);
    Designer->ProtectedControls()->Add("x");
    EXPECT_EQ(Designer->GetControl(), B1);
    EXPECT_EQ(Designer->GrabsDrawn, 0); // ListChange refreshed nothing
}

} // namespace
} // namespace fdtest
