#pragma once
// Basic types of the window system: integers, handles, points, rectangles and
// the message record, shaped like Win32's so that code written against Win32
// reads the same here.

#include <cstddef>
#include <cstdint>

namespace win {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD; // 0x00BBGGRR
using SHORT = std::int16_t;
using ATOM = WORD;
using BOOL = int;
using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using HINSTANCE = void*;

// A handle is an index into a table plus a generation count, so the handle of a
// destroyed object is recognised as dead instead of reaching freed memory.
// The zero value is the null handle.
template <class Tag> struct THandle {
    std::uint32_t Value = 0;

    constexpr THandle() = default;
    constexpr THandle(std::nullptr_t) {}
    explicit constexpr THandle(std::uint32_t V) : Value(V) {}
    explicit constexpr operator bool() const { return Value != 0; }
    friend constexpr bool operator==(THandle, THandle) = default;
};

using HWND = THandle<struct HWNDTag>;
using HDC = THandle<struct HDCTag>;
using HHOOK = THandle<struct HHOOKTag>;
using HCURSOR = THandle<struct HCURSORTag>;
using HICON = THandle<struct HICONTag>;

// A window procedure. The class library subclasses through GWLP_WNDPROC and
// calls the previous procedure with CallWindowProc.
using WNDPROC = LRESULT (*)(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// A timer callback (SetTimer); Time is the message time.
using TIMERPROC = void (*)(HWND Wnd, UINT Msg, UINT_PTR Id, DWORD Time);
// A hook procedure (SetWindowsHookEx).
using HOOKPROC = LRESULT (*)(int Code, WPARAM WParam, LPARAM LParam);

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
    friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

constexpr COLORREF RGB(BYTE R, BYTE G, BYTE B) {
    return static_cast<COLORREF>(R) | (static_cast<COLORREF>(G) << 8) |
           (static_cast<COLORREF>(B) << 16);
}
constexpr BYTE GetRValue(COLORREF C) {
    return static_cast<BYTE>(C & 0xFF);
}
constexpr BYTE GetGValue(COLORREF C) {
    return static_cast<BYTE>((C >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF C) {
    return static_cast<BYTE>((C >> 16) & 0xFF);
}

constexpr WORD LOWORD(std::uintptr_t V) {
    return static_cast<WORD>(V & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t V) {
    return static_cast<WORD>((V >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(int Lo, int Hi) {
    return static_cast<LPARAM>(static_cast<DWORD>(
        (static_cast<WORD>(Lo)) | (static_cast<DWORD>(static_cast<WORD>(Hi)) << 16)));
}
// Signed coordinates packed in an lParam (negative for points left of or above the client).
constexpr int GET_X_LPARAM(LPARAM L) {
    return static_cast<std::int16_t>(LOWORD(L));
}
constexpr int GET_Y_LPARAM(LPARAM L) {
    return static_cast<std::int16_t>(HIWORD(L));
}
constexpr POINT PointFromLParam(LPARAM L) {
    return POINT{GET_X_LPARAM(L), GET_Y_LPARAM(L)};
}

} // namespace win
