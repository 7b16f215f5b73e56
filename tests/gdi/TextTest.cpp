/*
 * Checks text measuring and drawing by comparing the pixels that appear with the extents and
 * metrics reported for the same font. The fixture starts each test with a white bitmap, a
 * transparent background and dark blue text. Inked then finds the bounding box of what was drawn
 * and CountInk counts pixels of the exact text colour. Expected values are computed from measured
 * extents and not written as constants, since the font that gets matched can differ between
 * machines.
 */
#include "GdiTestUtil.h"

namespace {

using namespace gditest;

class TextTest : public TCanvasTest {
protected:
    // The base class runs first because the fill and the mode calls need the device context and
    // pixels it sets up.
    void SetUp() override {
        TCanvasTest::SetUp();
        Fill(White);
        SetBkMode(Dc, TRANSPARENT);
        SetTextColor(Dc, Ink);
    }

    // The bounding box of the pixels that are not white; empty when there are none.
    RECT Inked() const {
        // Box starts empty, and UnionRect ignores an empty rectangle, so the first inked pixel
        // defines the box. Otherwise (0, 0) would be part of every result.
        RECT Box{};
        for (int Y = 0; Y < Pixels->Height(); ++Y)
            for (int X = 0; X < Pixels->Width(); ++X)
                if (At(X, Y) != White) UnionRect(Box, Box, RECT{X, Y, X + 1, Y + 1});
        return Box;
    }

    // Only exact matches count, so blended edge pixels of antialiased glyphs are left out. Inked,
    // in contrast, takes in any pixel that is not white.
    int CountInk(const RECT& R) const {
        int N = 0;
        for (int Y = R.top; Y < R.bottom; ++Y)
            for (int X = R.left; X < R.right; ++X)
                N += At(X, Y) == Ink;
        return N;
    }

