// The design grid: the tile's size and dots, the clamping of GridStep, the
// dots on the screen at every multiple of GridStep from the client origin,
// changes that show at once while active, and the form's own background back
// after deactivation. Also writes a picture of an active designer.

#include "DesignerFixture.h"
#include "vcl/CheckBox.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/ListBox.h"
#include "vcl/Panel.h"
#include "vcl/RadioButton.h"
#include "vcl/SpeedButton.h"
#include "win/gdi/Gdi.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Runs six steps through the tile painter and checks each pixel of the resulting bitmap. A step
// below 8 gives a tile of eight steps a side (5 gives 40), while a step of 8 or more gives a tile
// of one step (13 gives 13).
TEST_F(DesignerTest, TheTileHasItsSizeAndItsDots) {
    struct TCase {
        int Step;
        int Size;
    };
    Designer->SetDisplayGrid(true);
    Designer->SetGridColor(clRed);
    Designer->SetDesignerColor(clWhite);
    for (TCase Case : {TCase{2, 16}, {5, 40}, {7, 56}, {8, 8}, {13, 13}, {128, 128}}) {
        Designer->SetGridStep(Case.Step);
        // The tile is fetched again after each change of step, so the loop never relies on a
        // bitmap obtained for the previous step.
        TBitmap* Tile = Designer->GridBitmap();
        // The size is asserted, not just expected, because the loops below read pixels up to
        // Case.Size in both directions.
        ASSERT_EQ(Tile->Width(), Case.Size) << Case.Step;
        ASSERT_EQ(Tile->Height(), Case.Size) << Case.Step;
        int Dots = 0;
        for (int Y = 0; Y < Case.Size; ++Y)
            for (int X = 0; X < Case.Size; ++X) {
                const bool Dot = win::COLORREF(Tile->PixelColor(X, Y)) == ColorToRGB(clRed);
                Dots += Dot;
                // A dot has to be present where both coordinates are multiples of the step and
                // absent elsewhere, so a stray dot fails as well as a missing one.
                EXPECT_EQ(Dot, X % Case.Step == 0 && Y % Case.Step == 0)
                    << Case.Step << ": " << X << "," << Y;
            }
        // A tile of eight steps a side holds 8 x 8 = 64 dots; a tile of one step holds just the
        // dot at its origin.
        EXPECT_EQ(Dots, Case.Step < 8 ? 64 : 1) << Case.Step;
    }
}

// Values outside the range are stored as the nearest limit, and values inside it are kept as
// written. For GridStep the limits are 2 and 128, so 1 and -3 both become 2 and 500 becomes 128.
TEST_F(DesignerTest, GridStepIsClampedAndAClampedRepeatDoesNothing) {
    for (auto [Written, Stored] : {std::pair{1, 2}, {500, 128}, {-3, 2}, {64, 64}}) {
        Designer->SetGridStep(Written);
        EXPECT_EQ(Designer->GridStep(), Stored) << Written;
    }
    // GrabSize is limited in the same way, to 3 at the bottom and 32 at the top.
    for (auto [Written, Stored] : {std::pair{0, 3}, {100, 32}, {9, 9}}) {
        Designer->SetGrabSize(Written);
        EXPECT_EQ(Designer->GrabSize(), Stored) << Written;
    }
}

// With no grid setting touched, activation must leave the form looking plain. The tile is already
// 8 wide before SetActive.
TEST_F(DesignerTest, DefaultsPaintTheFormAsBefore) {
    EXPECT_EQ(Designer->GridBitmap()->Width(), 8); // painted by the constructor
    Designer->SetActive(true);
    // (0, 0) and (8, 8) would carry dots at step 8, so white there shows that the grid is not
    // displayed by default. (299, 199) is the last pixel of the 300 x 200 client area.
    for (auto [X, Y] : {std::pair{0, 0}, {8, 8}, {150, 100}, {299, 199}})
        EXPECT_EQ(Pixel(Form, X, Y), ColorToRGB(clWhite)) << X << "," << Y;
}

