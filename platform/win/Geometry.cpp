// Tree walks and coordinate arithmetic shared by the window system.

#include "win/Messages.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/detail/Internals.h"

#include "rtl/FindNearEnd.h"

namespace win::detail {

// Does the tree walks behind coordinates, visibility and hit tests, and keeps each child list in
// z-order, front first. The Window and Client rectangles are relative to the parent's client area,
// so screen positions are sums up the chain, and surface positions subtract the top-level window's
// corner. The desktop is the root, and its children are the top-level windows. Handles are
// resolved at each step, so a walk stops at a window that is gone.
bool IsTopLevel(const TWnd& W) {
    return W.Parent == Sys().Desktop;
}

TWnd* TopLevelOf(TWnd& W) {
    // Gives null when a parent is missing before a top-level window is reached, so callers must
    // test the result.
    TWnd* Cur = &W;
    while (Cur && !IsTopLevel(*Cur))
        Cur = Find(Cur->Parent);
    return Cur;
}

POINT ClientOrigin(const TWnd& W) {
    POINT P{W.Client.left, W.Client.top};
    // A client area at (10, 10) inside a parent whose own lies at (104, 73) comes out at (114,
    // 83), plus the desktop's client origin.
    for (const TWnd* Cur = Find(W.Parent); Cur; Cur = Find(Cur->Parent)) {
        P.x += Cur->Client.left;
        P.y += Cur->Client.top;
    }
    return P;
}

POINT WindowOrigin(const TWnd& W) {
    POINT P{W.Window.left, W.Window.top};
    if (const TWnd* Parent = Find(W.Parent)) {
        POINT Base = ClientOrigin(*Parent);
        P.x += Base.x;
        P.y += Base.y;
    }
    return P;
}

RECT WindowRectOnScreen(const TWnd& W) {
    POINT O = WindowOrigin(W);
    return RECT{O.x, O.y, O.x + RectWidth(W.Window), O.y + RectHeight(W.Window)};
}

RECT ClientRectOnScreen(const TWnd& W) {
    POINT O = ClientOrigin(W);
    return RECT{O.x, O.y, O.x + RectWidth(W.Client), O.y + RectHeight(W.Client)};
}

POINT ScreenToSurface(const TWnd& W, POINT P) {
    TWnd* Top = TopLevelOf(const_cast<TWnd&>(W));
    if (!Top) return P;
    // The surface starts at the corner of the frame, not of the client area, so frame and contents
    // share one set of coordinates.
    return POINT{P.x - Top->Window.left, P.y - Top->Window.top};
}

bool IsShown(const TWnd& W) {
    for (const TWnd* Cur = &W; Cur; Cur = Find(Cur->Parent))
        if (!Cur->Visible()) return false;
    return true;
}

std::vector<HWND> TopLevelWindows() {
    TWnd* D = Find(Sys().Desktop);
    // Returns a copy, so callers can send messages while they loop even if a handler creates,
    // destroys or reorders windows.
    return D ? std::vector<HWND>(D->Children.begin(), D->Children.end()) : std::vector<HWND>{};
}

void ReportZOrder() {
    CurrentBackend().ZOrderChanged(TopLevelWindows());
}

int FrameThickness(DWORD Style, DWORD ExStyle) {
    // The thickest frame is tested first because the bits overlap: WS_CAPTION contains both
    // WS_BORDER and WS_DLGFRAME, so a sizable window with a caption must get 4, not 3.
    if (Style & WS_THICKFRAME) return 4;
    if ((Style & WS_DLGFRAME) || (ExStyle & WS_EX_DLGMODALFRAME)) return 3;
    if (Style & WS_BORDER) return 1;
    return 0;
}

RECT DefaultClientRect(DWORD Style, DWORD ExStyle, const RECT& Window) {
    RECT C = Window;
    int F = FrameThickness(Style, ExStyle);
    InflateRect(C, -F, -F);
    // WS_CAPTION is two bits, and a plain test would also accept WS_BORDER alone. A 200x100 window
    // at (0, 0) with a thick frame and a normal caption gets the client area {4, 23, 196, 96}.
    if ((Style & WS_CAPTION) == WS_CAPTION) C.top += (ExStyle & WS_EX_TOOLWINDOW) ? 15 : 19;
    if (ExStyle & WS_EX_CLIENTEDGE) InflateRect(C, -2, -2);
    // A window smaller than its frame gets an empty client area instead of an inverted one: at
    // height 20 the top is 23 and the bottom 16, so the bottom becomes 23.
    if (C.right < C.left) C.right = C.left;
    if (C.bottom < C.top) C.bottom = C.top;
    return C;
}

void RecalcClientRect(HWND Wnd) {
    TWnd* W = Find(Wnd);
    if (!W || Wnd == Sys().Desktop) return;
    RECT R = W->Window;
    // The window's procedure shrinks R in place. It works on a local copy because the handler may
    // destroy the window; the result is stored only if a new lookup succeeds.
    SendMessage(Wnd, WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&R));
    if ((W = Find(Wnd))) {
        W->Client = R;
        LayoutChanged();
    }
}

