#pragma once
// A 32-bit pixel buffer: the drawing target of device contexts. Top-level
// windows own one each (made by the window system) and so does every bitmap.
//
// Pixel format: 0x00RRGGBB per pixel (bytes B, G, R, 0 in memory; SDL calls it
// XRGB8888). The top byte is kept 0 by every drawing operation. Rows are
// Stride() pixels apart (Stride() == Width() here, but readers use Stride()).
//
// The surface also collects the rectangles that drawing changed (dirty
// rectangles, in surface coordinates) so a backend can upload only those.

#include <cstdint>
#include <vector>

#include "win/WinTypes.h"

namespace win {

class Surface {
public:
    Surface() = default;
    // Raises vcl::EInvalidOperation for a negative size or one beyond 32768 pixels per side.
    Surface(int Width, int Height, std::uint32_t Fill = 0x00FFFFFF);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Stride() const { return FWidth; }
    RECT Bounds() const { return RECT{0, 0, FWidth, FHeight}; }
    bool IsEmpty() const { return FWidth == 0 || FHeight == 0; }

    std::uint32_t* Bits() { return FPixels.data(); }
    const std::uint32_t* Bits() const { return FPixels.data(); }
    std::uint32_t* Row(int Y) { return FPixels.data() + static_cast<std::size_t>(Y) * FWidth; }
    const std::uint32_t* Row(int Y) const {
        return FPixels.data() + static_cast<std::size_t>(Y) * FWidth;
    }
    // Checked pixel access (0 outside): for tests and the occasional single pixel.
    std::uint32_t Pixel(int X, int Y) const;
    void SetPixel(int X, int Y, std::uint32_t Value);

    // New size; the overlapping part of the old content is kept and new pixels get Fill.
    void Resize(int Width, int Height, std::uint32_t Fill = 0x00FFFFFF);
    void Fill(std::uint32_t Value);

    // Dirty rectangles: drawing adds what it touched; the backend takes them.
    void AddDirty(const RECT& R);
    const std::vector<RECT>& Dirty() const { return FDirty; }
    std::vector<RECT> TakeDirty();

    friend bool operator==(const Surface& A, const Surface& B) {
        return A.FWidth == B.FWidth && A.FHeight == B.FHeight && A.FPixels == B.FPixels;
    }

private:
    int FWidth = 0;
    int FHeight = 0;
    std::vector<std::uint32_t> FPixels;
    std::vector<RECT> FDirty;
};

} // namespace win
