#pragma once
// Input state of the GUI thread: keys, cursor, capture, tracking, double clicks
// and the frame tracking of DefWindowProc (caption drags and border sizing).

#include <array>
#include <optional>

#include "win/Input.h"
#include "win/WindowSystem.h"

namespace win::detail {

struct TClickRecord {
    HWND Wnd;
    UINT Message = 0; // the button-down message (client or non-client)
    DWORD Time = 0;
    POINT Pt;
    bool Valid = false;
};

// A caption drag or a border resize in progress (DefWindowProc's move/size).
struct TFrameTracking {
    HWND Wnd;
    LRESULT HitCode = 0;
    POINT Start;      // cursor position at the press
    RECT StartRect{}; // window rectangle at the press (screen)
    bool Active = false;
};

struct TInputState {
    std::array<BYTE, 256> SyncKeys{};  // as of the last input message retrieved
    std::array<BYTE, 256> AsyncKeys{}; // now
    POINT Cursor{};
    std::optional<RECT> Clip;
    HWND Capture;
    HCURSOR CursorShape;
    bool CursorShapeSet = false;
    HWND TrackWnd;
    DWORD TrackFlags = 0;
    HWND LastMouseWnd; // the window of the last mouse message
    LRESULT LastHitCode = 0;
    TClickRecord LastClick;
    TFrameTracking Frame;
    HWND BoxPressed;        // a press on a caption box of this window ...
    LRESULT PressedBox = 0; // ... this one (HTCLOSE, HTMINBUTTON, HTMAXBUTTON)
    // Alt went down and nothing else was pressed since: its release selects
    // the menu bar (DefWindowProc sends SC_KEYMENU).
    bool MenuKeyAlone = false;
    UINT DoubleClickTime = 500;
};

} // namespace win::detail
