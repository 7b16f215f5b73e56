/*
 * Draws lines, shapes, patterns, text and frames on a small canvas and compares single pixels or
 * whole character pictures with the expected result. In a picture, '#' stands for a pixel of the
 * colour asked for and '.' for another one. The tests share the fixture's device context, so
 * within a test the selected objects, origin, clip and raster operation carry over from one call
 * to the next. A last group passes coordinates at the limits of int, where mostly the return of
 * the calls is what counts.
 */
#include "GdiTestUtil.h"

namespace {

using namespace gditest;

class DrawTest : public TCanvasTest {};

TEST_F(DrawTest, RectangleFollowsWin32PixelRules) {
    Fill(White);
    TSelected Brush(Dc, CreateSolidBrush(RGB(255, 0, 0)));
    // The right and bottom coordinates are exclusive: the outline runs through columns 1 to 5 and
    // rows 1 to 4, and the brush gets what lies inside it.
    Rectangle(Dc, 1, 1, 6, 5);
    EXPECT_EQ(Picture(RECT{0, 0, 7, 6}, Black), ".......\n"
                                                ".#####.\n"
                                                ".#...#.\n"
                                                ".#...#.\n"
                                                ".#####.\n"
                                                ".......\n");
    EXPECT_EQ(At(2, 2), RGB(255, 0, 0));
    // With a null pen the brush fills one pixel less to the right and bottom.
    Fill(White);
    SelectObject(Dc, HPEN(GetStockObject(NULL_PEN)));
    Rectangle(Dc, 1, 1, 6, 5);
    EXPECT_EQ(Picture(RECT{0, 0, 7, 6}, RGB(255, 0, 0)), ".......\n"
                                                         ".####..\n"
                                                         ".####..\n"
                                                         ".####..\n"
                                                         ".......\n"
                                                         ".......\n");
    SelectObject(Dc, HPEN(GetStockObject(BLACK_PEN)));
}

TEST_F(DrawTest, DottedPenAlternatesFromTheFirstPoint) {
    Fill(White);
    TSelected Pen(Dc, CreatePen(PS_DOT, 1, Black));
    SetBkMode(Dc, TRANSPARENT);
    MoveToEx(Dc, 1, 0);
    LineTo(Dc, 10, 0);
    // Dots fall on even distances from the start: x = 1, 3, 5, 7 and 9.
    EXPECT_EQ(Picture(RECT{0, 0, 11, 1}, Black), ".#.#.#.#.#.\n");
    // Vertical, going up: the first point is on as well.
    MoveToEx(Dc, 0, 6);
    LineTo(Dc, 0, 1);
    EXPECT_EQ(Picture(RECT{0, 1, 1, 7}, Black), ".\n#\n.\n#\n.\n#\n");
    // In OPAQUE mode the gaps take the background colour.
    SetBkMode(Dc, OPAQUE);
    SetBkColor(Dc, RGB(0, 0, 255));
    MoveToEx(Dc, 0, 3);
    LineTo(Dc, 4, 3);
    EXPECT_EQ(At(0, 3), Black);
    EXPECT_EQ(At(1, 3), RGB(0, 0, 255));
    EXPECT_EQ(At(2, 3), Black);
    // This pixel is 4 steps from the start and would be a black dot if it were drawn; white shows
    // that LineTo leaves out its end point.
    EXPECT_EQ(At(4, 3), White);
}

TEST_F(DrawTest, DottedRectangleRunsItsPhaseAroundTheOutline) {
    Fill(White);
    TSelected Pen(Dc, CreatePen(PS_DOT, 1, Black));
    TSelected Brush(Dc, HBRUSH(GetStockObject(NULL_BRUSH)));
    SetBkMode(Dc, TRANSPARENT);
    // The outline has 14 pixels. Counted clockwise from 0 at (0, 0), the even ones are on, so the
    // corner (4, 3), number 7, stays off. Four separately started lines would put a dot there.
    Rectangle(Dc, 0, 0, 5, 4);
    EXPECT_EQ(Picture(RECT{0, 0, 5, 4}, Black), "#.#.#\n"
                                                ".....\n"
                                                "#...#\n"
                                                ".#.#.\n");
}

TEST_F(DrawTest, PatternBrushTilesFromTheBrushOrigin) {
    // A 4 x 4 tile with a single black dot at (0, 0), as the designer's grid tile.
    HBITMAP TileBitmap = CreateBitmap(4, 4, 1, 32);
    Surface* Tile = GetBitmapSurface(TileBitmap);
    // The tile has to be painted before the brush is made from it, because later changes would not
    // reach the brush's copy.
    Tile->Fill(0x00FFFFFF);
    Tile->SetPixel(0, 0, 0);
    HBRUSH Pattern = CreatePatternBrush(TileBitmap);
    DeleteObject(TileBitmap); // the brush keeps its own copy
    Fill(RGB(9, 9, 9));
    FillRect(Dc, RECT{0, 0, 10, 6}, Pattern);
    EXPECT_EQ(Picture(RECT{0, 0, 10, 6}, Black), "#...#...#.\n"
                                                 "..........\n"
                                                 "..........\n"
                                                 "..........\n"
                                                 "#...#...#.\n"
                                                 "..........\n");
    // Moving the brush origin moves the dots; a fill starting anywhere stays in phase.
    SetBrushOrgEx(Dc, 1, 2);
    FillRect(Dc, RECT{0, 0, 10, 6}, Pattern);
    EXPECT_EQ(Picture(RECT{0, 0, 10, 6}, Black), "..........\n"
                                                 "..........\n"
                                                 ".#...#...#\n"
                                                 "..........\n"
                                                 "..........\n"
                                                 "..........\n");
    // If the tile started at the corner of this fill, (5, 2) and (9, 2) would be overwritten with
    // white and the dots would move to (3, 1) and (7, 1).
    FillRect(Dc, RECT{3, 1, 10, 6}, Pattern);
    EXPECT_EQ(At(5, 2), Black);
    EXPECT_EQ(At(9, 2), Black);
    DeleteObject(Pattern);
}

TEST_F(DrawTest, PatternTilesFromTheWindowOriginOfASurfaceDC) {
    Surface Screen(40, 30, 0x00FFFFFF);
    // Point (0, 0) of this DC is (13, 7) on the surface, while the clip region is given in surface
    // coordinates.
    HDC Window = CreateSurfaceDC(&Screen, POINT{13, 7}, Region(RECT{13, 7, 40, 30}));
    HBITMAP TileBitmap = CreateBitmap(8, 8, 1, 32);
    GetBitmapSurface(TileBitmap)->Fill(0x00FFFFFF);
    GetBitmapSurface(TileBitmap)->SetPixel(0, 0, 0);
    HBRUSH Pattern = CreatePatternBrush(TileBitmap);
    FillRect(Window, RECT{0, 0, 100, 100}, Pattern);
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 0; X < 40; ++X) {
            // Dots are due at x = 13, 21, 29, 37 and y = 7, 15, 23. The loop covers the whole
            // surface, so it also proves that nothing was painted left of or above the window.
            const bool Dot = X >= 13 && Y >= 7 && (X - 13) % 8 == 0 && (Y - 7) % 8 == 0;
            ASSERT_EQ(Screen.Pixel(X, Y), Dot ? 0u : 0x00FFFFFFu) << X << ", " << Y;
        }
    // The dirty area is the clipped rectangle, not the 100 x 100 one that was asked for.
    EXPECT_EQ(Screen.Dirty().size(), 1u);
    EXPECT_EQ(Screen.Dirty()[0], (RECT{13, 7, 40, 30}));
    // Window point (8, 8) is surface point (21, 15), the second dot in both directions.
    EXPECT_EQ(GetPixel(Window, 8, 8), Black);
    EXPECT_EQ(GetPixel(Window, -1, 0), CLR_INVALID) << "outside the system clip";
    DeleteObject(Pattern);
    DeleteObject(TileBitmap);
    EXPECT_TRUE(ReleaseSurfaceDC(Window));
    // The handle is used up by the first release, so a second one has to report failure.
    EXPECT_FALSE(ReleaseSurfaceDC(Window));
}

