/*
 * Keeps the table of device contexts and answers where each one draws, through which clip and with
 * which pen, brush, font and bitmap. A surface DC draws on a Surface given by its creator, at an
 * origin and within a system clip; a memory DC draws on whatever bitmap is selected into it.
 * Callers hold handles, which FindDc turns into records, and calls on a handle it cannot find
 * return an empty or failing result. The effective clip is cached in the record, so code that
 * changes what it is made from must call InvalidateClip.
 */
#include "win/gdi/Dc.h"

#include "win/Rects.h"
#include "win/gdi/GdiInternal.h"

namespace win {

using namespace gdi;

namespace gdi {

THandleTable<TDc>& Dcs() {
    static THandleTable<TDc> Table;
    return Table;
}

TDc* FindDc(HDC Dc) {
    return Dcs().Find(Dc.Value);
}

// A memory DC's bitmap is looked up by handle on every call rather than kept as a pointer, so the
// result is null once the handle no longer resolves.
Surface* TargetOf(TDc& Dc) {
    if (!Dc.Memory) return Dc.Target;
    TBitmap* B = Find<TBitmap>(Dc.State.Bitmap, OBJ_BITMAP);
    return B ? B->Pixels.get() : nullptr;
}

const Region& ClipOf(TDc& Dc) {
    const Surface* S = TargetOf(Dc);
    // The size is compared as well as the pointer: a surface that went from 100 to 200 pixels wide
    // at the same address still needs a new clip. Without a surface the cache is not used and the
    // clip is empty.
    if (Dc.ClipValid && Dc.ClipSurface == S && S && Dc.ClipWidth == S->Width() &&
        Dc.ClipHeight == S->Height())
        return Dc.Clip;
    Dc.ClipSurface = S;
    Dc.ClipValid = true;
    if (!S) {
        Dc.Clip.Clear();
        Dc.ClipWidth = Dc.ClipHeight = 0;
        return Dc.Clip;
    }
    Dc.ClipWidth = S->Width();
    Dc.ClipHeight = S->Height();
    if (Dc.Memory) {
        Dc.Clip.Assign(S->Bounds());
    } else {
        Dc.Clip = Dc.SystemClip;
        Dc.Clip.Intersect(S->Bounds());
    }
    if (Dc.State.HasAppClip) {
        // The application's clip is relative to the DC's origin, so it is shifted into surface
        // coordinates: with origin (10, 20), a box from (0, 0) to (5, 5) becomes (10, 20) to (15,
        // 25). Working on a copy keeps the shift from adding up in State.
        Region App = Dc.State.AppClip;
        App.Offset(Dc.Origin.x, Dc.Origin.y);
        Dc.Clip.Intersect(App);
    }
    return Dc.Clip;
}

const TPen& PenOf(TDc& Dc) {
    // A handle that no longer resolves falls back to the stock pen, so callers get a usable
    // reference. This relies on the stock objects being in the object table; BrushOf and FontOf
    // work the same way.
    if (const TPen* P = Find<TPen>(Dc.State.Pen, OBJ_PEN)) return *P;
    return *Find<TPen>(StockValue(BLACK_PEN), OBJ_PEN);
}

const TBrush& BrushOf(TDc& Dc) {
    if (const TBrush* B = Find<TBrush>(Dc.State.Brush, OBJ_BRUSH)) return *B;
    return *Find<TBrush>(StockValue(WHITE_BRUSH), OBJ_BRUSH);
}

TFont& FontOf(TDc& Dc) {
    if (TFont* F = Find<TFont>(Dc.State.Font, OBJ_FONT)) return *F;
    return *Find<TFont>(StockValue(DEFAULT_GUI_FONT), OBJ_FONT);
}

// Notes which DC holds Bitmap, with 0 for none. SelectObject refuses a bitmap held by another DC,
// so selecting and deleting must both keep this up to date.
void SetBitmapOwner(std::uint32_t Bitmap, std::uint32_t Dc) {
    if (Bitmap == DefaultBitmapValue())
        return; // the shared 1 x 1 bitmap sits in every fresh memory DC
    if (TBitmap* B = Find<TBitmap>(Bitmap, OBJ_BITMAP)) B->SelectedIn = Dc;
}

POINT ToDevice(const TDc& Dc, int X, int Y) {
    // Summed in 64 bits and then clamped, so extreme coordinates cannot overflow. X = 10 with
    // viewport origin 5 and window origin 3 gives 12. Dc.Origin is not part of this step.
    return POINT{ClampCoord(std::int64_t{X} + Dc.State.ViewportOrg.x - Dc.State.WindowOrg.x),
                 ClampCoord(std::int64_t{Y} + Dc.State.ViewportOrg.y - Dc.State.WindowOrg.y)};
}

RECT ToDevice(const TDc& Dc, int Left, int Top, int Right, int Bottom) {
    const POINT A = ToDevice(Dc, Left, Top);
    const POINT B = ToDevice(Dc, Right, Bottom);
    // Sorts the edges, so a rectangle given as left 30, right 10 comes out as 10 to 30.
    return RECT{std::min(A.x, B.x), std::min(A.y, B.y), std::max(A.x, B.x), std::max(A.y, B.y)};
}

} // namespace gdi

namespace {

TDcState FreshState(bool Memory) {
    TDcState S;
    S.Pen = StockValue(BLACK_PEN);
    S.Brush = StockValue(WHITE_BRUSH);
    S.Font = StockValue(DEFAULT_GUI_FONT);
    S.Bitmap = Memory ? DefaultBitmapValue() : 0;
    return S;
}

} // namespace

// --- Surface DCs -------------------------------------------------------------

HDC CreateSurfaceDC(Surface* Target, POINT Origin, const Region& Clip) {
    // The DC stores Target as a plain pointer without owning it: the surface has to outlive the DC
    // or be replaced through SetSurfaceDCTarget. Clip is in surface coordinates and is not shifted
    // by Origin.
    auto D = std::make_unique<TDc>();
    D->Target = Target;
    D->Origin = Origin;
    D->SystemClip = Clip;
    D->State = FreshState(false);
    return HDC(Dcs().Add(std::move(D)));
}

bool SetSurfaceDCOrigin(HDC Dc, POINT Origin) {
    TDc* D = FindDc(Dc);
    if (!D || D->Memory) return false;
    D->Origin = Origin;
    // The cached clip contains the application's clip shifted by the old origin.
    D->InvalidateClip();
    return true;
}

bool SetSurfaceDCClip(HDC Dc, const Region& Clip) {
    TDc* D = FindDc(Dc);
    if (!D || D->Memory) return false;
    D->SystemClip = Clip;
    D->InvalidateClip();
    return true;
}

bool SetSurfaceDCTarget(HDC Dc, Surface* Target) {
    TDc* D = FindDc(Dc);
    if (!D || D->Memory) return false;
    D->Target = Target;
    D->InvalidateClip();
    return true;
}

bool ReleaseSurfaceDC(HDC Dc) {
    TDc* D = FindDc(Dc);
    // Memory DCs are turned away here; DeleteDC handles them because it must also let go of their
    // bitmap.
    if (!D || D->Memory) return false;
    return Dcs().Remove(Dc.Value);
}

bool SetDCOwnerData(HDC Dc, std::uintptr_t Data) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    D->OwnerData = Data;
    return true;
}

