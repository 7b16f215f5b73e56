#pragma once
// GDI objects: pens, brushes, fonts, bitmaps and regions, kept in one handle
// table. A handle carries its slot and a generation count, so a handle of a
// deleted object (or a handle of the wrong kind) is refused: the functions
// return their failure value (nullptr handle, false, 0, ERROR) as Win32 does.
// Stock objects are never deleted (DeleteObject on them succeeds and does nothing).
// A bitmap selected into a memory DC cannot be deleted (DeleteObject fails);
// a pen, brush or font deleted while selected leaves the DC drawing with the
// stock default until something else is selected.
// Like the rest of the window system, GDI belongs to the GUI thread: there is
// no locking.

#include <cstddef>

#include "win/gdi/GdiTypes.h"
#include "win/gdi/Region.h"
#include "win/gdi/Surface.h"

namespace win {

// Pens. Width 0 or 1 is a one-pixel pen, widths beyond 32767 are 32767; styled
// pens (PS_DOT, PS_DASH, ...) are one pixel wide whatever the width, as
// Win32's cosmetic pens.
HPEN CreatePen(int Style, int Width, COLORREF Color);
HPEN CreatePenIndirect(const LOGPEN& Pen);

// Brushes. A pattern brush keeps its own copy of the bitmap's pixels, so the
// bitmap may be deleted or changed afterwards.
HBRUSH CreateSolidBrush(COLORREF Color);
HBRUSH CreatePatternBrush(HBITMAP Bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH& Brush);

HFONT CreateFontIndirect(const LOGFONT& Font);

// A Width x Height bitmap (white pixels, 32 bits). CreateBitmap takes the
// bits per pixel (1 or 32; others are stored as 32) and optional initial bits in
// Win32's layout (rows top-down, each padded to 16 bits). A size of 0 gives a
// 1 x 1 bitmap as in Win32; negative or too large sizes fail (nullptr).
HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitsPerPixel,
                     const void* Bits = nullptr);
HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height);
// A bitmap owning a copy of Pixels (the BMP/PNG readers return surfaces).
HBITMAP CreateBitmapFromSurface(const Surface& Pixels);
// The pixels of a bitmap, for direct access (the class library's ScanLine,
// screenshots). nullptr for a dead handle. Valid until the bitmap is deleted.
Surface* GetBitmapSurface(HBITMAP Bitmap);

// Fills Out and returns true; false for a dead handle or one of another kind.
bool GetObject(HBITMAP Bitmap, BITMAP& Out);
bool GetObject(HPEN Pen, LOGPEN& Out);
bool GetObject(HBRUSH Brush, LOGBRUSH& Out);
bool GetObject(HFONT Font, LOGFONT& Out);
// OBJ_PEN, OBJ_BRUSH, OBJ_FONT, OBJ_BITMAP, OBJ_REGION, or 0 for a dead handle.
DWORD GetObjectType(HGDIOBJ Object);

HGDIOBJ GetStockObject(int Index);
HPEN GetStockPen(int Index);
HBRUSH GetStockBrush(int Index);
HFONT GetStockFont(int Index);
bool DeleteObject(HGDIOBJ Object);

// Regions as handles.
HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom);
HRGN CreateRectRgnIndirect(const RECT& R);
HRGN CreateRgnFromRegion(const Region& R);
// Dst := Src1 op Src2 (Src2 unused for RGN_COPY); returns the kind of the
// result or ERROR. Dst may be one of the sources.
int CombineRgn(HRGN Dst, HRGN Src1, HRGN Src2, int Mode);
int OffsetRgn(HRGN Rgn, int Dx, int Dy);
bool PtInRegion(HRGN Rgn, int X, int Y);
bool RectInRegion(HRGN Rgn, const RECT& R);
int GetRgnBox(HRGN Rgn, RECT& Box);
bool SetRectRgn(HRGN Rgn, int Left, int Top, int Right, int Bottom);
bool EqualRgn(HRGN A, HRGN B);
// The region behind a handle; nullptr for a dead handle.
const Region* GetRegion(HRGN Rgn);

// Objects alive in the table (stock objects excluded): for leak checks in tests.
std::size_t GdiObjectCount();

} // namespace win
