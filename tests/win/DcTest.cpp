// Device contexts of windows, checked on pixels: clipping by DCX_ flags and
// styles, XOR feedback, the class background, and a screenshot of a scene.

#include "WinTestBase.h"

namespace wintest {
namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Red = RGB(255, 0, 0);

// Shows a form with a white panel in it, 100 by 60 pixels at 20, 20. Many tests draw through a DC
// and then compare two pixels, one in the panel and one on the bare form, to see where the
// clipping let the drawing through.
class DcTest : public TWinTest {
protected:
    void SetUp() override {
        WNDCLASS C;
        C.lpfnWndProc = &RecorderProc;
        C.lpszClassName = "WhitePanel";
        // A class background may be a system colour index plus one instead of a brush. The one
        // keeps index 0 apart from no brush at all.
        C.hbrBackground = COLOR_WINDOW + 1;
        RegisterClass(C);
        Form = MakeTop(RECT{100, 100, 400, 300});
        Panel = MakeChild(Form, RECT{20, 20, 120, 80}, 0, "WhitePanel");
        // Lets the windows paint, so each test starts from finished backgrounds.
        Pump();
        FormFace = GetSysColor(COLOR_BTNFACE);
    }
    // Fills the whole client area of Form through a DC with these flags.
    void FillFormThrough(HDC Dc) {
        // Larger than the client area on purpose: what gets filled depends only on the clipping of
        // the DC. The DC is released here, so callers can pass a new one straight in.
        RECT All{0, 0, 1000, 1000};
        HBRUSH B = CreateSolidBrush(Red);
        FillRect(Dc, All, B);
        DeleteObject(B);
        ReleaseDC(Form, Dc);
    }
    COLORREF PanelPixel() { return Screen().WindowPixel(Panel, 50, 30); }
    // Lies outside the panel, which ends at 120, 80 on the form.
    COLORREF FormPixel() { return Screen().WindowPixel(Form, 200, 150); }

