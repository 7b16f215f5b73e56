// Brush fills, frames, inversions and single pixels.

#include "win/Rects.h"
#include "win/gdi/Draw.h"
#include "win/gdi/DrawTarget.h"
#include "win/gdi/SysColors.h"

namespace win {

using namespace gdi;

namespace {

// Values from 1 to COLOR_MAX + 1 are read as colour indexes, so a real brush handle must never
// fall in that range.
HBRUSH ResolveBrush(HBRUSH Brush) {
    // Win32 accepts a system colour index + 1 in place of a brush.
    if (Brush.Value >= 1 && Brush.Value <= COLOR_MAX + 1)
        return GetSysColorBrush(static_cast<int>(Brush.Value) - 1);
    return Brush;
}

} // namespace

int FillRect(HDC Dc, const RECT& R, HBRUSH Brush) {
    TTarget T;
    const TBrush* B = Find<TBrush>(ResolveBrush(Brush).Value, OBJ_BRUSH);
    // A known DC that cannot be opened for drawing still counts as success; only a bad brush or an
    // unknown DC gives 0.
    if (!B || !T.Open(Dc)) return B && FindDc(Dc) ? 1 : 0;
    TFill Fill;
    if (FillOf(*T.Dc, *B, Fill)) FillRectClipped(*T.S, *T.Clip, T.ToSurface(R), Fill, R2_COPYPEN);
    return 1;
}

int FrameRect(HDC Dc, const RECT& R, HBRUSH Brush) {
    TTarget T;
    const TBrush* B = Find<TBrush>(ResolveBrush(Brush).Value, OBJ_BRUSH);
    if (!B || !T.Open(Dc)) return B && FindDc(Dc) ? 1 : 0;
    const RECT S = T.ToSurface(R);
    if (IsRectEmpty(S)) return 1;
    Region Ring(S);
    // Removing the interior leaves a frame one pixel thick: a 10 x 6 rectangle keeps 60 - 32 = 28
    // pixels.
    Ring.Subtract(RECT{S.left + 1, S.top + 1, S.right - 1, S.bottom - 1});
    FillRegion(T, Ring, *B, R2_COPYPEN);
    return 1;
}

bool InvertRect(HDC Dc, const RECT& R) {
    TTarget T;
    if (!T.Open(Dc)) return FindDc(Dc) != nullptr;
    // R2_NOT uses only the destination pixels, so the empty fill is never seen, and a second
    // identical call restores the picture.
    FillRectClipped(*T.S, *T.Clip, T.ToSurface(R), TFill{}, R2_NOT);
    return true;
}

bool DrawFocusRect(HDC Dc, const RECT& R) {
    TTarget T;
    if (!T.Open(Dc)) return FindDc(Dc) != nullptr;
    const RECT S = T.ToSurface(R);
    if (IsRectEmpty(S)) return true;
    Region Ring(S);
    Ring.Subtract(RECT{S.left + 1, S.top + 1, S.right - 1, S.bottom - 1});
    // The loop below writes to surface rows directly, so clipping must happen first.
    Ring.Intersect(*T.Clip);
    for (const RECT& Part : Ring.Rects())
        for (int Y = Part.top; Y < Part.bottom; ++Y) {
            std::uint32_t* Row = T.S->Row(Y);
            // Starts on the pixel where X + Y, relative to the DC origin, is even, so rows
            // alternate and clipped parts still line up. With origin 0 and Part.left = 5, row 2
            // starts at 6 and row 3 at 5. XOR makes a second call erase the first.
            const int First = Part.left + ((Part.left + Y - T.Dc->Origin.x - T.Dc->Origin.y) & 1);
            for (int X = First; X < Part.right; X += 2)
                Row[X] ^= PixelMask;
        }
    // Direct writes are not recorded elsewhere here, so the changed area is reported by hand.
    if (!Ring.IsEmpty()) T.S->AddDirty(Ring.Bounds());
    return true;
}

bool FillRgn(HDC Dc, HRGN Rgn, HBRUSH Brush) {
    TTarget T;
    const Region* R = GetRegion(Rgn);
    const TBrush* B = Find<TBrush>(ResolveBrush(Brush).Value, OBJ_BRUSH);
    if (!R || !B || !T.Open(Dc)) return false;
    // Offsets a copy, because the original belongs to the region handle.
    Region S = *R;
    S.Offset(T.Offset.x, T.Offset.y);
    FillRegion(T, S, *B, R2_COPYPEN);
    return true;
}

bool PaintRgn(HDC Dc, HRGN Rgn) {
    TTarget T;
    const Region* R = GetRegion(Rgn);
    if (!R || !T.Open(Dc)) return false;
    Region S = *R;
    S.Offset(T.Offset.x, T.Offset.y);
    // Unlike FillRgn, this uses the DC's own brush and raster operation.
    FillRegion(T, S, BrushOf(*T.Dc), T.Dc->State.Rop2);
    return true;
}

bool InvertRgn(HDC Dc, HRGN Rgn) {
    TTarget T;
    const Region* R = GetRegion(Rgn);
    if (!R || !T.Open(Dc)) return false;
    // Relies on the region's rectangles not overlapping, as a pixel inverted twice would return to
    // its old value.
    for (const RECT& Part : R->Rects())
        FillRectClipped(*T.S, *T.Clip, ToSurfaceRect(Part, T.Offset), TFill{}, R2_NOT);
    return true;
}

bool FrameRgn(HDC Dc, HRGN Rgn, HBRUSH Brush, int Width, int Height) {
    TTarget T;
    const Region* R = GetRegion(Rgn);
    const TBrush* B = Find<TBrush>(ResolveBrush(Brush).Value, OBJ_BRUSH);
    if (!R || !B || !T.Open(Dc) || Width < 1 || Height < 1) return false;
    // The frame: the pixels of R whose neighbourhood of Width x Height reaches outside it.
    Region Inside = *R;
    // Intersecting with copies shifted both ways trims each side. A 10 x 10 region with Width 2
    // and Height 1 keeps 6 x 8 inside, leaving 52 frame pixels.
    for (int Dx : {-Width, Width}) {
        Region Shifted = *R;
        Shifted.Offset(Dx, 0);
        Inside.Intersect(Shifted);
    }
    for (int Dy : {-Height, Height}) {
        Region Shifted = *R;
        Shifted.Offset(0, Dy);
        Inside.Intersect(Shifted);
    }
    Region Frame = *R;
    Frame.Subtract(Inside);
    Frame.Offset(T.Offset.x, T.Offset.y);
    FillRegion(T, Frame, *B, R2_COPYPEN);
    return true;
}

COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color) {
    TTarget T;
    if (!T.Open(Dc)) return CLR_INVALID;
    const int Sx = T.X(X);
    const int Sy = T.Y(Y);
    if (!T.Clip->Contains(Sx, Sy)) return CLR_INVALID;
    T.S->SetPixel(Sx, Sy, PixelFromColor(Color));
    return Color & PixelMask;
}

COLORREF GetPixel(HDC Dc, int X, int Y) {
    TTarget T;
    if (!T.Open(Dc)) return CLR_INVALID;
    const int Sx = T.X(X);
    const int Sy = T.Y(Y);
    // This clip test is also the only bounds check before the row is indexed.
    if (!T.Clip->Contains(Sx, Sy)) return CLR_INVALID;
    return ColorFromPixel(T.S->Row(Sy)[Sx]);
}

} // namespace win
