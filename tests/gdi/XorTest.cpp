// XOR feedback drawn twice must leave the pixels exactly as they were.

#include "GdiTestUtil.h"

namespace {

using namespace gditest;

class XorTest : public TCanvasTest {};

// Each case draws the same outline twice over a scrambled bitmap. XOR, NOT and their kin are their
// own inverse, but this works only if one call touches each pixel equally often in both passes; a
// corner or dash pattern that varied between calls would leave traces.
TEST_F(XorTest, RectanglesDrawnTwiceRestore) {
    struct TCase {
        int Style;
        int Width;
        int Rop;
        RECT R;
    } Cases[] = {
        {PS_SOLID, 1, R2_XORPEN, {5, 5, 40, 30}},
        {PS_SOLID, 2, R2_XORPEN, {5, 5, 40, 30}},    // the designer's drag frame
        {PS_SOLID, 3, R2_NOTXORPEN, {10, 8, 12, 9}}, // degenerate: 2 x 1
        {PS_DOT, 1, R2_XORPEN, {3, 4, 50, 40}},      // the rubber band
        {PS_DOT, 1, R2_NOT, {0, 0, 64, 48}},
        {PS_DASH, 1, R2_XORPEN, {-5, -5, 40, 30}}, // partly outside the bitmap
        {PS_SOLID, 1, R2_NOT, {20, 20, 21, 21}},   // a single pixel
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(testing::Message() << "style " << C.Style << " width " << C.Width);
        Scramble();
        // A copy of the pixels and not a reference, so it keeps the state from before the drawing.
        const Surface Before = *Pixels;
        TSelected Pen(Dc, CreatePen(C.Style, C.Width, RGB(128, 128, 128)));
        TSelected Brush(Dc, HBRUSH(GetStockObject(NULL_BRUSH)));
        SetROP2(Dc, C.Rop);
        // In opaque mode the gaps of dotted and dashed pens would be drawn in the background
        // colour as well.
        SetBkMode(Dc, TRANSPARENT);
        Rectangle(Dc, C.R.left, C.R.top, C.R.right, C.R.bottom);
        // Without this check a Rectangle that drew nothing would pass the restore check too.
        EXPECT_FALSE(*Pixels == Before) << "the frame changed nothing";
        Rectangle(Dc, C.R.left, C.R.top, C.R.right, C.R.bottom);
        EXPECT_TRUE(*Pixels == Before);
        SetROP2(Dc, R2_COPYPEN);
    }
}

TEST_F(XorTest, LinesAndFocusRectsDrawnTwiceRestore) {
    Scramble();
    const Surface Before = *Pixels;
    TSelected Pen(Dc, CreatePen(PS_SOLID, 3, RGB(255, 255, 255)));
    SetROP2(Dc, R2_XORPEN);
    // The last point repeats the first and closes the triangle. Where the thick segments overlap a
    // pixel may be hit more than once, which still cancels as both passes do the same.
    const POINT Path[] = {{2, 2}, {60, 10}, {30, 45}, {2, 2}};
    for (int Pass = 0; Pass < 2; ++Pass) {
        Polyline(Dc, Path, 4);
        DrawFocusRect(Dc, RECT{4, 4, 33, 21});
        if (Pass == 0) {
            EXPECT_FALSE(*Pixels == Before);
        }
    }
    EXPECT_TRUE(*Pixels == Before);
}

TEST_F(XorTest, XorWithWhiteInvertsAndWithBlackKeeps) {
    Fill(RGB(0x12, 0x34, 0x56));
    SetROP2(Dc, R2_XORPEN);
    {
        TSelected Pen(Dc, CreatePen(PS_SOLID, 1, White));
        MoveToEx(Dc, 0, 0);
        LineTo(Dc, 10, 0);
    }
    // Each channel is XORed with 0xFF: 0x12 becomes 0xED, 0x34 becomes 0xCB and 0x56 becomes 0xA9.
    EXPECT_EQ(At(0, 0), RGB(0xED, 0xCB, 0xA9));
    EXPECT_EQ(At(9, 0), RGB(0xED, 0xCB, 0xA9));
    EXPECT_EQ(At(10, 0), RGB(0x12, 0x34, 0x56)) << "the end point is not drawn";
    MoveToEx(Dc, 0, 1);
    SelectObject(Dc, HPEN(GetStockObject(BLACK_PEN)));
    LineTo(Dc, 10, 1);
    // Black is zero in every channel, and XOR with zero leaves a value as it was.
    EXPECT_EQ(At(5, 1), RGB(0x12, 0x34, 0x56));
}

} // namespace
