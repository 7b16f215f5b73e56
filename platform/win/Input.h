#pragma once
// Mouse capture, the cursor (position, clipping, shape), key state, mouse
// tracking and the beep.

#include "win/WinTypes.h"

namespace win {

// --- Capture ---------------------------------------------------------------------------
// Sends every mouse message to Wnd as a client message (no hit test, no
// WM_SETCURSOR) until released. Sends WM_CAPTURECHANGED (lParam Wnd) to the
// previous capture window. Returns the previous capture window.
HWND SetCapture(HWND Wnd);
// Frees the capture; sends WM_CAPTURECHANGED (lParam 0) to the window that had
// it. True also when no window had it.
bool ReleaseCapture();
HWND GetCapture();

// --- Cursor position and clipping -------------------------------------------------------
// The current position in screen coordinates (not the position of a message).
bool GetCursorPos(POINT& P);
// Moves the cursor (kept inside the clip rectangle), asks the backend to warp
// it and queues a mouse move, as Win32 does.
bool SetCursorPos(int X, int Y);
// Confines the cursor to R (screen coordinates, right and bottom exclusive,
// cut to the screen); null frees it. The cursor moves inside at once, and no
// later input can take it out.
bool ClipCursor(const RECT* R);
// The clip rectangle; the screen when the cursor is free.
bool GetClipCursor(RECT& R);

// --- Cursor shapes ------------------------------------------------------------------------
inline constexpr int IDC_ARROW = 32512;
inline constexpr int IDC_IBEAM = 32513;
inline constexpr int IDC_WAIT = 32514;
inline constexpr int IDC_CROSS = 32515;
inline constexpr int IDC_UPARROW = 32516;
inline constexpr int IDC_SIZENWSE = 32642;
inline constexpr int IDC_SIZENESW = 32643;
inline constexpr int IDC_SIZEWE = 32644;
inline constexpr int IDC_SIZENS = 32645;
inline constexpr int IDC_SIZEALL = 32646;
inline constexpr int IDC_NO = 32648;
inline constexpr int IDC_HAND = 32649;
inline constexpr int IDC_APPSTARTING = 32650;
inline constexpr int IDC_HELP = 32651;

// A standard cursor (Instance must be null); null for an unknown id.
HCURSOR LoadCursor(HINSTANCE Instance, int CursorId);
// The IDC_ id of a cursor handle from LoadCursor, 0 for null or unknown.
int CursorShapeId(HCURSOR Cursor);
// Shows Cursor (null hides it) through the backend; returns the previous one.
HCURSOR SetCursor(HCURSOR Cursor);
HCURSOR GetCursor();

// --- Keys ------------------------------------------------------------------------------------
// The state of a key as of the last input message retrieved: bit 0x80 (the
// result is negative) while down, bit 0x01 toggled (Caps Lock on, ...). A
// posted copy of an input message sees the state of the original.
SHORT GetKeyState(int VirtualKey);
// The state now (bit 0x8000 while down).
SHORT GetAsyncKeyState(int VirtualKey);
// All 256 key states as of the last input message (as GetKeyState's low byte).
bool GetKeyboardState(BYTE* KeyState256);

// --- Mouse tracking -------------------------------------------------------------------------
inline constexpr DWORD TME_HOVER = 0x00000001;
inline constexpr DWORD TME_LEAVE = 0x00000002;
inline constexpr DWORD TME_NONCLIENT = 0x00000010;
inline constexpr DWORD TME_QUERY = 0x40000000;
inline constexpr DWORD TME_CANCEL = 0x80000000;
struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack;
    DWORD dwHoverTime = 0;
};
// TME_LEAVE: posts WM_MOUSELEAVE (TME_NONCLIENT: WM_NCMOUSELEAVE) to the
// window once the mouse leaves its client area (its non-client area), then
// stops tracking; at once when the mouse is not there now. TME_CANCEL stops,
// TME_QUERY fills the structure with the current tracking. One tracked window.
bool TrackMouseEvent(TRACKMOUSEEVENT& Event);

// --- Double clicks -----------------------------------------------------------------------------
UINT GetDoubleClickTime();
bool SetDoubleClickTime(UINT Milliseconds); // 0 restores the default 500 ms

// --- Beep
// -----------------------------------------------------------------------------------------
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
// Asks the backend to beep (the headless backend counts beeps).
bool MessageBeep(UINT Type);

} // namespace win

namespace win {

// --- Keyboard layout (US) ---------------------------------------------------------------------
// The key that types Ch: the virtual key in the low byte, 1 in the high byte
// when Shift is needed; -1 when no key types it.
SHORT VkKeyScan(char32_t Ch);
inline constexpr UINT MAPVK_VK_TO_VSC = 0;
inline constexpr UINT MAPVK_VSC_TO_VK = 1;
inline constexpr UINT MAPVK_VK_TO_CHAR = 2;
// Virtual key <-> scan code (set 1), or the unshifted character of a key; 0 when none.
UINT MapVirtualKey(UINT Code, UINT MapType);
// The character a key types with the given key state (Shift, Caps Lock, Ctrl);
// 0 when none.
char32_t CharFromKey(UINT VirtualKey, const BYTE* KeyState256);

} // namespace win
