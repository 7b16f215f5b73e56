/*
 * Exercises fonts, pens and brushes as value objects that report changes and own a GDI handle. The
 * tests follow one path: a setter compares the new value with the old, a real change drops the
 * cached handle and fires OnChange, and the next Handle call builds a fresh one. Counters captured
 * by the OnChange lambdas measure how often that happens. The shared fixture compares GDI object
 * and DC counts before and after each test, so handles made along the way must be gone once the
 * local objects are destroyed.
 */
#include "GraphicsTestUtil.h"

namespace {

using namespace graphicstest;

class GraphicsObjectsTest : public TLeakCheckedTest {};

TEST_F(GraphicsObjectsTest, FontRaisesOnChangeOnlyForRealChanges) {
    TFont Font;
    int Changes = 0;
    Font.SetOnChange([&](TObject* Sender) {
        EXPECT_EQ(Sender, &Font);
        ++Changes;
    });
    // These four values are the ones a new font already has, so the setters must stay silent.
    Font.SetColor(clWindowText);
    Font.SetName("MS Sans Serif");
    Font.SetHeight(-11);
    Font.SetStyle({});
    EXPECT_EQ(Changes, 0);
    Font.SetColor(clRed);
    Font.SetStyle({fsBold, fsItalic});
    Font.SetCharset(ANSI_CHARSET);
    Font.SetName("Courier New");
    // Size 12 becomes height -16, which differs from the initial -11, so this counts as the fifth
    // change.
    Font.SetSize(12);
    EXPECT_EQ(Changes, 5);

    // Assign copies everything and reports it once.
    TFont Other;
    // The font now differs from Other in charset, colour, height, name and style, yet the
    // assignment must fold all five into one report.
    Changes = 0;
    Font.Assign(&Other);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Font.Name(), "MS Sans Serif");
    EXPECT_EQ(Font.Height(), -11);
    EXPECT_EQ(Font.Color(), clWindowText);
    EXPECT_EQ(Font.Charset(), DEFAULT_CHARSET);
    EXPECT_TRUE(Font.Style().Empty());
    // Both fonts are equal by now, so a second Assign must not report.
    Font.Assign(&Other);
    EXPECT_EQ(Changes, 1);

    TPen NotAFont;
    EXPECT_THROW(Font.Assign(&NotAFont), EConvertError);
}

TEST_F(GraphicsObjectsTest, FontSizeAndHeightAreTwoViewsOfOneValue) {
    struct TCase {
        int Height;
        int Size;
    };
    // At 96 pixels per inch, rounded to the nearest.
    for (const TCase Case :
         {TCase{-11, 8}, TCase{-13, 10}, TCase{-16, 12}, TCase{-12, 9}, TCase{13, -10}}) {
        // Size is -Height * 72 / 96: height -11 gives 8.25, so 8, and -13 gives 9.75, so 10. A
        // positive height comes back as a negative size.
        TFont Font;
        Font.SetHeight(Case.Height);
        EXPECT_EQ(Font.Size(), Case.Size) << Case.Height;
    }
    for (const TCase Case :
         {TCase{-11, 8}, TCase{-13, 10}, TCase{-16, 12}, TCase{-12, 9}, TCase{-27, 20}}) {
        // The way back is -Size * 96 / 72: size 8 gives -10.67, so -11, and size 20 gives -26.67,
        // so -27.
        TFont Font;
        Font.SetSize(Case.Size);
        EXPECT_EQ(Font.Height(), Case.Height) << Case.Size;
    }
    TFont Font;
    // At 72 pixels per inch a point is exactly one pixel, so the size only changes sign.
    Font.SetPixelsPerInch(72);
    Font.SetSize(10);
    EXPECT_EQ(Font.Height(), -10);
}

TEST_F(GraphicsObjectsTest, HandlesAreMadeOnDemandAndRemadeAfterAChange) {
    TFont Font;
    const win::HFONT First = Font.Handle();
    EXPECT_EQ(Font.Handle(), First);
    win::LOGFONT Log;
    ASSERT_TRUE(win::GetObject(First, Log));
    EXPECT_EQ(Log.lfHeight, -11);
    EXPECT_EQ(Log.lfFaceName, "MS Sans Serif");
    // The colour is not part of the font handle.
    Font.SetColor(clRed);
    EXPECT_EQ(Font.Handle(), First);
    Font.SetStyle({fsBold});
    // The setter itself has to release the font. This is checked before Handle is called again,
    // because that call creates the replacement.
    EXPECT_EQ(win::GetObjectType(First), 0u) << "the old handle is freed";
    ASSERT_TRUE(win::GetObject(Font.Handle(), Log));
    EXPECT_EQ(Log.lfWeight, win::FW_BOLD);

    TPen Pen;
    Pen.SetStyle(psDot);
    Pen.SetColor(clBtnShadow);
    win::LOGPEN LogPen;
    ASSERT_TRUE(win::GetObject(Pen.Handle(), LogPen));
    EXPECT_EQ(LogPen.lopnStyle, win::UINT(win::PS_DOT));
    // A system colour such as clBtnShadow is an index, not an RGB value, so it has to be resolved
    // before it goes into the pen handle.
    EXPECT_EQ(LogPen.lopnColor, win::GetSysColor(win::COLOR_BTNSHADOW));
}

