// The alignment palette: its window as its form description lays it out, its
// drawn glyphs, its menu (opened with a right click, chosen with the keys)
// writing back into the designer's option set, flat buttons, hiding and
// showing, the button hints, and owners that are no designer.

#include <algorithm>
#include <set>

#include "LayoutFixture.h"
#include "rtl/Exceptions.h"
#include "vcl/Menus.h"
#include "win/Focus.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Drives the alignment palette through simulated mouse, keys and clock, and checks that the
// palette's state and the designer's option set agree after each change. Changes come from both
// sides: the tests write the set and look at the palette, or use the palette's menu and look at
// the set. UseMenu is the way through the menu; it leaves the check marks it saw in two members,
// which the test reads afterwards. The last test calls the handlers on palettes that have no
// designer as owner.
class PaletteTest : public LayoutTest {
protected:
    // Opens the palette's menu with a right click on sbtLeft and, while it is
    // open, notes its marks and chooses item Index with the keys (-1: Escape).
    void UseMenu(int Index) {
        // Registered before the click, because the keys have to arrive while the menu is open,
        // during the click or the pump below.
        Session.Backend().WhenIdle([this, Index] {
            // The marks are read before any key is sent, so they show the state before the choice:
            // after UseMenu(0) on a palette that stays on top, StayOnTopMark is true and the form
            // style is already fsNormal.
            StayOnTopMark = Palette->mniStayOnTop->Checked();
            HintsMark = Palette->mniShowHints->Checked();
            if (Index < 0) {
                Session.Backend().KeyPress(win::VK_ESCAPE);
                return;
            }
            // The menu opens with no item marked, so item Index takes Index + 1 presses: one for
            // item 0, three for item 2.
            for (int I = 0; I <= Index; ++I)
                Session.Backend().KeyPress(win::VK_DOWN);
            Session.Backend().KeyPress(win::VK_RETURN);
        });
        Session.Backend().AdvanceTime(1000);
        Session.Click(Palette->sbtLeft, {3, 3}, win::mbRight);
        Session.Pump();
    }
    // Gives null for a child that is no speed button.
    TSpeedButton* Button(int Index) const {
        return dynamic_cast<TSpeedButton*>(Palette->Controls(Index));
    }
    // Walks the top-level windows from the front to the back. Visibility is tested along with the
    // class name, since a hint window that exists but is hidden does not count.
    static bool HintShowing() {
        for (win::HWND W = win::GetTopWindow(win::HWND{}); W;
             W = win::GetWindow(W, win::GW_HWNDNEXT))
            if (win::GetClassName(W) == "THintWindow" && win::IsWindowVisible(W)) return true;
        return false;
    }
    bool StayOnTopMark = false;
    bool HintsMark = false;
};

