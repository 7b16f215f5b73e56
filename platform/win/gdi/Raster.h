#pragma once
// Span-level raster work shared by the drawing functions: raster operations,
// solid and pattern fills, clipped spans and pixels. Everything here works in
// surface coordinates on 0x00RRGGBB pixels. Internal to the drawing layer.

#include <cstdint>
#include <type_traits>

#include "win/Rects.h"
#include "win/gdi/GdiInternal.h"

namespace win::gdi {

inline constexpr std::uint32_t PixelMask = 0x00FFFFFF;

// A binary raster operation R2_* as a function of pen P and destination D: bit
// (2 * p + d) of R - 1 is the result for pen bit p and destination bit d.
template <int R> constexpr std::uint32_t Rop2(std::uint32_t P, std::uint32_t D) {
    constexpr int T = R - 1;
    std::uint32_t V = 0;
    if constexpr (T & 1) V |= ~P & ~D;
    if constexpr (T & 2) V |= ~P & D;
    if constexpr (T & 4) V |= P & ~D;
    if constexpr (T & 8) V |= P & D;
    return V & PixelMask;
}

std::uint32_t ApplyRop2(int Rop2Code, std::uint32_t P, std::uint32_t D);

// Calls F(std::integral_constant<int, R>) for Rop2Code R in 1..16.
template <class F> void DispatchRop2(int Rop2Code, F&& Fn) {
#define FD_ROP2_CASE(N)                                                                            \
    case N:                                                                                        \
        Fn(std::integral_constant<int, N>{});                                                      \
        break
    switch (Rop2Code) {
        FD_ROP2_CASE(1);
        FD_ROP2_CASE(2);
        FD_ROP2_CASE(3);
        FD_ROP2_CASE(4);
        FD_ROP2_CASE(5);
        FD_ROP2_CASE(6);
        FD_ROP2_CASE(7);
        FD_ROP2_CASE(8);
        FD_ROP2_CASE(9);
        FD_ROP2_CASE(10);
        FD_ROP2_CASE(11);
        FD_ROP2_CASE(12);
        FD_ROP2_CASE(13);
        FD_ROP2_CASE(14);
        FD_ROP2_CASE(15);
        FD_ROP2_CASE(16);
    default:
        break;
    }
#undef FD_ROP2_CASE
}

// Calls Fn(Part) for each part of Box inside Clip, top to bottom: the clip's
// rectangles are sorted by their tops, so the walk ends below Box.
template <class F> void ForEachClipPart(const Region& Clip, const RECT& Box, F&& Fn) {
    for (const RECT& C : Clip.Rects()) {
        if (C.top >= Box.bottom) break;
        RECT Part;
        if (IntersectRect(Part, C, Box)) Fn(Part);
    }
}

// What a fill paints: a solid pixel, or a tile whose pixel (0, 0) lands on the
// surface point (OrgX, OrgY) and repeats from there.
struct TFill {
    const Surface* Tile = nullptr;
    std::uint32_t Pixel = 0;
    int OrgX = 0;
    int OrgY = 0;
};

// The fill of Brush in Dc (the brush origin is in device coordinates). False
// for a null brush.
bool FillOf(TDc& Dc, const TBrush& Brush, TFill& Fill);

// Paints [X0, X1) of row Y (already clipped) with Fill combined by Rop2Code.
void FillSpan(Surface& S, int Y, int X0, int X1, const TFill& Fill, int Rop2Code);
// Paints R ∩ Clip and marks it dirty.
void FillRectClipped(Surface& S, const Region& Clip, const RECT& R, const TFill& Fill,
                     int Rop2Code);
// Paints R ∩ Clip without marking it dirty (for callers that mark one box
// around several fills).
void FillRectUnmarked(Surface& S, const Region& Clip, const RECT& R, const TFill& Fill,
                      int Rop2Code);
// Paints Outer less Inner (a frame; Inner lies inside Outer), clipped, without
// marking it dirty: every pixel once, as XOR frames need.
void FillFrameUnmarked(Surface& S, const Region& Clip, const RECT& Outer, const RECT& Inner,
                       const TFill& Fill, int Rop2Code);
// Paints [X0, X1) of row Y, clipped; does not mark dirty (callers mark their bounds).
void FillSpanClipped(Surface& S, const Region& Clip, int Y, int X0, int X1, const TFill& Fill,
                     int Rop2Code);

// Point-in-clip tests for pixel-by-pixel drawing; remembers the rectangle of the
// last hit, as consecutive pixels of a line mostly fall into the same one.
class TClipCursor {
public:
    explicit TClipCursor(const Region& Clip) : FClip(Clip) {}
    bool Contains(int X, int Y);

private:
    const Region& FClip;
    std::size_t FLast = 0;
};

} // namespace win::gdi
