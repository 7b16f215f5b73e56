// Writes a small scene as PNG into the test's temporary folder, for looking at,
// and reads it back.

#include <cstdio>

#include "rtl/Exceptions.h"

#include "GdiTestUtil.h"

namespace {

using namespace gditest;

// The coordinates below are fixed for a 340 x 160 picture; Width and Height size only the
// background and the grid strip, so a smaller bitmap would cut the scene off. Steps drawn later
// paint over earlier ones, so their order is part of the picture. Each object created here is
// deleted again, but the transparent background mode stays set in Dc.
void DrawScene(HDC Dc, int Width, int Height) {
    RECT All{0, 0, Width, Height};
    FillRect(Dc, All, GetSysColorBrush(COLOR_BTNFACE));
    // A designer grid from a pattern brush.
    HBITMAP TileBitmap = CreateBitmap(8, 8, 1, 32);
    // The surface is the bitmap's own pixel store, so painting through it needs no second device
    // context. One black pixel in an 8 x 8 tile becomes a dot every eight pixels in both
    // directions once the brush repeats it.
    Surface* Tile = GetBitmapSurface(TileBitmap);
    Tile->Fill(PixelFromColor(GetSysColor(COLOR_BTNFACE)));
    Tile->SetPixel(0, 0, 0);
    HBRUSH Grid = CreatePatternBrush(TileBitmap);
    FillRect(Dc, RECT{0, 0, Width, 60}, Grid);
    DeleteObject(Grid);
    DeleteObject(TileBitmap);

    SetBkMode(Dc, TRANSPARENT);
    RECT Button{16, 16, 91, 41};
    DrawFrameControl(Dc, Button, DFC_BUTTON, DFCS_BUTTONPUSH);
    DrawText(Dc, "&OK", Button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT Focus{20, 20, 87, 37};
    DrawFocusRect(Dc, Focus);
    RECT Check{110, 20, 123, 33};
    DrawFrameControl(Dc, Check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    TextOut(Dc, 128, 20, "CheckBox1");
    RECT Radio{200, 20, 212, 32};
    DrawFrameControl(Dc, Radio, DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED);
    TextOut(Dc, 216, 20, "RadioButton1");

    RECT Edit{16, 70, 160, 91};
    // BF_ADJUST shrinks Edit by the border just drawn, so the fill and the text below stay inside
    // the sunken edge.
    DrawEdge(Dc, Edit, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    FillRect(Dc, Edit, GetSysColorBrush(COLOR_WINDOW));
    TextOut(Dc, Edit.left + 2, Edit.top + 2, "Edit1 \xE2\x80\x94 UTF-8 \xC3\xA4\xC3\xB6\xC3\xBC");

    LOGFONT Log;
    Log.lfHeight = -11;
    Log.lfFaceName = "Tahoma";
    Log.lfWeight = FW_BOLD;
    HFONT Bold = CreateFontIndirect(Log);
    // Weight goes back to normal before the same record describes the second font, which is
    // therefore italic and underlined but not bold.
    Log.lfWeight = FW_NORMAL;
    Log.lfItalic = 1;
    Log.lfUnderline = 1;
    HFONT Italic = CreateFontIndirect(Log);
    HFONT Old = SelectObject(Dc, Bold);
    TextOut(Dc, 180, 72, "Bold label");
    SelectObject(Dc, Italic);
    TextOut(Dc, 260, 72, "Italic link");
    // The original font goes back before the deletes, because an object must not be deleted while
    // it is selected in a device context.
    SelectObject(Dc, Old);
    DeleteObject(Bold);
    DeleteObject(Italic);

    // A hint window.
    RECT Hint{16, 104, 0, 0};
    // DT_CALCRECT draws nothing; it measures the text and moves the right and bottom edges out
    // from the corner at (16, 104), so the zeros are mere placeholders.
    DrawText(Dc, "120, 48", Hint, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // Growing by (3, 1) and then shifting by the same amount keeps the corner in place: left goes
    // 16, 13, 16 and top 104, 103, 104. The box ends up 6 wider and 2 higher than the text.
    InflateRect(Hint, 3, 1);
    OffsetRect(Hint, 3, 1);
    HBRUSH HintBk = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    FillRect(Dc, Hint, HintBk);
    DeleteObject(HintBk);
    FrameRect(Dc, Hint, GetSysColorBrush(COLOR_WINDOWFRAME));
    // Undoes the growth but not the shift, which puts the text at (19, 105), inside the margin.
    InflateRect(Hint, -3, -1);
    DrawText(Dc, "120, 48", Hint, DT_SINGLELINE | DT_NOPREFIX);

    // XOR drag frames and a dotted rubber band over everything.
    HPEN Drag = CreatePen(PS_SOLID, 2, RGB(128, 128, 128));
    HPEN OldPen = SelectObject(Dc, Drag);
    // With the null brush Rectangle draws its outline alone; a real brush would also be combined
    // with the interior.
    HBRUSH OldBrush = SelectObject(Dc, HBRUSH(GetStockObject(NULL_BRUSH)));
    SetROP2(Dc, R2_XORPEN);
    Rectangle(Dc, 100, 50, 190, 80);
    HPEN Band = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
    // The pen returned here is Drag, so it is dropped; OldPen from the first selection is the one
    // to restore.
    SelectObject(Dc, Band);
    Rectangle(Dc, 8, 10, 300, 100);
    // Back to plain copying, so that later pen drawing replaces pixels instead of inverting them.
    SetROP2(Dc, R2_COPYPEN);
    SelectObject(Dc, OldPen);
    SelectObject(Dc, OldBrush);
    DeleteObject(Drag);
    DeleteObject(Band);
    // Caption buttons and scroll arrows.
    const UINT Captions[] = {DFCS_CAPTIONMIN, DFCS_CAPTIONMAX, DFCS_CAPTIONRESTORE,
                             DFCS_CAPTIONCLOSE};
    // The buttons are 16 wide at a pitch of 18, leaving gaps of 2: they start at 240, 258, 276 and
    // 294.
    for (int I = 0; I < 4; ++I)
        DrawFrameControl(Dc, RECT{240 + I * 18, 104, 256 + I * 18, 118}, DFC_CAPTION, Captions[I]);
    const UINT Arrows[] = {DFCS_SCROLLUP, DFCS_SCROLLDOWN, DFCS_SCROLLLEFT, DFCS_SCROLLRIGHT};
    for (int I = 0; I < 4; ++I)
        DrawFrameControl(Dc, RECT{240 + I * 18, 122, 256 + I * 18, 138}, DFC_SCROLL, Arrows[I]);
    RECT Frame{180, 140, 230, 155};
    Frame3D(Dc, Frame, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT), 1);
    // Large text is antialiased.
    LOGFONT Large;
    Large.lfHeight = -24;
    Large.lfFaceName = "Arial";
    HFONT Big = CreateFontIndirect(Large);
    HFONT Previous = SelectObject(Dc, Big);
    TextOut(Dc, 16, 125, "Large");
    SelectObject(Dc, Previous);
    DeleteObject(Big);
    // Paragraph text.
    RECT Para{110, 100, 235, 150};
    DrawText(Dc, "Word-wrapped paragraph text in a rectangle with DrawText.", Para,
             DT_WORDBREAK | DT_NOPREFIX);
}

class SceneTest : public TCanvasTest {};

// The picture has to survive the round trip pixel for pixel, so any loss in writing or reading
// fails the comparison. The file is left in the temporary folder.
TEST_F(SceneTest, WritesAndReadsAPng) {
    HDC Mem = CreateCompatibleDC(nullptr);
    HBITMAP Picture = CreateCompatibleBitmap(Mem, 340, 160);
    HBITMAP OldBitmap = SelectObject(Mem, Picture);
    DrawScene(Mem, 340, 160);
    const std::string Path = std::string(FD_TEST_TMP_DIR) + "/gdi_scene.png";
    WritePng(*GetBitmapSurface(Picture), Path);
    const Surface Back = ReadPng(Path);
    EXPECT_TRUE(Back == *GetBitmapSurface(Picture));
    // The bitmap leaves the device context before it is deleted, and the context goes last.
    SelectObject(Mem, OldBitmap);
    DeleteObject(Picture);
    DeleteDC(Mem);
}

// Each kind of failure has its own exception: a file that cannot be created, one that cannot be
// opened, and one that opens but holds no PNG.
TEST_F(SceneTest, PngErrors) {
    EXPECT_THROW(WritePng(*Pixels, "/nonexistent-dir/x.png"), vcl::EFCreateError);
    EXPECT_THROW(ReadPng("/nonexistent-dir/x.png"), vcl::EFOpenError);
    const std::string NotPng = std::string(FD_TEST_TMP_DIR) + "/not.png";
    {
        FILE* F = std::fopen(NotPng.c_str(), "wb");
        ASSERT_TRUE(F);
        std::fputs("this is no image", F);
        // Closing flushes the buffered text, so the reader finds the full content on disk.
        std::fclose(F);
    }
    EXPECT_THROW(ReadPng(NotPng), vcl::EReadError);
}

} // namespace