TEST_F(PaletteTest, TheWindowIsReadFromItsDescription) {
    EXPECT_EQ(Palette->Name(), "frmAlignmentPalette");
    EXPECT_EQ(Palette->Caption(), "Align");
    EXPECT_EQ(Palette->BorderStyle(), bsToolWindow);
    EXPECT_EQ(Palette->Position(), poDefaultPosOnly);
    EXPECT_EQ(Palette->ClientRect(), (win::RECT{0, 0, 150, 60}));
    EXPECT_EQ(Palette->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(Palette->Font()->Height(), -11);
    EXPECT_EQ(Palette->PopupMenu(), Palette->pmnMain);
    EXPECT_FALSE(Palette->Visible());

    // Tags differ within a row of buttons, whose five members share one handler, and the same tag
    // marks the matching operation in both rows: 4 is equal spacing in sbtHorSpace and in
    // sbtVerSpace.
    struct TRow {
        TSpeedButton* Field;
        const char* Name;
        int Left, Top, Tag;
        const char* Hint;
        const char* Handler;
    };
    const TRow Rows[] = {
        {Palette->sbtLeft, "sbtLeft", 0, 0, 1, "Align left edges", "sbtHorClick"},
        {Palette->sbtHorCenter, "sbtHorCenter", 30, 0, 2, "Align horizontal centers",
         "sbtHorClick"},
        {Palette->sbtHorWinCenter, "sbtHorWinCenter", 60, 0, 5, "Center horizontally in window",
         "sbtHorClick"},
        {Palette->sbtHorSpace, "sbtHorSpace", 90, 0, 4, "Space equally, horizontally",
         "sbtHorClick"},
        {Palette->sbtRight, "sbtRight", 120, 0, 3, "Align right edges", "sbtHorClick"},
        {Palette->sbtTop, "sbtTop", 0, 30, 1, "Align tops", "sbtVerClick"},
        {Palette->sbtVerCenter, "sbtVerCenter", 30, 30, 2, "Align vertical centers", "sbtVerClick"},
        {Palette->sbtVerWinCenter, "sbtVerWinCenter", 60, 30, 5, "Center vertically in window",
         "sbtVerClick"},
        {Palette->sbtVerSpace, "sbtVerSpace", 90, 30, 4, "Space equally, vertically",
         "sbtVerClick"},
        {Palette->sbtBottom, "sbtBottom", 120, 30, 3, "Align bottoms", "sbtVerClick"},
    };
    ASSERT_EQ(Palette->ControlCount(), 10);
    for (const TRow& Row : Rows) {
        // Fatal, because the lines below go through the pointer.
        ASSERT_NE(Row.Field, nullptr) << Row.Name;
        EXPECT_EQ(Row.Field->Name(), Row.Name);
        // Five buttons of 30 across and two down fill the client area of 150 by 60 exactly.
        EXPECT_EQ(Row.Field->BoundsRect(),
                  (win::RECT{Row.Left, Row.Top, Row.Left + 30, Row.Top + 30}))
            << Row.Name;
        EXPECT_EQ(Row.Field->Tag(), Row.Tag) << Row.Name;
        EXPECT_EQ(Row.Field->Hint(), Row.Hint);
        EXPECT_EQ(Row.Field->NumGlyphs(), 3);
        // Three glyphs of 24 pixels lie side by side: 3 * 24 = 72.
        EXPECT_EQ(Row.Field->Glyph()->Width(), 72);
        EXPECT_EQ(Row.Field->Glyph()->Height(), 24);
        EXPECT_EQ(Row.Field->Glyph()->PixelFormat(), pf4bit);
        // A bound handler is an object and a code address. Both are compared, so a handler of the
        // right name bound to another object would fail.
        EXPECT_EQ(Row.Field->OnClick().Method().Data, Palette) << Row.Name;
        EXPECT_EQ(Row.Field->OnClick().Method().Code,
                  TfrmAlignmentPalette::StaticClass()->MethodAddress(Row.Handler))
            << Row.Name;
    }
    ASSERT_EQ(Palette->pmnMain->Items()->Count(), 3);
    EXPECT_EQ(Palette->pmnMain->Items()->Items(0), Palette->mniStayOnTop);
    EXPECT_EQ(Palette->mniStayOnTop->Caption(), "&Stay on top");
    EXPECT_EQ(Palette->mniShowHints->Caption(), "Sho&w hints");
    EXPECT_EQ(Palette->mniHide->Caption(), "Hide");
}

TEST_F(PaletteTest, GlyphsAreTheirOwnPicturesInSixteenColours) {
    const std::set<TColor> Standard = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                       clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                       clBlue,  clFuchsia, clAqua,   clWhite};
    // A set, so two buttons with the same normal picture would count once and the size below would
    // fall short of ten.
    std::set<std::vector<TColor>> Pictures;
    for (int I = 0; I < 10; ++I) {
        const TBitmap* Glyph = Button(I)->Glyph();
        std::vector<TColor> States[3];
        for (int S = 0; S < 3; ++S)
            for (int Y = 0; Y < 24; ++Y)
                for (int X = 0; X < 24; ++X) {
                    // S picks one of the three pictures in the strip: state 2 starts at column 48.
                    const TColor C = Glyph->PixelColor(S * 24 + X, Y);
                    EXPECT_TRUE(Standard.count(C)) << Button(I)->Name() << " " << X << "," << Y;
                    States[S].push_back(C);
                }
        const TColor Key = Glyph->TransparentColor();
        std::set<TColor> Disabled(States[1].begin(), States[1].end());
        // The disabled picture uses exactly three colours: the transparent one, white and gray. A
        // missing one fails just as an additional one does.
        EXPECT_EQ(Disabled, (std::set<TColor>{Key, clWhite, clGray})) << Button(I)->Name();
        EXPECT_NE(States[0], States[2]) << Button(I)->Name(); // pressed differs
        Pictures.insert(States[0]);
    }
    EXPECT_EQ(Pictures.size(), 10u); // ten different pictures
}