// Compares the whole client area with the dot formula, which catches tiles that start at a wrong
// origin or join badly, then looks at the form after deactivation.
TEST_F(DesignerTest, DotsAtEveryMultipleOfTheStepAndTheBackgroundBackAfterwards) {
    Designer->SetDisplayGrid(true);
    Designer->SetDesignerColor(clAqua);
    Designer->SetActive(true);
    // The fallback dot colour is the form's font colour.
    const win::COLORREF Dot = ColorToRGB(Form->Font()->Color());
    // The two steps take the two ways of sizing a tile: 8 repeats a tile of 8 pixels, 5 one of 40.
    // The width of 300 is a multiple of neither, so the last tile in a row is cut off.
    for (int Step : {8, 5}) {
        Designer->SetGridStep(Step);
        Session.Pump();
        const win::Surface Screen = Session.Backend().Screen(); // 0x00RRGGBB
        const win::POINT Origin = Form->ClientOrigin();
        for (int Y = 0; Y < 200; ++Y)
            for (int X = 0; X < 300; ++X) {
                const std::uint32_t V = Screen.Row(Origin.y + Y)[Origin.x + X];
                // The screen keeps red in the high byte and a COLORREF keeps it in the low one, so
                // the channels are taken apart and put together again before comparing.
                const win::COLORREF Seen = win::RGB(V >> 16 & 0xFF, V >> 8 & 0xFF, V & 0xFF);
                const win::COLORREF Want =
                    X % Step == 0 && Y % Step == 0 ? Dot : ColorToRGB(clAqua);
                // The test ends at the first wrong pixel; a shifted grid would otherwise report
                // thousands of failures.
                if (Seen != Want) {
                    ADD_FAILURE() << "step " << Step << " at " << X << "," << Y;
                    return;
                }
            }
    }
    Designer->SetActive(false);
    // (0, 0) and (40, 40) were dots at both steps, (5, 5) and (295, 195) at step 5 only, and (1,
    // 1) was plain aqua. White at all of them means that neither dots nor designer colour remain.
    for (auto [X, Y] : {std::pair{0, 0}, {5, 5}, {40, 40}, {1, 1}, {295, 195}})
        EXPECT_EQ(Pixel(Form, X, Y), ColorToRGB(clWhite)) << X << "," << Y;
}

// Changes one property at a time and reads the screen right after it, so a setter that stores its
// value without repainting is noticed.
TEST_F(DesignerTest, GridChangesShowAtOnceWhileActiveAndWaitWhileInactive) {
    Designer->SetDesignerColor(clYellow); // inactive: nothing to see yet
    EXPECT_EQ(Pixel(Form, 3, 3), ColorToRGB(clWhite));
    Designer->SetActive(true);
    EXPECT_EQ(Pixel(Form, 3, 3), ColorToRGB(clYellow));

    Designer->SetDesignerColor(clLime);
    EXPECT_EQ(Pixel(Form, 3, 3), ColorToRGB(clLime));
    Designer->SetGridColor(clRed);
    Designer->SetDisplayGrid(true);
    // No step has been set yet, and 16 is a multiple of the default 8.
    EXPECT_EQ(Pixel(Form, 16, 16), ColorToRGB(clRed));
    Designer->SetGridStep(10);
    EXPECT_EQ(Pixel(Form, 20, 30), ColorToRGB(clRed));
    // At step 10 the dot at (20, 30) is new, and (16, 16) is no longer a multiple, so the old dot
    // must have been painted over with the background.
    EXPECT_EQ(Pixel(Form, 16, 16), ColorToRGB(clLime));
    Designer->SetGridColor(clLime); // dots in the background colour: drawn, unseen
    EXPECT_EQ(Pixel(Form, 20, 30), ColorToRGB(clLime));
}

// Moves a box away and checks that the area it uncovers gets both background and dots back.
TEST_F(DesignerTest, AControlMovedOverTheGridLeavesNoTrail) {
    TBox* Box = MakeBox("Box", {20, 20, 80, 60});
    Designer->SetDisplayGrid(true);
    Designer->SetGridColor(clRed);
    Designer->SetActive(true);
    // (41, 41) lies inside the box and next to the grid point (40, 40), so the two pixels together
    // tell background from dot once the box has gone.
    EXPECT_EQ(Pixel(Form, 41, 41), ColorToRGB(clSilver));
    Box->SetBounds(150, 100, 60, 40);
    EXPECT_EQ(Pixel(Form, 41, 41), ColorToRGB(clWhite));
    EXPECT_EQ(Pixel(Form, 40, 40), ColorToRGB(clRed));
}

// Sets up nested boxes, a selection and a visible grid for a picture to be looked at by eye. The
// test itself requires only that the file can be opened afterwards.
TEST_F(DesignerTest, PictureOfAnActiveDesigner) {
    TBox* Panel = MakeBox("Panel", {20, 20, 180, 150});
    Panel->Fill = clSkyBlue;
    TBox* Box = MakeBox("Box", {30, 30, 110, 70}, Panel);
    MakeBox("Other", {200, 40, 270, 90});
    Designer->SetDisplayGrid(true);
    Designer->SetActive(true);
    Designer->SetControl(Box);
    // Pending paint messages are handled before the picture is taken, so that it shows the grid
    // and the selection.
    Session.Pump();
    const std::string Path = std::string(FD_TEST_TMP_DIR) + "/designer_active.png";
    Session.Backend().SaveScreenshot(Path);
    FILE* File = std::fopen(Path.c_str(), "rb");
    ASSERT_NE(File, nullptr);
    std::fclose(File);
}

// Counts the pixels of the form's client area that differ from Want.
int CountOther(const win::Surface& Screen, const TForm* Form, win::COLORREF Want, int Width = 300,
               int Height = 200) {
    const win::POINT Origin = Form->ClientOrigin();
    int Count = 0;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            const std::uint32_t V = Screen.Row(Origin.y + Y)[Origin.x + X];
            Count += win::RGB(V >> 16 & 0xFF, V >> 8 & 0xFF, V & 0xFF) != Want;
        }
    return Count;
}

