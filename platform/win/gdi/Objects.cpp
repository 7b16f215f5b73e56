/*
 * Creates, looks up, reads back and deletes the drawing objects, which live in a single handle
 * table inside a lazily built store. Creation functions normalise their arguments, build a
 * TGdiObject whose Type tag matches the variant held in Data, and hand it to the table, which
 * returns the handle value. Later calls resolve that value again through FindObject or Find, so a
 * stale handle or one of another kind ends in the failure result. The stock objects sit in the
 * same table, marked by a flag that DeleteObject honours, and are counted apart so that
 * GdiObjectCount can leave them out.
 */
#include "win/gdi/Objects.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "win/gdi/GdiInternal.h"

namespace win {

using namespace gdi;

namespace {

constexpr int MaxBitmapSide = 32768;
// Wider pens are drawn this wide: far beyond any surface already.
constexpr int MaxPenWidth = 32767;

// Stock maps a stock index to a handle value, and several indices may share one object. StockCount
// therefore counts the objects added through AddStock, not the indices filled.
struct TObjectStore {
    THandleTable<TGdiObject> Table;
    std::array<std::uint32_t, STOCK_LAST + 1> Stock{};
    std::uint32_t DefaultBitmap = 0;
    std::size_t StockCount = 0;

    std::uint32_t AddStock(std::unique_ptr<TGdiObject> Object) {
        Object->Stock = true;
        ++StockCount;
        return Table.Add(std::move(Object));
    }
};

// Masks and clamps the arguments so that the painters meet only known styles. A masked style of 7
// to 15 becomes PS_SOLID. Width counts just for solid and inside-frame pens: PS_SOLID with 0 gives
// 1 and with 40000 gives 32767, while PS_DASH with 5 gives 1.
std::unique_ptr<TGdiObject> MakePen(int Style, int Width, COLORREF Color) {
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_PEN;
    TPen P;
    P.Style = Style & PS_STYLE_MASK;
    if (P.Style > PS_INSIDEFRAME) P.Style = PS_SOLID;
    P.Width =
        (P.Style == PS_SOLID || P.Style == PS_INSIDEFRAME) ? std::clamp(Width, 1, MaxPenWidth) : 1;
    // Drops the top byte, which is not part of a 0x00BBGGRR colour.
    P.Color = Color & 0x00FFFFFF;
    O->Data = P;
    return O;
}

// Also the base for null and pattern brushes: the caller passes the style, and CreatePatternBrush
// then adds the pixels.
std::unique_ptr<TGdiObject> MakeSolidBrush(COLORREF Color, UINT Style = BS_SOLID) {
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_BRUSH;
    TBrush B;
    B.Style = Style;
    B.Color = Color & 0x00FFFFFF;
    O->Data = B;
    return O;
}

std::unique_ptr<TGdiObject> MakeFont(const char* Face, LONG Height, LONG Weight) {
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_FONT;
    TFont F;
    F.Log.lfFaceName = Face;
    F.Log.lfHeight = Height;
    F.Log.lfWeight = Weight;
    O->Data = std::move(F);
    return O;
}

std::unique_ptr<TGdiObject> MakeBitmap(int Width, int Height, int BitsPixel) {
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_BITMAP;
    TBitmap B;
    B.Pixels = std::make_unique<Surface>(Width, Height);
    B.BitsPixel = BitsPixel;
    O->Data = std::move(B);
    return O;
}

// Must work on the local S and not call Store() or AddStockObject, since it runs while Store's
// static is still being initialised. Indices 9 and 15 are given no object and stay 0, the null
// handle.
TObjectStore MakeStore() {
    TObjectStore S;
    S.Stock[WHITE_BRUSH] = S.AddStock(MakeSolidBrush(RGB(255, 255, 255)));
    S.Stock[LTGRAY_BRUSH] = S.AddStock(MakeSolidBrush(RGB(192, 192, 192)));
    S.Stock[GRAY_BRUSH] = S.AddStock(MakeSolidBrush(RGB(128, 128, 128)));
    S.Stock[DKGRAY_BRUSH] = S.AddStock(MakeSolidBrush(RGB(64, 64, 64)));
    S.Stock[BLACK_BRUSH] = S.AddStock(MakeSolidBrush(RGB(0, 0, 0)));
    S.Stock[NULL_BRUSH] = S.AddStock(MakeSolidBrush(0, BS_NULL));
    S.Stock[WHITE_PEN] = S.AddStock(MakePen(PS_SOLID, 1, RGB(255, 255, 255)));
    S.Stock[BLACK_PEN] = S.AddStock(MakePen(PS_SOLID, 1, RGB(0, 0, 0)));
    S.Stock[NULL_PEN] = S.AddStock(MakePen(PS_NULL, 1, 0));
    S.Stock[OEM_FIXED_FONT] = S.AddStock(MakeFont("DejaVu Sans Mono", -12, FW_NORMAL));
    // An alias copies the handle value, so the object it names must have been added before this
    // line.
    S.Stock[ANSI_FIXED_FONT] = S.Stock[OEM_FIXED_FONT];
    S.Stock[SYSTEM_FIXED_FONT] = S.Stock[OEM_FIXED_FONT];
    S.Stock[ANSI_VAR_FONT] = S.AddStock(MakeFont("MS Sans Serif", -11, FW_NORMAL));
    S.Stock[DEFAULT_GUI_FONT] = S.Stock[ANSI_VAR_FONT];
    S.Stock[DEVICE_DEFAULT_FONT] = S.Stock[ANSI_VAR_FONT];
    S.Stock[SYSTEM_FONT] = S.AddStock(MakeFont("System", -13, FW_BOLD));
    S.Stock[DC_BRUSH] = S.Stock[WHITE_BRUSH];
    S.Stock[DC_PEN] = S.Stock[BLACK_PEN];
    // Has no stock index; DefaultBitmapValue hands it out. Being stock, it cannot be deleted and
    // does not show up in GdiObjectCount.
    S.DefaultBitmap = S.AddStock(MakeBitmap(1, 1, 1));
    return S;
}

// Built on first use, so objects can be created even during the static initialisation of other
// translation units.
TObjectStore& Store() {
    static TObjectStore S = MakeStore();
    return S;
}

// When the table is full, Add returns 0 and the object is freed with its unique_ptr, so the caller
// gets a null handle and nothing leaks.
template <class H> H AddObject(std::unique_ptr<TGdiObject> Object) {
    return H(Store().Table.Add(std::move(Object)));
}

// Reads Win32 bitmap bits (rows top-down, padded to 16 bits) into Target.
void LoadBits(Surface& Target, UINT BitsPerPixel, const std::uint8_t* Bits) {
    const int W = Target.Width();
    // Rounds the row up to whole 16-bit words: 10 pixels at 1 bit take 2 bytes, and 3 pixels at 24
    // bits need 9 bytes but occupy 10.
    const std::size_t RowBytes = ((static_cast<std::size_t>(W) * BitsPerPixel + 15) / 16) * 2;
    for (int Y = 0; Y < Target.Height(); ++Y) {
        const std::uint8_t* Src = Bits + RowBytes * Y;
        std::uint32_t* Dst = Target.Row(Y);
        for (int X = 0; X < W; ++X) {
            switch (BitsPerPixel) {
            case 1:
                // The leftmost pixel is the highest bit: X = 10 tests 0x20 in byte 1. Set bits
                // become white, clear bits black.
                Dst[X] = (Src[X / 8] & (0x80 >> (X % 8))) ? 0x00FFFFFF : 0;
                break;
            case 24:
                Dst[X] = Src[X * 3] | (Src[X * 3 + 1] << 8) |
                         (static_cast<std::uint32_t>(Src[X * 3 + 2]) << 16);
                break;
            default: {
                std::uint32_t V;
                // Copied bytewise because the caller's bits need not be aligned for a 32-bit read.
                // CreateBitmap lets only 1, 24 and 32 bits through, so this branch means 32; the
                // unused top byte is cleared.
                std::memcpy(&V, Src + X * 4, 4);
                Dst[X] = V & 0x00FFFFFF;
            }
            }
        }
    }
}

} // namespace

namespace gdi {

THandleTable<TGdiObject>& Objects() {
    return Store().Table;
}

// Type 0 accepts an object of any kind, as GetObjectType and DeleteObject need.
TGdiObject* FindObject(std::uint32_t Value, DWORD Type) {
    TGdiObject* O = Store().Table.Find(Value);
    return O && (Type == 0 || O->Type == Type) ? O : nullptr;
}

// Index is not checked here and must lie in 0..STOCK_LAST; GetStockObject tests it first.
std::uint32_t StockValue(int Index) {
    return Store().Stock[Index];
}
std::uint32_t DefaultBitmapValue() {
    return Store().DefaultBitmap;
}
std::uint32_t AddStockObject(std::unique_ptr<TGdiObject> Object) {
    return Store().AddStock(std::move(Object));
}

} // namespace gdi

HPEN CreatePen(int Style, int Width, COLORREF Color) {
    return AddObject<HPEN>(MakePen(Style, Width, Color));
}

HPEN CreatePenIndirect(const LOGPEN& Pen) {
    // Only the x part of lopnWidth is the width; y is ignored.
    return CreatePen(static_cast<int>(Pen.lopnStyle), Pen.lopnWidth.x, Pen.lopnColor);
}

HBRUSH CreateSolidBrush(COLORREF Color) {
    return AddObject<HBRUSH>(MakeSolidBrush(Color));
}

HBRUSH CreatePatternBrush(HBITMAP Bitmap) {
    const TBitmap* B = Find<TBitmap>(Bitmap.Value, OBJ_BITMAP);
    if (!B) return nullptr;
    auto O = MakeSolidBrush(0, BS_PATTERN);
    // Shared and const, so copies of the TBrush can use the same pixels without duplicating them.
    std::get<TBrush>(O->Data).Pattern = std::make_shared<const Surface>(*B->Pixels);
    return AddObject<HBRUSH>(std::move(O));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH& Brush) {
    switch (Brush.lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(Brush.lbColor);
    case BS_NULL:
        return AddObject<HBRUSH>(MakeSolidBrush(0, BS_NULL));
    case BS_PATTERN:
        // For a pattern brush lbHatch carries the bitmap's handle value; a value that names no
        // live bitmap makes the result nullptr.
        return CreatePatternBrush(HBITMAP(static_cast<std::uint32_t>(Brush.lbHatch)));
    default:
        return nullptr;
    }
}

HFONT CreateFontIndirect(const LOGFONT& Font) {
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_FONT;
    TFont F;
    F.Log = Font;
    O->Data = std::move(F);
    return AddObject<HFONT>(std::move(O));
}

HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitsPerPixel, const void* Bits) {
    if (Width < 0 || Height < 0 || Width > MaxBitmapSide || Height > MaxBitmapSide || Planes > 1)
        return nullptr;
    // One zero side is enough: 0 x 50 also becomes 1 x 1, and monochrome whatever depth was asked
    // for. Negative sizes were refused above, so -1 x 0 fails instead of landing here.
    if (Width == 0 || Height == 0) {
        Width = Height = 1;
        BitsPerPixel = 1;
    }
    const int Bpp = BitsPerPixel == 1 ? 1 : 32;
    auto O = MakeBitmap(Width, Height, Bpp);
    // Initial bits of another depth, such as 8, are ignored and the bitmap is still created.
    if (Bits && (BitsPerPixel == 1 || BitsPerPixel == 24 || BitsPerPixel == 32))
        LoadBits(*std::get<TBitmap>(O->Data).Pixels, BitsPerPixel,
                 static_cast<const std::uint8_t*>(Bits));
    return AddObject<HBITMAP>(std::move(O));
}

