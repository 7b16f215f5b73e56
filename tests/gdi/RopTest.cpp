// Binary ROPs of pen primitives and ternary ROPs of blits, checked on single
// channel values where every bit combination occurs.

#include "GdiTestUtil.h"

namespace {

using namespace gditest;

// Pen 0x0F0F0F... over destination 0x333333...: each pair of bits (pen,
// destination) occurs, so the result shows the whole truth table.
constexpr BYTE PenByte = 0x0F;
constexpr BYTE DstByte = 0x33;

// The same byte in all three channels, so one comparison checks the operation on each of them.
constexpr COLORREF Gray(BYTE V) {
    return RGB(V, V, V);
}

class RopTest : public TCanvasTest {};

TEST_F(RopTest, Rop2Table) {
    const struct {
        int Rop;
        BYTE Result;
    } Cases[] = {
        {R2_BLACK, 0x00},
        {R2_WHITE, 0xFF},
        {R2_NOP, DstByte},
        {R2_NOT, static_cast<BYTE>(~DstByte)},
        {R2_COPYPEN, PenByte},
        {R2_NOTCOPYPEN, static_cast<BYTE>(~PenByte)},
        {R2_XORPEN, PenByte ^ DstByte},
        {R2_NOTXORPEN, static_cast<BYTE>(~(PenByte ^ DstByte))},
        {R2_MASKPEN, PenByte & DstByte},
        {R2_MERGEPEN, PenByte | DstByte},
        {R2_NOTMASKPEN, static_cast<BYTE>(~(PenByte & DstByte))},
        {R2_NOTMERGEPEN, static_cast<BYTE>(~(PenByte | DstByte))},
        {R2_MASKPENNOT, static_cast<BYTE>(PenByte & ~DstByte)},
        {R2_MASKNOTPEN, static_cast<BYTE>(~PenByte & DstByte)},
        {R2_MERGEPENNOT, static_cast<BYTE>(PenByte | ~DstByte)},
        {R2_MERGENOTPEN, static_cast<BYTE>(~PenByte | DstByte)},
    };
    // Both selections are undone when the test body ends, before TearDown deletes Dc and counts
    // the objects.
    TSelected Pen(Dc, CreatePen(PS_SOLID, 1, Gray(PenByte)));
    TSelected Brush(Dc, CreateSolidBrush(Gray(PenByte)));
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Rop);
        // The result depends on the destination, so the previous case must not show through.
        Fill(Gray(DstByte));
        EXPECT_EQ(SetROP2(Dc, C.Rop) != 0, true);
        MoveToEx(Dc, 0, 0);
        LineTo(Dc, 3, 2);              // a diagonal: pixel by pixel
        Rectangle(Dc, 10, 10, 20, 20); // outline and brush: spans
        EXPECT_EQ(At(0, 0), Gray(C.Result));
        // Two sides of the outline meet at this corner, so it also shows that no pixel is drawn
        // twice: R2_XORPEN must give 0x0F ^ 0x33 = 0x3C, and a second pass would bring back 0x33.
        EXPECT_EQ(At(10, 10), Gray(C.Result));
        EXPECT_EQ(At(15, 15), Gray(C.Result));
        EXPECT_EQ(At(25, 25), Gray(DstByte));
    }
    // The table holds the 16 valid modes, 1 to 16; 0 and 17 lie just outside.
    EXPECT_EQ(SetROP2(Dc, 0), 0) << "unknown ROP refused";
    EXPECT_EQ(SetROP2(Dc, 17), 0);
}

TEST_F(RopTest, BitBltWithEachRop) {
    // Pattern 0x0F, source 0x33, destination 0x55: the eight combinations.
    constexpr BYTE P = 0x0F, S = 0x33, D = 0x55;
    // In the last entry the source chooses between pattern and destination: (0x55 & 0xCC) | (0x0F
    // & 0x33) = 0x44 | 0x03 = 0x47.
    const struct {
        DWORD Rop;
        const char* Name;
        BYTE Result;
    } Cases[] = {
        {SRCCOPY, "SRCCOPY", S},
        {SRCINVERT, "SRCINVERT", S ^ D},
        {SRCAND, "SRCAND", S & D},
        {SRCPAINT, "SRCPAINT", S | D},
        {NOTSRCCOPY, "NOTSRCCOPY", static_cast<BYTE>(~S)},
        {DSTINVERT, "DSTINVERT", static_cast<BYTE>(~D)},
        {PATCOPY, "PATCOPY", P},
        {PATINVERT, "PATINVERT", P ^ D},
        {BLACKNESS, "BLACKNESS", 0x00},
        {WHITENESS, "WHITENESS", 0xFF},
        {SRCERASE, "SRCERASE", static_cast<BYTE>(S & ~D)},
        {MERGECOPY, "MERGECOPY", P & S},
        {MERGEPAINT, "MERGEPAINT", static_cast<BYTE>(~S | D)},
        {NOTSRCERASE, "NOTSRCERASE", static_cast<BYTE>(~(S | D))},
        {0x00E20746, "DSPDxax (generic path)", static_cast<BYTE>((D & ~S) | (P & S))},
    };
    HDC Src = CreateCompatibleDC(Dc);
    HBITMAP SrcBitmap = CreateCompatibleBitmap(Dc, 8, 8);
    HBITMAP OldSrc = SelectObject(Src, SrcBitmap);
    GetBitmapSurface(SrcBitmap)->Fill(PixelFromColor(Gray(S)));
    TSelected Brush(Dc, CreateSolidBrush(Gray(P)));
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Fill(Gray(D));
        EXPECT_TRUE(BitBlt(Dc, 2, 3, 8, 8, Src, 0, 0, C.Rop));
        EXPECT_EQ(At(2, 3), Gray(C.Result));
        // The block covers columns 2 to 9 and rows 3 to 10, so this is its last pixel and the next
        // two checks sit just beside it.
        EXPECT_EQ(At(9, 10), Gray(C.Result));
        EXPECT_EQ(At(10, 3), Gray(D)) << "outside the block";
        EXPECT_EQ(At(1, 3), Gray(D));
    }
    EXPECT_FALSE(PatBlt(Dc, 0, 0, 4, 4, SRCCOPY)) << "PatBlt has no source";
    // The old bitmap goes back first, because a bitmap that is still selected cannot be deleted.
    SelectObject(Src, OldSrc);
    DeleteObject(SrcBitmap);
    DeleteDC(Src);
}

