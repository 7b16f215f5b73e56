/*
 * Checks canvas drawing by looking at the pixels of a white 32 x 24 bitmap that the fixture
 * creates for each test. Pen, brush and font are set as properties, and a later drawing call has
 * to pick up their current values, including changes made between two calls. Picture turns an area
 * into rows of text, with '#' for pixels of one colour and '.' for the others, so expected shapes
 * can be read directly. Further tests cover the change events, a canvas without a device context
 * and lock counting.
 */
#include "GraphicsTestUtil.h"

namespace {

using namespace graphicstest;

class CanvasDrawingTest : public TLeakCheckedTest {
protected:
    // The bitmap is created after the base class has set up and released before it tears down, so
    // its handles lie wholly within the base class's checks. Keep this nesting.
    void SetUp() override {
        TLeakCheckedTest::SetUp();
        Bitmap = std::make_unique<TBitmap>(32, 24);
        Canvas = Bitmap->Canvas();
    }
    void TearDown() override {
        Bitmap.reset();
        TLeakCheckedTest::TearDown();
    }

    std::unique_ptr<TBitmap> Bitmap;
    // Belongs to Bitmap and is valid only as long as that lives; it must not be deleted.
    TCanvas* Canvas = nullptr;
};

TEST_F(CanvasDrawingTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    Canvas->Pen()->SetColor(clRed);
    Canvas->Brush()->SetColor(clBlue);
    // The right and bottom edges are exclusive: the outline covers columns 1 to 5 and rows 1 to 4,
    // leaving 3 x 2 pixels for the brush.
    Canvas->Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Picture(*Bitmap, {0, 0, 7, 6}, clRed), ".......\n"
                                                     ".#####.\n"
                                                     ".#...#.\n"
                                                     ".#...#.\n"
                                                     ".#####.\n"
                                                     ".......\n");
    EXPECT_EQ(Picture(*Bitmap, {0, 0, 7, 6}, clBlue), ".......\n"
                                                      ".......\n"
                                                      "..###..\n"
                                                      "..###..\n"
                                                      ".......\n"
                                                      ".......\n");
    // A clear brush leaves the inside alone.
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Pen()->SetColor(clLime);
    Canvas->Rectangle(1, 1, 6, 5);
    EXPECT_EQ(Bitmap->PixelColor(3, 3), clBlue);
    EXPECT_EQ(Bitmap->PixelColor(1, 1), clLime);
}

TEST_F(CanvasDrawingTest, FillRectUsesTheBrushOnlyAndIgnoresThePenMode) {
    // If the fill obeyed the pen mode, the face colour would be XORed with the white bitmap and
    // come out as a different colour.
    Canvas->Pen()->SetMode(pmXor);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect({2, 1, 5, 3});
    // Pixels hold real colours, so the system colour has to be resolved before it can be compared
    // with them.
    const TColor Face = TColor(win::GetSysColor(win::COLOR_BTNFACE));
    EXPECT_EQ(Picture(*Bitmap, {0, 0, 6, 4}, Face), "......\n"
                                                    "..###.\n"
                                                    "..###.\n"
                                                    "......\n");
}

TEST_F(CanvasDrawingTest, XorFramesDrawnTwiceRestoreEveryPixel) {
    Scramble(*Bitmap);
    TBitmap Before;
    Before.Assign(Bitmap.get());
    Canvas->Pen()->SetMode(pmXor);
    Canvas->Brush()->SetStyle(bsClear);
    for (const TPenStyle Style : {psSolid, psDot}) {
        for (const int Width : {1, 2}) {
            Canvas->Pen()->SetStyle(Style);
            Canvas->Pen()->SetWidth(Width);
            Canvas->Pen()->SetColor(TColor(0x808080));
            Canvas->Rectangle(3, 3, 20, 15);
            // Shows that the first frame is visible; otherwise a call that drew nothing would
            // satisfy the restore check.
            EXPECT_FALSE(SamePixels(*Bitmap, Before));
            Canvas->Rectangle(3, 3, 20, 15);
            EXPECT_TRUE(SamePixels(*Bitmap, Before))
                << "style " << int(Style) << " width " << Width;
        }
    }
}