HBITMAP CreateCompatibleBitmap(HDC, int Width, int Height) {
    return CreateBitmap(Width, Height, 1, 32);
}

HBITMAP CreateBitmapFromSurface(const Surface& Pixels) {
    if (Pixels.IsEmpty()) return CreateBitmap(0, 0, 1, 32);
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_BITMAP;
    TBitmap B;
    B.Pixels = std::make_unique<Surface>(Pixels);
    B.Pixels->TakeDirty();
    O->Data = std::move(B);
    return AddObject<HBITMAP>(std::move(O));
}

Surface* GetBitmapSurface(HBITMAP Bitmap) {
    TBitmap* B = Find<TBitmap>(Bitmap.Value, OBJ_BITMAP);
    return B ? B->Pixels.get() : nullptr;
}

bool GetObject(HBITMAP Bitmap, BITMAP& Out) {
    TBitmap* B = Find<TBitmap>(Bitmap.Value, OBJ_BITMAP);
    if (!B) return false;
    Out = BITMAP{};
    Out.bmWidth = B->Pixels->Width();
    Out.bmHeight = B->Pixels->Height();
    Out.bmBitsPixel = static_cast<WORD>(B->BitsPixel);
    // The same 16-bit rounding as in LoadBits, from the reported depth: a monochrome bitmap 10
    // wide gives 2.
    Out.bmWidthBytes = ((Out.bmWidth * B->BitsPixel + 15) / 16) * 2;
    // Pixels are stored as 32 bits even for a monochrome bitmap, so its memory would not match the
    // reported depth and row size; no pointer is given then.
    Out.bmBits = B->BitsPixel == 32 ? B->Pixels->Bits() : nullptr;
    return true;
}

