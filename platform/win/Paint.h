#pragma once
// Invalidation, WM_PAINT and device contexts of windows.
//
// Each window keeps an update region (client coordinates) and two flags: its
// background needs erasing, its frame needs painting. WM_PAINT is generated for
// a window with a non-empty update region (or a pending frame) when nothing
// else is queued; BeginPaint validates it.
//
// Child windows have no surface: they draw into their top-level window's
// surface, clipped to their visible region: their client (or window)
// rectangle cut by every ancestor's client area, minus the siblings above
// them when DCX_CLIPSIBLINGS, minus their own children when DCX_CLIPCHILDREN
// (each ancestor level minus the siblings above it when that ancestor has
// WS_CLIPSIBLINGS).

#include "win/WinTypes.h"
#include "win/gdi/GdiTypes.h"

namespace win {

inline constexpr UINT RDW_INVALIDATE = 0x0001;
inline constexpr UINT RDW_INTERNALPAINT = 0x0002;
inline constexpr UINT RDW_ERASE = 0x0004;
inline constexpr UINT RDW_VALIDATE = 0x0008;
inline constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
inline constexpr UINT RDW_NOERASE = 0x0020;
inline constexpr UINT RDW_NOCHILDREN = 0x0040;
inline constexpr UINT RDW_ALLCHILDREN = 0x0080;
inline constexpr UINT RDW_UPDATENOW = 0x0100;
inline constexpr UINT RDW_ERASENOW = 0x0200;
inline constexpr UINT RDW_FRAME = 0x0400;
inline constexpr UINT RDW_NOFRAME = 0x0800;

inline constexpr DWORD DCX_WINDOW = 0x00000001;
inline constexpr DWORD DCX_CACHE = 0x00000002;
inline constexpr DWORD DCX_NORESETATTRS = 0x00000004;
inline constexpr DWORD DCX_CLIPCHILDREN = 0x00000008;
inline constexpr DWORD DCX_CLIPSIBLINGS = 0x00000010;
inline constexpr DWORD DCX_PARENTCLIP = 0x00000020;
inline constexpr DWORD DCX_EXCLUDERGN = 0x00000040;
inline constexpr DWORD DCX_INTERSECTRGN = 0x00000080;
inline constexpr DWORD DCX_LOCKWINDOWUPDATE = 0x00000400;
inline constexpr DWORD DCX_VALIDATE = 0x00200000;

struct PAINTSTRUCT {
    HDC hdc;
    bool fErase = false; // the background still needs erasing (WM_ERASEBKGND returned 0)
    RECT rcPaint;        // bounds of the update region, client coordinates
    bool fRestore = false;
    bool fIncUpdate = false;
};

// --- Invalidation ----------------------------------------------------------------------------
// Adds R (client coordinates; null: the whole client area) to the update
// region; Erase marks the background for WM_ERASEBKGND. Children are included
// unless the window has WS_CLIPCHILDREN (as RedrawWindow without
// RDW_ALLCHILDREN / RDW_NOCHILDREN).
bool InvalidateRect(HWND Wnd, const RECT* R, bool Erase);
bool InvalidateRgn(HWND Wnd, HRGN Rgn, bool Erase);
bool ValidateRect(HWND Wnd, const RECT* R);
bool ValidateRgn(HWND Wnd, HRGN Rgn);
// Bounds of the update region (client coordinates) into R when R is given;
// Erase: send WM_ERASEBKGND now if the background is pending. True when the
// region is not empty.
bool GetUpdateRect(HWND Wnd, RECT* R, bool Erase);
// Copies the update region into Rgn; returns its kind (NULLREGION, ...).
int GetUpdateRgn(HWND Wnd, HRGN Rgn, bool Erase);
// RDW_INVALIDATE / RDW_VALIDATE the area (UpdateRect or UpdateRgn in client
// coordinates; both null: the whole window, with RDW_FRAME its frame too),
// RDW_ERASE / RDW_NOERASE mark or clear the erase, RDW_FRAME / RDW_NOFRAME
// the frame; children follow RDW_ALLCHILDREN, RDW_NOCHILDREN or, without
// either, the window's WS_CLIPCHILDREN. Then RDW_ERASENOW sends the pending
// WM_NCPAINT and WM_ERASEBKGND, RDW_UPDATENOW also WM_PAINT, to the window and
// (per the same child rule) its children, parents first.
bool RedrawWindow(HWND Wnd, const RECT* UpdateRect, HRGN UpdateRgn, UINT Flags);
// Sends WM_PAINT now to the window and its children that need it
// (RedrawWindow with RDW_UPDATENOW | RDW_ALLCHILDREN, nothing invalidated).
bool UpdateWindow(HWND Wnd);

// --- Painting -----------------------------------------------------------------------------------
// Sends WM_NCPAINT when the frame is pending and WM_ERASEBKGND (wParam: the
// paint DC) when the background is pending, validates the update region and
// returns a DC clipped to it (and to the window's visible region, per its
// WS_CLIPCHILDREN/WS_CLIPSIBLINGS styles). Null for a dead window.
HDC BeginPaint(HWND Wnd, PAINTSTRUCT& Paint);
// Releases the paint DC and tells the backend what changed.
bool EndPaint(HWND Wnd, const PAINTSTRUCT& Paint);

// --- Device contexts
// ------------------------------------------------------------------------------ A DC on the client
// area clipped by the window's own WS_CLIPCHILDREN and WS_CLIPSIBLINGS styles. Null for a dead
// window. Wnd null gives a DC that draws nowhere (the backend composes the screen), good for
// measuring text.
HDC GetDC(HWND Wnd);
// A DC on the whole window (non-client area included), origin at the window's
// top-left corner, clipped as GetDC.
HDC GetWindowDC(HWND Wnd);
// A DC clipped exactly as Flags say, whatever the window's styles: the client
// area (DCX_WINDOW: the whole window), minus the siblings above it with
// DCX_CLIPSIBLINGS, minus its children with DCX_CLIPCHILDREN; DCX_PARENTCLIP
// takes the parent's visible region instead (origin still at the window);
// DCX_INTERSECTRGN / DCX_EXCLUDERGN combine Clip (screen coordinates; the DC
// takes no ownership). DCX_CACHE is accepted (every DC is a cache DC).
HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags);
// Frees a DC from GetDC/GetWindowDC/GetDCEx and tells the backend which
// rectangles of the surface changed. 1 on success, 0 otherwise.
int ReleaseDC(HWND Wnd, HDC Dc);
HWND WindowFromDC(HDC Dc);
// DCs from GetDC & co. that are not released yet (for leak checks in tests).
std::size_t WindowDcCount();

// The pixels of a top-level window (the ancestor of Wnd), non-client area
// included; null for a dead window or the desktop.
const class Surface* GetWindowSurface(HWND Wnd);

} // namespace win
