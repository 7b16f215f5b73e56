#pragma once
// Window placement, visibility, z-order and coordinates.
//
// A child's window rectangle is kept in its parent's client coordinates, a
// top-level window's in screen coordinates. The client area sits inside the
// non-client area (border, caption) that WM_NCCALCSIZE computes.
// Rectangles of the query functions are in screen coordinates (GetWindowRect)
// or client coordinates (GetClientRect: left = top = 0).

#include "win/WinTypes.h"

namespace win {

inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
inline constexpr UINT SWP_NOCOPYBITS = 0x0100;
inline constexpr UINT SWP_NOOWNERZORDER = 0x0200;
inline constexpr UINT SWP_NOSENDCHANGING = 0x0400;

inline const HWND HWND_TOP{};
inline const HWND HWND_BOTTOM{1u};
inline const HWND HWND_TOPMOST{0xFFFFFFFFu};
inline const HWND HWND_NOTOPMOST{0xFFFFFFFEu};

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_MAXIMIZE = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_SHOWMINNOACTIVE = 7;
inline constexpr int SW_SHOWNA = 8;
inline constexpr int SW_RESTORE = 9;

// WM_WINDOWPOSCHANGING / WM_WINDOWPOSCHANGED lParam. During CHANGING the
// window procedure may change x, y, cx, cy, hwndInsertAfter and flags.
struct WINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

// WM_NCCALCSIZE with wParam TRUE: rgrc[0] is the new window rectangle on
// entry and the new client rectangle on return (both in parent coordinates).
struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    WINDOWPOS* lppos = nullptr;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

// Moves, sizes, re-stacks, shows or hides a window. Sends WM_WINDOWPOSCHANGING
// (which may change the request), applies it, recalculates the non-client area
// (WM_NCCALCSIZE) when the size or the frame changes, and sends
// WM_WINDOWPOSCHANGED unless nothing changed; DefWindowProc answers that with
// WM_MOVE and then WM_SIZE. Unless SWP_NOREDRAW: what the window uncovers is
// invalidated on its parent (and the siblings below it) and, when it is shown,
// sized or re-stacked, the whole window is invalidated (frame and children).
// A visible top-level window is activated (before WM_WINDOWPOSCHANGED)
// unless SWP_NOACTIVATE or WS_EX_NOACTIVATE, as in Win32. InsertAfter: a sibling, HWND_TOP,
// HWND_BOTTOM, HWND_TOPMOST or HWND_NOTOPMOST (the last two for top-level windows).
// False for a dead handle.
bool SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags);
// SetWindowPos without z-order change; Repaint false adds SWP_NOREDRAW.
bool MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, bool Repaint);
// Sends WM_SHOWWINDOW when the visibility changes, then SetWindowPos with
// SWP_SHOWWINDOW or SWP_HIDEWINDOW. SW_SHOW/SW_SHOWNORMAL/SW_RESTORE/
// SW_SHOWMAXIMIZED activate a top-level window; SW_SHOWNA/SW_SHOWNOACTIVATE do not.
// Hiding the active window activates the next visible top-level window.
// Returns whether the window was visible before.
bool ShowWindow(HWND Wnd, int Command);
// The window and all its ancestors have WS_VISIBLE.
bool IsWindowVisible(HWND Wnd);
bool BringWindowToTop(HWND Wnd);

bool GetWindowRect(HWND Wnd, RECT& R);
bool GetClientRect(HWND Wnd, RECT& R);
// Frame sizes of a style, as DefWindowProc's WM_NCCALCSIZE computes them:
// grows R (a client rectangle) to the window rectangle.
bool AdjustWindowRectEx(RECT& R, DWORD Style, bool Menu, DWORD ExStyle);

bool ClientToScreen(HWND Wnd, POINT& P);
bool ScreenToClient(HWND Wnd, POINT& P);
// Maps points from From's client coordinates to To's (null: the screen).
// Returns the horizontal offset in the low word and the vertical in the high
// word, as Win32 (0 also on failure).
int MapWindowPoints(HWND From, HWND To, POINT* Points, UINT Count);
inline int MapWindowPoints(HWND From, HWND To, RECT& R) {
    return MapWindowPoints(From, To, reinterpret_cast<POINT*>(&R), 2);
}

// The deepest visible, enabled window under a screen point (a disabled child
// gives its parent; the desktop when no top-level window is there).
HWND WindowFromPoint(POINT ScreenPt);
inline constexpr UINT CWP_ALL = 0x0000;
inline constexpr UINT CWP_SKIPINVISIBLE = 0x0001;
inline constexpr UINT CWP_SKIPDISABLED = 0x0002;
inline constexpr UINT CWP_SKIPTRANSPARENT = 0x0004;
// The direct child of Parent holding a point of Parent's client area (Parent
// itself when no child does; null when the point is outside Parent).
HWND ChildWindowFromPointEx(HWND Parent, POINT ClientPt, UINT Flags);
inline HWND ChildWindowFromPoint(HWND Parent, POINT ClientPt) {
    return ChildWindowFromPointEx(Parent, ClientPt, CWP_ALL);
}

} // namespace win