std::uintptr_t GetDCOwnerData(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? D->OwnerData : 0;
}

Surface* GetDCSurface(HDC Dc) {
    TDc* D = FindDc(Dc);
    // A memory DC that still has the shared default bitmap reports no surface, although TargetOf
    // would return that bitmap's pixels.
    if (!D || (D->Memory && D->State.Bitmap == DefaultBitmapValue())) return nullptr;
    return TargetOf(*D);
}

POINT GetDCOrigin(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? D->Origin : POINT{};
}

Region GetDCClipRegion(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? ClipOf(*D) : Region();
}

// --- Memory DCs --------------------------------------------------------------

HDC CreateCompatibleDC(HDC) {
    // The DC passed in is ignored. Until a bitmap is selected, drawing goes to the shared default
    // one.
    auto D = std::make_unique<TDc>();
    D->Memory = true;
    D->State = FreshState(true);
    return HDC(Dcs().Add(std::move(D)));
}

bool DeleteDC(HDC Dc) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    // Done before the record is removed, while D is still valid; otherwise the bitmap would stay
    // bound to a dead handle and other DCs would refuse it.
    if (D->Memory) SetBitmapOwner(D->State.Bitmap, 0);
    return Dcs().Remove(Dc.Value);
}

DWORD GetDCType(HDC Dc) {
    TDc* D = FindDc(Dc);
    if (!D) return 0;
    return D->Memory ? OBJ_MEMDC : OBJ_DC;
}

