// Capture, cursor position and clipping, cursor shapes and the beep.

#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// Keeps the mouse capture, cursor position, clip rectangle and cursor shape in one shared input
// record and passes changes on to the backend. The getters read that record and never ask the
// backend, apart from the screen size that stands in for a missing clip. Capture changes are
// recorded before windows are told, so handlers see the new state. ClipCursor goes through
// SetCursorPos to pull the cursor into a new clip. LoadCursor makes a handle straight from a table
// id, and the same table later turns the handle into a backend shape.
struct TShapeOf {
    int Id;
    TCursorShape Shape;
};

constexpr TShapeOf Shapes[] = {
    {IDC_ARROW, csArrow},
    {IDC_IBEAM, csIBeam},
    {IDC_WAIT, csWait},
    {IDC_CROSS, csCross},
    {IDC_UPARROW, csUpArrow},
    {IDC_SIZENWSE, csSizeNWSE},
    {IDC_SIZENESW, csSizeNESW},
    {IDC_SIZEWE, csSizeWE},
    {IDC_SIZENS, csSizeNS},
    {IDC_SIZEALL, csSizeAll},
    {IDC_NO, csNo},
    {IDC_HAND, csHand},
    {IDC_APPSTARTING, csAppStarting},
    {IDC_HELP, csHelp},
};

// A value found in no row gives csNone, which SetCursor hands to the backend and CursorShapeId
// reports as 0.
TCursorShape ShapeOf(HCURSOR Cursor) {
    for (const TShapeOf& S : Shapes)
        if (static_cast<std::uint32_t>(S.Id) == Cursor.Value) return S.Shape;
    return csNone;
}

RECT ScreenRect() {
    SIZE S = CurrentBackend().ScreenSize();
    return RECT{0, 0, S.cx, S.cy};
}

} // namespace

// --- Capture ---------------------------------------------------------------------------------

HWND SetCapture(HWND Wnd) {
    TInputState& In = Sys().Input;
    // A capture window that has since died counts as none, so it gets no message and the caller
    // gets null.
    HWND Old = IsWindow(In.Capture) ? In.Capture : HWND();
    // A null or dead Wnd leaves the capture where it is; ReleaseCapture is the call that gives it
    // up.
    if (!IsWindow(Wnd)) return Old;
    In.Capture = Wnd;
    if (Old != Wnd) CurrentBackend().CaptureChanged(Wnd);
    // Setting the same window again sends nothing.
    if (Old && Old != Wnd) SendMessage(Old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(Wnd.Value));
    return Old;
}

bool ReleaseCapture() {
    TInputState& In = Sys().Input;
    HWND Old = In.Capture;
    // Cleared before the message goes out, so a handler that calls ReleaseCapture again finds
    // nothing to release and sends no second message.
    In.Capture = HWND();
    if (Old) CurrentBackend().CaptureChanged(HWND());
    if (IsWindow(Old)) SendMessage(Old, WM_CAPTURECHANGED, 0, 0);
    return true;
}

HWND GetCapture() {
    HWND C = Sys().Input.Capture;
    return IsWindow(C) ? C : HWND();
}

// --- Position and clipping ---------------------------------------------------------------------

bool GetCursorPos(POINT& P) {
    P = Sys().Input.Cursor;
    return true;
}

bool SetCursorPos(int X, int Y) {
    InputMouseMove(X, Y); // clips, moves and queues the move
    // The position is read back instead of passing X and Y, because the move may have been
    // clipped.
    CurrentBackend().WarpCursor(Sys().Input.Cursor);
    return true;
}

bool ClipCursor(const RECT* R) {
    TInputState& In = Sys().Input;
    if (!R) {
        In.Clip.reset();
        CurrentBackend().ApplyCursorClip(nullptr);
        return true;
    }
    RECT Clip;
    RECT Screen = ScreenRect();
    // The clip is cut down to the screen. On a 1920x1080 screen, a rectangle starting at (3000,
    // 500) misses it and becomes the single pixel {1919, 500, 1920, 501}.
    if (!IntersectRect(Clip, *R, Screen)) {
        // Outside the screen: Win32 keeps the cursor at the nearest screen point.
        POINT C{std::clamp<LONG>(R->left, 0, Screen.right - 1),
                std::clamp<LONG>(R->top, 0, Screen.bottom - 1)};
        Clip = RECT{C.x, C.y, C.x + 1, C.y + 1};
    }
    In.Clip = Clip;
    CurrentBackend().ApplyCursorClip(&Clip);
    POINT P = In.Cursor;
    // A cursor already inside stays put and no move is queued. Right and bottom are exclusive, so
    // with a clip from 100 to 200 an x of 250 becomes 199.
    if (!PtInRect(Clip, P)) {
        P.x = std::clamp<LONG>(P.x, Clip.left, Clip.right - 1);
        P.y = std::clamp<LONG>(P.y, Clip.top, Clip.bottom - 1);
        SetCursorPos(P.x, P.y);
    }
    return true;
}

bool GetClipCursor(RECT& R) {
    const TInputState& In = Sys().Input;
    R = In.Clip ? *In.Clip : ScreenRect();
    return true;
}

// --- Shapes
// ---------------------------------------------------------------------------------------

HCURSOR LoadCursor(HINSTANCE Instance, int CursorId) {
    if (Instance) return HCURSOR();
    for (const TShapeOf& S : Shapes)
        if (S.Id == CursorId) return HCURSOR(static_cast<std::uint32_t>(CursorId));
    return HCURSOR();
}

int CursorShapeId(HCURSOR Cursor) {
    return ShapeOf(Cursor) == csNone ? 0 : static_cast<int>(Cursor.Value);
}

HCURSOR SetCursor(HCURSOR Cursor) {
    TInputState& In = Sys().Input;
    HCURSOR Old = In.CursorShape;
    // Repeating the current shape skips the backend. CursorShapeSet lets the first call through
    // even when its handle equals the initial value.
    if (Old != Cursor || !In.CursorShapeSet) {
        In.CursorShape = Cursor;
        In.CursorShapeSet = true;
        CurrentBackend().SetCursorShape(ShapeOf(Cursor));
    }
    return Old;
}

HCURSOR GetCursor() {
    return Sys().Input.CursorShape;
}

bool MessageBeep(UINT Type) {
    CurrentBackend().Beep(Type);
    return true;
}

namespace detail {

// Opposite borders and corners share a shape because they size along the same line. Other codes,
// the caption included, get the arrow.
HCURSOR CursorForHitCode(LRESULT Hit) {
    switch (Hit) {
    case HTLEFT:
    case HTRIGHT:
        return LoadCursor(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return LoadCursor(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return LoadCursor(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return LoadCursor(nullptr, IDC_SIZENESW);
    default:
        return LoadCursor(nullptr, IDC_ARROW);
    }
}

} // namespace detail

} // namespace win