TEST_F(PaletteTest, TheMenuShowsAndWritesTheOptionSet) {
    ShowPalette();
    UseMenu(-1); // a new designer's palette: stay on top with hints
    EXPECT_TRUE(StayOnTopMark);
    EXPECT_TRUE(HintsMark);

    // Writing the set has to reach the palette at once, while it is visible.
    Designer->SetAlignmentPalette({});
    EXPECT_EQ(Palette->FormStyle(), fsNormal);
    EXPECT_FALSE(Palette->ShowHint());
    UseMenu(-1);
    EXPECT_FALSE(StayOnTopMark);
    EXPECT_FALSE(HintsMark);

    Designer->SetAlignmentPalette({apAutoShow, apStayOnTop, apShowHints});
    UseMenu(0); // "Stay on top", twice
    EXPECT_TRUE(StayOnTopMark);
    EXPECT_EQ(Palette->FormStyle(), fsNormal);
    // Only apStayOnTop is flipped; apAutoShow and apShowHints have to survive the round trip
    // through the menu.
    EXPECT_EQ(Designer->AlignmentPalette(), (TAlignmentPaletteOptions{apAutoShow, apShowHints}));
    UseMenu(0);
    EXPECT_FALSE(StayOnTopMark);
    EXPECT_EQ(Palette->FormStyle(), fsStayOnTop);
    EXPECT_EQ(Designer->AlignmentPalette(),
              (TAlignmentPaletteOptions{apAutoShow, apStayOnTop, apShowHints}));
    UseMenu(0);
    EXPECT_EQ(Palette->FormStyle(), fsNormal);
    EXPECT_EQ(Designer->AlignmentPalette(), (TAlignmentPaletteOptions{apAutoShow, apShowHints}));

    UseMenu(1); // "Show hints" off
    EXPECT_FALSE(Palette->ShowHint());
    // The button has to follow the palette's setting, not just the palette itself.
    EXPECT_FALSE(Palette->sbtLeft->ShowHint());
    EXPECT_EQ(Designer->AlignmentPalette(), TAlignmentPaletteOptions{apAutoShow});
    UseMenu(1);
    EXPECT_TRUE(Palette->ShowHint());
    EXPECT_EQ(Designer->AlignmentPalette(), (TAlignmentPaletteOptions{apAutoShow, apShowHints}));

    // Noted before hiding, to show that the palette comes back in the same place.
    const win::RECT Where = Palette->BoundsRect();
    UseMenu(2); // "Hide": the set stays
    EXPECT_FALSE(Palette->Visible());
    EXPECT_EQ(Designer->AlignmentPalette(), (TAlignmentPaletteOptions{apAutoShow, apShowHints}));
    Designer->ShowAlignmentPalette();
    EXPECT_TRUE(Palette->Visible());
    EXPECT_EQ(Palette->BoundsRect(), Where);
    EXPECT_TRUE(Palette->ShowHint());
}

