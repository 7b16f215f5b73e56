// Visible regions: where a window may draw on its top-level window's surface.

#include "win/Paint.h"
#include "win/Rects.h"
#include "win/detail/Internals.h"

namespace win::detail {

namespace {

// Subtracts the visible siblings above W (their window rectangles, screen).
void ClipSiblingsAbove(const TWnd& W, Region& R) {
    const TWnd* P = Find(W.Parent);
    if (!P) return;
    // Among thousands of siblings few touch R: the others are passed over by
    // their rectangles, without region arithmetic, and the parent's origin is
    // found once.
    const POINT Origin = ClientOrigin(*P);
    for (HWND S : P->Children) {
        if (S == W.Handle || R.IsEmpty()) return;
        const TWnd* Sib = Find(S);
        if (!Sib || !Sib->Visible()) continue;
        RECT Box = Sib->Window;
        OffsetRect(Box, Origin.x, Origin.y);
        if (R.Intersects(Box)) R.Subtract(Box);
    }
}

// Cuts R (screen) by every ancestor's client area, and by the siblings above
// each ancestor that has WS_CLIPSIBLINGS.
void ClipByAncestors(const TWnd& W, Region& R) {
    for (const TWnd* A = &W; !IsTopLevel(*A);) {
        const TWnd* P = Find(A->Parent);
        if (!P) {
            R.Clear();
            return;
        }
        R.Intersect(ClientRectOnScreen(*P));
        if (A != &W && (A->Style & WS_CLIPSIBLINGS)) ClipSiblingsAbove(*A, R);
        A = P;
    }
}

} // namespace

Region VisibleRegion(const TWnd& W, DWORD Flags) {
    TWnd* Top = TopLevelOf(const_cast<TWnd&>(W));
    if (!Top || !IsShown(W)) return Region();
    Region R;
    if ((Flags & DCX_PARENTCLIP) && !IsTopLevel(W)) {
        const TWnd* P = Find(W.Parent);
        if (!P) return Region();
        R = VisibleRegion(*P, P->Style & WS_CLIPSIBLINGS ? DCX_CLIPSIBLINGS : 0);
        return R; // already on the surface
    }
    R = Region((Flags & DCX_WINDOW) ? WindowRectOnScreen(W) : ClientRectOnScreen(W));
    if (Flags & DCX_CLIPCHILDREN) {
        const POINT Origin = ClientOrigin(W);
        for (HWND C : W.Children) {
            const TWnd* Child = Find(C);
            if (!Child || !Child->Visible()) continue;
            RECT Box = Child->Window;
            OffsetRect(Box, Origin.x, Origin.y);
            if (R.Intersects(Box)) R.Subtract(Box);
        }
    }
    if ((Flags & DCX_CLIPSIBLINGS) && !IsTopLevel(W)) ClipSiblingsAbove(W, R);
    ClipByAncestors(W, R);
    R.Intersect(WindowRectOnScreen(*Top));
    POINT O = WindowOrigin(*Top);
    R.Offset(-O.x, -O.y);
    return R;
}

} // namespace win::detail
