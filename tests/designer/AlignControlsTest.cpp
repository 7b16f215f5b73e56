// AlignControls, SizeControls and AlignToGrid on the design surface: the
// palette's buttons clicked through the real queue, the common frame (prune,
// redraw, events) and the snap to the grid.

#include <stdexcept>

#include "LayoutFixture.h"
#include "designer/FDGrabHandles.h"
#include "rtl/Exceptions.h"
#include "win/Rects.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

using TRects = std::vector<win::RECT>;

// A box that refuses to be made wider than 30 pixels.
class TStubbornBox : public TBox {
public:
    using TBox::TBox;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override {
        if (AWidth > 30) throw EInvalidOperation(Name() + " refuses");
        TBox::SetBounds(ALeft, ATop, AWidth, AHeight);
    }
};

// A: 0,10 10x20   B: 21,40 30x10   C: 40,70 20x40   parent client 300 x 200.
TEST_F(LayoutTest, EachPaletteButtonAlignsAGroupOnItsAxis) {
    struct TCase {
        const char* Button;
        TRects After;
    };
    const TCase Cases[] = {
        {"sbtLeft", {{0, 10, 10, 30}, {0, 40, 30, 50}, {0, 70, 20, 110}}},
        {"sbtHorCenter", {{25, 10, 35, 30}, {15, 40, 45, 50}, {20, 70, 40, 110}}},
        {"sbtHorWinCenter", {{145, 10, 155, 30}, {135, 40, 165, 50}, {140, 70, 160, 110}}},
        {"sbtHorSpace", {{0, 10, 10, 30}, {20, 40, 50, 50}, {40, 70, 60, 110}}},
        {"sbtRight", {{50, 10, 60, 30}, {30, 40, 60, 50}, {40, 70, 60, 110}}},
        {"sbtTop", {{0, 10, 10, 30}, {21, 10, 51, 20}, {40, 10, 60, 50}}},
        {"sbtVerCenter", {{0, 50, 10, 70}, {21, 55, 51, 65}, {40, 40, 60, 80}}},
        {"sbtVerWinCenter", {{0, 90, 10, 110}, {21, 95, 51, 105}, {40, 80, 60, 120}}},
        {"sbtVerSpace", {{0, 10, 10, 30}, {21, 40, 51, 50}, {40, 70, 60, 110}}},
        {"sbtBottom", {{0, 90, 10, 110}, {21, 100, 51, 110}, {40, 70, 60, 110}}},
    };
    const TRects Start = Bounds();
    ShowPalette();
    for (const TCase& Case : Cases) {
        A->SetBoundsRect(Start[0]);
        B->SetBoundsRect(Start[1]);
        C->SetBoundsRect(Start[2]);
        Select({A, B, C});
        ClickButton(Case.Button);
        EXPECT_EQ(Bounds(), Case.After) << Case.Button;
        EXPECT_EQ(Moved, (TLog{"A", "B", "C"})) << Case.Button;
        EXPECT_EQ(Selection(), (TLog{"A", "B", "C"})) << Case.Button;
    }
}

TEST_F(LayoutTest, OneSelectedControlMovesOnlyToTheWindowCentre) {
    ShowPalette();
    const win::RECT Start = B->BoundsRect();
    for (const char* Button : {"sbtLeft", "sbtHorCenter", "sbtHorSpace", "sbtRight", "sbtTop",
                               "sbtVerCenter", "sbtVerSpace", "sbtBottom"}) {
        Select({B});
        ClickButton(Button);
        EXPECT_EQ(B->BoundsRect(), Start) << Button;
        EXPECT_EQ(Moved, TLog{"B"}) << Button;
    }
    Select({B});
    ClickButton("sbtHorWinCenter");
    ClickButton("sbtVerWinCenter");
    // Centred in the form's client area (300 x 200), not in its outer size.
    EXPECT_EQ(B->BoundsRect(), (win::RECT{135, 95, 165, 105}));
    EXPECT_EQ(Moved, (TLog{"B", "B"}));
    // The single control's grab handles followed it.
    const win::RECT Grab = Designer->GrabHandles()->Handles(gpRightBottom)->BoundsRect();
    EXPECT_TRUE(win::PtInRect(Grab, {165, 105}));
}

TEST_F(LayoutTest, ALockedControlLeavesTheSelectionBeforeAnyReference) {
    Designer->LockedControls()->Add("A"); // A has the smallest left edge and top
    Select({A, B, C});
    ShowPalette();
    ClickButton("sbtLeft");
    EXPECT_EQ(Selection(), (TLog{"B", "C"}));
    EXPECT_EQ(A->Left(), 0);
    EXPECT_EQ(B->Left(), 21);
    EXPECT_EQ(C->Left(), 21);
    EXPECT_EQ(Moved, (TLog{"B", "C"}));

    Select({A});
    ClickButton("sbtHorWinCenter"); // only a locked control: nothing at all
    EXPECT_EQ(Selection(), TLog{});
    EXPECT_EQ(A->Left(), 0);
    EXPECT_EQ(Moved, TLog{});
}

