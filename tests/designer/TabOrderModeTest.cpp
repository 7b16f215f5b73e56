// The tab-order mode as the user meets it: badges on every windowed control,
// clicks numbering the controls of each parent from 0, and Escape ending the
// mode with no badge left and clicks selecting again.

#include "InteractionFixture.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

class TabOrderModeTest : public InteractionTest {
protected:
    void Click(const TControl* Control, win::POINT At = {20, 20}) {
        Input().AdvanceTime(1000); // no double click
        Press(Control, At);
        Release();
    }
};
FD_INTERACTION_SUITE(TabOrderModeTest);

TEST_P(TabOrderModeTest, ClicksNumberEachParentsControlsFromZero) {
    TBox* A = MakeBox("A", {10, 10, 80, 60});
    TBox* B = MakeBox("B", {100, 10, 170, 60});
    TBox* Panel = MakeBox("Panel", {10, 80, 290, 190});
    TBox* P1 = MakeBox("P1", {10, 10, 100, 60}, Panel);
    TBox* P2 = MakeBox("P2", {120, 10, 210, 60}, Panel);
    Activate();
    Designer->SetControl(A);
    const win::COLORREF Fill = Pixel(B, 3, 3);

    Designer->SetTabOrderMode(true);
    Session.Pump();
    EXPECT_TRUE(Designer->TabOrderMode());
    EXPECT_EQ(Designer->Control(), nullptr);
    EXPECT_NE(Pixel(B, 3, 3), Fill); // B's badge
    EXPECT_NE(Pixel(P2, 3, 3), Fill);
    EXPECT_EQ(Pixel(B, 40, 30), Fill);

    Click(Panel, {240, 80}); // beside its children; the form's controls: Panel 0, B 1, A 2
    Click(B);
    Click(A);
    Click(P2); // the panel's: P2 0, P1 1
    Click(P1);
    EXPECT_EQ(Panel->TabOrder(), 0);
    EXPECT_EQ(B->TabOrder(), 1);
    EXPECT_EQ(A->TabOrder(), 2);
    EXPECT_EQ(P2->TabOrder(), 0);
    EXPECT_EQ(P1->TabOrder(), 1);
    EXPECT_EQ(Designer->Control(), nullptr); // clicks number, they do not select
    EXPECT_EQ(B->BoundsRect(), (win::RECT{100, 10, 170, 60}));
    EXPECT_NE(Pixel(B, 3, 3), Fill); // badges survive the repaints

    Input().KeyPress(win::VK_ESCAPE);
    Session.Pump();
    EXPECT_FALSE(Designer->TabOrderMode());
    EXPECT_EQ(Pixel(B, 3, 3), Fill);
    EXPECT_EQ(Pixel(P2, 3, 3), Fill);
    Click(B);
    EXPECT_EQ(Designer->Control(), B);
}

TEST_P(TabOrderModeTest, DeactivatingEndsTheModeAndItNeedsAnActiveDesigner) {
    TBox* A = MakeBox("A", {10, 10, 80, 60});
    Designer->SetTabOrderMode(true);
    EXPECT_FALSE(Designer->TabOrderMode()); // not active yet
    Activate();
    const win::COLORREF Fill = Pixel(A, 3, 3);
    Designer->SetTabOrderMode(true);
    Session.Pump();
    EXPECT_NE(Pixel(A, 3, 3), Fill);
    Designer->SetActive(false);
    Session.Pump();
    EXPECT_FALSE(Designer->TabOrderMode());
    EXPECT_EQ(Pixel(A, 3, 3), Fill);
}

TEST_P(TabOrderModeTest, ADesignerFreedInTheModeLeavesNoBadge) {
    TBox* A = MakeBox("A", {10, 10, 80, 60});
    Activate();
    const win::COLORREF Fill = Pixel(A, 3, 3);
    Designer->SetTabOrderMode(true);
    Session.Pump();
    delete Designer;
    Designer = nullptr;
    Session.Pump();
    EXPECT_EQ(Pixel(A, 3, 3), Fill);
    Click(A); // an ordinary click again
}

} // namespace
} // namespace fdtest
