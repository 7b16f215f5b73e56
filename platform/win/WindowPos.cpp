// SetWindowPos and the functions built on it: moving, sizing, re-stacking,
// showing and hiding windows, with the invalidation of what changes on screen.

#include "win/WindowPos.h"

#include "rtl/FindNearEnd.h"

#include "win/Focus.h"
#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

constexpr UINT NoChange = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;

// Is After, for W, a request that changes its place among its siblings?
bool ChangesZOrder(const TWnd& W, HWND After) {
    const TWnd* P = Find(W.Parent);
    if (!P) return false;
    bool Top = IsTopLevel(W);
    if (Top && (After == HWND_TOPMOST || After == HWND_NOTOPMOST)) return true;
    const auto& C = P->Children;
    auto Pos = vcl::FindNearEnd(C, W.Handle);
    if (Pos == C.end()) return false;
    if (After == HWND_TOP || After == HWND_TOPMOST || After == HWND_NOTOPMOST)
        return Pos != C.begin();
    if (After == HWND_BOTTOM) return Pos + 1 != C.end();
    if (After == W.Handle || !Find(After)) return false;
    return Pos == C.begin() || *(Pos - 1) != After;
}

// Drops the parts of the request that would change nothing.
void Normalize(const TWnd& W, WINDOWPOS& Pos) {
    if (W.Visible())
        Pos.flags &= ~SWP_SHOWWINDOW;
    else
        Pos.flags &= ~SWP_HIDEWINDOW;
    if (Pos.x == W.Window.left && Pos.y == W.Window.top) Pos.flags |= SWP_NOMOVE;
    if (Pos.cx == RectWidth(W.Window) && Pos.cy == RectHeight(W.Window)) Pos.flags |= SWP_NOSIZE;
    if (!(Pos.flags & SWP_NOZORDER) && !ChangesZOrder(W, Pos.hwndInsertAfter))
        Pos.flags |= SWP_NOZORDER;
}

void Restack(TWnd& W, HWND After) {
    TWnd* P = Find(W.Parent);
    if (!P) return;
    if (IsTopLevel(W)) {
        if (After == HWND_TOPMOST)
            W.ExStyle |= WS_EX_TOPMOST;
        else if (After == HWND_NOTOPMOST)
            W.ExStyle &= ~WS_EX_TOPMOST;
    }
    UnlinkChild(*P, W.Handle);
    LinkChild(*P, W.Handle, After);
}

// Applies the geometry of Pos (after WM_WINDOWPOSCHANGING) to the window.
void ApplyGeometry(HWND Wnd, const WINDOWPOS& Pos) {
    TWnd* W = Find(Wnd);
    RECT New = W->Window;
    if (!(Pos.flags & SWP_NOMOVE)) OffsetRect(New, Pos.x - New.left, Pos.y - New.top);
    if (!(Pos.flags & SWP_NOSIZE)) {
        New.right = New.left + std::clamp(Pos.cx, 0, MaxWindowExtent);
        New.bottom = New.top + std::clamp(Pos.cy, 0, MaxWindowExtent);
    }
    int Dx = New.left - W->Window.left, Dy = New.top - W->Window.top;
    const RECT Old = W->Window;
    W->Window = New;
    // Before WM_NCCALCSIZE, whose handler may draw; an offset client area
    // (next) moved with the window.
    if (New != Old) LayoutChanged();
    if (TWnd* P = Find(W->Parent)) ChildMoved(*P, *W, Old);
    if ((Pos.flags & SWP_NOSIZE) && !(Pos.flags & SWP_FRAMECHANGED)) {
        OffsetRect(W->Client, Dx, Dy);
    } else {
        RecalcClientRect(Wnd);
        if (!(W = Find(Wnd))) return;
    }
    if (!(Pos.flags & SWP_NOZORDER)) Restack(*W, Pos.hwndInsertAfter);
    if (Pos.flags & SWP_SHOWWINDOW) W->Style |= WS_VISIBLE;
    if (Pos.flags & SWP_HIDEWINDOW) W->Style &= ~WS_VISIBLE;
    if (Pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) LayoutChanged();
}