    HWND Form;
    HWND Panel;
    COLORREF FormFace = 0;
};

TEST_F(DcTest, PaintingGivesEachWindowItsClassBackground) {
    EXPECT_EQ(PanelPixel(), White);
    EXPECT_EQ(FormPixel(), FormFace);
    POINT S = ClientPoint(Panel, 50, 30);
    EXPECT_EQ(Screen().ScreenPixel(S.x, S.y), White);
    // The form starts at 100, 100, so this point is bare desktop.
    EXPECT_EQ(Screen().ScreenPixel(5, 5), headless::THeadlessBackend::DefaultDesktop);
}

TEST_F(DcTest, ParentDcWithoutClipChildrenDrawsOverTheChild) {
    FillFormThrough(GetDCEx(Form, HRGN(), DCX_CACHE | DCX_CLIPSIBLINGS));
    EXPECT_EQ(PanelPixel(), Red);
    EXPECT_EQ(FormPixel(), Red);
}

TEST_F(DcTest, ParentDcWithClipChildrenLeavesTheChildAlone) {
    FillFormThrough(GetDCEx(Form, HRGN(), DCX_CACHE | DCX_CLIPCHILDREN));
    EXPECT_EQ(PanelPixel(), White);
    EXPECT_EQ(FormPixel(), Red);
}

TEST_F(DcTest, GetDcFollowsTheWindowStyleAndGetDcExOnlyItsFlags) {
    // The style changes after the window was made, so GetDC has to look at it on each call.
    SetWindowLongPtr(Form, GWL_STYLE, GetWindowLongPtr(Form, GWL_STYLE) | WS_CLIPCHILDREN);
    FillFormThrough(GetDC(Form));
    EXPECT_EQ(PanelPixel(), White);
    FillFormThrough(GetDCEx(Form, HRGN(), DCX_CACHE)); // the style does not count here
    EXPECT_EQ(PanelPixel(), Red);
    // Every DC taken so far has been given back, including those of painting.
    EXPECT_EQ(WindowDcCount(), 0u);
}

TEST_F(DcTest, SiblingsAboveAreClippedOnlyWithClipSiblings) {
    HWND Over = MakeChild(Form, RECT{60, 40, 160, 100}, 0, "WhitePanel"); // below Panel
    // Raised above the panel, it covers the panel from 40, 20 on. The point 70, 40 tested below is
    // in that part, and 10, 10 is not.
    SetWindowPos(Over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    auto FillPanel = [&](DWORD Flags) {
        HDC Dc = GetDCEx(Panel, HRGN(), DCX_CACHE | Flags);
        RECT All{0, 0, 1000, 1000};
        FillRect(Dc, All, GetSysColorBrush(COLOR_HIGHLIGHT));
        ReleaseDC(Panel, Dc);
    };
    COLORREF Navy = GetSysColor(COLOR_HIGHLIGHT);
    FillPanel(DCX_CLIPSIBLINGS);
    EXPECT_EQ(Screen().WindowPixel(Panel, 70, 40), White); // Over's part stays
    EXPECT_EQ(Screen().WindowPixel(Panel, 10, 10), Navy);
    FillPanel(0);
    EXPECT_EQ(Screen().WindowPixel(Panel, 70, 40), Navy);
    // This point is on the raised window but right of the panel's edge at 120, so even the
    // unclipped fill must not reach it.
    EXPECT_EQ(Screen().WindowPixel(Form, 140, 70), White); // never outside Panel
}

TEST_F(DcTest, ParentClipDrawsAcrossTheParentFromTheWindowsOrigin) {
    // The designer's drag frames: a DC of a container that may draw anywhere
    // on the container's parent, in the container's coordinates.
    HDC Dc = GetDCEx(Panel, HRGN(), DCX_CACHE | DCX_CLIPSIBLINGS | DCX_PARENTCLIP);
    // In panel coordinates. The panel starts at 20, 20, so on the form this begins at 10, 10, and
    // the point 12, 12 is inside. The bottom 5 is not part of the rectangle, so row 5 stays white.
    RECT R{-10, -10, 150, 5}; // starts left of and above the panel
    HBRUSH B = CreateSolidBrush(Red);
    FillRect(Dc, R, B);
    DeleteObject(B);
    ReleaseDC(Panel, Dc);
    EXPECT_EQ(Screen().WindowPixel(Form, 12, 12), Red); // on the form, outside the panel
    EXPECT_EQ(Screen().WindowPixel(Panel, 0, 0), Red);
    EXPECT_EQ(Screen().WindowPixel(Panel, 0, 5), White); // below the rectangle
    EXPECT_EQ(Screen().WindowPixel(Form, 12, 26), FormFace);
    // Row -30 of the panel is row -10 of the form, above its client area. The caption at row -2
    // must keep its colour.
    RECT Caption{0, -30, 300, -1}; // never outside the form's client
    Dc = GetDCEx(Panel, HRGN(), DCX_CACHE | DCX_PARENTCLIP);
    FillRect(Dc, Caption, GetStockBrush(BLACK_BRUSH));
    ReleaseDC(Panel, Dc);
    EXPECT_EQ(Screen().WindowPixel(Form, 50, -2), GetSysColor(COLOR_ACTIVECAPTION));
}

TEST_F(DcTest, RegionFlagsIntersectOrExcludeAScreenRegion) {
    POINT O = ClientPoint(Form, 0, 0);
    // The region is in screen coordinates, hence the form's origin is added. It holds the form
    // pixel 200, 150 but not 10, 10.
    HRGN Rgn = CreateRectRgn(O.x + 150, O.y + 100, O.x + 250, O.y + 160);
    FillFormThrough(GetDCEx(Form, Rgn, DCX_CACHE | DCX_INTERSECTRGN));
    EXPECT_EQ(FormPixel(), Red);
    EXPECT_EQ(Screen().WindowPixel(Form, 10, 10), FormFace);
    // Paints the red away, so the second half starts from the plain background again.
    InvalidateRect(Form, nullptr, true);
    Pump();
    FillFormThrough(GetDCEx(Form, Rgn, DCX_CACHE | DCX_EXCLUDERGN));
    EXPECT_EQ(FormPixel(), FormFace);
    EXPECT_EQ(Screen().WindowPixel(Form, 10, 10), Red);
    DeleteObject(Rgn);
}

TEST_F(DcTest, XorFrameDrawnTwiceOverAChildRestoresEveryPixel) {
    Surface Before = *GetWindowSurface(Form);
    for (int Pass = 0; Pass < 2; ++Pass) {
        HDC Dc = GetDCEx(Form, HRGN(), DCX_CACHE | DCX_CLIPSIBLINGS);
        HPEN Pen = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
        HPEN OldPen = SelectObject(Dc, Pen);
        // An empty brush leaves only the outline to draw, and the inside stays untouched.
        HBRUSH OldBrush = SelectObject(Dc, GetStockBrush(NULL_BRUSH));
        // XOR with the same colour twice gives the old value back: with white, C0 becomes 3F and
        // then C0 again, whatever was below the line.
        SetROP2(Dc, R2_XORPEN);
        Rectangle(Dc, 10, 10, 100, 70); // crosses the panel's edge
        if (Pass == 0) {
            EXPECT_NE(Screen().WindowPixel(Form, 20, 10), FormFace) << "drawn";
        }
        // The pen must leave the DC before it is deleted.
        SelectObject(Dc, OldPen);
        SelectObject(Dc, OldBrush);
        DeleteObject(Pen);
        ReleaseDC(Form, Dc);
    }
    EXPECT_TRUE(*GetWindowSurface(Form) == Before);
}

TEST_F(DcTest, PatternBackgroundRepeatsFromEachClientOrigin) {
    // A 2 x 2 checkerboard brush as the class background.
    HDC Mem = CreateCompatibleDC(HDC());
    HBITMAP Bmp = CreateCompatibleBitmap(HDC(), 2, 2);
    HBITMAP Old = SelectObject(Mem, Bmp);
    SetPixel(Mem, 0, 0, Red);
    SetPixel(Mem, 1, 1, Red);
    SetPixel(Mem, 1, 0, White);
    SetPixel(Mem, 0, 1, White);
    // Takes the bitmap out of the memory DC before the brush is made from it.
    SelectObject(Mem, Old);
    DeleteDC(Mem);
    HBRUSH Pattern = CreatePatternBrush(Bmp);
    // The brush keeps the pattern itself, so the bitmap can go before the first painting.
    DeleteObject(Bmp);
    SetClassLongPtr(Panel, GCLP_HBRBACKGROUND, static_cast<LONG_PTR>(Pattern.Value));
    InvalidateRect(Panel, nullptr, true);
    Pump();
    // Red is where both coordinates are even or both odd, counted from the panel's corner: 7, 5 is
    // red like 1, 1, while 1, 0 is white.
    EXPECT_EQ(Screen().WindowPixel(Panel, 0, 0), Red);
    EXPECT_EQ(Screen().WindowPixel(Panel, 1, 0), White);
    EXPECT_EQ(Screen().WindowPixel(Panel, 7, 5), Red);
    // The class must let go of the brush before it is deleted, or it would keep the handle of a
    // dead one.
    SetClassLongPtr(Panel, GCLP_HBRBACKGROUND, COLOR_WINDOW + 1);
    DeleteObject(Pattern);
}

TEST_F(DcTest, DrawingIsPresentedToTheBackendWhenTheDcIsReleased) {
    // Painting in SetUp may have presented already, so only the difference counts: nothing for the
    // pixel, one for the release.
    int Before = Screen().PresentCount();
    HDC Dc = GetDC(Panel);
    SetPixel(Dc, 1, 1, Red);
    EXPECT_EQ(Screen().PresentCount(), Before);
    ReleaseDC(Panel, Dc);
    EXPECT_EQ(Screen().PresentCount(), Before + 1);
    EXPECT_EQ(ReleaseDC(Panel, Dc), 0); // twice: refused
}

TEST_F(DcTest, DcOfADestroyedWindowDrawsNowhere) {
    HDC Dc = GetDC(Panel);
    // The panel is a child and goes with the form, while its DC handle is still held. Drawing then
    // fails, but the release still succeeds and must be made.
    DestroyWindow(Form);
    EXPECT_EQ(SetPixel(Dc, 1, 1, Red), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(HWND(), Dc), 1);
}

// A small scene in the classic look, written as PNG for a look with the eye.
TEST_F(DcTest, ScreenshotOfAClassicWindow) {
    // The form of SetUp would lie in the middle of the scene.
    DestroyWindow(Form);
    HWND Main = CreateWindowEx(0, "Recorder", "Form1", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30,
                               320, 220, HWND());
    MakeChild(Main, RECT{16, 16, 106, 41}, WS_BORDER, "WhitePanel");
    CreateWindowEx(WS_EX_CLIENTEDGE, "WhitePanel", "", WS_CHILD | WS_VISIBLE, 16, 56, 200, 100,
                   Main);
    HWND Palette =
        CreateWindowEx(WS_EX_TOOLWINDOW, "Recorder", "Align",
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 300, 120, 140, 90, HWND());
    // Makes the main window the active one although the palette was created after it, so the two
    // show different caption colours.
    SetActiveWindow(Main);
    Pump();
    std::string Path = std::string(FD_TEST_TMP_DIR) + "/win_scene.png";
    Screen().SaveScreenshot(Path);
    Surface Shot = ReadPng(Path);
    EXPECT_EQ(Shot.Width(), 1280);
    RECT R;
    GetWindowRect(Main, R);
    // Active caption, light outer frame edge, the close box's face.
    EXPECT_EQ(ColorFromPixel(Shot.Pixel(R.left + 60, R.top + 12)),
              GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(ColorFromPixel(Shot.Pixel(R.left + 60, R.top)), GetSysColor(COLOR_3DLIGHT));
    std::string WindowPath = std::string(FD_TEST_TMP_DIR) + "/win_scene_form.png";
    Screen().SaveWindowScreenshot(Main, WindowPath);
    // PNG loses nothing, so the file must match the window's surface pixel for pixel.
    EXPECT_EQ(ReadPng(WindowPath), *GetWindowSurface(Main));
    GetWindowRect(Palette, R);
    // The palette reaches from 300 to 440, so this is column 415, right of the main window's edge
    // at 360, where that window cannot cover it.
    EXPECT_EQ(ColorFromPixel(Shot.Pixel(R.right - 25, R.top + 8)),
              GetSysColor(COLOR_INACTIVECAPTION));
}

} // namespace
} // namespace wintest
