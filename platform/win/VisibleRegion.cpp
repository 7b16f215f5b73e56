// Visible regions: where a window may draw on its top-level window's surface.

#include "win/Paint.h"
#include "win/detail/Internals.h"

namespace win::detail {

namespace {

// Subtracts the visible siblings above W (their window rectangles, screen).
void ClipSiblingsAbove(const TWnd& W, Region& R) {
    const TWnd* P = Find(W.Parent);
    if (!P) return;
    for (HWND S : P->Children) {
        if (S == W.Handle) return;
        if (const TWnd* Sib = Find(S); Sib && Sib->Visible()) R.Subtract(WindowRectOnScreen(*Sib));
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
    if (Flags & DCX_CLIPCHILDREN)
        for (HWND C : W.Children)
            if (const TWnd* Child = Find(C); Child && Child->Visible())
                R.Subtract(WindowRectOnScreen(*Child));
    if ((Flags & DCX_CLIPSIBLINGS) && !IsTopLevel(W)) ClipSiblingsAbove(W, R);
    ClipByAncestors(W, R);
    R.Intersect(WindowRectOnScreen(*Top));
    POINT O = WindowOrigin(*Top);
    R.Offset(-O.x, -O.y);
    return R;
}

} // namespace win::detail