TEST_F(DrawTest, ClipRegionKeepsDrawingOut) {
    Fill(White);
    TSelected Brush(Dc, CreateSolidBrush(Black));
    // A window with a child at (10, 10, 20, 20) excluded, as WS_CLIPCHILDREN does.
    ExcludeClipRect(Dc, 10, 10, 20, 20);
    IntersectClipRect(Dc, 5, 5, 30, 30);
    RECT Box;
    // The hole makes the region complex, but the box is only its bounding rectangle and doesn't
    // show the hole.
    EXPECT_EQ(GetClipBox(Dc, Box), COMPLEXREGION);
    EXPECT_EQ(Box, (RECT{5, 5, 30, 30}));
    PatBlt(Dc, 0, 0, 64, 48, PATCOPY);
    MoveToEx(Dc, 0, 26);
    TSelected Pen(Dc, CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
    // Row 26 lies below the hole, so the line is cut only at the sides and appears from x = 5 to
    // 29.
    LineTo(Dc, 64, 26);
    TextOut(Dc, 8, 8, "clipped");
    for (int Y = 0; Y < 48; ++Y)
        for (int X = 0; X < 64; ++X) {
            const bool Inside =
                X >= 5 && X < 30 && Y >= 5 && Y < 30 && !(X >= 10 && X < 20 && Y >= 10 && Y < 20);
            if (!Inside) {
                ASSERT_EQ(At(X, Y), White) << X << ", " << Y;
            }
        }
    // These two pixels show that something was drawn at all; a clip that dropped everything would
    // pass the loop above.
    EXPECT_EQ(At(5, 5), Black);
    EXPECT_EQ(At(25, 26), RGB(255, 0, 0));
    // Removing the application clip lets drawing reach everywhere again.
    SelectClipRgn(Dc, nullptr);
    SetPixel(Dc, 15, 15, RGB(0, 255, 0));
    EXPECT_EQ(At(15, 15), RGB(0, 255, 0));
}

TEST_F(DrawTest, SaveAndRestoreDC) {
    const int Depth = SaveDC(Dc);
    EXPECT_EQ(Depth, 1);
    HPEN Red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HPEN Before = SelectObject(Dc, Red);
    SetROP2(Dc, R2_XORPEN);
    SetTextColor(Dc, RGB(1, 2, 3));
    SetWindowOrgEx(Dc, 5, 5);
    // With the window origin at (5, 5), this logical rectangle lies at device (-5, -5, -4, -4),
    // off the canvas. The clip is therefore empty until the state is restored.
    IntersectClipRect(Dc, 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(Dc), 2);
    SetROP2(Dc, R2_NOT);
    // -1 takes back the latest save only, which undoes R2_NOT but keeps the changes made before
    // the second SaveDC.
    EXPECT_TRUE(RestoreDC(Dc, -1));
    EXPECT_EQ(GetROP2(Dc), R2_XORPEN);
    // A positive number names a saved level. Restoring level 1 brings back the state from before
    // the first SaveDC and removes that level, which is why the later RestoreDC finds nothing.
    EXPECT_TRUE(RestoreDC(Dc, Depth));
    EXPECT_EQ(GetROP2(Dc), R2_COPYPEN);
    EXPECT_EQ(GetTextColor(Dc), Black);
    EXPECT_EQ(HPEN(GetCurrentObject(Dc, OBJ_PEN)), Before);
    POINT Org;
    GetWindowOrgEx(Dc, Org);
    EXPECT_EQ(Org, (POINT{0, 0}));
    RECT Box;
    EXPECT_EQ(GetClipBox(Dc, Box), SIMPLEREGION);
    EXPECT_EQ(Box, (RECT{0, 0, 64, 48}));
    EXPECT_FALSE(RestoreDC(Dc, -1)) << "nothing saved any more";
    // The restore selected the earlier pen again, so Red is no longer in use by the DC and can be
    // deleted.
    EXPECT_TRUE(DeleteObject(Red));
}

TEST_F(DrawTest, WindowOriginShiftsDrawing) {
    Fill(White);
    SetWindowOrgEx(Dc, -10, -5); // logical (0, 0) at device (10, 5), as MoveWindowOrg
    IntersectClipRect(Dc, 0, 0, 4, 4);
    SetPixel(Dc, 0, 0, Black);
    SetPixel(Dc, 4, 0, Black); // clipped by the rectangle given in logical units
    // A device position is the logical one minus the window origin: 0 - (-10) = 10 and 0 - (-5) =
    // 5. Logical x = 4 becomes 14, the first column outside the clip.
    EXPECT_EQ(At(10, 5), Black);
    EXPECT_EQ(At(14, 5), White);
    RECT Box;
    GetClipBox(Dc, Box);
    // The box comes back in logical units; in device units it is (10, 5, 14, 9).
    EXPECT_EQ(Box, (RECT{0, 0, 4, 4}));
}

TEST_F(DrawTest, WidePenIsCentredOnTheOutline) {
    Fill(White);
    TSelected Pen(Dc, CreatePen(PS_SOLID, 2, Black));
    TSelected Brush(Dc, HBRUSH(GetStockObject(NULL_BRUSH)));
    // The one-pixel outline would use columns 2 and 7 and rows 2 and 6. A width of 2 has no middle
    // pixel, and the extra one goes right and down: columns 2-3 and 7-8, rows 2-3 and 6-7.
    Rectangle(Dc, 2, 2, 8, 7);
    EXPECT_EQ(Picture(RECT{1, 1, 10, 9}, Black), ".........\n"
                                                 ".#######.\n"
                                                 ".#######.\n"
                                                 ".##...##.\n"
                                                 ".##...##.\n"
                                                 ".#######.\n"
                                                 ".#######.\n"
                                                 ".........\n");
}

TEST_F(DrawTest, EllipsesAndRoundRectsAreSymmetricAndReversible) {
    Scramble();
    const Surface Before = *Pixels;
    TSelected Pen(Dc, CreatePen(PS_SOLID, 2, White));
    SetROP2(Dc, R2_XORPEN);
    // XOR with the same value twice gives the old pixel back, so two identical passes must leave
    // the scrambled picture as it was, even where outline and filling overlap.
    for (int Pass = 0; Pass < 2; ++Pass) {
        Ellipse(Dc, 2, 2, 30, 20);
        RoundRect(Dc, 32, 2, 60, 40, 10, 8);
    }
    EXPECT_TRUE(*Pixels == Before);
    // Without copy mode the ellipse below would be XORed into the canvas instead of painted.
    SetROP2(Dc, R2_COPYPEN);
    Fill(White);
    TSelected Brush(Dc, CreateSolidBrush(Black));
    Ellipse(Dc, 0, 0, 12, 8);
    const std::string P = Picture(RECT{0, 0, 12, 8}, White);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 12; ++X) {
            // Each picture row is 12 characters and a line break, hence the 13. Column X is
            // compared with 11 - X and row Y with 7 - Y. The pen is still white like the
            // background, so the shape compared is the black inside.
            const char C = P[Y * 13 + X];
            EXPECT_EQ(C, P[Y * 13 + (11 - X)]) << X << ", " << Y;
            EXPECT_EQ(C, P[(7 - Y) * 13 + X]) << X << ", " << Y;
        }
    EXPECT_EQ(At(0, 0), White) << "corners stay";
    EXPECT_EQ(At(6, 4), Black) << "filled";
}

