// Update regions: invalidation and validation of windows and their children,
// and the search for the next window to paint.

#include "win/Paint.h"
#include "win/Rects.h"
#include "win/Window.h"
#include "win/detail/Internals.h"
#include "win/gdi/Objects.h"

#include "rtl/FindNearEnd.h"

namespace win {

using namespace detail;

namespace {

RECT ClientBox(const TWnd& W) {
    return RECT{0, 0, RectWidth(W.Client), RectHeight(W.Client)};
}

bool ChildrenIncluded(const TWnd& W, UINT Flags) {
    if (Flags & RDW_ALLCHILDREN) return true;
    return !(Flags & RDW_NOCHILDREN) && !(W.Style & WS_CLIPCHILDREN);
}

// W's own paint state, whether or not it is shown.
bool HasPaintPending(const TWnd& W) {
    return !W.Update.IsEmpty() || W.FrameNeeded || W.InternalPaint;
}

bool HasFrame(const TWnd& W) {
    return !EqualRect(W.Window, W.Client);
}

// Area: W's client coordinates; Whole: the whole window (frame included);
// FirstChild: the children before it (above it in the z-order) are left alone.
void ChangeTree(TWnd& W, const Region& Area, bool Whole, UINT Flags, std::size_t FirstChild = 0) {
    Region Own = Area;
    Own.Intersect(ClientBox(W));
    if (Flags & RDW_INVALIDATE) {
        W.Update.Union(Own);
        if ((Flags & RDW_ERASE) && !Own.IsEmpty()) W.EraseNeeded = true;
        if ((Flags & RDW_FRAME) && HasFrame(W)) W.FrameNeeded = true;
        if (Flags & RDW_INTERNALPAINT) W.InternalPaint = true;
        if (HasPaintPending(W)) NotePaintPending(W);
    }
    if (Flags & RDW_VALIDATE) {
        if (Whole)
            W.Update.Clear();
        else
            W.Update.Subtract(Own);
        if (W.Update.IsEmpty()) W.EraseNeeded = false;
        if (Flags & RDW_NOINTERNALPAINT) W.InternalPaint = false;
    }
    if (Flags & RDW_NOERASE) W.EraseNeeded = false;
    if (Flags & RDW_NOFRAME) W.FrameNeeded = false;
    if (!ChildrenIncluded(W, Flags)) return;
    // A parent with thousands of children gets a small area invalidated each
    // time one of them is made, moved or shown: children outside the area's
    // bounds are skipped before any region is copied.
    const RECT AreaBounds = Area.Bounds();
    const auto End = W.Children.end();
    for (auto It = W.Children.begin() + static_cast<std::ptrdiff_t>(FirstChild); It != End; ++It) {
        TWnd* Child = Find(*It);
        if (!Child || !Child->Visible()) continue;
        RECT Overlap;
        if (!Whole && !IntersectRect(Overlap, AreaBounds, Child->Window)) continue;
        // The child's share of Area, moved into its client coordinates.
        Region Part = Area;
        Part.Intersect(Child->Window);
        if (Part.IsEmpty() && !Whole) continue;
        Region Inner = Part;
        Inner.Intersect(Child->Client);
        bool TouchesFrame = !(Inner == Part);
        Part.Offset(-Child->Client.left, -Child->Client.top);
        UINT ChildFlags = Flags & ~(RDW_NOCHILDREN);
        if (TouchesFrame && (Flags & RDW_INVALIDATE))
            ChildFlags |= RDW_FRAME; // the uncovered frame is painted again
        else if (!Whole)
            ChildFlags &= ~RDW_FRAME;
        ChangeTree(*Child, Whole ? Region(ClientBox(*Child)) : Part, Whole, ChildFlags);
    }
}

// Pre-order search (parents first, top of the z-order first). Subtrees
// without PaintBelow are skipped; a subtree searched in full (inside the
// filter) and found clean loses its flag, so a repaint of N windows costs
// O(N) searching rather than O(N^2).
bool FindToPaint(TWnd& W, HWND Filter, bool InFilter, HWND& Found) {
    if (!W.Visible() || !W.PaintBelow) return false;
    InFilter = InFilter || W.Handle == Filter;
    if (InFilter && NeedsPaint(W)) {
        Found = W.Handle;
        return true;
    }
    bool Clean = InFilter && !HasPaintPending(W);
    bool CleanPrefix = true;
    for (std::size_t I = std::min(W.PaintScanFrom, W.Children.size()); I < W.Children.size(); ++I) {
        TWnd* Child = Find(W.Children[I]);
        if (Child && FindToPaint(*Child, Filter, InFilter, Found)) return true;
        if (Child && Child->PaintBelow) {
            // Hidden, outside the filter or not yet searched.
            Clean = false;
            CleanPrefix = false;
        } else if (CleanPrefix) {
            W.PaintScanFrom = I + 1;
        }
    }
    if (Clean) W.PaintBelow = false;
    return false;
}

Region RegionOf(HRGN Rgn, const RECT* R, const TWnd& W) {
    if (const Region* Src = Rgn ? GetRegion(Rgn) : nullptr) return *Src;
    return Region(R ? *R : ClientBox(W));
}

} // namespace

namespace detail {

void Redraw(HWND Wnd, const Region* Area, UINT Flags) {
    TWnd* W = Find(Wnd);
    if (!W || Wnd == Sys().Desktop) return;
    if ((Flags & (RDW_INVALIDATE | RDW_VALIDATE | RDW_NOERASE | RDW_NOFRAME)) && IsShown(*W)) {
        // The whole window: its frame too, and every child's.
        bool Whole = !Area;
        RECT Box = RECT{-W->Client.left + W->Window.left, -W->Client.top + W->Window.top,
                        W->Window.right - W->Client.left, W->Window.bottom - W->Client.top};
        Region WholeArea(Box);
        ChangeTree(*W, Area ? *Area : WholeArea, Whole, Flags);
    }
    if (Flags & (RDW_UPDATENOW | RDW_ERASENOW)) PaintNow(Wnd, Flags);
}

void InvalidateUncovered(HWND Parent, const Region& Area, HWND Child) {
    TWnd* P = Find(Parent);
    if (!P || Parent == Sys().Desktop || !IsShown(*P)) return;
    // The oldest controls of a form lie at the bottom: freeing them one by one
    // then visits no sibling at all.
    const auto It = vcl::FindNearEnd(P->Children, Child);
    const std::size_t Below =
        It == P->Children.end() ? 0 : static_cast<std::size_t>(It - P->Children.begin()) + 1;
    ChangeTree(*P, Area, false, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN, Below);
}

void InvalidateOnParent(const TWnd& W, const RECT& R) {
    if (IsTopLevel(W)) return; // top-level windows have surfaces of their own
    Region Area(R);
    if (const TWnd* P = Find(W.Parent))
        Redraw(P->Handle, &Area, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool NeedsPaint(const TWnd& W) {
    return HasPaintPending(W) && IsShown(W);
}

void NotePaintPending(TWnd& W) {
    for (TWnd* Cur = &W; Cur && !Cur->PaintBelow;) {
        Cur->PaintBelow = true;
        TWnd* Parent = Find(Cur->Parent);
        if (Parent) Parent->PaintScanFrom = 0; // Cur may lie in its parent's clean prefix
        Cur = Parent;
    }
}

HWND FindWindowToPaint(HWND Filter) {
    TWnd* Desktop = Find(Sys().Desktop);
    if (!Desktop || !Desktop->PaintBelow) return HWND();
    HWND Found;
    bool Clean = true;
    for (HWND Top : TopLevelWindows()) {
        TWnd* T = Find(Top);
        if (!T) continue;
        if (FindToPaint(*T, Filter, !Filter, Found)) return Found;
        if (T->PaintBelow) Clean = false;
    }
    if (Clean) Desktop->PaintBelow = false;
    return HWND();
}

} // namespace detail

bool RedrawWindow(HWND Wnd, const RECT* UpdateRect, HRGN UpdateRgn, UINT Flags) {
    TWnd* W = Find(Wnd ? Wnd : Sys().Desktop);
    if (!W) return false;
    if (!Wnd) {
        // The desktop: every top-level window.
        for (HWND Top : TopLevelWindows())
            RedrawWindow(Top, nullptr, HRGN(), Flags | RDW_FRAME | RDW_ALLCHILDREN);
        return true;
    }
    if (!UpdateRect && !UpdateRgn) {
        Redraw(Wnd, nullptr, Flags);
        return true;
    }
    Region Area = RegionOf(UpdateRgn, UpdateRect, *W);
    Redraw(Wnd, &Area, Flags);
    return true;
}

bool InvalidateRect(HWND Wnd, const RECT* R, bool Erase) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    Region Area(R ? *R : ClientBox(*W));
    Redraw(Wnd, &Area, RDW_INVALIDATE | (Erase ? RDW_ERASE : 0));
    return true;
}

bool InvalidateRgn(HWND Wnd, HRGN Rgn, bool Erase) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    Region Area = RegionOf(Rgn, nullptr, *W);
    Redraw(Wnd, &Area, RDW_INVALIDATE | (Erase ? RDW_ERASE : 0));
    return true;
}

bool ValidateRect(HWND Wnd, const RECT* R) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    Region Area(R ? *R : ClientBox(*W));
    Redraw(Wnd, R ? &Area : nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    return true;
}

bool ValidateRgn(HWND Wnd, HRGN Rgn) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    Region Area = RegionOf(Rgn, nullptr, *W);
    Redraw(Wnd, Rgn ? &Area : nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    return true;
}

bool GetUpdateRect(HWND Wnd, RECT* R, bool Erase) {
    TWnd* W = Find(Wnd);
    if (!W) return false;
    if (Erase) SendPendingErase(Wnd);
    if (!(W = Find(Wnd))) return false;
    if (R) *R = W->Update.Bounds();
    return !W->Update.IsEmpty();
}

int GetUpdateRgn(HWND Wnd, HRGN Rgn, bool Erase) {
    TWnd* W = Find(Wnd);
    const Region* Dst = Rgn ? GetRegion(Rgn) : nullptr;
    if (!W || !Dst) return ERROR;
    if (Erase) SendPendingErase(Wnd);
    if (!(W = Find(Wnd))) return ERROR;
    HRGN Copy = CreateRgnFromRegion(W->Update);
    int Kind = CombineRgn(Rgn, Copy, HRGN(), RGN_COPY);
    DeleteObject(Copy);
    return Kind;
}

} // namespace win
