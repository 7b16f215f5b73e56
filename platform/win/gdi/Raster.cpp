#include "win/gdi/Raster.h"

#include <algorithm>
#include <cstring>

#include "win/Rects.h"

namespace win::gdi {

namespace {

int PositiveMod(int A, int B) {
    const int M = A % B;
    return M < 0 ? M + B : M;
}

template <int R> void SolidSpan(std::uint32_t* P, int N, std::uint32_t Pen) {
    if constexpr (R == R2_COPYPEN) {
        std::fill_n(P, N, Pen);
    } else if constexpr (R == R2_NOP) {
        (void)P, (void)N, (void)Pen;
    } else {
        for (int I = 0; I < N; ++I)
            P[I] = Rop2<R>(Pen, P[I]);
    }
}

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
            if (++T == TileW)
                T = 0;
        }
    }
}

} // namespace

std::uint32_t ApplyRop2(int Rop2Code, std::uint32_t P, std::uint32_t D) {
    std::uint32_t Result = D;
    DispatchRop2(Rop2Code, [&](auto R) { Result = Rop2<decltype(R)::value>(P, D); });
    return Result;
}

bool FillOf(TDc& Dc, const TBrush& Brush, TFill& Fill) {
    if (Brush.Style == BS_NULL)
        return false;
    Fill = TFill{};
    if (Brush.Style == BS_PATTERN && Brush.Pattern && !Brush.Pattern->IsEmpty()) {
        Fill.Tile = Brush.Pattern.get();
        Fill.OrgX = Dc.Origin.x + Dc.State.BrushOrg.x;
        Fill.OrgY = Dc.Origin.y + Dc.State.BrushOrg.y;
    } else {
        Fill.Pixel = PixelFromColor(Brush.Color);
    }
    return true;
}

void FillSpan(Surface& S, int Y, int X0, int X1, const TFill& Fill, int Rop2Code) {
    if (X1 <= X0)
        return;
    std::uint32_t* P = S.Row(Y) + X0;
    const int N = X1 - X0;
    if (!Fill.Tile) {
        DispatchRop2(Rop2Code, [&](auto R) { SolidSpan<decltype(R)::value>(P, N, Fill.Pixel); });
        return;
    }
    const Surface& Tile = *Fill.Tile;
    const std::uint32_t* TileRow = Tile.Row(PositiveMod(Y - Fill.OrgY, Tile.Height()));
    const int Start = PositiveMod(X0 - Fill.OrgX, Tile.Width());
    DispatchRop2(Rop2Code, [&](auto R) {
        TileSpan<decltype(R)::value>(P, N, TileRow, Tile.Width(), Start);
    });
}

void FillRectClipped(Surface& S, const Region& Clip, const RECT& R, const TFill& Fill,
                     int Rop2Code) {
    RECT Box;
    if (!IntersectRect(Box, R, Clip.Bounds()))
        return;
    for (const RECT& C : Clip.Rects()) {
        if (C.top >= Box.bottom)
            break;
        RECT Part;
        if (!IntersectRect(Part, C, Box))
            continue;
        for (int Y = Part.top; Y < Part.bottom; ++Y)
            FillSpan(S, Y, Part.left, Part.right, Fill, Rop2Code);
    }
    S.AddDirty(Box);
}

void FillSpanClipped(Surface& S, const Region& Clip, int Y, int X0, int X1, const TFill& Fill,
                     int Rop2Code) {
    const RECT& B = Clip.Bounds();
    if (Y < B.top || Y >= B.bottom || X1 <= B.left || X0 >= B.right)
        return;
    for (const RECT& C : Clip.Rects()) {
        if (C.top > Y)
            break;
        if (Y >= C.bottom)
            continue;
        FillSpan(S, Y, std::max(X0, C.left), std::min(X1, C.right), Fill, Rop2Code);
    }
}

bool TClipCursor::Contains(int X, int Y) {
    const auto& Rects = FClip.Rects();
    if (FLast < Rects.size() && PtInRect(Rects[FLast], POINT{X, Y}))
        return true;
    for (std::size_t I = 0; I < Rects.size(); ++I) {
        if (Rects[I].top > Y)
            break;
        if (PtInRect(Rects[I], POINT{X, Y})) {
            FLast = I;
            return true;
        }
    }
    return false;
}

} // namespace win::gdi
