// The stacking order of the selection: to the front and back as a block,
// one step at a time, locked controls left where they are; checked in the
// parent's child order and in the pixels where the boxes overlap.

#include "DesignerFixture.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

class ZOrderTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        A = MakeBox("A", {20, 20, 80, 80});
        B = MakeBox("B", {50, 50, 110, 110});
        C = MakeBox("C", {80, 60, 140, 140});
        A->Fill = clRed;
        B->Fill = clBlue;
        C->Fill = clLime;
        Designer->SetActive(true);
        Session.Pump();
    }
    void Select(std::initializer_list<TControl*> Members) {
        Designer->SetControl(nullptr);
        for (auto It = std::rbegin(Members); It != std::rend(Members); ++It)
            Designer->AddControl(*It);
        Session.Pump();
    }
    // The form's children bottom first, grab handles left out.
    std::string Order() const {
        std::string Names;
        for (int I = 0; I < Form->ControlCount(); ++I)
            if (dynamic_cast<TGrabHandle*>(Form->Controls(I)) == nullptr)
                Names += Form->Controls(I)->Name();
        return Names;
    }
    // The colour on top where A and B overlap, and where B and C do.
    std::pair<win::COLORREF, win::COLORREF> OnTop() {
        Session.Pump();
        return {Pixel(Form, 65, 65), Pixel(Form, 95, 90)};
    }
    static win::COLORREF Colour(TColor C) { return win::COLORREF(C); }

    TBox *A = nullptr, *B = nullptr, *C = nullptr;
};

TEST_F(ZOrderTest, ToTheFrontAndBackAsABlockKeepingTheirOrder) {
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(OnTop(), std::make_pair(Colour(clBlue), Colour(clLime)));
    Select({B, A}); // the selection's order does not matter, the stack's does
    Designer->BringToFront();
    EXPECT_EQ(Order(), "CAB");
    EXPECT_EQ(OnTop(), std::make_pair(Colour(clBlue), Colour(clBlue)));
    EXPECT_TRUE(Designer->GrabHandles() == nullptr ||
                Form->Controls(Form->ControlCount() - 1) != B); // the handles stay above

    Select({C, B});
    Designer->SendToBack();
    EXPECT_EQ(Order(), "CBA"); // C stays below B
    EXPECT_EQ(OnTop(), std::make_pair(Colour(clRed), Colour(clBlue)));
}

TEST_F(ZOrderTest, OneStepPastTheNearestUnselectedSibling) {
    Select({A, B});
    Designer->BringForward(); // B past C, then A past C: the block moves up one
    EXPECT_EQ(Order(), "CAB");
    Designer->BringForward(); // at the top: nothing
    EXPECT_EQ(Order(), "CAB");
    Select({A});
    Designer->SendBackward();
    EXPECT_EQ(Order(), "ACB");
    Designer->BringForward();
    EXPECT_EQ(Order(), "CAB");
    EXPECT_EQ(OnTop(), std::make_pair(Colour(clBlue), Colour(clBlue)));
    Select({B});
    Designer->SendBackward();
    EXPECT_EQ(Order(), "CBA");
    EXPECT_EQ(OnTop(), std::make_pair(Colour(clRed), Colour(clBlue)));
}

TEST_F(ZOrderTest, LockedControlsStayAndNothingHappensWhileInactive) {
    Designer->LockedControls()->Add("A");
    Select({B, A});
    Designer->SendToBack();
    EXPECT_EQ(Order(), "BAC");
    Designer->SetActive(false);
    Designer->BringToFront();
    EXPECT_EQ(Order(), "BAC");
}

} // namespace
} // namespace fdtest
