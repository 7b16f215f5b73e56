#pragma once
// Shared pieces of the graphics tests: a fixture that checks no GDI object or
// DC outlives the test, and pixel helpers on bitmaps.

#include <gtest/gtest.h>

#include <string>

#include "vcl/Graphics.h"
#include "win/gdi/Gdi.h"

namespace graphicstest {

using namespace vcl;

class TLeakCheckedTest : public ::testing::Test {
protected:
    void SetUp() override {
        FObjects = win::GdiObjectCount();
        FDcs = win::DcCount();
    }
    void TearDown() override {
        EXPECT_EQ(win::GdiObjectCount(), FObjects) << "GDI objects leaked";
        EXPECT_EQ(win::DcCount(), FDcs) << "DCs leaked";
    }

private:
    std::size_t FObjects = 0;
    std::size_t FDcs = 0;
};

// The pixels of R as one string per row: '#' where the pixel is Ink, '.' elsewhere.
inline std::string Picture(const TBitmap& Bitmap, win::RECT R, TColor Ink) {
    std::string S;
    for (int Y = R.top; Y < R.bottom; ++Y) {
        for (int X = R.left; X < R.right; ++X)
            S += Bitmap.PixelColor(X, Y) == Ink ? '#' : '.';
        S += '\n';
    }
    return S;
}

// Fills the bitmap with distinct colours, so a change anywhere shows.
inline void Scramble(TBitmap& Bitmap) {
    for (int Y = 0; Y < Bitmap.Height(); ++Y)
        for (int X = 0; X < Bitmap.Width(); ++X)
            Bitmap.Canvas()->SetPixels(X, Y, TColor((X * 37 + Y * 101) * 2654435761u & 0x00FFFFFF));
}

inline bool SamePixels(const TBitmap& A, const TBitmap& B) {
    if (A.Width() != B.Width() || A.Height() != B.Height()) return false;
    for (int Y = 0; Y < A.Height(); ++Y)
        for (int X = 0; X < A.Width(); ++X)
            if (A.PixelColor(X, Y) != B.PixelColor(X, Y)) return false;
    return true;
}

} // namespace graphicstest
