/*
 * Checks the pixel surface: what resizing keeps, how coordinates and sizes out of range are
 * handled, and which rectangles drawing reports as changed. The second test draws through a device
 * context with its origin at (10, 10) and a clip ending at 60. Changed areas are reported in
 * surface coordinates, so they come out shifted by 10 and cut at the clip.
 */
#include <gtest/gtest.h>

#include "rtl/Exceptions.h"
#include "win/gdi/Gdi.h"

namespace {

using namespace win;

TEST(SurfaceTest, ResizeKeepsTheOverlap) {
    Surface S(3, 2, 0x00112233);
    S.SetPixel(2, 1, 0x00FFFFFF);
    S.Resize(4, 3, 0);
    EXPECT_EQ(S.Pixel(2, 1), 0x00FFFFFFu);
    EXPECT_EQ(S.Pixel(0, 0), 0x00112233u);
    EXPECT_EQ(S.Pixel(3, 2), 0u);
    EXPECT_EQ(S.Pixel(-1, 0), 0u) << "outside reads 0";
    S.SetPixel(99, 99, 1); // outside: ignored
    EXPECT_THROW(Surface(-1, 5), vcl::EInvalidOperation);
    EXPECT_THROW(S.Resize(5, 40000), vcl::EInvalidOperation);
}

TEST(SurfaceTest, DrawingMarksWhatItChanged) {
    Surface Screen(100, 80, 0);
    HDC Dc = CreateSurfaceDC(&Screen, POINT{10, 10}, Region(RECT{0, 0, 60, 60}));
    FillRect(Dc, RECT{0, 0, 5, 5}, HBRUSH(GetStockObject(WHITE_BRUSH)));
    MoveToEx(Dc, 20, 20);
    LineTo(Dc, 30, 25);
    // With the origin added this is 55 to 100 on both axes, of which 55 to 60 remains.
    FillRect(Dc, RECT{45, 45, 90, 90}, HBRUSH(GetStockObject(WHITE_BRUSH))); // clipped at 60
    // Taking the list also empties it, as the check after the three rectangles shows.
    const std::vector<RECT> Dirty = Screen.TakeDirty();
    ASSERT_EQ(Dirty.size(), 3u);
    EXPECT_EQ(Dirty[0], (RECT{10, 10, 15, 15}));
    EXPECT_EQ(Dirty[1], (RECT{30, 30, 40, 36}))
        << "the last pixel before (40, 35) rounds to row 35";
    EXPECT_EQ(Dirty[2], (RECT{55, 55, 60, 60}));
    EXPECT_TRUE(Screen.Dirty().empty());
    // Many small changes merge into their bounding box.
    for (int I = 0; I < 50; ++I)
        SetPixel(Dc, I, I % 7, RGB(255, 255, 255));
    ASSERT_LE(Screen.Dirty().size(), 32u);
    EXPECT_EQ(GetDeviceCaps(Dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(Dc, HORZRES), 100);
    ReleaseSurfaceDC(Dc);
}

} // namespace