TEST_F(PaletteTest, StayOnTopKeepsItAboveTheDesignedForm) {
    ShowPalette();
    auto Above = [this] {
        // The order runs from front to back, so the smaller iterator belongs to the window nearer
        // the front.
        const std::vector<win::HWND> Order = Session.Backend().ZOrder();
        const auto PaletteAt = std::find(Order.begin(), Order.end(), Palette->Handle());
        const auto FormAt = std::find(Order.begin(), Order.end(), Form->Handle());
        return PaletteAt < FormAt;
    };
    Session.Click(Form, {290, 190}); // the form comes to the front
    EXPECT_TRUE(Above());
    Designer->SetAlignmentPalette({});
    // Brings the palette to the front first, so that the click on the form has something to
    // overtake.
    Session.Click(Palette->sbtLeft);
    Session.Click(Form, {290, 190});
    EXPECT_FALSE(Above());
}

TEST_F(PaletteTest, FlatButtonsFollowTheSet) {
    Designer->SetAlignmentPalette({apFlatButtons});
    for (int I = 0; I < 10; ++I)
        EXPECT_TRUE(Button(I)->Flat()) << I;
    Designer->SetAlignmentPalette({});
    for (int I = 0; I < 10; ++I)
        EXPECT_FALSE(Button(I)->Flat()) << I;
}

TEST_F(PaletteTest, TheCloseBoxOnlyHidesIt) {
    ShowPalette();
    Session.Click(Palette->sbtLeft);
    // Makes sure that the palette holds the activation, or the later check that the form gets it
    // back would prove nothing.
    EXPECT_EQ(win::GetActiveWindow(), Palette->Handle());
    win::PostMessage(Palette->Handle(), win::WM_CLOSE, 0, 0);
    Session.Pump();
    EXPECT_FALSE(Palette->Visible());
    EXPECT_EQ(win::GetActiveWindow(), Form->Handle()); // the form has the keys again
    // The designer still has the same palette object, so closing did not destroy it.
    EXPECT_EQ(Designer->PaletteForm(), Palette);
    Designer->SetActive(false);
    // Set while the designer is inactive, so that it is the activation below that shows the
    // palette again.
    Designer->SetAlignmentPalette({apAutoShow});
    Designer->SetActive(true);
    EXPECT_TRUE(Palette->Visible());
    Designer->HideAlignmentPalette();
    EXPECT_FALSE(Palette->Visible());
}

TEST_F(PaletteTest, ButtonsShowTheirHintsWhileTheSetSaysSo) {
    ShowPalette();
    Session.MouseMove(Palette->sbtHorSpace, {5, 5});
    // The hint appears only after the pointer has rested; the simulated clock supplies the wait of
    // 600 ms.
    Session.Backend().AdvanceTime(600);
    Session.Pump();
    EXPECT_TRUE(HintShowing());
    EXPECT_EQ(Application->HintControl(), Palette->sbtHorSpace);

    // The pointer leaves the button first, so that the next move enters it afresh under the new
    // set.
    Session.MouseMove(Form, {250, 150});
    Designer->SetAlignmentPalette({});
    Session.MouseMove(Palette->sbtHorSpace, {6, 6});
    Session.Backend().AdvanceTime(600);
    Session.Pump();
    EXPECT_FALSE(HintShowing());
}

TEST_F(PaletteTest, APaletteWithoutADesignerOwner) {
    auto* Loose = new TfrmAlignmentPalette(nullptr);
    Loose->Show();
    Session.Pump();
    Session.Click(Loose->sbtLeft); // no owner: nothing to align
    // Without an owner the handler still switches the palette's own style, and there is no set to
    // write to.
    Loose->mniStayOnTopClick(Loose->mniStayOnTop);
    EXPECT_EQ(Loose->FormStyle(), fsStayOnTop);
    delete Loose;

    auto* Owned = new TfrmAlignmentPalette(Form); // a form is no designer
    // With an owner that is no designer the handlers throw instead of doing nothing, unlike the
    // case of no owner above. The form owns this palette and destroys it, so there is no delete
    // here.
    EXPECT_THROW(Owned->sbtHorClick(Owned->sbtLeft), EInvalidCast);
    EXPECT_THROW(Owned->mniShowHintsClick(Owned->mniShowHints), EInvalidCast);
}

} // namespace
} // namespace fdtest