TEST_F(CanvasDrawingTest, PenModesBecomeTheRasterOperation) {
    struct TCase {
        TPenMode Mode;
        TColor Expected; // a clRed pen over a clBlue pixel
    };
    // Red is 0x0000FF and blue 0xFF0000, as the low byte of a TColor is red. XOR and OR of the two
    // both give 0xFF00FF, AND gives 0, inverting the blue pixel gives 0x00FFFF and inverting the
    // red pen gives 0xFFFF00.
    const TCase Cases[] = {
        {pmCopy, clRed},
        {pmXor, TColor(0xFF00FF)},
        {pmNot, TColor(0x00FFFF)},
        {pmBlack, clBlack},
        {pmWhite, clWhite},
        {pmNop, clBlue},
        {pmMerge, TColor(0xFF00FF)},
        {pmMask, clBlack},
        {pmNotCopy, TColor(0xFFFF00)},
    };
    for (const TCase& Case : Cases) {
        // Puts the pen back to plain copying, so the mode of the previous case has no part in
        // preparing the blue pixel.
        Canvas->Pen()->SetMode(pmCopy);
        Canvas->SetPixels(4, 4, clBlue);
        Canvas->Pen()->SetColor(clRed);
        Canvas->Pen()->SetMode(Case.Mode);
        Canvas->MoveTo(4, 4);
        // The end point is not drawn, so this line is the single pixel (4, 4).
        Canvas->LineTo(5, 4);
        EXPECT_EQ(Bitmap->PixelColor(4, 4), Case.Expected) << "mode " << int(Case.Mode);
    }
}

TEST_F(CanvasDrawingTest, PixelsReadAndWriteColoursResolvingSystemColours) {
    Canvas->SetPixels(3, 4, clRed);
    EXPECT_EQ(Canvas->Pixels(3, 4), clRed);
    Canvas->SetPixels(5, 6, clInfoBk);
    EXPECT_EQ(Canvas->Pixels(5, 6), TColor(win::GetSysColor(win::COLOR_INFOBK)));
    EXPECT_EQ(Canvas->Pixels(0, 0), clWhite);
    // Outside the bitmap nothing is drawn and nothing can be read.
    Canvas->SetPixels(40, 4, clRed);
    EXPECT_EQ(Canvas->Pixels(40, 4), TColor(-1));
    EXPECT_EQ(Canvas->Pixels(-1, 0), TColor(-1));
}

TEST_F(CanvasDrawingTest, TextOutDrawsInsideItsExtentAndMovesThePen) {
    // With a solid brush the text cell would be filled, and every pixel of it would count as ink
    // below.
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->SetColor(clBlack);
    const std::string Text = "Hg";
    const int Width = Canvas->TextWidth(Text);
    const int Height = Canvas->TextHeight(Text);
    ASSERT_GT(Width, 0);
    ASSERT_GT(Height, 0);
    EXPECT_EQ(Canvas->TextExtent(Text).cx, Width);
    Canvas->TextOut(2, 3, Text);
    int Inked = 0;
    for (int Y = 0; Y < Bitmap->Height(); ++Y)
        for (int X = 0; X < Bitmap->Width(); ++X) {
            if (Bitmap->PixelColor(X, Y) == clWhite) continue;
            ++Inked;
            EXPECT_TRUE(X >= 2 && X < 2 + Width && Y >= 3 && Y < 3 + Height) << X << "," << Y;
        }
    EXPECT_GT(Inked, 0);
    // The pen moves right by the text width and keeps the top of the text, so a following TextOut
    // could continue the line.
    EXPECT_EQ(Canvas->PenPos(), (win::POINT{2 + Width, 3}));
    // A font changed after use is selected anew.
    Canvas->Font()->SetSize(Canvas->Font()->Size() * 2);
    EXPECT_GT(Canvas->TextHeight(Text), Height);
}