void ReportTopLevel(TWnd& W, UINT Flags) {
    Backend& B = CurrentBackend();
    if (!(Flags & SWP_NOSIZE) && W.Pixels)
        W.Pixels->Resize(RectWidth(W.Window), RectHeight(W.Window));
    if ((Flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        B.TopLevelBoundsChanged(W.Handle, W.Window);
    if (Flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) B.TopLevelShown(W.Handle, W.Visible());
    if (!(Flags & SWP_NOZORDER)) ReportZOrder();
}

bool IsTopOfSiblings(const TWnd& W) {
    const TWnd* P = Find(W.Parent);
    return P != nullptr && !P->Children.empty() && P->Children.front() == W.Handle;
}

void InvalidateChanges(HWND Wnd, const RECT& OldRect, bool WasVisible, UINT Flags) {
    TWnd* W = Find(Wnd);
    bool Moved = (Flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    bool Restacked = !(Flags & SWP_NOZORDER);
    // Raised to the top in place, a child uncovers nothing of its parent or
    // its siblings; only the child is painted again (below). Each control a
    // class library puts on a form is raised so, among thousands of siblings.
    const bool RaisedInPlace = Restacked && !Moved && !(Flags & SWP_HIDEWINDOW) && WasVisible &&
                               W->Visible() && IsTopOfSiblings(*W);
    if (!IsTopLevel(*W) && WasVisible && !RaisedInPlace &&
        (Moved || Restacked || (Flags & SWP_HIDEWINDOW))) {
        Region Uncovered(OldRect);
        if (W->Visible() && !Restacked) Uncovered.Subtract(W->Window);
        // Restacked, it may have left siblings above it that it covered before.
        if (Restacked) {
            if (TWnd* P = Find(W->Parent))
                Redraw(P->Handle, &Uncovered, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        } else {
            InvalidateUncovered(W->Parent, Uncovered, Wnd);
        }
    }
    if (!(W = Find(Wnd)) || !W->Visible()) return;
    bool Sized = !(Flags & SWP_NOSIZE) || (Flags & SWP_FRAMECHANGED);
    bool Exposed = (Flags & SWP_SHOWWINDOW) || Sized || (!IsTopLevel(*W) && (Moved || Restacked));
    if (Exposed) Redraw(Wnd, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    // A visible window restacked in place had its rectangle invalidated on the
    // parent above already; one pass over the parent's children is enough.
    const bool ParentDone = WasVisible && !Moved;
    if (!IsTopLevel(*W) && Restacked && !ParentDone) InvalidateOnParent(*W, W->Window);
}

} // namespace

bool SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags) {
    TWnd* W = Find(Wnd);
    if (!W || Wnd == Sys().Desktop) return false;
    WINDOWPOS Pos{Wnd, InsertAfter, X, Y, Width, Height, Flags};
    Normalize(*W, Pos);
    if (!(Pos.flags & SWP_NOSENDCHANGING)) {
        SendMessage(Wnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&Pos));
        if (!(W = Find(Wnd))) return false;
        Normalize(*W, Pos);
    }
    RECT OldRect = W->Window;
    bool WasVisible = W->Visible();
    ApplyGeometry(Wnd, Pos);
    if (!(W = Find(Wnd))) return false;
    if (IsTopLevel(*W)) ReportTopLevel(*W, Pos.flags);
    if (!(Pos.flags & SWP_NOREDRAW)) InvalidateChanges(Wnd, OldRect, WasVisible, Pos.flags);
    if (Pos.flags & SWP_HIDEWINDOW) LeaveFocusAndActivation(Wnd, false);
    if (!(W = Find(Wnd))) return false;
    bool Activates = IsTopLevel(*W) && W->Visible() && !(Pos.flags & SWP_NOACTIVATE) &&
                     !(W->ExStyle & WS_EX_NOACTIVATE) && Wnd != Sys().AppWindow;
    if (Activates && Sys().Active != Wnd) Activate(Wnd, WA_ACTIVE);
    if ((Pos.flags & NoChange) != NoChange ||
        (Pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED)))
        SendMessage(Wnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&Pos));
    return true;
}

