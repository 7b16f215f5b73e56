// Visible regions: where a window may draw on its top-level window's surface.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "win/Paint.h"
#include "win/Rects.h"
#include "win/detail/Internals.h"

namespace win::detail {

namespace {

// Below this many children a plain walk over their records is as quick as
// keeping their rectangles aside.
constexpr std::size_t ManyChildren = 32;

// The children's rectangles of P for a scan, made when P's children are
// scanned a second time since they last changed (a parent whose children move
// one by one, each move followed by one scan, never pays for the sort); null
// when the scan should walk the records.
const TChildBoxes* BoxesForScan(const TWnd& P) {
    if (P.Children.size() < ManyChildren) return nullptr;
    if (!P.ChildBoxes) P.ChildBoxes = std::make_unique<TChildBoxes>();
    TChildBoxes& Cache = *P.ChildBoxes;
    if (Cache.Fresh) return &Cache;
    if (++Cache.ScansSinceChange < 2) return nullptr;
    Cache.ByTop.clear();
    Cache.MaxHeight = 0;
    for (std::size_t I = 0; I < P.Children.size(); ++I) {
        const TWnd* C = Find(P.Children[I]);
        if (!C || IsRectEmpty(C->Window)) continue;
        Cache.ByTop.push_back({C->Window, static_cast<std::uint32_t>(I)});
        Cache.MaxHeight = std::max(Cache.MaxHeight, RectHeight(C->Window));
    }
    std::sort(Cache.ByTop.begin(), Cache.ByTop.end(),
              [](const TChildBoxes::TEntry& A, const TChildBoxes::TEntry& B) {
                  return A.Box.top < B.Box.top;
              });
    Cache.Fresh = true;
    return &Cache;
}

} // namespace

void ChildMoved(const TWnd& Parent, const TWnd& Child, const RECT& Old) {
    TChildBoxes* Cache = Parent.ChildBoxes.get();
    if (!Cache || Old == Child.Window) return;
    // Empty rectangles have no entry: one that comes or goes is left to a new sort.
    if (!Cache->Fresh || IsRectEmpty(Old) || IsRectEmpty(Child.Window)) {
        ChildrenChanged(Parent);
        return;
    }
    std::vector<TChildBoxes::TEntry>& ByTop = Cache->ByTop;
    auto ByTopOf = [](const TChildBoxes::TEntry& E, int Top) { return E.Box.top < Top; };
    auto It = std::lower_bound(ByTop.begin(), ByTop.end(), Old.top, ByTopOf);
    while (It != ByTop.end() && It->Box.top == Old.top &&
           !(It->Box == Old && Parent.Children[It->Z] == Child.Handle))
        ++It;
    if (It == ByTop.end() || It->Box.top != Old.top) {
        ChildrenChanged(Parent);
        return;
    }
    It->Box = Child.Window;
    Cache->MaxHeight = std::max(Cache->MaxHeight, RectHeight(Child.Window));
    // Slides the entry to its row; only those between the two rows move.
    const int Top = Child.Window.top;
    if (Top > Old.top) {
        auto To = std::lower_bound(It + 1, ByTop.end(), Top, ByTopOf);
        std::rotate(It, It + 1, To);
    } else if (Top < Old.top) {
        auto To = std::lower_bound(ByTop.begin(), It, Top, ByTopOf);
        std::rotate(To, It, It + 1);
    }
}

namespace {

// Subtracts from R the visible children of P (window rectangles in P's client
// coordinates, whose origin on the screen is Origin) above Stop, or all of
// them without one. Among thousands of children few touch R: the others are
// passed over by a rectangle test (or, from the sorted rectangles, not looked
// at), and those that do are subtracted as one region, so clipping by N
// windows costs one sweep over them rather than N region operations.
void SubtractChildren(const TWnd& P, HWND Stop, POINT Origin, Region& R) {
    if (R.IsEmpty()) return;
    RECT Bounds = R.Bounds(); // in P's client coordinates from here on
    OffsetRect(Bounds, -Origin.x, -Origin.y);
    thread_local std::vector<RECT> Boxes;
    Boxes.clear();
    // One window over all of R leaves nothing of it, and no region need be
    // made of the others (a window under a stack of overlapping ones).
    bool Covered = false;
    auto Take = [&](const RECT& Box) {
        RECT Overlap;
        if (!IntersectRect(Overlap, Box, Bounds)) return;
        if (EqualRect(Overlap, Bounds)) Covered = true;
        OffsetRect(Overlap, Origin.x, Origin.y);
        Boxes.push_back(Overlap);
    };
    const auto& Children = P.Children;
    if (const TChildBoxes* Cache = BoxesForScan(P)) {
        // A child starting at or above this row ends above the area.
        const std::int64_t Above = std::int64_t{Bounds.top} - Cache->MaxHeight;
        auto It = std::upper_bound(
            Cache->ByTop.begin(), Cache->ByTop.end(), Above,
            [](std::int64_t Row, const TChildBoxes::TEntry& E) { return Row < E.Box.top; });
        thread_local std::vector<const TChildBoxes::TEntry*> Touching;
        Touching.clear();
        // Stop is the window being clipped, which holds the area: it is
        // mostly among the children found, else it is looked up.
        std::uint32_t StopAt = Stop ? UINT32_MAX : static_cast<std::uint32_t>(Children.size());
        for (; It != Cache->ByTop.end() && It->Box.top < Bounds.bottom; ++It) {
            RECT Overlap;
            if (!IntersectRect(Overlap, It->Box, Bounds)) continue;
            if (Children[It->Z] == Stop)
                StopAt = It->Z;
            else
                Touching.push_back(&*It);
        }
        if (StopAt == UINT32_MAX)
            StopAt = static_cast<std::uint32_t>(std::find(Children.begin(), Children.end(), Stop) -
                                                Children.begin());
        for (const TChildBoxes::TEntry* E : Touching) {
            if (E->Z >= StopAt) continue;
            const TWnd* C = Find(Children[E->Z]);
            if (C && C->Visible()) Take(E->Box);
            if (Covered) break;
        }
    } else {
        for (HWND S : Children) {
            if (S == Stop) break;
            const TWnd* C = Find(S);
            if (C && C->Visible()) Take(C->Window);
            if (Covered) break;
        }
    }
    if (Covered)
        R.Clear();
    else if (Boxes.size() == 1)
        R.Subtract(Boxes.front());
    else if (!Boxes.empty())
        R.Subtract(Region::FromRects(Boxes));
}

// The areas below are made once per layout: the children of one window,
// painted one after the other, all need their parent's, and a window deep in
// the tree would otherwise clip by the siblings of every ancestor again.
// Keyed by handle and kind.
enum class TAreaKind : std::uint64_t { akChildren, akSiblings };

const Region* FindArea(HWND Wnd, TAreaKind Kind, std::uint64_t& Key) {
    TWindowSystem& S = Sys();
    // Entries of windows gone are dropped all at once when they are many;
    // a stale entry of a live window is overwritten when next made. (Emptying
    // the table at each change would cost its whole bucket array each time a
    // drag moves a window and draws.)
    if (S.ClipAreas.size() > 2 * S.Windows.Count() + 64) S.ClipAreas = {};
    Key = std::uint64_t{Wnd.Value} << 1 | static_cast<std::uint64_t>(Kind);
    auto It = S.ClipAreas.find(Key);
    if (It == S.ClipAreas.end() || It->second.Generation != S.LayoutGeneration) return nullptr;
    return &It->second.Area;
}

const Region& KeepArea(std::uint64_t Key, Region&& Area) {
    TWindowSystem& S = Sys();
    TWindowSystem::TClipArea& Kept = S.ClipAreas[Key];
    Kept.Generation = S.LayoutGeneration;
    Kept.Area = std::move(Area);
    return Kept.Area;
}

const Region& ChildArea(const TWnd& P);

// R within ChildArea(P); a top-level window's is its client area, used
// without a look-up (controls on a form, moved by a drag between paints).
void IntersectChildArea(const TWnd& P, Region& R) {
    if (IsTopLevel(P))
        R.Intersect(ClientRectOnScreen(P));
    else
        R.Intersect(ChildArea(P));
}

// Where W (not a top-level window) may draw among its siblings (screen
// coordinates): its window and client rectangles, less the visible siblings
// above it, within its parent's area for children.
const Region& AreaAmongSiblings(const TWnd& W) {
    std::uint64_t Key;
    if (const Region* Kept = FindArea(W.Handle, TAreaKind::akSiblings, Key)) return *Kept;
    RECT Box;
    UnionRect(Box, WindowRectOnScreen(W), ClientRectOnScreen(W));
    Region Area(Box);
    if (const TWnd* P = Find(W.Parent)) {
        IntersectChildArea(*P, Area);
        SubtractChildren(*P, W.Handle, ClientOrigin(*P), Area);
    } else {
        Area.Clear(); // cut off from the tree: nowhere to draw
    }
    return KeepArea(Key, std::move(Area));
}

// The area (screen coordinates) P's children can show in: P's client area,
// less the visible siblings above P when P has WS_CLIPSIBLINGS, within the
// same area of P's parent; a top-level window's client area.
const Region& ChildArea(const TWnd& P) {
    std::uint64_t Key;
    if (const Region* Kept = FindArea(P.Handle, TAreaKind::akChildren, Key)) return *Kept;
    Region Area(ClientRectOnScreen(P));
    if (!IsTopLevel(P)) {
        if (P.Style & WS_CLIPSIBLINGS)
            Area.Intersect(AreaAmongSiblings(P));
        else if (const TWnd* Q = Find(P.Parent))
            IntersectChildArea(*Q, Area);
        else
            Area.Clear();
    }
    return KeepArea(Key, std::move(Area));
}

// Cuts R (screen) by every ancestor's client area, and by the siblings above
// each ancestor that has WS_CLIPSIBLINGS.
void ClipByAncestors(const TWnd& W, Region& R) {
    if (IsTopLevel(W)) return;
    const TWnd* P = Find(W.Parent);
    if (!P) {
        R.Clear();
        return;
    }
    IntersectChildArea(*P, R);
}

} // namespace

Region VisibleRegion(const TWnd& W, DWORD Flags, const RECT* Within) {
    TWnd* Top = TopLevelOf(const_cast<TWnd&>(W));
    if (!Top || !IsShown(W)) return Region();
    if ((Flags & DCX_PARENTCLIP) && !IsTopLevel(W)) {
        const TWnd* P = Find(W.Parent);
        if (!P) return Region();
        // already on the surface
        return VisibleRegion(*P, P->Style & WS_CLIPSIBLINGS ? DCX_CLIPSIBLINGS : 0, Within);
    }
    const POINT O = WindowOrigin(*Top);
    RECT Start = (Flags & DCX_WINDOW) ? WindowRectOnScreen(W) : ClientRectOnScreen(W);
    if (Within) {
        // Only this part is wanted: windows outside it need not be clipped away.
        RECT Wanted = *Within;
        OffsetRect(Wanted, O.x, O.y);
        IntersectRect(Start, Start, Wanted);
    }
    Region R(Start);
    if (Flags & DCX_CLIPCHILDREN) SubtractChildren(W, HWND(), ClientOrigin(W), R);
    if ((Flags & DCX_CLIPSIBLINGS) && !IsTopLevel(W) && !W.Children.empty()) {
        // R lies within W's rectangles, which the area among the siblings
        // holds; the children will want that area again.
        R.Intersect(AreaAmongSiblings(W));
    } else {
        ClipByAncestors(W, R);
        // A window without children needs this once: only R's part is cut.
        if ((Flags & DCX_CLIPSIBLINGS) && !IsTopLevel(W))
            if (const TWnd* P = Find(W.Parent)) SubtractChildren(*P, W.Handle, ClientOrigin(*P), R);
    }
    R.Intersect(WindowRectOnScreen(*Top));
    R.Offset(-O.x, -O.y);
    return R;
}

} // namespace win::detail
