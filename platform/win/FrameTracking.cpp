// DefWindowProc's moving of a window by its caption and sizing by its border.
// No modal loop runs: the tracking takes the raw mouse events as they are
// retrieved, so scripted input that pumps after each event drives it as well.

#include "win/Messages.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

namespace win::detail {

namespace {

constexpr int MinTrackWidth = 112; // SM_CXMINTRACK
constexpr int MinTrackHeight = 27; // SM_CYMINTRACK

RECT TrackedRect(const TFrameTracking& T, POINT Pt) {
    int Dx = Pt.x - T.Start.x, Dy = Pt.y - T.Start.y;
    RECT R = T.StartRect;
    if (T.HitCode == HTCAPTION) {
        OffsetRect(R, Dx, Dy);
        return R;
    }
    LRESULT H = T.HitCode;
    if (H == HTLEFT || H == HTTOPLEFT || H == HTBOTTOMLEFT)
        R.left = std::min<LONG>(R.left + Dx, R.right - MinTrackWidth);
    if (H == HTRIGHT || H == HTTOPRIGHT || H == HTBOTTOMRIGHT)
        R.right = std::max<LONG>(R.right + Dx, R.left + MinTrackWidth);
    if (H == HTTOP || H == HTTOPLEFT || H == HTTOPRIGHT)
        R.top = std::min<LONG>(R.top + Dy, R.bottom - MinTrackHeight);
    if (H == HTBOTTOM || H == HTBOTTOMLEFT || H == HTBOTTOMRIGHT)
        R.bottom = std::max<LONG>(R.bottom + Dy, R.top + MinTrackHeight);
    return R;
}

} // namespace

bool StartFrameTracking(HWND Wnd, LRESULT HitCode, POINT ScreenPt) {
    TWnd* W = Find(Wnd);
    if (!W || !IsTopLevel(*W)) return false;
    bool Sizing = HitCode >= HTLEFT && HitCode <= HTBOTTOMRIGHT;
    if (HitCode != HTCAPTION && !(Sizing && (W->Style & WS_THICKFRAME))) return false;
    Sys().Input.Frame = TFrameTracking{Wnd, HitCode, ScreenPt, W->Window, true};
    // The window holds the mouse while it is moved or sized, as in Win32: a
    // real display's pointer then stays ours outside the window too.
    SetCapture(Wnd);
    SendMessage(Wnd, WM_ENTERSIZEMOVE, 0, 0);
    return true;
}

void CancelFrameTracking() {
    TFrameTracking T = Sys().Input.Frame;
    Sys().Input.Frame = TFrameTracking{};
    if (T.Active && GetCapture() == T.Wnd) ReleaseCapture();
    if (T.Active && IsWindow(T.Wnd)) SendMessage(T.Wnd, WM_EXITSIZEMOVE, 0, 0);
}

bool FeedFrameTracking(const TRawInput& E) {
    TFrameTracking& T = Sys().Input.Frame;
    if (!T.Active) return false;
    if (!IsWindow(T.Wnd)) {
        T = TFrameTracking{};
        return false;
    }
    if (E.Kind == TRawInput::rkMove) {
        RECT R = TrackedRect(T, E.Pt);
        UINT Flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (T.HitCode == HTCAPTION) Flags |= SWP_NOSIZE;
        SetWindowPos(T.Wnd, HWND(), R.left, R.top, RectWidth(R), RectHeight(R), Flags);
    } else if (E.Kind == TRawInput::rkButton && E.Button == mbLeft && !E.Down) {
        CancelFrameTracking();
    }
    return true;
}

} // namespace win::detail
