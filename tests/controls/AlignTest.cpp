// Alignment of children (Align) and anchors, as a table of layouts.

#include "ControlsFixture.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

// Both rectangles hold left, top, right and bottom, not a size: {5, 5, 50, 25} is 45 wide and 20
// high.
struct Child {
    TAlign Align;
    win::RECT Bounds;   // as placed
    win::RECT Expected; // after alignment in a 300 x 200 client area
};

struct AlignCase {
    const char* Name;
    std::vector<Child> Children;
};

class AlignTest : public ControlsTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, LaysOutTheChildren) {
    TForm* Form = MakeForm();
    std::vector<TControl*> Controls;
    for (const Child& C : GetParam().Children) {
        // The form passed to the constructor owns the shape, so the pointers kept in Controls are
        // not deleted here.
        auto* Shape = new TColorShape(Form);
        Shape->SetBoundsRect(C.Bounds);
        Shape->SetAlign(C.Align);
        // The parent comes last, so the shape already has its bounds and alignment when it joins
        // the form's layout.
        Shape->SetParent(Form);
        Controls.push_back(Shape);
    }
    // Checked after the last child is in place, because a later child can still move an earlier
    // one. No messages are pumped first: the layout must be finished when SetParent returns.
    for (std::size_t I = 0; I < Controls.size(); ++I)
        EXPECT_EQ(Controls[I]->BoundsRect(), GetParam().Children[I].Expected) << "child " << I;
}

// In EachSide the top child keeps its height of 20 and the bottom one its 30, leaving rows 20 to
// 170. The left child keeps width 40 and the right one 50, so the client child gets columns 40 to
// 250, and alNone stays put. ClientTakesTheRest lists the client child first, yet it ends up with
// what the bottom child leaves, rows 0 to 180.
INSTANTIATE_TEST_SUITE_P(
    Layouts, AlignTest,
    ::testing::Values(AlignCase{"EachSide",
                                {{alTop, {5, 5, 50, 25}, {0, 0, 300, 20}},
                                 {alBottom, {5, 5, 50, 35}, {0, 170, 300, 200}},
                                 {alLeft, {5, 5, 45, 50}, {0, 20, 40, 170}},
                                 {alRight, {5, 5, 55, 50}, {250, 20, 300, 170}},
                                 {alClient, {5, 5, 10, 10}, {40, 20, 250, 170}},
                                 {alNone, {7, 8, 17, 18}, {7, 8, 17, 18}}}},
                      AlignCase{"TopsStackByTheirTop",
                                {{alTop, {0, 50, 10, 60}, {0, 20, 300, 30}},
                                 {alTop, {0, 0, 10, 20}, {0, 0, 300, 20}}}},
                      AlignCase{"BottomsStackFromTheBottomEdge",
                                {{alBottom, {0, 190, 10, 200}, {0, 190, 300, 200}},
                                 {alBottom, {0, 0, 10, 20}, {0, 170, 300, 190}}}},
                      AlignCase{"ClientTakesTheRest",
                                {{alClient, {0, 0, 10, 10}, {0, 0, 300, 180}},
                                 {alBottom, {0, 0, 10, 20}, {0, 180, 300, 200}}}}),
    [](const ::testing::TestParamInfo<AlignCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ControlsTest, ResizingTheParentRealignsAndMovesAnchoredChildren) {
    TForm* Form = MakeForm();
    auto* Client = new TColorBox(Form);
    Client->SetAlign(alClient);
    auto* Panel = new TColorBox(Form);
    Panel->SetBounds(0, 0, 10, 30);
    Panel->SetAlign(alBottom);
    Panel->SetParent(Form);
    Client->SetParent(Form);
    auto* Anchored = new TColorShape(Form);
    // The right edge is at 290, 10 short of the client width of 300. Without akLeft the shape
    // keeps its width of 40 and moves, so at width 400 it spans 350 to 390.
    Anchored->SetBounds(250, 10, 40, 10);
    Anchored->SetAnchors({akTop, akRight});
    Anchored->SetParent(Form);
    auto* Stretched = new TColorShape(Form);
    Stretched->SetBounds(10, 10, 280, 10);
    // Anchored on both sides, the shape keeps both gaps of 10 and grows from 280 to 380 wide.
    Stretched->SetAnchors({akLeft, akTop, akRight});
    Stretched->SetParent(Form);

    Form->SetClientWidth(400);
    // The panel keeps its height of 30 and follows the bottom edge to rows 220 to 250, which
    // leaves 220 rows for Client. The top-anchored shapes do not move.
    Form->SetClientHeight(250);
    EXPECT_EQ(Client->BoundsRect(), (win::RECT{0, 0, 400, 220}));
    EXPECT_EQ(Panel->BoundsRect(), (win::RECT{0, 220, 400, 250}));
    EXPECT_EQ(Anchored->BoundsRect(), (win::RECT{350, 10, 390, 20}));
    EXPECT_EQ(Stretched->BoundsRect(), (win::RECT{10, 10, 390, 20}));
    // The windows follow the bounds.
    win::RECT R;
    // A window's client rectangle starts at (0, 0), so this compares the size and not the
    // position.
    win::GetClientRect(Client->Handle(), R);
    EXPECT_EQ(R, (win::RECT{0, 0, 400, 220}));
}

TEST_F(ControlsTest, DisableAlignDefersTheLayout) {
    TForm* Form = MakeForm();
    Form->DisableAlign();
    auto* Top = new TColorShape(Form);
    Top->SetBounds(5, 5, 10, 20);
    Top->SetAlign(alTop);
    Top->SetParent(Form);
    // Still the bounds as set: position (5, 5) plus size 10 x 20 gives the corner (15, 25).
    EXPECT_EQ(Top->BoundsRect(), (win::RECT{5, 5, 15, 25}));
    // The postponed layout runs inside this call, as the next check follows without pumping
    // messages.
    Form->EnableAlign();
    EXPECT_EQ(Top->BoundsRect(), (win::RECT{0, 0, 300, 20}));
}

} // namespace
} // namespace fdtest
