/*
 * Exercises the lifetime rules of GDI handles: what a handle answers once its object is deleted,
 * what selection returns, and which objects survive deletion. The tests on the canvas fixture
 * share its Dc, which already holds Bitmap, and its teardown compares object and DC counts, so
 * whatever they create must be deleted before they end. The surface DC test runs without the
 * fixture on a surface of its own, so no leak count covers it.
 */
#include "GdiTestUtil.h"

namespace {

using namespace gditest;

class ObjectsTest : public TCanvasTest {};

TEST_F(ObjectsTest, StaleHandlesAreRecognised) {
    HPEN Pen = CreatePen(PS_DASH, 5, RGB(1, 2, 3));
    LOGPEN Log;
    ASSERT_TRUE(GetObject(Pen, Log));
    EXPECT_EQ(Log.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(Log.lopnWidth.x, 1) << "styled pens are one pixel wide";
    EXPECT_EQ(GetObjectType(Pen), OBJ_PEN);
    ASSERT_TRUE(DeleteObject(Pen));
    EXPECT_EQ(GetObjectType(Pen), 0u);
    EXPECT_FALSE(GetObject(Pen, Log));
    EXPECT_FALSE(DeleteObject(Pen));
    // The slot is reused with a new generation: the old handle stays dead.
    HBRUSH Brush = CreateSolidBrush(0);
    EXPECT_NE(Brush.Value, Pen.Value);
    EXPECT_EQ(GetObjectType(Pen), 0u);
    EXPECT_EQ(SelectObject(Dc, Pen), nullptr);
    DeleteObject(Brush);
}

TEST_F(ObjectsTest, SelectObjectReturnsThePreviousObject) {
    HPEN A = CreatePen(PS_SOLID, 1, 0);
    HPEN B = CreatePen(PS_SOLID, 2, 0);
    const HPEN Stock = SelectObject(Dc, A);
    EXPECT_EQ(Stock, HPEN(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(SelectObject(Dc, B), A);
    // B is selected at this point, so the untyped call must hand back B and leave A selected.
    HGDIOBJ Generic = SelectObject(Dc, HGDIOBJ(A)); // through HGDIOBJ as well
    EXPECT_EQ(HPEN(Generic), B);
    SelectObject(Dc, Stock);
    DeleteObject(A);
    DeleteObject(B);
    EXPECT_EQ(SelectObject(Dc, HGDIOBJ()), HGDIOBJ());
}

TEST_F(ObjectsTest, ObjectsDeletedWhileSelectedFallBackToDefaults) {
    // The stock pen draws black, so (0, 0) has to start out white for the check below to prove
    // that a line was drawn at all.
    Fill(White);
    HPEN Red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SelectObject(Dc, Red);
    DeleteObject(Red);
    MoveToEx(Dc, 0, 0);
    LineTo(Dc, 5, 0);
    EXPECT_EQ(At(0, 0), Black) << "drawn with the stock black pen";
    SelectObject(Dc, HPEN(GetStockObject(BLACK_PEN)));
}

TEST_F(ObjectsTest, BitmapsSelectedIntoOneDC) {
    BITMAP Info;
    ASSERT_TRUE(GetObject(Bitmap, Info));
    EXPECT_EQ(Info.bmWidth, 64);
    EXPECT_EQ(Info.bmHeight, 48);
    EXPECT_EQ(Info.bmBitsPixel, 32);
    // SetUp selected Bitmap into Dc, so deletion is refused, and the refusal keeps the bitmap
    // usable for the steps below and for TearDown.
    EXPECT_FALSE(DeleteObject(Bitmap)) << "still selected";
    HDC Other = CreateCompatibleDC(Dc);
    EXPECT_EQ(SelectObject(Other, Bitmap), nullptr) << "selected elsewhere";
    DeleteDC(Other);
    // Sizes 0 give 1 x 1 bitmaps, negative ones fail.
    HBITMAP Empty = CreateCompatibleBitmap(Dc, 0, 10);
    ASSERT_TRUE(GetObject(Empty, Info));
    EXPECT_EQ(Info.bmWidth, 1);
    DeleteObject(Empty);
    EXPECT_EQ(CreateCompatibleBitmap(Dc, -1, 10), nullptr);
    EXPECT_EQ(CreateCompatibleBitmap(Dc, 100000, 10), nullptr);
}

TEST_F(ObjectsTest, StockObjectsSurviveDeletion) {
    for (int Index : {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, DEFAULT_GUI_FONT}) {
        HGDIOBJ Stock = GetStockObject(Index);
        EXPECT_TRUE(Stock) << Index;
        // Deleting a stock object reports success but removes nothing; only the type query
        // afterwards shows that the object is still there.
        EXPECT_TRUE(DeleteObject(Stock));
        EXPECT_NE(GetObjectType(Stock), 0u);
    }
    EXPECT_EQ(GetStockObject(-1), HGDIOBJ());
    EXPECT_EQ(GetStockObject(99), HGDIOBJ());
    EXPECT_EQ(GetObjectType(GetStockObject(HOLLOW_BRUSH)), OBJ_BRUSH);
}

TEST_F(ObjectsTest, SystemColours) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(212, 208, 200));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_HIGHLIGHT), RGB(10, 36, 106));
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
    // An index out of range yields 0, which is also the value of black, so the result alone does
    // not tell the two apart.
    EXPECT_EQ(GetSysColor(-1), 0u);
    HBRUSH Face = GetSysColorBrush(COLOR_BTNFACE);
    LOGBRUSH Log;
    ASSERT_TRUE(GetObject(Face, Log));
    EXPECT_EQ(Log.lbColor, RGB(212, 208, 200));
    EXPECT_TRUE(DeleteObject(Face));
    EXPECT_EQ(GetObjectType(Face), OBJ_BRUSH) << "system colour brushes are stock objects";
    EXPECT_EQ(GetSysColorBrush(COLOR_MAX + 1), nullptr);
    // Win32's "colour index + 1" in place of a brush.
    FillRect(Dc, RECT{0, 0, 2, 2}, HBRUSH(COLOR_HIGHLIGHT + 1));
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_HIGHLIGHT));
}

