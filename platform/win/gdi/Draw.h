#pragma once
// Drawing: lines, rectangles, fills, pixels and blits, with Win32's pixel rules.
//
// - Every operation is clipped to the DC's clip (see Dc.h) and marks what it
//   changed dirty on the target surface.
// - Pen and brush primitives (LineTo, Polyline, Rectangle, Ellipse, Polygon,
//   PaintRgn) combine with the destination through the DC's ROP2.
//   As in Win32, FillRect and FrameRect paint with their brush by PATCOPY and
//   SetPixel copies: they ignore ROP2. Blits use their own ternary ROP.
// - Lines exclude their end point. A one-pixel PS_DOT pen draws pixel, gap,
//   pixel, ... along each line starting with a pixel at the first point (the
//   phase restarts at every LineTo and every Polyline/Rectangle call and runs on
//   across the segments of one call); PS_DASH draws 18 on, 6 off; PS_DASHDOT 9
//   on, 6 off, 3 on, 6 off; PS_DASHDOTDOT 9, 3, 3, 3, 3, 3. In OPAQUE background
//   mode the gaps are drawn in the background colour, in TRANSPARENT mode
//   they are left alone.
// - Rectangle(l, t, r, b) with a one-pixel pen outlines columns l and r - 1 and
//   rows t and b - 1, and fills the inside with the brush; with a null pen the
//   brush fills (l, t, r - 1, b - 1). A pen of width w > 1 is centred on that
//   outline: around outline column (or row) c it covers c - (w - 1) / 2 up to
//   c + w / 2. Every pixel is
//   painted once, so an XOR rectangle drawn twice restores the destination.
// - Pattern brushes tile from the brush origin (SetBrushOrgEx).

#include "win/gdi/Dc.h"

namespace win {

bool LineTo(HDC Dc, int X, int Y);
bool Polyline(HDC Dc, const POINT* Points, int Count);
bool PolylineTo(HDC Dc, const POINT* Points, int Count);
bool Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom);
// Filled ellipse inscribed in the box (outline with the pen, inside with the brush).
bool Ellipse(HDC Dc, int Left, int Top, int Right, int Bottom);
// A rectangle with corners rounded by an ellipse of Width x Height.
bool RoundRect(HDC Dc, int Left, int Top, int Right, int Bottom, int Width, int Height);
// Polygon: outline with the pen and fill (even-odd) with the brush.
bool Polygon(HDC Dc, const POINT* Points, int Count);

// R filled with Brush by PATCOPY; the DC's brush is not changed.
int FillRect(HDC Dc, const RECT& R, HBRUSH Brush);
// A one-pixel frame just inside R, painted with Brush.
int FrameRect(HDC Dc, const RECT& R, HBRUSH Brush);
// Inverts the pixels of R.
bool InvertRect(HDC Dc, const RECT& R);
// The focus frame: a one-pixel frame just inside R whose pixels are inverted in
// a checkerboard (the pixels whose device x + y is even). Drawn twice, it
// leaves the pixels as they were.
bool DrawFocusRect(HDC Dc, const RECT& R);
bool FillRgn(HDC Dc, HRGN Rgn, HBRUSH Brush);
bool PaintRgn(HDC Dc, HRGN Rgn); // with the selected brush
bool InvertRgn(HDC Dc, HRGN Rgn);
bool FrameRgn(HDC Dc, HRGN Rgn, HBRUSH Brush, int Width, int Height);

// Returns the colour set (the previous value of Win32 is not needed), or
// CLR_INVALID when the point is clipped away or Dc is dead.
COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color);
// CLR_INVALID outside the clip.
COLORREF GetPixel(HDC Dc, int X, int Y);

// Fills the rectangle with the selected brush combined with the destination by
// Rop (PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, WHITENESS, ...).
bool PatBlt(HDC Dc, int X, int Y, int Width, int Height, DWORD Rop);
// Copies a Width x Height block from Src (at SrcX, SrcY) to Dst (at X, Y),
// combined by any ternary Rop (the pattern is Dst's brush). Src may equal Dst
// (overlapping blocks are handled). Src may be nullptr for a Rop without source.
// The source is read from the source surface unclipped (pixels outside it read
// as black); the destination is clipped.
bool BitBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, DWORD Rop);
// As BitBlt, scaling the source rectangle to the destination one by nearest
// pixel (COLORONCOLOR). Negative widths or heights mirror.
bool StretchBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                int SrcWidth, int SrcHeight, DWORD Rop);

// Copies like StretchBlt with SRCCOPY, leaving out the source pixels of colour
// Transparent (the class library's transparent bitmaps and glyphs).
bool TransparentBlt(HDC Dst, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                    int SrcWidth, int SrcHeight, COLORREF Transparent);

} // namespace win
