/*
 * Keeps a pixel buffer, its size and the list of changed rectangles in step. Sizes are checked
 * before a buffer is allocated, and fill values and single pixels lose their top byte when stored.
 * SetPixel, Fill and Resize record their own dirty area, while code that writes through Row or
 * Bits has to call AddDirty itself. TakeDirty hands the list over and leaves it empty for the next
 * round of drawing.
 */
#include "win/gdi/Surface.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "win/Rects.h"

namespace win {

namespace {

constexpr int MaxSide = 32768;
// Beyond this many dirty rectangles they are merged into their bounding box:
// uploading a little more is cheaper than tracking many small pieces.
constexpr std::size_t MaxDirty = 32;

void CheckSize(int Width, int Height) {
    if (Width < 0 || Height < 0 || Width > MaxSide || Height > MaxSide)
        throw vcl::EInvalidOperation("Invalid surface size " + std::to_string(Width) + " x " +
                                     std::to_string(Height));
}

} // namespace

Surface::Surface(int Width, int Height, std::uint32_t Fill) {
    CheckSize(Width, Height);
    FWidth = Width;
    FHeight = Height;
    FPixels.assign(static_cast<std::size_t>(Width) * Height, Fill & 0x00FFFFFF);
}

std::uint32_t Surface::Pixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 0;
    return Row(Y)[X];
}

void Surface::SetPixel(int X, int Y, std::uint32_t Value) {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
    Row(Y)[X] = Value & 0x00FFFFFF;
    AddDirty(RECT{X, Y, X + 1, Y + 1});
}

void Surface::Resize(int Width, int Height, std::uint32_t Fill) {
    CheckSize(Width, Height);
    // An unchanged size keeps the pixels and the dirty list, and Fill is not applied.
    if (Width == FWidth && Height == FHeight) return;
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Width) * Height, Fill & 0x00FFFFFF);
    const int KeepW = std::min(Width, FWidth);
    const int KeepH = std::min(Height, FHeight);
    for (int Y = 0; Y < KeepH; ++Y)
        std::copy_n(Row(Y), KeepW, Pixels.data() + static_cast<std::size_t>(Y) * Width);
    // Row steps by FWidth, so the old size must stay in place until the kept rows are copied.
    FPixels.swap(Pixels);
    FWidth = Width;
    FHeight = Height;
    FDirty.clear();
    AddDirty(Bounds());
}

void Surface::Fill(std::uint32_t Value) {
    std::fill(FPixels.begin(), FPixels.end(), Value & 0x00FFFFFF);
    FDirty.clear();
    AddDirty(Bounds());
}

void Surface::AddDirty(const RECT& R) {
    RECT Clipped;
    if (!IntersectRect(Clipped, R, Bounds())) return;
    // The search stops at the first entry that covers the new rectangle or is covered by it, so
    // entries further on may still overlap it.
    for (RECT& D : FDirty) {
        RECT Tmp;
        if (IntersectRect(Tmp, D, Clipped) && Tmp == Clipped) return; // already covered
        if (Tmp == D) {
            D = Clipped; // the new one covers this one
            return;
        }
    }
    FDirty.push_back(Clipped);
    // The 33rd entry collapses the list to one box, and it grows again from there.
    if (FDirty.size() > MaxDirty) {
        RECT All{};
        for (const RECT& D : FDirty)
            UnionRect(All, All, D);
        FDirty.assign(1, All);
    }
}

std::vector<RECT> Surface::TakeDirty() {
    std::vector<RECT> Result;
    Result.swap(FDirty);
    return Result;
}

} // namespace win
