// Reparenting by drag as the user meets it: a box dragged into a panel or a
// group box moves into it at the same place on the screen, the container is
// highlighted while the cursor is over it and not after, a multi-selection
// goes in together, locked controls and protected containers never take
// part, and the form stream is the one the same parents set in code give.

#include <functional>

#include "InteractionFixture.h"
#include "classes/ObjectConversions.h"
#include "classes/Writer.h"
#include "rtl/Streams.h"
#include "vcl/GroupBox.h"
#include "vcl/Panel.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

class ReparentTest : public InteractionTest {
protected:
    std::string FormText() {
        TMemoryStream Binary;
        {
            TWriter Writer(Binary, 4096);
            Writer.WriteRootComponent(Form);
        }
        Binary.SetPosition(0);
        TMemoryStream Text;
        ObjectBinaryToText(Binary, Text);
        return {reinterpret_cast<const char*>(Text.Memory()), std::size_t(Text.Size())};
    }
    win::POINT ScreenTopLeft(const TControl* C) { return At(C, {0, 0}); }
};
FD_INTERACTION_SUITE(ReparentTest);

TEST_P(ReparentTest, ADropIntoAPanelOrAGroupBoxMovesTheBoxThereWhereItWasSeen) {
    using TMake = std::function<TWinControl*()>;
    const std::vector<std::pair<const char*, TMake>> Containers = {
        {"panel",
         [this] {
             return MakeControl<TPanel>("Target", {150, 20, 290, 180});
         }},
        {"group box",
         [this] {
             return MakeControl<TGroupBox>("Target", {150, 20, 290, 180});
         }},
    };
    Designer->SetReparentByDrag(true);
    Activate();
    for (const auto& [What, Make] : Containers) {
        SCOPED_TRACE(What);
        TWinControl* Target = Make();
        TBox* Box = MakeBox("Box", {20, 20, 60, 50});
        int Moves = 0;
        Designer->SetOnMoveSizeControl([&](TObject*, TControl*) { ++Moves; });
        Session.Pump();
        const win::COLORREF Edge = Pixel(Target, 1, 60);

        Press(Box, {5, 5});
        MoveTo(Box, {5 + 150, 5 + 40}); // the cursor over the container
        EXPECT_NE(Pixel(Target, 1, 60), Edge);
        MoveTo(Box, {5 + 80, 5 + 40}); // back over the form: the highlight goes
        EXPECT_EQ(Pixel(Target, 1, 60), Edge);
        EXPECT_EQ(Box->Parent(), Form);
        MoveTo(Box, {5 + 150, 5 + 40});
        const win::POINT Expected = At(Form, {170, 60});
        Release();
        EXPECT_EQ(Box->Parent(), Target);
        EXPECT_EQ(ScreenTopLeft(Box), Expected);
        EXPECT_EQ(Moves, 1);
        EXPECT_EQ(Designer->Control(), Box);
        EXPECT_TRUE(Designer->GrabHandles()->Visible());
        EXPECT_EQ(Designer->GrabHandles()->Handles(gpLeftTop)->Parent(), Target);

        // The same parent and bounds set in code stream the same.
        const std::string Dragged = FormText();
        const win::RECT Bounds = Box->BoundsRect();
        Designer->SetControl(nullptr);
        Box->SetParent(Form);
        Box->SetParent(Target);
        Box->SetBoundsRect(Bounds);
        EXPECT_EQ(FormText(), Dragged);
        delete Box;
        delete Target;
        Session.Pump();
    }
}

TEST_P(ReparentTest, AMultiSelectionGoesInTogether) {
    auto* Panel = MakeControl<TPanel>("Panel", {150, 20, 290, 180});
    TBox* A = MakeBox("A", {20, 20, 60, 50});
    TBox* B = MakeBox("B", {20, 70, 60, 100});
    Designer->SetReparentByDrag(true);
    Activate();
    Designer->SetControl(A);
    Designer->AddControl(B);
    Session.Pump();
    Press(A, {5, 5});
    MoveTo(A, {5 + 150, 5 + 20});
    Release();
    EXPECT_EQ(A->Parent(), Panel);
    EXPECT_EQ(B->Parent(), Panel);
    EXPECT_EQ(B->Top() - A->Top(), 50);
}

TEST_P(ReparentTest, LockedControlsAndProtectedContainersTakeNoPart) {
    auto* Guarded = MakeControl<TPanel>("Guarded", {150, 20, 290, 180});
    TBox* Box = MakeBox("Box", {20, 20, 60, 50});
    TBox* Fixed = MakeBox("Fixed", {20, 100, 60, 130});
    Designer->ProtectedControls()->Add("Guarded");
    Designer->LockedControls()->Add("Fixed");
    Designer->SetReparentByDrag(true);
    Activate();
    DragBy(Box, {5, 5}, 150, 40); // over the protected panel: a plain move
    EXPECT_EQ(Box->Parent(), Form);
    EXPECT_EQ(Box->Left(), 170);
    auto* Open = MakeControl<TPanel>("Open", {80, 60, 140, 190});
    Session.Pump();
    DragBy(Fixed, {5, 5}, 80, 0); // a locked control is not dragged at all
    EXPECT_EQ(Fixed->Parent(), Form);
    EXPECT_EQ(Fixed->Left(), 20);
    (void)Guarded;
    (void)Open;
}

TEST_P(ReparentTest, WithTheOptionOffADropOverAPanelOnlyMoves) {
    auto* Panel = MakeControl<TPanel>("Panel", {150, 20, 290, 180});
    TBox* Box = MakeBox("Box", {20, 20, 60, 50});
    Activate();
    DragBy(Box, {5, 5}, 150, 40);
    EXPECT_EQ(Box->Parent(), Form);
    EXPECT_EQ(Box->BoundsRect(), (win::RECT{170, 60, 210, 90}));
    EXPECT_EQ(Panel->ControlCount(), 0);
}

} // namespace
} // namespace fdtest
