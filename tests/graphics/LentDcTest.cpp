#include "GraphicsTestUtil.h"

namespace {

using namespace graphicstest;

// A memory DC over a bitmap of its own, lent to a canvas the way a feedback
// painter lends it a window's DC.
class LentDcTest : public TLeakCheckedTest {
protected:
    void SetUp() override {
        TLeakCheckedTest::SetUp();
        Dc = win::CreateCompatibleDC(nullptr);
        Target = win::CreateBitmap(16, 16, 1, 32);
        OldBitmap = win::SelectObject(Dc, Target);
        Pixels = win::GetBitmapSurface(Target);
    }
    void TearDown() override {
        win::SelectObject(Dc, OldBitmap);
        win::DeleteDC(Dc);
        win::DeleteObject(Target);
        TLeakCheckedTest::TearDown();
    }

    TColor At(int X, int Y) const { return TColor(win::ColorFromPixel(Pixels->Pixel(X, Y))); }

    win::HDC Dc;
    win::HBITMAP Target;
    win::HBITMAP OldBitmap;
    win::Surface* Pixels = nullptr;
};

TEST_F(LentDcTest, TakingTheHandleBackRestoresTheDcsObjectsAndModes) {
    const win::HGDIOBJ Pen = win::GetCurrentObject(Dc, win::OBJ_PEN);
    const win::HGDIOBJ Brush = win::GetCurrentObject(Dc, win::OBJ_BRUSH);
    const win::HGDIOBJ Font = win::GetCurrentObject(Dc, win::OBJ_FONT);
    const int Rop2 = win::GetROP2(Dc);
    const int BkMode = win::GetBkMode(Dc);
    {
        TCanvas Canvas;
        Canvas.SetHandle(Dc);
        Canvas.Pen()->SetMode(pmXor);
        Canvas.Pen()->SetColor(clWhite);
        Canvas.Brush()->SetStyle(bsClear);
        Canvas.Font()->SetColor(clRed);
        Canvas.Rectangle(1, 1, 6, 6);
        Canvas.TextOut(0, 8, "x");
        EXPECT_EQ(At(1, 1), clBlack); // white XOR white
        EXPECT_EQ(win::GetROP2(Dc), win::R2_XORPEN);
        EXPECT_NE(win::GetCurrentObject(Dc, win::OBJ_PEN), Pen);

        Canvas.SetHandle(nullptr);
        EXPECT_FALSE(Canvas.HandleAllocated());
        EXPECT_EQ(win::GetCurrentObject(Dc, win::OBJ_PEN), Pen);
        EXPECT_EQ(win::GetCurrentObject(Dc, win::OBJ_BRUSH), Brush);
        EXPECT_EQ(win::GetCurrentObject(Dc, win::OBJ_FONT), Font);
        EXPECT_EQ(win::GetROP2(Dc), Rop2);
        EXPECT_EQ(win::GetBkMode(Dc), BkMode);
        // Without a DC the canvas cannot draw; lent again it draws as before.
        EXPECT_THROW(Canvas.Rectangle(1, 1, 6, 6), EInvalidOperation);
        Canvas.SetHandle(Dc);
        Canvas.Rectangle(1, 1, 6, 6);
        EXPECT_EQ(At(1, 1), clWhite);
        Canvas.SetHandle(nullptr);
    }
    // The canvas's own pen, brush and font were freed with it (the fixture
    // counts GDI objects), and the DC still draws with its own objects.
    EXPECT_TRUE(win::Rectangle(Dc, 8, 8, 12, 12));
}

TEST_F(LentDcTest, APenPositionCarriesOverToTheNextDc) {
    TCanvas Canvas;
    Canvas.SetHandle(Dc);
    Canvas.MoveTo(5, 7);
    Canvas.SetHandle(nullptr);
    Canvas.SetHandle(Dc);
    EXPECT_EQ(Canvas.PenPos(), (win::POINT{5, 7}));
    EXPECT_EQ(Canvas.ClipRect(), (win::RECT{0, 0, 16, 16}));
    Canvas.SetHandle(nullptr);
}

TEST_F(LentDcTest, AFreedCanvasGivesTheDcBack) {
    const win::HGDIOBJ Pen = win::GetCurrentObject(Dc, win::OBJ_PEN);
    {
        TCanvas Canvas;
        Canvas.SetHandle(Dc);
        Canvas.Pen()->SetColor(clRed);
        Canvas.LineTo(3, 0);
    }
    EXPECT_EQ(win::GetCurrentObject(Dc, win::OBJ_PEN), Pen);
    EXPECT_EQ(At(0, 0), clRed);
}

} // namespace