bool GetObject(HPEN Pen, LOGPEN& Out) {
    const TPen* P = Find<TPen>(Pen.Value, OBJ_PEN);
    if (!P) return false;
    // These are the normalised values from MakePen, so a pen created with width 0 reads back as 1.
    Out.lopnStyle = static_cast<UINT>(P->Style);
    Out.lopnWidth = POINT{P->Width, 0};
    Out.lopnColor = P->Color;
    return true;
}

bool GetObject(HBRUSH Brush, LOGBRUSH& Out) {
    const TBrush* B = Find<TBrush>(Brush.Value, OBJ_BRUSH);
    if (!B) return false;
    // lbHatch is 0 even for a pattern brush, which holds pixels and no longer knows the bitmap's
    // handle.
    Out = LOGBRUSH{B->Style, B->Color, 0};
    return true;
}

bool GetObject(HFONT Font, LOGFONT& Out) {
    const TFont* F = Find<TFont>(Font.Value, OBJ_FONT);
    if (!F) return false;
    Out = F->Log;
    return true;
}

DWORD GetObjectType(HGDIOBJ Object) {
    const TGdiObject* O = FindObject(Object.Value, 0);
    return O ? O->Type : 0;
}

HGDIOBJ GetStockObject(int Index) {
    if (Index < 0 || Index > STOCK_LAST) return nullptr;
    HGDIOBJ Result;
    Result.Value = StockValue(Index);
    return Result;
}

