// The application clip of a DC (in device coordinates) and clip queries.

#include "win/Rects.h"
#include "win/gdi/Dc.h"
#include "win/gdi/GdiInternal.h"

namespace win {

using namespace gdi;

namespace {

// The clip a DC has when it has no application clip, in device coordinates.
Region DefaultClip(TDc& Dc) {
    Region R;
    Surface* S = TargetOf(Dc);
    // A memory DC without a target surface leaves R empty, so its default clip lets nothing
    // through.
    if (Dc.Memory) {
        if (S) R.Assign(S->Bounds());
    } else {
        R = Dc.SystemClip;
    }
    // Both sources are in surface coordinates, while the application clip is in device
    // coordinates. With Origin (100, 50), a system clip of (100, 50, 300, 200) becomes (0, 0, 200,
    // 150).
    R.Offset(-Dc.Origin.x, -Dc.Origin.y);
    return R;
}

int ClipKind(TDc& Dc) {
    return ClipOf(Dc).Kind();
}

} // namespace

int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TDc* D = FindDc(Dc);
    if (!D) return ERROR;
    const RECT R = ToDevice(*D, Left, Top, Right, Bottom);
    if (D->State.HasAppClip) {
        D->State.AppClip.Intersect(R);
    } else {
        // Without an application clip the rectangle alone is enough, because the effective clip is
        // intersected with the system clip and surface bounds anyway.
        D->State.AppClip.Assign(R);
        D->State.HasAppClip = true;
    }
    // Invalidate before ClipKind asks ClipOf for the clip, so that the kind returned reflects the
    // new application clip.
    D->InvalidateClip();
    return ClipKind(*D);
}

int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TDc* D = FindDc(Dc);
    if (!D) return ERROR;
    // Subtracting needs a concrete region to start from, so an absent application clip is first
    // replaced by the default one.
    if (!D->State.HasAppClip) {
        D->State.AppClip = DefaultClip(*D);
        D->State.HasAppClip = true;
    }
    D->State.AppClip.Subtract(ToDevice(*D, Left, Top, Right, Bottom));
    D->InvalidateClip();
    return ClipKind(*D);
}

int SelectClipRgn(HDC Dc, HRGN Rgn) {
    return ExtSelectClipRgn(Dc, Rgn, RGN_COPY);
}

int ExtSelectClipRgn(HDC Dc, HRGN Rgn, int Mode) {
    TDc* D = FindDc(Dc);
    if (!D) return ERROR;
    const Region* R = GetRegion(Rgn);
    if (!R) {
        // A null Rgn is accepted only with RGN_COPY; a non-null handle that yields no region is an
        // error in every mode.
        if (Rgn || Mode != RGN_COPY) return ERROR;
        D->State.HasAppClip = false; // a null region removes the application clip
        D->State.AppClip.Clear();
        D->InvalidateClip();
        return ClipKind(*D);
    }
    // Modes are applied to a copy, so an unknown Mode returns ERROR with the DC's clip unchanged.
    Region Current = D->State.HasAppClip ? D->State.AppClip : DefaultClip(*D);
    switch (Mode) {
    case RGN_COPY:
        Current = *R;
        break;
    case RGN_AND:
        Current.Intersect(*R);
        break;
    case RGN_OR:
        Current.Union(*R);
        break;
    case RGN_XOR:
        Current.Xor(*R);
        break;
    case RGN_DIFF:
        Current.Subtract(*R);
        break;
    default:
        return ERROR;
    }
    D->State.AppClip = std::move(Current);
    D->State.HasAppClip = true;
    D->InvalidateClip();
    return ClipKind(*D);
}

int OffsetClipRgn(HDC Dc, int Dx, int Dy) {
    TDc* D = FindDc(Dc);
    if (!D) return ERROR;
    if (D->State.HasAppClip) {
        D->State.AppClip.Offset(Dx, Dy);
        D->InvalidateClip();
    }
    return ClipKind(*D);
}

int GetClipBox(HDC Dc, RECT& Box) {
    TDc* D = FindDc(Dc);
    if (!D) return ERROR;
    const Region& Clip = ClipOf(*D);
    Box = Clip.Bounds();
    // An empty clip keeps the bounds it reported, untranslated. Otherwise the drawing offset is
    // taken off: with offset (100, 50), surface box (110, 60, 210, 160) becomes logical (10, 10,
    // 110, 110).
    if (!Clip.IsEmpty()) {
        const POINT O = OffsetOf(*D);
        Box = RECT{
            ClampCoord(std::int64_t{Box.left} - O.x), ClampCoord(std::int64_t{Box.top} - O.y),
            ClampCoord(std::int64_t{Box.right} - O.x), ClampCoord(std::int64_t{Box.bottom} - O.y)};
    }
    return Clip.Kind();
}

int GetClipRgn(HDC Dc, HRGN Rgn) {
    TDc* D = FindDc(Dc);
    const Region* R = GetRegion(Rgn);
    if (!D || !R) return -1;
    // Rgn is left untouched when there is no application clip.
    if (!D->State.HasAppClip) return 0;
    const_cast<Region&>(*R) = D->State.AppClip;
    return 1;
}

bool PtVisible(HDC Dc, int X, int Y) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    const POINT O = OffsetOf(*D);
    return ClipOf(*D).Contains(ToSurfaceCoord(X, O.x), ToSurfaceCoord(Y, O.y));
}

bool RectVisible(HDC Dc, const RECT& R) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    const POINT O = OffsetOf(*D);
    // Logical edges are moved to the surface, since ClipOf works in surface coordinates.
    const RECT Q{ToSurfaceCoord(R.left, O.x), ToSurfaceCoord(R.top, O.y),
                 ToSurfaceCoord(R.right, O.x), ToSurfaceCoord(R.bottom, O.y)};
    return ClipOf(*D).Intersects(Q);
}

} // namespace win
