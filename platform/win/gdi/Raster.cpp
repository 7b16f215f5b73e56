/*
 * Paints solid and tiled fills into surfaces under a clip region, combining each pixel with the
 * destination by a binary raster operation. A brush first becomes a TFill; the fill functions then
 * cut their shape against the clip's rectangles and hand each piece to a span or box template. The
 * operation's run-time code is turned into a template argument outside the pixel loops, so these
 * hold no switch. Of the fills only FillRectClipped marks the surface dirty; callers of the others
 * do it themselves.
 */
#include "win/gdi/Raster.h"

#include <algorithm>
#include <cstring>

#include "win/Rects.h"

namespace win::gdi {

namespace {

// The % operator takes the sign of A, so a negative remainder is moved up by B: -3 mod 8 gives -3,
// then 5. B must be positive.
int PositiveMod(int A, int B) {
    const int M = A % B;
    return M < 0 ? M + B : M;
}

template <int R> void SolidSpan(std::uint32_t* P, int N, std::uint32_t Pen) {
    // Copying needs no read of the destination, so it becomes a plain fill, and R2_NOP touches no
    // memory at all.
    if constexpr (R == R2_COPYPEN) {
        std::fill_n(P, N, Pen);
    } else if constexpr (R == R2_NOP) {
        (void)P, (void)N, (void)Pen;
    } else {
        for (int I = 0; I < N; ++I)
            P[I] = Rop2<R>(Pen, P[I]);
    }
}

// A solid box of Width x Height pixels from First, rows Stride pixels apart.
// The pen and the geometry are locals, so the stores into the rows need not
// reload them; the sides of frames, a few pixels wide, get a plain loop.
template <int R>
void SolidBox(std::uint32_t* First, int Stride, int Width, int Height, std::uint32_t Pen) {
    if (Width <= 4) {
        for (int Y = 0; Y < Height; ++Y, First += Stride)
            for (int I = 0; I < Width; ++I)
                First[I] = Rop2<R>(Pen, First[I]);
        return;
    }
    for (int Y = 0; Y < Height; ++Y, First += Stride)
        SolidSpan<R>(First, Width, Pen);
}

// The same rows of two solid boxes side by side ([L0, L1) and [R0, R1) of
// each row), in one pass: the left and right sides of a frame.
template <int R>
void SolidSides(std::uint32_t* Row, int Stride, int L0, int L1, int R0, int R1, int Height,
                std::uint32_t Pen) {
    // A side whose end is not past its start paints nothing, so callers may pass sides that
    // clipping has emptied or inverted.
    for (int Y = 0; Y < Height; ++Y, Row += Stride) {
        for (int X = L0; X < L1; ++X)
            Row[X] = Rop2<R>(Pen, Row[X]);
        for (int X = R0; X < R1; ++X)
            Row[X] = Rop2<R>(Pen, Row[X]);
    }
}

// Start must lie in [0, TileW). The copy case works in runs up to the tile's right edge: N = 10,
// TileW = 4, Start = 3 copies 1, 4, 4 and 1 pixels.
template <int R>
void TileSpan(std::uint32_t* P, int N, const std::uint32_t* TileRow, int TileW, int Start) {
    int T = Start;
    if constexpr (R == R2_COPYPEN) {
        while (N > 0) {
            const int Run = std::min(N, TileW - T);
            std::memcpy(P, TileRow + T, static_cast<std::size_t>(Run) * 4);
            P += Run;
            N -= Run;
            T = 0;
        }
    } else {
        for (int I = 0; I < N; ++I) {
            P[I] = Rop2<R>(TileRow[T], P[I]);
            if (++T == TileW) T = 0;
        }
    }
}

} // namespace

std::uint32_t ApplyRop2(int Rop2Code, std::uint32_t P, std::uint32_t D) {
    // A code outside 1..16 calls nothing, so D comes back unchanged.
    std::uint32_t Result = D;
    DispatchRop2(Rop2Code, [&](auto R) { Result = Rop2<decltype(R)::value>(P, D); });
    return Result;
}

bool FillOf(TDc& Dc, const TBrush& Brush, TFill& Fill) {
    if (Brush.Style == BS_NULL) return false;
    Fill = TFill{};
    if (Brush.Style == BS_PATTERN && Brush.Pattern && !Brush.Pattern->IsEmpty()) {
        // Fill only borrows the pattern, which must outlive it. A pattern brush with no pattern or
        // an empty one falls through to its solid colour.
        Fill.Tile = Brush.Pattern.get();
        // Adding the origin of the device context turns the brush origin into surface coordinates,
        // which the fills work in.
        Fill.OrgX = Dc.Origin.x + Dc.State.BrushOrg.x;
        Fill.OrgY = Dc.Origin.y + Dc.State.BrushOrg.y;
    } else {
        Fill.Pixel = PixelFromColor(Brush.Color);
    }
    return true;
}

void FillSpan(Surface& S, int Y, int X0, int X1, const TFill& Fill, int Rop2Code) {
    // FillSpanClipped relies on this test: a clip rectangle beside the span yields an inverted
    // range.
    if (X1 <= X0) return;
    std::uint32_t* P = S.Row(Y) + X0;
    const int N = X1 - X0;
    if (!Fill.Tile) {
        DispatchRop2(Rop2Code, [&](auto R) { SolidSpan<decltype(R)::value>(P, N, Fill.Pixel); });
        return;
    }
    const Surface& Tile = *Fill.Tile;
    // With OrgY = 10 and a tile 8 rows high, row 7 gives -3 and so tile row 5.
    const std::uint32_t* TileRow = Tile.Row(PositiveMod(Y - Fill.OrgY, Tile.Height()));
    const int Start = PositiveMod(X0 - Fill.OrgX, Tile.Width());
    DispatchRop2(Rop2Code,
                 [&](auto R) { TileSpan<decltype(R)::value>(P, N, TileRow, Tile.Width(), Start); });
}

void FillRectUnmarked(Surface& S, const Region& Clip, const RECT& R, const TFill& Fill,
                      int Rop2Code) {
    RECT Box;
    if (!IntersectRect(Box, R, Clip.Bounds())) return;
    // Drag feedback fills thousands of narrow boxes (the sides of frames, two
    // pixels wide) per mouse move: the raster operation is chosen once per
    // fill, not once per row.
    DispatchRop2(Rop2Code, [&](auto Rop) {
        constexpr int R2 = decltype(Rop)::value;
        ForEachClipPart(Clip, Box, [&](const RECT& Part) {
            const int N = Part.right - Part.left;
            if (!Fill.Tile) {
                SolidBox<R2>(S.Row(Part.top) + Part.left, S.Stride(), N, Part.bottom - Part.top,
                             Fill.Pixel);
                return;
            }
            // The tile phase comes from the fill's origin and not from the part, so the pattern
            // runs on unbroken across neighbouring clip rectangles.
            const Surface& Tile = *Fill.Tile;
            for (int Y = Part.top; Y < Part.bottom; ++Y)
                TileSpan<R2>(S.Row(Y) + Part.left, N,
                             Tile.Row(PositiveMod(Y - Fill.OrgY, Tile.Height())), Tile.Width(),
                             PositiveMod(Part.left - Fill.OrgX, Tile.Width()));
        });
    });
}

void FillFrameUnmarked(Surface& S, const Region& Clip, const RECT& Outer, const RECT& Inner,
                       const TFill& Fill, int Rop2Code) {
    // The top and bottom strips take the full width and the sides only Inner's rows, so no corner
    // is painted twice. Outer 10 x 10 around Inner 6 x 6, two pixels in, gives 20 + 20 + 12 + 12 =
    // 64 pixels, which is 100 - 36.
    if (Fill.Tile) {
        FillRectUnmarked(S, Clip, RECT{Outer.left, Outer.top, Outer.right, Inner.top}, Fill,
                         Rop2Code);
        FillRectUnmarked(S, Clip, RECT{Outer.left, Inner.bottom, Outer.right, Outer.bottom}, Fill,
                         Rop2Code);
        FillRectUnmarked(S, Clip, RECT{Outer.left, Inner.top, Inner.left, Inner.bottom}, Fill,
                         Rop2Code);
        FillRectUnmarked(S, Clip, RECT{Inner.right, Inner.top, Outer.right, Inner.bottom}, Fill,
                         Rop2Code);
        return;
    }
    RECT Box;
    if (!IntersectRect(Box, Outer, Clip.Bounds())) return;
    // Per clip rectangle: the rows above and below Inner whole, the rows
    // beside it as their two sides in one pass; one raster operation chosen
    // for the whole frame.
    DispatchRop2(Rop2Code, [&](auto Rop) {
        constexpr int R2 = decltype(Rop)::value;
        ForEachClipPart(Clip, Box, [&](const RECT& O) {
            const int Width = O.right - O.left;
            // A clip part may cross any of the three zones, so each range is cut to it and skipped
            // when empty. With Inner's rows 2..8, a part with rows 0..5 paints 0..2 above, 2..5
            // beside and nothing below.
            const int AboveEnd = std::min(O.bottom, Inner.top);
            if (O.top < AboveEnd)
                SolidBox<R2>(S.Row(O.top) + O.left, S.Stride(), Width, AboveEnd - O.top,
                             Fill.Pixel);
            const int BesideTop = std::max(O.top, Inner.top);
            const int BesideEnd = std::min(O.bottom, Inner.bottom);
            // The row pointer is not moved by O.left, because SolidSides takes x positions counted
            // from the start of the row.
            if (BesideTop < BesideEnd)
                SolidSides<R2>(S.Row(BesideTop), S.Stride(), O.left, std::min(O.right, Inner.left),
                               std::max(O.left, Inner.right), O.right, BesideEnd - BesideTop,
                               Fill.Pixel);
            const int BelowTop = std::max(O.top, Inner.bottom);
            if (BelowTop < O.bottom)
                SolidBox<R2>(S.Row(BelowTop) + O.left, S.Stride(), Width, O.bottom - BelowTop,
                             Fill.Pixel);
        });
    });
}

void FillRectClipped(Surface& S, const Region& Clip, const RECT& R, const TFill& Fill,
                     int Rop2Code) {
    FillRectUnmarked(S, Clip, R, Fill, Rop2Code);
    RECT Box;
    // The dirty box is cut to the clip's bounds only, so with a complex clip it can also cover
    // gaps where nothing was painted.
    if (IntersectRect(Box, R, Clip.Bounds())) S.AddDirty(Box);
}

void FillSpanClipped(Surface& S, const Region& Clip, int Y, int X0, int X1, const TFill& Fill,
                     int Rop2Code) {
    const RECT& B = Clip.Bounds();
    if (Y < B.top || Y >= B.bottom || X1 <= B.left || X0 >= B.right) return;
    for (const RECT& C : Clip.Rects()) {
        // The clip's rectangles are sorted by top, so no later one can reach row Y.
        if (C.top > Y) break;
        if (Y >= C.bottom) continue;
        FillSpan(S, Y, std::max(X0, C.left), std::min(X1, C.right), Fill, Rop2Code);
    }
}

// Tries the rectangle of the last hit first, then searches from the start. A miss leaves FLast as
// it was, so a line that leaves the clip and returns to the same rectangle hits at once. The
// cursor holds a reference, so the region must outlive it.
bool TClipCursor::Contains(int X, int Y) {
    const auto& Rects = FClip.Rects();
    if (FLast < Rects.size() && PtInRect(Rects[FLast], POINT{X, Y})) return true;
    for (std::size_t I = 0; I < Rects.size(); ++I) {
        if (Rects[I].top > Y) break;
        if (PtInRect(Rects[I], POINT{X, Y})) {
            FLast = I;
            return true;
        }
    }
    return false;
}

} // namespace win::gdi
