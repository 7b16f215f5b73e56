#pragma once
// The records behind GDI and DC handles, shared by the files of the drawing
// layer. Not for use outside platform/win/gdi.

#include <memory>
#include <variant>
#include <vector>

#include "win/gdi/GdiTypes.h"
#include "win/gdi/HandleTable.h"
#include "win/gdi/Region.h"
#include "win/gdi/Surface.h"

namespace win::gdi {

class TFontFace;

struct TPen {
    int Style = PS_SOLID; // PS_* without the type bits
    int Width = 1;        // 1 for all styled pens
    COLORREF Color = 0;
};

struct TBrush {
    UINT Style = BS_SOLID;
    COLORREF Color = 0;
    std::shared_ptr<const Surface> Pattern; // BS_PATTERN: own copy of the tile
};

struct TFont {
    LOGFONT Log;
    std::shared_ptr<TFontFace> Face; // resolved on first use
};

struct TBitmap {
    std::unique_ptr<Surface> Pixels;
    int BitsPixel = 32;
    std::uint32_t SelectedIn = 0; // HDC value of the memory DC holding it, or 0
};

struct TGdiObject {
    DWORD Type = 0; // OBJ_*
    bool Stock = false;
    std::variant<TPen, TBrush, TFont, TBitmap, Region> Data;
};

THandleTable<TGdiObject>& Objects();
TGdiObject* FindObject(std::uint32_t Value, DWORD Type);
template <class T> T* Find(std::uint32_t Value, DWORD Type) {
    TGdiObject* O = FindObject(Value, Type);
    return O ? std::get_if<T>(&O->Data) : nullptr;
}
std::uint32_t StockValue(int Index);
// Adds an object that DeleteObject leaves alone (system colour brushes).
std::uint32_t AddStockObject(std::unique_ptr<TGdiObject> Object);
// The 1 x 1 bitmap a fresh memory DC holds.
std::uint32_t DefaultBitmapValue();

// The parts of a DC that SaveDC saves.
struct TDcState {
    std::uint32_t Pen = 0;
    std::uint32_t Brush = 0;
    std::uint32_t Font = 0;
    std::uint32_t Bitmap = 0;
    int Rop2 = R2_COPYPEN;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0x00FFFFFF;
    int BkMode = OPAQUE;
    POINT BrushOrg;
    POINT CurrentPos;
    POINT WindowOrg;
    POINT ViewportOrg;
    bool HasAppClip = false;
    Region AppClip; // device coordinates
};

struct TDc {
    bool Memory = false;
    Surface* Target = nullptr; // surface DCs
    POINT Origin;
    Region SystemClip; // surface DCs, surface coordinates
    std::uintptr_t OwnerData = 0;
    TDcState State;
    std::vector<TDcState> Saved;

    // The effective clip, recomputed when something it depends on changes.
    bool ClipValid = false;
    Region Clip;
    const Surface* ClipSurface = nullptr;
    int ClipWidth = 0;
    int ClipHeight = 0;

    void InvalidateClip() { ClipValid = false; }
};

THandleTable<TDc>& Dcs();
TDc* FindDc(HDC Dc);
// What the DC draws into now; nullptr when nothing.
Surface* TargetOf(TDc& Dc);
// The effective clip in surface coordinates.
const Region& ClipOf(TDc& Dc);
// Coordinates are kept within +-2^24 once they reach the surface: far beyond
// any surface, and sums of a few of them cannot overflow.
inline constexpr std::int64_t CoordLimit = 1 << 24;
inline int ClampCoord(std::int64_t V) {
    return static_cast<int>(V < -CoordLimit ? -CoordLimit : V > CoordLimit ? CoordLimit : V);
}
// Logical -> surface coordinates offset.
inline POINT OffsetOf(const TDc& Dc) {
    return POINT{
        ClampCoord(std::int64_t{Dc.Origin.x} + Dc.State.ViewportOrg.x - Dc.State.WindowOrg.x),
        ClampCoord(std::int64_t{Dc.Origin.y} + Dc.State.ViewportOrg.y - Dc.State.WindowOrg.y)};
}
// A logical coordinate on the surface.
inline int ToSurfaceCoord(int Logical, int Offset) {
    return ClampCoord(std::int64_t{Logical} + Offset);
}
// A logical rectangle on the surface.
inline RECT ToSurfaceRect(const RECT& R, POINT Offset) {
    return RECT{ToSurfaceCoord(R.left, Offset.x), ToSurfaceCoord(R.top, Offset.y),
                ToSurfaceCoord(R.right, Offset.x), ToSurfaceCoord(R.bottom, Offset.y)};
}
// Marks a bitmap as selected into the memory DC Dc (0: into none).
void SetBitmapOwner(std::uint32_t Bitmap, std::uint32_t Dc);
// Logical -> device coordinates of a DC (device: relative to its Origin).
POINT ToDevice(const TDc& Dc, int X, int Y);
// A logical rectangle in device coordinates, with its corners ordered.
RECT ToDevice(const TDc& Dc, int Left, int Top, int Right, int Bottom);
// The selected objects, falling back to the stock defaults when they died.
const TPen& PenOf(TDc& Dc);
const TBrush& BrushOf(TDc& Dc);
TFont& FontOf(TDc& Dc);

} // namespace win::gdi