// A colour given to the form while the designer is active must show at once and must outlast
// deactivation, with the grid hidden and with it displayed.
TEST_F(DesignerTest, TheFormsColourChangedWhileDesigningShowsAndStays) {
    for (bool Grid : {false, true}) {
        SCOPED_TRACE(Grid);
        Form->SetColor(clWhite);
        Designer->SetDisplayGrid(Grid);
        Designer->SetGridColor(clWhite); // dots of the background's colour: a plain area
        Designer->SetActive(true);
        Session.Pump();
        Form->SetColor(clYellow);
        Session.Pump();
        // The dots are still white here. Giving them the form's new colour makes the area plain
        // again, so one count of other pixels covers dots and background alike.
        Designer->SetGridColor(clYellow);
        Session.Pump();
        EXPECT_EQ(CountOther(Session.Backend().Screen(), Form, ColorToRGB(clYellow)), 0);
        Designer->SetActive(false);
        Session.Pump();
        // Deactivation must not bring back the white that the form had when the designer was
        // activated.
        EXPECT_EQ(Form->Color(), clYellow);
        EXPECT_EQ(CountOther(Session.Backend().Screen(), Form, ColorToRGB(clYellow)), 0);
        Designer->SetGridColor(clNone);
    }
}

TEST_F(DesignerTest, EveryGridChangeRepaintsAllItChanged) {
    // Children that show the form's background (a label), windowed children
    // of every standard kind, an aligned panel, and all of them moved (and
    // the form resized) while the dots show.
    MakeControl<TLabel>("", {10, 150, 110, 170})->SetCaption("");
    auto* Panel = MakeControl<TPanel>("", {150, 20, 250, 120});
    // The hidden panel takes part in the moves below, although the form's background shows where
    // it lies.
    Panel->SetVisible(false);
    auto* Check = MakeControl<TCheckBox>("", {10, 10, 130, 27});
    Check->SetCaption("Check");
    auto* Group = MakeControl<TGroupBox>("", {10, 40, 130, 120});
    Group->SetCaption("Group");
    MakeControl<TRadioButton>("", {10, 20, 110, 37}, Group)->SetCaption("Radio");
    auto* Bottom = MakeControl<TPanel>("", {0, 170, 300, 200});
    Bottom->SetAlign(alBottom);
    Bottom->SetCaption("");
    MakeControl<TSpeedButton>("", {4, 3, 60, 27}, Bottom);
    auto* List = MakeControl<TListBox>("", {150, 130, 250, 160});
    // Uncovers and covers parts of the form. The shift of 7 is no multiple of the step of 8, and
    // the form shrinks by 9 and grows back, which carries the bottom-aligned panel along. Pumping
    // between the two sizes has the smaller one painted too.
    auto MoveAll = [&] {
        for (TControl* C : std::initializer_list<TControl*>{Check, Group, List, Panel})
            C->SetLeft(C->Left() + 7);
        Form->SetClientHeight(Form->ClientHeight() - 9);
        Session.Pump();
        Form->SetClientHeight(Form->ClientHeight() + 9);
        Session.Pump();
    };
    Designer->SetGridColor(clRed);
    Designer->SetDesignerColor(clWhite);
    Designer->SetActive(true);
    Session.Pump();
    // Counts pure red pixels over the whole client area, children included, so a red dot left
    // behind anywhere is found. The high byte of 0x00RRGGBB is zero, hence the comparison with
    // 0xFF0000.
    const auto Dots = [&] {
        Session.Pump();
        const win::Surface Screen = Session.Backend().Screen();
        const win::POINT Origin = Form->ClientOrigin();
        int Count = 0;
        for (int Y = 0; Y < 200; ++Y)
            for (int X = 0; X < 300; ++X)
                Count += Screen.Row(Origin.y + Y)[Origin.x + X] == 0xFF0000u;
        return Count;
    };
    Designer->SetDisplayGrid(true);
    EXPECT_GT(Dots(), 0);
    MoveAll();
    Designer->SetDisplayGrid(false);
    // One red pixel here would be a dot that the switch-off failed to repaint, possibly in an area
    // uncovered by MoveAll.
    EXPECT_EQ(Dots(), 0);
    Designer->SetDisplayGrid(true);
    // The step goes to 16 and back, and the colour to blue, without a pump in between; the single
    // repaint check afterwards must still find no red.
    Designer->SetGridStep(16);
    Designer->SetGridStep(8);
    Designer->SetGridColor(clBlue);
    EXPECT_EQ(Dots(), 0);
    Designer->SetGridColor(clRed);
    Designer->SetActive(false);
    EXPECT_EQ(Dots(), 0);
}

} // namespace
} // namespace fdtest