TEST_F(DrawTest, EdgesAndFrameControls) {
    Fill(RGB(1, 1, 1));
    RECT R{0, 0, 10, 8};
    DrawEdge(Dc, R, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    // BF_ADJUST shrinks R to the area inside the edge, which is two pixels thick on every side: an
    // outer and an inner line.
    EXPECT_EQ(R, (RECT{2, 2, 8, 6}));
    EXPECT_EQ(At(0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(At(9, 7), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(At(8, 6), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(9, 0), GetSysColor(COLOR_3DDKSHADOW)) << "the dark edge owns the corner";
    EXPECT_EQ(At(4, 4), GetSysColor(COLOR_BTNFACE));

    Fill(RGB(1, 1, 1));
    DrawFrameControl(Dc, RECT{0, 0, 13, 13}, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    EXPECT_EQ(At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(2, 2), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(At(3, 5), GetSysColor(COLOR_WINDOWTEXT)) << "the check mark";
    // The check box has painted (0, 0); without a new fill the test that the radio button leaves
    // its corner alone would fail.
    Fill(RGB(1, 1, 1));
    DrawFrameControl(Dc, RECT{0, 0, 12, 12}, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    EXPECT_EQ(At(0, 0), RGB(1, 1, 1)) << "outside the circle";
    EXPECT_EQ(At(6, 6), GetSysColor(COLOR_WINDOWTEXT)) << "the dot";
    // Row 3 lies between the ring and the dot, so it shows the window colour.
    EXPECT_EQ(At(6, 3), GetSysColor(COLOR_WINDOW));
}

} // namespace

namespace {

using namespace gditest;

class ExtremeTest : public TCanvasTest {};

// Coordinates anywhere in the integer range are clipped, not walked or overflowed.
TEST_F(ExtremeTest, HugeCoordinatesAreHarmless) {
    Fill(White);
    constexpr int Min = INT32_MIN;
    constexpr int Max = INT32_MAX;
    TSelected Pen(Dc, CreatePen(PS_DOT, 1, Black));
    // The width is Max - Min = 4294967295, which doesn't fit into int. Walking this dotted outline
    // pixel by pixel would take about 17 billion steps.
    Rectangle(Dc, Min, Min, Max, Max);
    Ellipse(Dc, Min, Min, Max, Max);
    MoveToEx(Dc, Min, Min);
    LineTo(Dc, Max, Max);
    // The pen draws every other pixel, so one of two neighbours on the diagonal has to be black.
    EXPECT_EQ(At(10, 10) == Black || At(11, 11) == Black, true)
        << "the diagonal crosses the bitmap";
    MoveToEx(Dc, Max, 0);
    LineTo(Dc, Min, 0);
    {
        TSelected Wide(Dc, CreatePen(PS_SOLID, Max, Black));
        MoveToEx(Dc, 0, 0);
        LineTo(Dc, 5, 7);
        Rectangle(Dc, 0, 0, 10, 10);
        // Half of this pen's width is far more than the canvas measures, so even the corner
        // farthest from the line is covered.
        EXPECT_EQ(At(63, 47), Black);
    }
    // Nothing is compared from here on; the calls only have to return. This origin makes the
    // conversion itself exceed int: logical x = 0 minus Min is already 2147483648.
    SetWindowOrgEx(Dc, Min, Max);
    RECT R{Min, Min, Max, Max};
    FillRect(Dc, R, HBRUSH(GetStockObject(BLACK_BRUSH)));
    DrawText(Dc, "x", R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    BitBlt(Dc, Max, Max, Max, Max, Dc, Min, Min, SRCCOPY);
    StretchBlt(Dc, Min, Min, Max, Max, Dc, 0, 0, 1, 1, SRCCOPY);
    const POINT Poly[] = {{Min, Min}, {Max, 0}, {0, Max}};
    Polygon(Dc, Poly, 3);
    HRGN Rgn = CreateRectRgn(Min, Min, Max, Max);
    // The right edge would move to Max + Max = 4294967294, again beyond int.
    OffsetRgn(Rgn, Max, Max);
    PaintRgn(Dc, Rgn);
    DeleteObject(Rgn);
    SetWindowOrgEx(Dc, 0, 0);
}

} // namespace