// Each pixel first stores its own position, X in the low byte and Y in the next, so a copied value
// tells where it was read.
TEST_F(RopTest, BlitsCopyPositionsOverlapAndStretch) {
    for (int Y = 0; Y < 48; ++Y)
        for (int X = 0; X < 64; ++X)
            Pixels->Row(Y)[X] = static_cast<std::uint32_t>(X | (Y << 8));
    // Overlapping copy on one surface: reads the pixels as they were before.
    BitBlt(Dc, 1, 1, 10, 10, Dc, 0, 0, SRCCOPY);
    EXPECT_EQ(Pixels->Pixel(1, 1), 0u);
    // The value comes from (9, 9). A plain top-down copy in place would have carried the 0 of (0,
    // 0) all along the diagonal.
    EXPECT_EQ(Pixels->Pixel(10, 10), 9u | (9u << 8));

    HDC Mem = CreateCompatibleDC(Dc);
    HBITMAP Small = CreateCompatibleBitmap(Dc, 2, 2);
    HBITMAP OldMem = SelectObject(Mem, Small);
    Surface* S = GetBitmapSurface(Small);
    S->SetPixel(0, 0, 0x00FF0000);
    S->SetPixel(1, 0, 0x0000FF00);
    S->SetPixel(0, 1, 0x000000FF);
    S->SetPixel(1, 1, 0x00FFFFFF);
    // Each source pixel becomes a 2 x 2 block, so (22, 20) shows source pixel (1, 0) and (20, 22)
    // shows (0, 1).
    StretchBlt(Dc, 20, 20, 4, 4, Mem, 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(Pixels->Pixel(20, 20), 0x00FF0000u);
    EXPECT_EQ(Pixels->Pixel(21, 21), 0x00FF0000u);
    EXPECT_EQ(Pixels->Pixel(22, 20), 0x0000FF00u);
    EXPECT_EQ(Pixels->Pixel(23, 23), 0x00FFFFFFu);
    EXPECT_EQ(Pixels->Pixel(20, 22), 0x000000FFu);
    // A negative destination width mirrors.
    StretchBlt(Dc, 34, 30, -4, 2, Mem, 0, 0, 2, 1, SRCCOPY);
    // Width -4 from x = 34 covers columns 30 to 33 in reverse: column 30 takes the right source
    // pixel and column 33 the left one.
    EXPECT_EQ(Pixels->Pixel(30, 30), 0x0000FF00u);
    EXPECT_EQ(Pixels->Pixel(33, 31), 0x00FF0000u);
    // TransparentBlt leaves out the key colour.
    TransparentBlt(Dc, 0, 40, 2, 2, Mem, 0, 0, 2, 2, RGB(255, 255, 255));
    EXPECT_EQ(Pixels->Pixel(0, 40), 0x00FF0000u);
    // Source pixel (1, 1) is white, the key, so the position value written at the start is still
    // here.
    EXPECT_EQ(Pixels->Pixel(1, 41), static_cast<std::uint32_t>(1 | (41 << 8))) << "kept";
    // A source read outside its bitmap gives black.
    BitBlt(Dc, 40, 40, 3, 1, Mem, 1, 0, SRCCOPY);
    // Reading starts at source column 1, so only the first pixel exists; the second would be
    // column 2 of a bitmap two wide.
    EXPECT_EQ(Pixels->Pixel(40, 40), 0x0000FF00u);
    EXPECT_EQ(Pixels->Pixel(41, 40), 0u);
    SelectObject(Mem, OldMem);
    DeleteObject(Small);
    DeleteDC(Mem);
}

TEST_F(RopTest, MonochromeSourcePaintsTextAndBackgroundColours) {
    HDC Mono = CreateCompatibleDC(Dc);
    const std::uint8_t Bits[] = {0x80, 0x00}; // one row: first pixel white (1), second black (0)
    HBITMAP Mask = CreateBitmap(2, 1, 1, 1, Bits);
    HBITMAP OldMono = SelectObject(Mono, Mask);
    // The colours are set on the destination DC, not on Mono, and before the blit, which uses them
    // to turn bits into colours.
    SetTextColor(Dc, RGB(255, 0, 0));
    SetBkColor(Dc, RGB(0, 0, 255));
    BitBlt(Dc, 0, 0, 2, 1, Mono, 0, 0, SRCCOPY);
    EXPECT_EQ(At(0, 0), RGB(0, 0, 255)) << "1 bits: the background colour";
    EXPECT_EQ(At(1, 0), RGB(255, 0, 0)) << "0 bits: the text colour";
    BITMAP Info;
    ASSERT_TRUE(GetObject(Mask, Info));
    EXPECT_EQ(Info.bmBitsPixel, 1);
    SelectObject(Mono, OldMono);
    DeleteObject(Mask);
    DeleteDC(Mono);
}

} // namespace