TEST_F(CanvasDrawingTest, TextWithASolidBrushFillsItsCell) {
    Canvas->Brush()->SetColor(clYellow);
    Canvas->TextOut(0, 0, "i");
    EXPECT_EQ(Bitmap->PixelColor(0, 0), clYellow);
    // TextRect clips to its rectangle and fills it.
    Canvas->Brush()->SetColor(clAqua);
    Canvas->TextRect({10, 10, 14, 12}, 10, 10, "WWWW");
    // The text is wider than the 4-pixel rectangle. The two pixels checked lie just past the
    // exclusive right and bottom edges, where unclipped text or fill would show first.
    EXPECT_EQ(Bitmap->PixelColor(14, 10), clWhite);
    EXPECT_EQ(Bitmap->PixelColor(10, 12), clWhite);
}

TEST_F(CanvasDrawingTest, PatternBrushRepeatsTheBitmapFromTheOrigin) {
    TBitmap Tile(4, 4);
    Tile.Canvas()->Brush()->SetColor(clWhite);
    Tile.Canvas()->FillRect({0, 0, 4, 4});
    Tile.Canvas()->SetPixels(0, 0, clRed);
    Canvas->Brush()->SetBitmap(&Tile);
    Canvas->FillRect({1, 1, 13, 11});
    for (int Y = 0; Y < 14; ++Y)
        for (int X = 0; X < 16; ++X) {
            const bool Inside = X >= 1 && X < 13 && Y >= 1 && Y < 11;
            // The tile is aligned to the canvas origin and not to the corner of the filled
            // rectangle: the fill starts at (1, 1), yet its first red dot is at (4, 4).
            const bool Dot = Inside && X % 4 == 0 && Y % 4 == 0;
            EXPECT_EQ(Bitmap->PixelColor(X, Y), Dot ? clRed : clWhite) << X << "," << Y;
        }
    // The brush belongs to the canvas and outlives Tile, so it lets go of the tile before that is
    // destroyed.
    Canvas->Brush()->SetBitmap(nullptr);
}

TEST_F(CanvasDrawingTest, ChangingThePenOrBrushAfterDrawingTakesEffect) {
    Canvas->Brush()->SetColor(clRed);
    Canvas->FillRect({0, 0, 2, 2});
    Canvas->Brush()->SetColor(clGreen);
    Canvas->FillRect({0, 0, 2, 2});
    EXPECT_EQ(Bitmap->PixelColor(0, 0), clGreen);
    Canvas->Pen()->SetColor(clRed);
    Canvas->MoveTo(0, 5);
    Canvas->LineTo(3, 5);
    Canvas->Pen()->SetColor(clNavy);
    // Continues from (3, 5), where the red line stopped without drawing its end point, so columns
    // 0 to 2 are red and 3 to 5 navy.
    Canvas->LineTo(6, 5);
    EXPECT_EQ(Bitmap->PixelColor(1, 5), clRed);
    EXPECT_EQ(Bitmap->PixelColor(4, 5), clNavy);
}

TEST_F(CanvasDrawingTest, DrawCopiesABitmapAndLeavesOutTheTransparentColour) {
    TBitmap Glyph(3, 2);
    Glyph.Canvas()->Brush()->SetColor(clFuchsia);
    Glyph.Canvas()->FillRect({0, 0, 3, 2});
    Glyph.Canvas()->SetPixels(1, 0, clNavy);
    Canvas->Brush()->SetColor(clLime);
    Canvas->FillRect({0, 0, 32, 24});

    // Without transparency all six pixels are copied. The navy one at (1, 0) lands on (3, 2) and
    // is the gap in the upper row below.
    Canvas->Draw(2, 2, &Glyph);
    EXPECT_EQ(Picture(*Bitmap, {1, 1, 6, 5}, clFuchsia), ".....\n"
                                                         ".#.#.\n"
                                                         ".###.\n"
                                                         ".....\n");

    // The bottom-left pixel's colour is transparent by default.
    Glyph.SetTransparent(true);
    EXPECT_EQ(Glyph.TransparentColor(), clFuchsia);
    Canvas->Draw(10, 2, &Glyph);
    // Here '#' marks the untouched lime background; the fuchsia pixels were left out and the one
    // gap is the navy pixel.
    EXPECT_EQ(Picture(*Bitmap, {9, 1, 14, 5}, clLime), "#####\n"
                                                       "##.##\n"
                                                       "#####\n"
                                                       "#####\n");
    EXPECT_EQ(Bitmap->PixelColor(11, 2), clNavy);

    // Scaled, transparency still applies.
    Canvas->StretchDraw({0, 10, 6, 14}, &Glyph);
    EXPECT_EQ(Picture(*Bitmap, {0, 10, 6, 14}, clNavy), "..##..\n"
                                                        "..##..\n"
                                                        "......\n"
                                                        "......\n");
    EXPECT_EQ(Bitmap->PixelColor(0, 10), clLime);
}

