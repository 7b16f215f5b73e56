// The paint cycle: pending frames and backgrounds, BeginPaint/EndPaint and
// painting at once (UpdateWindow, RDW_UPDATENOW, RDW_ERASENOW).

#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// Update regions are kept in client coordinates, but the clip for MakeWindowDc is in those of the
// top-level surface. A copy is shifted, so the window's own region stays as it was.
Region UpdateOnSurface(const TWnd& W, const Region& Update) {
    Region R = Update;
    POINT O = ScreenToSurface(W, ClientOrigin(W));
    R.Offset(O.x, O.y);
    return R;
}

// RDW_ALLCHILDREN wins over both RDW_NOCHILDREN and the window's style.
bool ChildrenIncluded(const TWnd& W, UINT Flags) {
    if (Flags & RDW_ALLCHILDREN) return true;
    return !(Flags & RDW_NOCHILDREN) && !(W.Style & WS_CLIPCHILDREN);
}

} // namespace

namespace detail {

DWORD StyleClipFlags(const TWnd& W) {
    DWORD F = 0;
    if (W.Style & WS_CLIPCHILDREN) F |= DCX_CLIPCHILDREN;
    if (W.Style & WS_CLIPSIBLINGS) F |= DCX_CLIPSIBLINGS;
    return F;
}

// Each flag is cleared before its message is sent, so a nested call does not send it twice and a
// request made by the handler is kept. The update region is not validated here.
void SendPendingErase(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W || !IsShown(*W)) return;
    if (W->FrameNeeded) {
        W->FrameNeeded = false;
        SendMessage(Wnd, WM_NCPAINT, 1, 0);
        // The handler may have destroyed the window, so the pointer is looked up afresh.
        if (!(W = Find(Wnd))) return;
    }
    // With an empty update region the erase stays pending until something is invalidated.
    if (W->EraseNeeded && !W->Update.IsEmpty()) {
        W->EraseNeeded = false;
        Region Clip = UpdateOnSurface(*W, W->Update);
        HDC Dc = MakeWindowDc(Wnd, DCX_CACHE | StyleClipFlags(*W), &Clip);
        if (Dc) {
            SendMessage(Wnd, WM_ERASEBKGND, Dc.Value, 0);
            ReleaseDC(Wnd, Dc);
        }
    }
}

void PaintNow(HWND Wnd, UINT Flags) {
    TWnd* W = Find(Wnd);
    if (!W || !IsShown(*W)) return;
    if ((Flags & RDW_UPDATENOW) && NeedsPaint(*W)) {
        SendMessage(Wnd, WM_PAINT, 0, 0);
        SendPendingErase(Wnd); // what a handler without BeginPaint left
    } else if (Flags & (RDW_ERASENOW | RDW_UPDATENOW)) {
        SendPendingErase(Wnd);
    }
    if (!(W = Find(Wnd)) || !ChildrenIncluded(*W, Flags)) return;
    // A copy, because the handlers run below may create, destroy or reorder children.
    const std::vector<HWND> Children(W->Children.begin(), W->Children.end());
    // Without RDW_ALLCHILDREN, the child's own WS_CLIPCHILDREN decides about the level beneath it.
    for (HWND C : Children)
        PaintNow(C, Flags & ~RDW_NOCHILDREN);
}

} // namespace detail

HDC BeginPaint(HWND Wnd, PAINTSTRUCT& Paint) {
    Paint = PAINTSTRUCT{};
    TWnd* W = Find(Wnd);
    if (!W) return HDC();
    // The frame comes before the region is taken, so whatever its handler invalidates still
    // belongs to this paint.
    if (W->FrameNeeded) {
        W->FrameNeeded = false;
        SendMessage(Wnd, WM_NCPAINT, 1, 0);
        if (!(W = Find(Wnd))) return HDC();
    }
    // The state is taken and cleared before WM_ERASEBKGND goes out; an area invalidated by that
    // handler therefore waits for the next WM_PAINT instead of being lost.
    Region Update = W->Update;
    bool Erase = W->EraseNeeded;
    W->Update.Clear();
    W->EraseNeeded = false;
    W->InternalPaint = false;
    Region Clip = UpdateOnSurface(*W, Update);
    HDC Dc = MakeWindowDc(Wnd, DCX_CACHE | StyleClipFlags(*W), &Clip);
    if (!Dc) return HDC();
    Paint.hdc = Dc;
    RECT Client{0, 0, RectWidth(W->Client), RectHeight(W->Client)};
    // The update region may reach past the client area, so its bounds are cut to it.
    IntersectRect(Paint.rcPaint, Update.Bounds(), Client);
    // An answer of 0 means the handler did not erase, and fErase leaves that to the painter.
    if (Erase) Paint.fErase = SendMessage(Wnd, WM_ERASEBKGND, Dc.Value, 0) == 0;
    return Dc;
}

bool EndPaint(HWND Wnd, const PAINTSTRUCT& Paint) {
    return Paint.hdc && ReleaseDC(Wnd, Paint.hdc) == 1;
}

bool UpdateWindow(HWND Wnd) {
    if (!IsWindow(Wnd)) return false;
    PaintNow(Wnd, RDW_UPDATENOW | RDW_ALLCHILDREN);
    return true;
}

} // namespace win
