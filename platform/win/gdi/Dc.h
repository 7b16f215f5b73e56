#pragma once
// Device contexts. A DC draws into a Surface: a memory DC into the bitmap
// selected into it, a surface DC (made by the window system for a window) into
// the top-level window's surface.
//
// Coordinates. A point (x, y) given to a drawing function is a logical point;
// it lands on the surface at
//     Origin + ViewportOrg + (x, y) - WindowOrg
// where Origin is the DC's place on its surface (a window DC: the window's
// client or window origin in its top-level's surface; a memory DC: (0, 0)) and
// ViewportOrg/WindowOrg are the Win32 origins an application may move.
// "Device coordinates" below are relative to Origin.
//
// Clipping. Drawing is clipped to the intersection of
//   - the system clip: the region the window system gives the DC (surface
//     coordinates; a memory DC: its bitmap's bounds),
//   - the application clip (IntersectClipRect, ExcludeClipRect, SelectClipRgn),
//     kept in device coordinates, absent (no restriction) by default,
//   - the surface's bounds.
//
// State saved by SaveDC and restored by RestoreDC: selected pen, brush, font
// and bitmap, ROP2, text and background colours, background mode, brush
// origin, current position, window and viewport origins, application clip.
// Origin and system clip belong to the window system and are not saved.

#include <cstdint>

#include "win/gdi/Objects.h"

namespace win {

// --- Made by the window system -------------------------------------------------
// A DC drawing into Target (owned by the caller, who must keep it alive until
// ReleaseSurfaceDC) at Origin with system clip Clip (surface coordinates).
// Fresh state: BLACK_PEN, WHITE_BRUSH, DEFAULT_GUI_FONT, R2_COPYPEN, black text
// on a white OPAQUE background, brush origin (0, 0) (so patterns tile from the
// DC origin), current position (0, 0).
HDC CreateSurfaceDC(Surface* Target, POINT Origin, const Region& Clip);
// Moves a surface DC (Origin in surface coordinates) and replaces its system
// clip; the application clip stays in device coordinates. False for a DC that
// is not a live surface DC.
bool SetSurfaceDCOrigin(HDC Dc, POINT Origin);
bool SetSurfaceDCClip(HDC Dc, const Region& Clip);
// Points the DC at another surface (when a top-level window's surface is
// reallocated); the system clip is left as it is.
bool SetSurfaceDCTarget(HDC Dc, Surface* Target);
// Frees a surface DC and its state stack; false for a dead handle.
bool ReleaseSurfaceDC(HDC Dc);
// A word the window system may attach to a DC (for example its HWND value).
bool SetDCOwnerData(HDC Dc, std::uintptr_t Data);
std::uintptr_t GetDCOwnerData(HDC Dc);
// What the DC draws into (nullptr for a dead DC or a memory DC with the stock bitmap).
Surface* GetDCSurface(HDC Dc);
POINT GetDCOrigin(HDC Dc);
// The effective clip in surface coordinates (system ∩ application ∩ surface).
Region GetDCClipRegion(HDC Dc);

// --- Memory DCs ----------------------------------------------------------------
// A memory DC with a 1 x 1 stock bitmap selected; Dc may be nullptr.
HDC CreateCompatibleDC(HDC Dc);
bool DeleteDC(HDC Dc);
// OBJ_DC, OBJ_MEMDC, or 0.
DWORD GetDCType(HDC Dc);
// Live DCs: for leak checks in tests.
std::size_t DcCount();

// GetDeviceCaps indexes. The screen has 96 dots per inch and 32 bits per pixel;
// HORZRES and VERTRES are the size of what the DC draws into.
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int RASTERCAPS = 38;
// 0 for an unknown index or a dead DC.
int GetDeviceCaps(HDC Dc, int Index);

// --- Selection -----------------------------------------------------------------
// Returns the previously selected object of that kind, or nullptr when Dc or
// Object is dead. Selecting a bitmap into a window DC, or one already selected
// into another DC, fails. Selecting a region is SelectClipRgn and returns the
// region kind as an HGDIOBJ value only in Win32; here use SelectClipRgn.
HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object);
HPEN SelectObject(HDC Dc, HPEN Pen);
HBRUSH SelectObject(HDC Dc, HBRUSH Brush);
HFONT SelectObject(HDC Dc, HFONT Font);
HBITMAP SelectObject(HDC Dc, HBITMAP Bitmap);
HGDIOBJ GetCurrentObject(HDC Dc, DWORD ObjectType);

// --- State ---------------------------------------------------------------------
// Returns the new stack depth (>= 1), or 0 on failure.
int SaveDC(HDC Dc);
// Level > 0 restores the state saved at that depth; Level < 0 goes back that
// many saves (-1: the last). False when there is no such state.
bool RestoreDC(HDC Dc, int Level);

int SetROP2(HDC Dc, int Mode); // returns the previous mode, 0 on failure
int GetROP2(HDC Dc);
COLORREF SetTextColor(HDC Dc, COLORREF Color); // previous colour, CLR_INVALID on failure
COLORREF GetTextColor(HDC Dc);
COLORREF SetBkColor(HDC Dc, COLORREF Color);
COLORREF GetBkColor(HDC Dc);
int SetBkMode(HDC Dc, int Mode); // TRANSPARENT or OPAQUE; previous mode, 0 on failure
int GetBkMode(HDC Dc);
// Brush origin in device coordinates: a pattern brush's pixel (0, 0) lands at
// every device point (Org.x + i * w, Org.y + j * h).
bool SetBrushOrgEx(HDC Dc, int X, int Y, POINT* Previous = nullptr);
bool GetBrushOrgEx(HDC Dc, POINT& Org);
bool MoveToEx(HDC Dc, int X, int Y, POINT* Previous = nullptr);
bool GetCurrentPositionEx(HDC Dc, POINT& Pos);
bool SetWindowOrgEx(HDC Dc, int X, int Y, POINT* Previous = nullptr);
bool GetWindowOrgEx(HDC Dc, POINT& Org);
bool SetViewportOrgEx(HDC Dc, int X, int Y, POINT* Previous = nullptr);
bool GetViewportOrgEx(HDC Dc, POINT& Org);
bool OffsetWindowOrgEx(HDC Dc, int Dx, int Dy, POINT* Previous = nullptr);
bool OffsetViewportOrgEx(HDC Dc, int Dx, int Dy, POINT* Previous = nullptr);
// Logical <-> device coordinates (device = relative to the DC's Origin).
bool LPtoDP(HDC Dc, POINT* Points, int Count);
bool DPtoLP(HDC Dc, POINT* Points, int Count);

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// --- Clipping (results: NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR) -------
int IntersectClipRect(HDC Dc, int Left, int Top, int Right, int Bottom);
int ExcludeClipRect(HDC Dc, int Left, int Top, int Right, int Bottom);
// Rgn in device coordinates is copied as the application clip; nullptr removes it.
int SelectClipRgn(HDC Dc, HRGN Rgn);
int ExtSelectClipRgn(HDC Dc, HRGN Rgn, int Mode);
int OffsetClipRgn(HDC Dc, int Dx, int Dy);
// Bounding box of the effective clip, in logical coordinates.
int GetClipBox(HDC Dc, RECT& Box);
// Copies the application clip (device coordinates) into Rgn: 1, or 0 when
// there is none, -1 on error.
int GetClipRgn(HDC Dc, HRGN Rgn);
bool PtVisible(HDC Dc, int X, int Y);
bool RectVisible(HDC Dc, const RECT& R);

} // namespace win