HPEN GetStockPen(int Index) {
    // An index of another kind, out of range or unassigned gives nullptr; in the last two cases
    // the type is 0.
    return GetObjectType(GetStockObject(Index)) == OBJ_PEN ? HPEN(GetStockObject(Index)) : nullptr;
}

HBRUSH GetStockBrush(int Index) {
    return GetObjectType(GetStockObject(Index)) == OBJ_BRUSH ? HBRUSH(GetStockObject(Index))
                                                             : nullptr;
}

HFONT GetStockFont(int Index) {
    return GetObjectType(GetStockObject(Index)) == OBJ_FONT ? HFONT(GetStockObject(Index))
                                                            : nullptr;
}

bool DeleteObject(HGDIOBJ Object) {
    TGdiObject* O = FindObject(Object.Value, 0);
    if (!O) return false;
    // Tested before anything is removed, because Stock holds plain handle values that would go
    // dead for the rest of the run.
    if (O->Stock) return true;
    if (const TBitmap* B = std::get_if<TBitmap>(&O->Data); B && B->SelectedIn != 0)
        return false; // still selected into a memory DC, as Win32 refuses too
    return Store().Table.Remove(Object.Value);
}

std::size_t GdiObjectCount() {
    return Store().Table.Count() - Store().StockCount;
}

