#pragma once
// The state of one drawing call on a DC, shared by the drawing functions.
// Internal to the drawing layer.

#include <algorithm>

#include "win/gdi/Raster.h"

namespace win::gdi {

// One drawing call on a DC: its surface, clip and logical-to-surface offset.
struct TTarget {
    TDc* Dc = nullptr;
    Surface* S = nullptr;
    const Region* Clip = nullptr;
    POINT Offset;

    bool Open(HDC Handle) {
        Dc = FindDc(Handle);
        if (!Dc) return false;
        S = TargetOf(*Dc);
        if (!S) return false;
        Clip = &ClipOf(*Dc);
        Offset = OffsetOf(*Dc);
        return true;
    }
    RECT ToSurface(int L, int T, int R, int B) const { return RECT{X(L), Y(T), X(R), Y(B)}; }
    RECT ToSurface(const RECT& R) const { return ToSurface(R.left, R.top, R.right, R.bottom); }
    int X(int Logical) const { return ToSurfaceCoord(Logical, Offset.x); }
    int Y(int Logical) const { return ToSurfaceCoord(Logical, Offset.y); }
};

inline RECT Normalized(int L, int T, int R, int B) {
    return RECT{std::min(L, R), std::min(T, B), std::max(L, R), std::max(T, B)};
}

// Paints the region with the brush of the DC's state (or Brush), by Rop.
inline void FillRegion(TTarget& T, const Region& R, const TBrush& Brush, int Rop) {
    TFill Fill;
    if (!FillOf(*T.Dc, Brush, Fill)) return;
    for (const RECT& Part : R.Rects())
        FillRectClipped(*T.S, *T.Clip, Part, Fill, Rop);
}

} // namespace win::gdi