TEST_F(LayoutTest, NoChangeOnBothAxesStillPrunesRedrawsAndNotifies) {
    auto* Panel = MakeBox("Panel", {150, 10, 250, 100});
    auto* Inside = MakeBox("Inside", {5, 5, 25, 25}, Panel);
    Select({B, Inside, C});
    Session.Pump();
    Designer->AlignControls(amNoChange, amNoChange);
    EXPECT_EQ(Selection(), (TLog{"B", "C"})); // another parent than the current control's
    EXPECT_EQ(Moved, (TLog{"B", "C"}));
    EXPECT_EQ(B->BoundsRect(), (win::RECT{21, 40, 51, 50}));
    Session.Pump();
    // The multi-select marks were drawn again: the corner pixels of B are the mark colour.
    EXPECT_NE(Pixel(B, 0, 0), ColorToRGB(clSilver));
}

TEST_F(LayoutTest, NothingHappensWhileInactiveOrWithoutAParent) {
    Select({A, B});
    Designer->SetActive(false);
    Select({A, B});
    ShowPalette(); // the application may show it while inactive
    ClickButton("sbtRight");
    Designer->SizeControls(smValue, 5, smValue, 5);
    Designer->AlignToGrid(B);
    EXPECT_EQ(Bounds(), (TRects{{0, 10, 10, 30}, {21, 40, 51, 50}, {40, 70, 60, 110}}));
    EXPECT_EQ(Moved, TLog{});

    Designer->SetActive(true);
    auto* Loose = new TBox(Form); // selected, but on no parent: no window to centre in
    Loose->SetName("Loose");
    Loose->SetBounds(7, 7, 10, 10);
    Select({Loose});
    Designer->AlignControls(amWindowCenter, amWindowCenter);
    EXPECT_EQ(Loose->BoundsRect(), (win::RECT{7, 7, 17, 17}));
    EXPECT_EQ(Moved, TLog{"Loose"});
}

TEST_F(LayoutTest, SizeControlsSizesTheGroupAndRaisesTheEventForEach) {
    Select({A, B, C});
    Designer->SizeControls(smToLargest, 0, smToSmallest, 0);
    EXPECT_EQ(Bounds(), (TRects{{0, 10, 30, 20}, {21, 40, 51, 50}, {40, 70, 70, 80}}));
    EXPECT_EQ(Moved, (TLog{"A", "B", "C"}));
    Moved.clear();
    Designer->SizeControls(smValue, 0, smNoChange, 0);
    EXPECT_EQ(Bounds(), (TRects{{0, 10, 0, 20}, {21, 40, 21, 50}, {40, 70, 40, 80}}));
    EXPECT_EQ(Moved, (TLog{"A", "B", "C"}));
}

TEST_F(LayoutTest, AnErrorWhileMovingReachesTheCallerAndSkipsTheEvents) {
    auto* Stubborn = new TStubbornBox(Form);
    Stubborn->SetName("Stubborn");
    Stubborn->SetBounds(80, 10, 20, 20);
    Stubborn->SetParent(Form);
    Select({A, Stubborn, C});
    EXPECT_THROW(Designer->SizeControls(smValue, 40, smNoChange, 0), EInvalidOperation);
    EXPECT_EQ(A->Width(), 40); // sized before the error: kept
    EXPECT_EQ(Stubborn->Width(), 20);
    EXPECT_EQ(C->Width(), 20); // after it: untouched
    EXPECT_EQ(Moved, TLog{});
}

TEST_F(LayoutTest, AlignToGridSnapsTheTopLeftCorner) {
    struct TCase {
        win::RECT Before;
        win::POINT After;
    };
    const TCase Cases[] = {
        {{11, 12, 31, 32}, {8, 16}},
        {{-5, -13, 15, 7}, {0, -8}},
        {{12, 11, 22, 21}, {16, 8}},
    };
    Select({A, B});
    for (const TCase& Case : Cases) {
        B->SetBoundsRect(Case.Before);
        Designer->AlignToGrid(B);
        EXPECT_EQ(B->BoundsRect(),
                  (win::RECT{Case.After.x, Case.After.y,
                             Case.After.x + Case.Before.right - Case.Before.left,
                             Case.After.y + Case.Before.bottom - Case.Before.top}));
    }
    EXPECT_EQ(Moved, TLog{}); // no event
    Designer->SetGridStep(16);
    C->SetBounds(23, 25, 20, 40); // not selected: snapped all the same
    Designer->AlignToGrid(C);
    EXPECT_EQ(C->BoundsRect(), (win::RECT{16, 32, 36, 72}));

    // Locked, protected and transparent controls stay where they are.
    Designer->LockedControls()->Add("A");
    Designer->ProtectedControls()->Add("B");
    Designer->TransparentControls()->Add("C");
    for (TBox* Box : {A, B, C}) {
        Box->SetBounds(13, 13, 5, 5);
        Designer->AlignToGrid(Box);
        EXPECT_EQ(Box->Left(), 13) << Box->Name();
    }
    Designer->AlignToGrid(nullptr);
}

} // namespace
} // namespace fdtest