// --- Regions -----------------------------------------------------------------

HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom) {
    // Win32 orders the corners of a region's rectangle.
    return CreateRgnFromRegion(Region(RECT{std::min(Left, Right), std::min(Top, Bottom),
                                           std::max(Left, Right), std::max(Top, Bottom)}));
}

HRGN CreateRectRgnIndirect(const RECT& R) {
    return CreateRectRgn(R.left, R.top, R.right, R.bottom);
}

HRGN CreateRgnFromRegion(const Region& R) {
    auto O = std::make_unique<TGdiObject>();
    O->Type = OBJ_REGION;
    O->Data = R;
    return AddObject<HRGN>(std::move(O));
}

const Region* GetRegion(HRGN Rgn) {
    return Find<Region>(Rgn.Value, OBJ_REGION);
}

int CombineRgn(HRGN Dst, HRGN Src1, HRGN Src2, int Mode) {
    Region* D = Find<Region>(Dst.Value, OBJ_REGION);
    const Region* A = GetRegion(Src1);
    // Src2 is not looked at yet, so RGN_COPY works with a null one. The range test also leaves
    // RGN_DIFF as the only mode for the default branch below.
    if (!D || !A || Mode < RGN_AND || Mode > RGN_COPY) return ERROR;
    if (Mode == RGN_COPY) {
        *D = *A;
        return D->Kind();
    }
    const Region* B = GetRegion(Src2);
    if (!B) return ERROR;
    // Works on a copy because Dst may be the same region as Src2: writing to *D first would
    // destroy the operand still to be read.
    Region R = *A;
    switch (Mode) {
    case RGN_AND:
        R.Intersect(*B);
        break;
    case RGN_OR:
        R.Union(*B);
        break;
    case RGN_XOR:
        R.Xor(*B);
        break;
    default:
        R.Subtract(*B);
        break;
    }
    *D = std::move(R);
    return D->Kind();
}

int OffsetRgn(HRGN Rgn, int Dx, int Dy) {
    Region* R = Find<Region>(Rgn.Value, OBJ_REGION);
    if (!R) return ERROR;
    R->Offset(Dx, Dy);
    return R->Kind();
}

bool PtInRegion(HRGN Rgn, int X, int Y) {
    const Region* R = GetRegion(Rgn);
    return R && R->Contains(X, Y);
}

bool RectInRegion(HRGN Rgn, const RECT& Q) {
    const Region* R = GetRegion(Rgn);
    return R && R->Intersects(Q);
}

// Box is left untouched when the handle is refused.
int GetRgnBox(HRGN Rgn, RECT& Box) {
    const Region* R = GetRegion(Rgn);
    if (!R) return ERROR;
    Box = R->Bounds();
    return R->Kind();
}

bool SetRectRgn(HRGN Rgn, int Left, int Top, int Right, int Bottom) {
    Region* R = Find<Region>(Rgn.Value, OBJ_REGION);
    if (!R) return false;
    // Orders the corners as CreateRectRgn does, so (10, 10, 0, 0) gives the rectangle 0, 0, 10,
    // 10. The object is changed in place and its handle stays valid.
    R->Assign(RECT{std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
                   std::max(Top, Bottom)});
    return true;
}

bool EqualRgn(HRGN A, HRGN B) {
    const Region* RA = GetRegion(A);
    const Region* RB = GetRegion(B);
    // A dead handle equals nothing, not even another dead one.
    return RA && RB && *RA == *RB;
}

} // namespace win
