#pragma once
// A memory DC over a bitmap for pixel tests, checking at the end that the test
// left no GDI object or DC behind.

#include <gtest/gtest.h>

#include <string>

#include "win/gdi/Gdi.h"

namespace gditest {

using namespace win;

inline constexpr COLORREF White = RGB(255, 255, 255);
inline constexpr COLORREF Black = RGB(0, 0, 0);

class TCanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        FObjects = GdiObjectCount();
        FDcs = DcCount();
        Dc = CreateCompatibleDC(nullptr);
        Bitmap = CreateCompatibleBitmap(Dc, 64, 48);
        Old = SelectObject(Dc, Bitmap);
        Pixels = GetBitmapSurface(Bitmap);
    }

    void TearDown() override {
        SelectObject(Dc, Old);
        DeleteDC(Dc);
        DeleteObject(Bitmap);
        EXPECT_EQ(GdiObjectCount(), FObjects) << "GDI objects leaked";
        EXPECT_EQ(DcCount(), FDcs) << "DCs leaked";
    }

    COLORREF At(int X, int Y) const { return ColorFromPixel(Pixels->Pixel(X, Y)); }

    void Fill(COLORREF Color) { Pixels->Fill(PixelFromColor(Color)); }

    // Fills the surface with a pattern of distinct colours, so a change anywhere shows.
    void Scramble() {
        for (int Y = 0; Y < Pixels->Height(); ++Y)
            for (int X = 0; X < Pixels->Width(); ++X)
                Pixels->Row(Y)[X] = (X * 37 + Y * 101) * 2654435761u & 0x00FFFFFF;
    }

    // The pixels as one string per row: '#' where the pixel is Ink, '.' elsewhere.
    std::string Picture(RECT R, COLORREF Ink) const {
        std::string S;
        for (int Y = R.top; Y < R.bottom; ++Y) {
            for (int X = R.left; X < R.right; ++X)
                S += At(X, Y) == Ink ? '#' : '.';
            S += '\n';
        }
        return S;
    }

    HDC Dc;
    HBITMAP Bitmap;
    HBITMAP Old;
    Surface* Pixels = nullptr;

private:
    std::size_t FObjects = 0;
    std::size_t FDcs = 0;
};

// Selects an object for the scope of a test step and deletes it afterwards.
template <class H> class TSelected {
public:
    TSelected(HDC Dc, H Object) : FDc(Dc), FObject(Object), FOld(SelectObject(Dc, Object)) {}
    ~TSelected() {
        SelectObject(FDc, FOld);
        DeleteObject(FObject);
    }
    TSelected(const TSelected&) = delete;
    TSelected& operator=(const TSelected&) = delete;

private:
    HDC FDc;
    H FObject;
    H FOld;
};

} // namespace gditest