std::size_t DcCount() {
    return Dcs().Count();
}

int GetDeviceCaps(HDC Dc, int Index) {
    TDc* D = FindDc(Dc);
    if (!D) return 0;
    const Surface* S = TargetOf(*D);
    // Only a memory DC with a 1-bit bitmap counts as monochrome; everything else reports 32 bits
    // per pixel.
    const bool Mono = D->Memory && [&] {
        const TBitmap* B = Find<TBitmap>(D->State.Bitmap, OBJ_BITMAP);
        return B && B->BitsPixel == 1;
    }();
    switch (Index) {
    case HORZRES:
        return S ? S->Width() : 0;
    case VERTRES:
        return S ? S->Height() : 0;
    case BITSPIXEL:
        return Mono ? 1 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return Mono ? 2 : -1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case RASTERCAPS:
        return 0x0001 | 0x0008 | 0x0800; // RC_BITBLT | RC_BITMAP64 | RC_STRETCHBLT
    default:
        return 0;
    }
}

// --- Selection ---------------------------------------------------------------

HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object) {
    HGDIOBJ Result;
    // Picks the typed overload by the object's actual type, so bitmaps get their ownership checks.
    // An object of another type selects nothing and leaves Result as constructed.
    switch (GetObjectType(Object)) {
    case OBJ_PEN:
        Result = SelectObject(Dc, HPEN(Object));
        break;
    case OBJ_BRUSH:
        Result = SelectObject(Dc, HBRUSH(Object));
        break;
    case OBJ_FONT:
        Result = SelectObject(Dc, HFONT(Object));
        break;
    case OBJ_BITMAP:
        Result = SelectObject(Dc, HBITMAP(Object));
        break;
    default:
        break;
    }
    return Result;
}

namespace {

// Field names the TDcState member to exchange. The handle is checked against Type before anything
// is written, so a failed call leaves the selection as it was. The previous handle is returned so
// that the caller can restore it.
template <class H> H Swap(HDC Dc, H Object, std::uint32_t TDcState::*Field, DWORD Type) {
    TDc* D = FindDc(Dc);
    if (!D || !FindObject(Object.Value, Type)) return nullptr;
    const std::uint32_t Previous = D->State.*Field;
    D->State.*Field = Object.Value;
    return H(Previous);
}

} // namespace

HPEN SelectObject(HDC Dc, HPEN Pen) {
    return Swap(Dc, Pen, &TDcState::Pen, OBJ_PEN);
}
HBRUSH SelectObject(HDC Dc, HBRUSH Brush) {
    return Swap(Dc, Brush, &TDcState::Brush, OBJ_BRUSH);
}
HFONT SelectObject(HDC Dc, HFONT Font) {
    return Swap(Dc, Font, &TDcState::Font, OBJ_FONT);
}

HBITMAP SelectObject(HDC Dc, HBITMAP Bitmap) {
    TDc* D = FindDc(Dc);
    TBitmap* B = Find<TBitmap>(Bitmap.Value, OBJ_BITMAP);
    if (!D || !D->Memory || !B) return nullptr;
    if (B->SelectedIn != 0 && B->SelectedIn != Dc.Value)
        return nullptr; // a bitmap lives in one DC at a time
    const std::uint32_t Previous = D->State.Bitmap;
    // The old bitmap is released before the new one is claimed. When the same bitmap is selected
    // again, the reverse order would leave it marked as free while still in this DC.
    SetBitmapOwner(Previous, 0);
    D->State.Bitmap = Bitmap.Value;
    SetBitmapOwner(Bitmap.Value, Dc.Value);
    // The clip of a memory DC starts from the bounds of its bitmap, which has just changed.
    D->InvalidateClip();
    return HBITMAP(Previous);
}

HGDIOBJ GetCurrentObject(HDC Dc, DWORD ObjectType) {
    TDc* D = FindDc(Dc);
    HGDIOBJ Result;
    if (!D) return Result;
    switch (ObjectType) {
    case OBJ_PEN:
        Result.Value = D->State.Pen;
        break;
    case OBJ_BRUSH:
        Result.Value = D->State.Brush;
        break;
    case OBJ_FONT:
        Result.Value = D->State.Font;
        break;
    case OBJ_BITMAP:
        Result.Value = D->State.Bitmap;
        break;
    default:
        break;
    }
    return Result;
}

} // namespace win