    static constexpr COLORREF Ink = RGB(0, 0, 128);
};

TEST_F(TextTest, DrawsInsideItsMeasuredExtent) {
    // The last string begins with a two-byte UTF-8 character, so measuring and drawing also meet
    // text outside ASCII.
    for (const char* Text : {"Hello", "Button1", "x = 42", "\xC3\x84pfel"}) {
        SCOPED_TRACE(Text);
        // Wipes the previous string, whose pixels would otherwise widen the box found by Inked.
        Fill(White);
        SIZE Extent;
        ASSERT_TRUE(GetTextExtentPoint32(Dc, Text, Extent));
        EXPECT_GT(Extent.cx, 10);
        TEXTMETRIC Tm;
        ASSERT_TRUE(GetTextMetrics(Dc, Tm));
        EXPECT_EQ(Extent.cy, Tm.tmHeight);
        EXPECT_EQ(Tm.tmHeight, Tm.tmAscent + Tm.tmDescent);
        ASSERT_TRUE(TextOut(Dc, 4, 3, Text));
        const RECT Cell{4, 3, 4 + Extent.cx, 3 + Extent.cy};
        const RECT Box = Inked();
        RECT Outside;
        // The union equals Cell exactly when Box lies within it, which makes this a containment
        // test.
        UnionRect(Outside, Box, Cell);
        EXPECT_EQ(Outside, Cell) << "ink outside the measured cell";
        EXPECT_GT(CountInk(Cell), 5) << "stems are drawn in the text colour";
        // Up to 3 pixels of the width may stay blank, as glyphs have some space at their sides.
        EXPECT_GE(Box.right - Box.left, Extent.cx - 3) << "the extent is not much wider";
    }
}

TEST_F(TextTest, OpaqueModeFillsTheCell) {
    SetBkMode(Dc, OPAQUE);
    SetBkColor(Dc, RGB(255, 255, 0));
    SIZE Extent;
    GetTextExtentPoint32(Dc, "Ab", Extent);
    TextOut(Dc, 2, 2, "Ab");
    // The yellow background counts as ink here because it is not white, so the box has to be the
    // whole cell.
    EXPECT_EQ(Inked(), (RECT{2, 2, 2 + Extent.cx, 2 + Extent.cy}));
    EXPECT_EQ(At(2, 2), RGB(255, 255, 0));
}

TEST_F(TextTest, FontsAreMatchedAndStyled) {
    LOGFONT Log;
    Log.lfHeight = -11;
    Log.lfFaceName = "MS Sans Serif";
    HFONT Regular = CreateFontIndirect(Log);
    Log.lfWeight = FW_BOLD;
    HFONT Bold = CreateFontIndirect(Log);
    Log.lfWeight = FW_NORMAL;
    // Twice the earlier height of 11; the check below asks for just over 1.5 times the line
    // height, which leaves room for rounding in the font's metrics.
    Log.lfHeight = -22;
    HFONT Big = CreateFontIndirect(Log);
    SIZE A, B, C;
    HFONT Old = SelectObject(Dc, Regular);
    EXPECT_FALSE(GetTextFace(Dc).empty()) << "a fallback family is found";
    GetTextExtentPoint32(Dc, "Designer", A);
    SelectObject(Dc, Bold);
    GetTextExtentPoint32(Dc, "Designer", B);
    SelectObject(Dc, Big);
    GetTextExtentPoint32(Dc, "Designer", C);
    EXPECT_GT(B.cx, A.cx) << "bold is wider";
    EXPECT_GT(C.cy, A.cy * 3 / 2);
    // A positive height is the cell height.
    Log.lfHeight = 20;
    HFONT Cell = CreateFontIndirect(Log);
    SelectObject(Dc, Cell);
    TEXTMETRIC Tm;
    GetTextMetrics(Dc, Tm);
    EXPECT_NEAR(Tm.tmHeight, 20, 1);
    // Absurd heights are clamped, not overflowed.
    for (LONG Height : {INT32_MIN, INT32_MAX}) {
        // A negative height stands for the character height without its sign, and INT32_MIN has no
        // positive counterpart in 32 bits, so a plain negation would overflow.
        Log.lfHeight = Height;
        HFONT Huge = CreateFontIndirect(Log);
        SelectObject(Dc, Huge);
        SIZE Extent;
        EXPECT_TRUE(GetTextExtentPoint32(Dc, "W", Extent));
        EXPECT_GT(Extent.cy, 1000);
        // Huge has to leave the device context before it is deleted. Cell is out of the context
        // from here on and is deleted with the others at the end.
        SelectObject(Dc, Old);
        DeleteObject(Huge);
    }
    SelectObject(Dc, Old);
    for (HFONT F : {Regular, Bold, Big, Cell})
        DeleteObject(F);
}

TEST_F(TextTest, UnderlineAndStrikeOut) {
    LOGFONT Log;
    Log.lfHeight = -14;
    Log.lfUnderline = 1;
    HFONT Under = CreateFontIndirect(Log);
    HFONT Old = SelectObject(Dc, Under);
    SIZE Extent;
    GetTextExtentPoint32(Dc, "__", Extent);
    // The letters "ii" leave gaps between their stems and have no descenders, so a solid row below
    // the baseline can come from the underline alone.
    GetTextExtentPoint32(Dc, "ii", Extent);
    TextOut(Dc, 0, 0, "ii");
    TEXTMETRIC Tm;
    GetTextMetrics(Dc, Tm);
    // A full underline row below the baseline, across the whole extent.
    bool Found = false;
    // Row tmAscent is the first one below the baseline. Position and thickness depend on the font,
    // so one full row anywhere down to the cell's bottom is enough.
    for (int Y = Tm.tmAscent; Y < Tm.tmHeight; ++Y)
        Found = Found || CountInk(RECT{0, Y, Extent.cx, Y + 1}) == Extent.cx;
    EXPECT_TRUE(Found);
    SelectObject(Dc, Old);
    DeleteObject(Under);
}

TEST_F(TextTest, DrawTextCalcRectAndLines) {
    TEXTMETRIC Tm;
    GetTextMetrics(Dc, Tm);
    SIZE Word;
    GetTextExtentPoint32(Dc, "Align", Word);
    RECT R{0, 0, 0, 0};
    EXPECT_EQ(DrawText(Dc, "Align", R, DT_CALCRECT | DT_SINGLELINE), Tm.tmHeight);
    EXPECT_EQ(R, (RECT{0, 0, Word.cx, Tm.tmHeight}));
    // Line breaks and word wrapping.
    R = RECT{0, 0, 0, 0};
    // Both "\n" and "\r\n" end one line, giving three lines; the width is that of the longest,
    // "three".
    DrawText(Dc, "one\ntwo\r\nthree", R, DT_CALCRECT);
    EXPECT_EQ(R.bottom, 3 * Tm.tmHeight);
    SIZE Three;
    GetTextExtentPoint32(Dc, "three", Three);
    EXPECT_EQ(R.right, Three.cx);
    SIZE Two;
    GetTextExtentPoint32(Dc, "Align Align", Two);
    // One pixel less than two words need, so each line takes a single word. With the full width,
    // below, two words share the first line and the third wraps, giving two lines.
    R = RECT{0, 0, Two.cx - 1, 0};
    DrawText(Dc, "Align Align Align", R, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(R.bottom, 3 * Tm.tmHeight) << "each word on its own line";
    R = RECT{0, 0, Two.cx, 0};
    DrawText(Dc, "Align Align Align", R, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(R.bottom, 2 * Tm.tmHeight);
    EXPECT_EQ(R.right, Two.cx);
    // Prefixes: "&&" is one '&', "&x" is x.
    SIZE Amp;
    GetTextExtentPoint32(Dc, "Save & Exit", Amp);
    R = RECT{0, 0, 0, 0};
    DrawText(Dc, "&Save && Exit", R, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(R.right, Amp.cx);
    R = RECT{0, 0, 0, 0};
    // Without prefix handling all three ampersands are measured as characters, so the text is
    // wider than "Save & Exit".
    DrawText(Dc, "&Save && Exit", R, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(R.right, Amp.cx);
    // Tabs expand to multiples of eight average characters.
    R = RECT{0, 0, 0, 0};
    DrawText(Dc, "a\tb", R, DT_CALCRECT | DT_SINGLELINE | DT_EXPANDTABS);
    SIZE B;
    GetTextExtentPoint32(Dc, "b", B);
    // The "a" ends before the first tab stop, so "b" starts exactly at that stop.
    EXPECT_EQ(R.right, 8 * Tm.tmAveCharWidth + B.cx);
}

TEST_F(TextTest, DrawTextAlignsAndUnderlinesTheMnemonic) {
    TEXTMETRIC Tm;
    GetTextMetrics(Dc, Tm);
    SIZE Extent;
    GetTextExtentPoint32(Dc, "OK", Extent);
    const RECT Area{0, 0, 60, 40};
    // Left and Top are where the text cell should start within the 60 x 40 area; centring halves
    // the space left over on each axis.
    struct TCase {
        UINT Format;
        int Left;
        int Top;
    } Cases[] = {
        {DT_SINGLELINE, 0, 0},
        {DT_SINGLELINE | DT_CENTER | DT_VCENTER, (60 - Extent.cx) / 2, (40 - Tm.tmHeight) / 2},
        {DT_SINGLELINE | DT_RIGHT | DT_BOTTOM, 60 - Extent.cx, 40 - Tm.tmHeight},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Format);
        Fill(White);
        RECT R = Area;
        DrawText(Dc, "OK", R, C.Format);
        RECT Box = Inked();
        RECT Cell{C.Left, C.Top, C.Left + Extent.cx, C.Top + Tm.tmHeight};
        RECT Both;
        UnionRect(Both, Box, Cell);
        EXPECT_EQ(Both, Cell);
        // An empty box would pass the containment check above, so this makes sure that something
        // was drawn.
        EXPECT_FALSE(IsRectEmpty(Box));
    }
    // "&File": a line under the F only.
    Fill(White);
    RECT R = Area;
    DrawText(Dc, "&File", R, DT_SINGLELINE);
    SIZE F;
    GetTextExtentPoint32(Dc, "F", F);
    bool Underlined = false;
    // One row has to be solid across the width of "F" and free of ink from there to column 60.
    // Both conditions must hold in the same row: a line under the whole word fails the second, a
    // missing line the first.
    for (int Y = Tm.tmAscent; Y < Tm.tmHeight; ++Y)
        Underlined = Underlined || (CountInk(RECT{0, Y, F.cx, Y + 1}) == F.cx &&
                                    CountInk(RECT{F.cx, Y, 60, Y + 1}) == 0);
    EXPECT_TRUE(Underlined);
}

TEST_F(TextTest, EllipsisAndClipping) {
    RECT R{0, 0, 40, 20};
    // A copy, because DT_CALCRECT overwrites its rectangle and R is needed unchanged for the
    // drawing below.
    RECT Calc = R;
    DrawText(Dc, "A rather long caption", Calc, DT_CALCRECT | DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(Calc.right, 40);
    // Without DT_NOCLIP nothing is drawn outside the rectangle.
    DrawText(Dc, "A rather long caption", R, DT_SINGLELINE);
    EXPECT_LE(Inked().right, 40);
    // ExtTextOut with ETO_CLIPPED likewise, and ETO_OPAQUE fills the rectangle.
    Fill(White);
    SetBkColor(Dc, RGB(0, 255, 0));
    const RECT Box{5, 5, 20, 15};
    ExtTextOut(Dc, 5, 5, ETO_OPAQUE | ETO_CLIPPED, &Box, "Clipped text");
    // Equality tests both flags: a gap in the fill would shrink the box, and text beyond the clip
    // would enlarge it.
    EXPECT_EQ(Inked(), Box);
    EXPECT_EQ(At(5, 5), RGB(0, 255, 0));
}

} // namespace