TEST(DcTest, SurfaceDCMovesAndReclips) {
    Surface Screen(20, 10, 0);
    HDC Dc = CreateSurfaceDC(&Screen, POINT{5, 2}, Region(RECT{0, 0, 20, 10}));
    EXPECT_EQ(GetDCType(Dc), OBJ_DC);
    EXPECT_EQ(GetDCSurface(Dc), &Screen);
    SetDCOwnerData(Dc, 42);
    EXPECT_EQ(GetDCOwnerData(Dc), 42u);
    // With the origin at (5, 2), device point (0, 0) lands on surface pixel (5, 2).
    SetPixel(Dc, 0, 0, RGB(255, 255, 255));
    EXPECT_EQ(Screen.Pixel(5, 2), 0x00FFFFFFu);
    SetSurfaceDCOrigin(Dc, POINT{0, 0});
    IntersectClipRect(Dc, 0, 0, 3, 3); // the application clip is in device coordinates
    // The clip box is where both clips meet: {0, 0, 3, 3} from the application and {1, 1, 20, 10}
    // from the surface leave {1, 1, 3, 3}. Device point (0, 0) is then outside, so SetPixel gives
    // CLR_INVALID.
    SetSurfaceDCClip(Dc, Region(RECT{1, 1, 20, 10}));
    RECT Box;
    EXPECT_EQ(GetClipBox(Dc, Box), SIMPLEREGION);
    EXPECT_EQ(Box, (RECT{1, 1, 3, 3}));
    EXPECT_EQ(SetPixel(Dc, 0, 0, RGB(255, 255, 255)), CLR_INVALID);
    HBITMAP Bitmap = CreateCompatibleBitmap(Dc, 1, 1);
    EXPECT_EQ(SelectObject(Dc, Bitmap), nullptr) << "window DCs take no bitmap";
    DeleteObject(Bitmap);
    EXPECT_FALSE(DeleteDC(HDC()));
    EXPECT_TRUE(ReleaseSurfaceDC(Dc));
    EXPECT_EQ(GetDCType(Dc), 0u);
    EXPECT_FALSE(SetPixel(Dc, 0, 0, 0) != CLR_INVALID);
}

} // namespace