bool MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, bool Repaint) {
    return SetWindowPos(Wnd, HWND(), X, Y, Width, Height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (Repaint ? 0 : SWP_NOREDRAW));
}

bool BringWindowToTop(HWND Wnd) {
    return SetWindowPos(Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

namespace {

constexpr DWORD StateStyles = WS_MINIMIZE | WS_MAXIMIZE;
constexpr int IconicWidth = 160;

// Where the window system puts a minimised window itself (no window manager
// does it): its caption alone, at the bottom left of the screen, as Win32
// without a shell does.
RECT IconicRect(const TWnd& W) {
    RECT Screen = Find(Sys().Desktop)->Window;
    int Height = 2 * FrameThickness(W.Style, W.ExStyle) + 19;
    return RECT{Screen.left, Screen.bottom - Height, Screen.left + IconicWidth, Screen.bottom};
}

// Minimises (WS_MINIMIZE), maximises (WS_MAXIMIZE) or restores (0) a
// top-level window: the frame's boxes change, WM_SIZE tells the new state,
// and the bounds change unless the backend's window manager sets them.
void ChangeWindowState(HWND Wnd, DWORD State) {
    TWnd* W = Find(Wnd);
    if (!W || !IsTopLevel(*W) || (W->Style & StateStyles) == State) return;
    if (!(W->Style & StateStyles)) W->NormalRect = W->Window;
    W->Style = (W->Style & ~StateStyles) | State;
    WPARAM Kind = State == WS_MINIMIZE   ? SIZE_MINIMIZED
                  : State == WS_MAXIMIZE ? SIZE_MAXIMIZED
                                         : SIZE_RESTORED;
    bool ByWindowManager = CurrentBackend().TopLevelStateChanged(Wnd, Kind);
    if (!(W = Find(Wnd))) return;
    RECT R = State == WS_MINIMIZE   ? IconicRect(*W)
             : State == WS_MAXIMIZE ? Find(Sys().Desktop)->Window
                                    : W->NormalRect;
    UINT Flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    if (ByWindowManager) Flags |= SWP_NOMOVE | SWP_NOSIZE;
    SetWindowPos(Wnd, HWND(), R.left, R.top, RectWidth(R), RectHeight(R), Flags);
    if (State == WS_MINIMIZE && IsWindow(Wnd)) LeaveFocusAndActivation(Wnd, false);
}

} // namespace

bool IsIconic(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W && (W->Style & WS_MINIMIZE);
}

bool IsZoomed(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W && (W->Style & WS_MAXIMIZE);
}

bool ShowWindow(HWND Wnd, int Command) {
    TWnd* W = Find(Wnd);
    if (!W || Wnd == Sys().Desktop) return false;
    bool Was = W->Visible();
    if (Command == SW_MINIMIZE || Command == SW_SHOWMINIMIZED || Command == SW_SHOWMINNOACTIVE) {
        ChangeWindowState(Wnd, WS_MINIMIZE);
        return Was;
    }
    if (Command == SW_MAXIMIZE)
        ChangeWindowState(Wnd, WS_MAXIMIZE);
    else if (Command == SW_RESTORE || Command == SW_SHOWNORMAL)
        ChangeWindowState(Wnd, 0);
    if (!(W = Find(Wnd))) return Was;
    bool Show = Command != SW_HIDE;
    bool Activating = Command == SW_SHOWNORMAL || Command == SW_SHOW || Command == SW_RESTORE ||
                      Command == SW_SHOWMAXIMIZED;
    if (Show == Was) {
        if (Show && Activating && IsTopLevel(*W) && !(W->ExStyle & WS_EX_NOACTIVATE))
            SetActiveWindow(Wnd);
        return Was;
    }
    SendMessage(Wnd, WM_SHOWWINDOW, Show ? 1 : 0, 0);
    UINT Flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (Show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (!Activating || !Show) Flags |= SWP_NOACTIVATE;
    SetWindowPos(Wnd, HWND(), 0, 0, 0, 0, Flags);
    return Was;
}

bool IsWindowVisible(HWND Wnd) {
    TWnd* W = Find(Wnd);
    return W && IsShown(*W);
}

} // namespace win