TEST_F(GraphicsObjectsTest, PenKeepsTheClassLibrarysDefaultsAndIgnoresNegativeWidths) {
    TPen Pen;
    EXPECT_EQ(Pen.Color(), clBlack);
    EXPECT_EQ(Pen.Mode(), pmCopy);
    EXPECT_EQ(Pen.Style(), psSolid);
    EXPECT_EQ(Pen.Width(), 1);
    Pen.SetWidth(-3);
    EXPECT_EQ(Pen.Width(), 1);

    TPen Copy;
    Pen.SetMode(pmNot);
    Pen.SetWidth(2);
    Copy.Assign(&Pen);
    EXPECT_EQ(Copy.Mode(), pmNot);
    EXPECT_EQ(Copy.Width(), 2);
    EXPECT_EQ(PenModeToRop2(pmXor), win::R2_XORPEN);
    EXPECT_EQ(PenModeToRop2(pmNot), win::R2_NOT);
    EXPECT_EQ(PenModeToRop2(pmNotXor), win::R2_NOTXORPEN);
}

TEST_F(GraphicsObjectsTest, BrushAssignKeepsTheBitmap) {
    TBitmap Tile(8, 8);
    TBrush Saved;
    TBrush FormBrush;
    FormBrush.SetColor(clBtnFace);
    Saved.Assign(&FormBrush);
    EXPECT_EQ(Saved.Color(), clBtnFace);
    EXPECT_EQ(Saved.Bitmap(), nullptr);

    FormBrush.SetBitmap(&Tile);
    FormBrush.SetStyle(bsClear);
    Saved.Assign(&FormBrush);
    // The brush keeps a pointer to the caller's bitmap, not a copy. Tile is declared before the
    // brushes and so outlives them.
    EXPECT_EQ(Saved.Bitmap(), &Tile);
    EXPECT_EQ(Saved.Style(), bsClear);

    TBrush Plain;
    int Changes = 0;
    // Attached after the brush is set up, so the count covers the Assign alone: bitmap, colour and
    // style all change, with one report.
    FormBrush.SetOnChange([&](TObject*) { ++Changes; });
    FormBrush.Assign(&Plain);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(FormBrush.Bitmap(), nullptr);
    EXPECT_EQ(FormBrush.Color(), clWhite);
    EXPECT_EQ(FormBrush.Style(), bsSolid);
}

TEST_F(GraphicsObjectsTest, SettingTheSameBitmapAgainChangesNothing) {
    TBitmap Tile(8, 8);
    TBrush Brush;
    int Changes = 0;
    Brush.SetOnChange([&](TObject*) { ++Changes; });
    Brush.SetBitmap(&Tile);
    Brush.SetBitmap(&Tile);
    EXPECT_EQ(Changes, 1);
    // The repaint-and-set-anew sequence makes a new pattern.
    Brush.SetBitmap(nullptr);
    Brush.SetBitmap(&Tile);
    // One report for the first set, one for clearing to null and one for setting the bitmap again.
    EXPECT_EQ(Changes, 3);
}

TEST_F(GraphicsObjectsTest, ABrushLetsGoOfABitmapThatIsDestroyed) {
    TBrush Brush;
    int Changes = 0;
    {
        TBitmap Tile(8, 8);
        Brush.SetBitmap(&Tile);
        (void)Brush.Handle();
        // The handler is attached after the bitmap is set and the handle made, so the one change
        // counted below comes from Tile being destroyed at the end of this block.
        Brush.SetOnChange([&](TObject*) { ++Changes; });
    }
    EXPECT_EQ(Brush.Bitmap(), nullptr);
    EXPECT_EQ(Changes, 1);
    win::LOGBRUSH Log;
    ASSERT_TRUE(win::GetObject(Brush.Handle(), Log));
    EXPECT_EQ(Log.lbStyle, win::BS_SOLID);
    // A brush destroyed first leaves the bitmap nothing to tell.
    auto Other = std::make_unique<TBrush>();
    TBitmap Tile(4, 4);
    Other->SetBitmap(&Tile);
    Other.reset();
}

TEST_F(GraphicsObjectsTest, HatchStylesPaintTheirLinesInTheBrushColour) {
    TBitmap Target(8, 8);
    TCanvas* Canvas = Target.Canvas();
    Canvas->Brush()->SetColor(clRed);
    Canvas->Brush()->SetStyle(bsCross);
    Canvas->FillRect({0, 0, 8, 8});
    int Red = 0;
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            Red += Target.PixelColor(X, Y) == clRed;
    // A cross hatch draws one full row and one full column in an 8 by 8 cell, which share a pixel:
    // 8 + 8 - 1 = 15.
    EXPECT_EQ(Red, 15);
}

} // namespace