namespace {

HWND DeepestIn(const TWnd& Parent, POINT ScreenPt, HWND Skip) {
    POINT Base = ClientOrigin(Parent);
    POINT Local{ScreenPt.x - Base.x, ScreenPt.y - Base.y};
    // A point on the frame belongs to the window itself, so its children are not searched. The
    // desktop skips this test.
    if (Parent.Handle != Sys().Desktop &&
        !PtInRect(RECT{0, 0, RectWidth(Parent.Client), RectHeight(Parent.Client)}, Local))
        return Parent.Handle;
    for (HWND C : Parent.Children) {
        const TWnd* Child = Find(C);
        // Child rectangles are relative to this client area, hence Local. Skip drops a window with
        // its whole subtree, and the first match is final because the list runs front to back.
        if (!Child || C == Skip || !Child->Visible() || !PtInRect(Child->Window, Local)) continue;
        return DeepestIn(*Child, ScreenPt, Skip);
    }
    return Parent.Handle;
}

} // namespace

HWND DeepestWindowAt(POINT ScreenPt, HWND Skip) {
    TWnd* D = Find(Sys().Desktop);
    return D ? DeepestIn(*D, ScreenPt, Skip) : HWND();
}

} // namespace win::detail

namespace win::detail {

void UnlinkChild(TWnd& Parent, HWND Wnd) {
    ChildrenChanged(Parent);
    LayoutChanged();
    auto& C = Parent.Children;
    const auto It = vcl::FindNearEnd(C, Wnd);
    if (It == C.end()) return;
    // The clean prefix of the paint search loses one window if this was in it.
    const auto Index = static_cast<std::size_t>(It - C.begin());
    // With PaintScanFrom at 3, removing index 1 makes it 2; removing index 3 or later leaves it
    // alone.
    if (Index < Parent.PaintScanFrom) --Parent.PaintScanFrom;
    C.erase(It);
}

void LinkChild(TWnd& Parent, HWND Wnd, HWND After) {
    ChildrenChanged(Parent);
    LayoutChanged();
    auto& C = Parent.Children;
    TWnd* W = Find(Wnd);
    bool Banded = Parent.Handle == Sys().Desktop && W;
    // Only children of the desktop are banded: topmost windows come before all others, and a
    // window is placed within its own band.
    bool Topmost = Banded && (W->ExStyle & WS_EX_TOPMOST);
    auto IsTopmost = [](HWND H) {
        TWnd* X = Find(H);
        return X && (X->ExStyle & WS_EX_TOPMOST);
    };
    // The band of Wnd: [First, Last) of C.
    std::size_t First = 0, Last = C.size();
    if (Banded) {
        std::size_t Split = 0;
        // Counts the leading topmost windows, relying on them standing together at the front. With
        // two of them before A and B, Split is 2: a normal window sent to HWND_TOP and a topmost
        // one sent to HWND_BOTTOM both go in at index 2.
        while (Split < C.size() && IsTopmost(C[Split]))
            ++Split;
        if (Topmost)
            Last = Split;
        else
            First = Split;
    }
    std::size_t Pos;
    if (After == HWND_TOP || After == HWND_TOPMOST || After == HWND_NOTOPMOST)
        Pos = First;
    else if (After == HWND_BOTTOM)
        Pos = Last;
    else {
        // If After is missing or lies in the other band, the window goes to the bottom of its own
        // band.
        Pos = Last;
        for (std::size_t I = First; I < Last; ++I)
            if (C[I] == After) {
                Pos = I + 1;
                break;
            }
    }
    C.insert(C.begin() + static_cast<std::ptrdiff_t>(Pos), Wnd);
    // A subtree moved here with paints pending keeps them findable.
    if (W && W->PaintBelow) {
        // The paint search must start no later than the new window: with PaintScanFrom at 4 and an
        // insertion at 1, it becomes 1.
        Parent.PaintScanFrom = std::min(Parent.PaintScanFrom, Pos);
        NotePaintPending(Parent);
    }
}

} // namespace win::detail