TEST_F(CanvasDrawingTest, CopyRectCopiesBetweenCanvases) {
    TBitmap Source(4, 4);
    Source.Canvas()->Brush()->SetColor(clMaroon);
    Source.Canvas()->FillRect({1, 1, 3, 3});
    // Both rectangles are 4 x 4, so nothing is scaled and the maroon square at (1, 1) to (2, 2)
    // moves by 10 in each direction.
    Canvas->CopyRect({10, 10, 14, 14}, Source.Canvas(), {0, 0, 4, 4});
    EXPECT_EQ(Bitmap->PixelColor(10, 10), clWhite);
    EXPECT_EQ(Bitmap->PixelColor(11, 11), clMaroon);
    EXPECT_EQ(Bitmap->PixelColor(12, 12), clMaroon);
    EXPECT_EQ(Bitmap->PixelColor(13, 13), clWhite);
}

TEST_F(CanvasDrawingTest, DrawingRaisesOnChangingAndOnChange) {
    std::string Events;
    Canvas->SetOnChanging([&](TObject*) { Events += "changing "; });
    Canvas->SetOnChange([&](TObject*) { Events += "change "; });
    int BitmapChanges = 0;
    // Clears the flag first, so that Modified below can only be true because of the fill.
    Bitmap->SetModified(false);
    Bitmap->SetOnChange([&](TObject*) { ++BitmapChanges; });
    Canvas->FillRect({0, 0, 1, 1});
    // The order matters: a listener hears of the change before it happens and again afterwards,
    // once per drawing call.
    EXPECT_EQ(Events, "changing change ");
    EXPECT_EQ(BitmapChanges, 1);
    EXPECT_TRUE(Bitmap->Modified());
    // Reading does not count as a change.
    (void)Canvas->Pixels(0, 0);
    (void)Canvas->TextWidth("x");
    EXPECT_EQ(Events, "changing change ");
}

TEST_F(CanvasDrawingTest, ACanvasWithoutADeviceContextRefusesToDraw) {
    TCanvas Plain;
    // Drawing and reading both need a device context, and its absence is reported by an exception
    // and not ignored.
    EXPECT_THROW(Plain.FillRect({0, 0, 1, 1}), EInvalidOperation);
    EXPECT_THROW((void)Plain.Pixels(0, 0), EInvalidOperation);
    // Properties can still be set without a DC.
    Plain.Pen()->SetMode(pmXor);
    Plain.Brush()->SetStyle(bsClear);
    EXPECT_FALSE(Plain.HandleAllocated());
}

TEST_F(CanvasDrawingTest, LockNests) {
    // TryLock succeeds only on an unlocked canvas and then counts as one lock. The second try
    // fails and adds nothing, whereas Lock nests and raises the count to 2.
    EXPECT_TRUE(Canvas->TryLock());
    EXPECT_FALSE(Canvas->TryLock());
    Canvas->Lock();
    EXPECT_EQ(Canvas->LockCount(), 2);
    Canvas->Unlock();
    Canvas->Unlock();
    // One more Unlock than there were locks: the count stays at 0 and does not become negative.
    Canvas->Unlock();
    EXPECT_EQ(Canvas->LockCount(), 0);
}

} // namespace
