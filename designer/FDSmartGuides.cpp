// Smart guides while dragging and on key moves: the candidates are gathered
// once per drag (or key press) from the siblings of the primary control,
// the frame snaps where a guide is near, and the guides met are XOR-drawn on
// the parent beside the drag frames, so toggling them twice leaves no trace.

#include "designer/FDSmartGuides.h"

#include <algorithm>
#include <tuple>

#include "designer/FDShared.h"
#include "vcl/Canvas.h"
#include "vcl/WinControl.h"

namespace fd::detail {

using namespace vcl;

namespace {

bool IsSelected(const TCustomFormDesigner& Designer, const TControl* C) {
    return Designer.ControlIndex(C) != -1;
}

// The children of Parent that guide a drag: visible, not selected, no grab handle.
std::vector<win::RECT> GuidingSiblings(const TCustomFormDesigner& Designer,
                                       const TWinControl* Parent, const TControl* Also) {
    std::vector<win::RECT> Rects;
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        TControl* C = Parent->Controls(I);
        if (C == nullptr || C == Also || !C->Visible() || IsSelected(Designer, C) ||
            dynamic_cast<TGrabHandle*>(C) != nullptr)
            continue;
        Rects.push_back(C->BoundsRect());
    }
    return Rects;
}

// The bounding box of the selected controls that move with Primary (its
// siblings, locked ones left out: they stay).
win::RECT GroupBounds(const TCustomFormDesigner& Designer, const TControl* Primary) {
    bool Any = false;
    win::RECT Box{};
    for (int I = 0; I < Designer.ControlCount(); ++I) {
        const TControl* C = Designer.Controls(I);
        if (C == nullptr || C->Parent() != Primary->Parent() || Designer.IsLocked(C)) continue;
        const win::RECT R = C->BoundsRect();
        Box = Any ? win::RECT{std::min(Box.left, R.left), std::min(Box.top, R.top),
                              std::max(Box.right, R.right), std::max(Box.bottom, R.bottom)}
                  : R;
        Any = true;
    }
    return Any ? Box : Primary->BoundsRect();
}

// The clip's far edges count as inside: a frame grabbed at its edge may
// snap to the edge of the area the cursor is confined to.
bool Inside(int Value, int Lo, int Hi) {
    return Value >= Lo && Value <= Hi;
}

// A line of pixels to toggle: a column (Vertical) or a row at Pos, From to To (excluded).
struct TSegment {
    bool Vertical;
    int Pos, From, To;
};

// The guide lines and gap marks as segments, those on one row or column
// joined where they overlap or touch. A guide on the far edge of the client
// area is drawn just inside it.
std::vector<TSegment> MergedSegments(const std::vector<guides::TGuideLine>& Lines,
                                     const std::vector<guides::TGapMark>& Gaps,
                                     const win::RECT& Client) {
    std::vector<TSegment> All;
    for (const guides::TGuideLine& L : Lines) {
        const int Far = L.Vertical ? Client.right : Client.bottom;
        All.push_back({L.Vertical, std::min(L.Pos, Far - 1), L.From, L.To});
    }
    // A gap mark is a line across the gap with a short bar at each end, so
    // it stands out from a guide line that may run along it.
    for (const guides::TGapMark& G : Gaps) {
        All.push_back({!G.AlongX, G.Across, G.From, G.To});
        All.push_back({G.AlongX, G.From, G.Across - 3, G.Across + 4});
        All.push_back({G.AlongX, G.To - 1, G.Across - 3, G.Across + 4});
    }
    std::sort(All.begin(), All.end(), [](const TSegment& A, const TSegment& B) {
        return std::tie(A.Vertical, A.Pos, A.From) < std::tie(B.Vertical, B.Pos, B.From);
    });
    std::vector<TSegment> Merged;
    for (const TSegment& S : All) {
        if (S.From >= S.To) continue;
        TSegment* Last = Merged.empty() ? nullptr : &Merged.back();
        if (Last != nullptr && Last->Vertical == S.Vertical && Last->Pos == S.Pos &&
            S.From <= Last->To)
            Last->To = std::max(Last->To, S.To);
        else
            Merged.push_back(S);
    }
    return Merged;
}

} // namespace

guides::TMovingEdges EdgesOf(TGrabPosition Position) {
    switch (Position) {
    case gpNone:
        return {true, true, true, true};
    case gpLeftTop:
        return {true, true, false, false};
    case gpLeftMiddle:
        return {true, false, false, false};
    case gpLeftBottom:
        return {true, false, false, true};
    case gpMiddleTop:
        return {false, true, false, false};
    case gpMiddleBottom:
        return {false, false, false, true};
    case gpRightTop:
        return {false, true, true, false};
    case gpRightMiddle:
        return {false, false, true, false};
    case gpRightBottom:
        return {false, false, true, true};
    }
    return {};
}

TGuideDrag::TGuideDrag(TCustomFormDesigner& Designer, const win::RECT& Clip)
    : FDesigner(Designer), FParent(Designer.Control()->Parent()), FParentGuard(FParent),
      FIndex(GuidingSiblings(Designer, FParent, nullptr), FParent->ClientRect()), FClip(Clip),
      FClient(FParent->ClientRect()), FGroup(GroupBounds(Designer, Designer.Control())),
      FPrimary(Designer.Control()->BoundsRect()), FCanvas(std::make_unique<TCanvas>()) {}

TGuideDrag::~TGuideDrag() = default;

win::RECT TGuideDrag::Place(const win::RECT& Raw, const win::RECT& Gridded,
                            const win::POINT& DragStart, TGrabPosition Position) {
    guides::TMovingEdges Edges = EdgesOf(Position);
    const bool Move = Edges.IsMove();
    // A frame turned inside out by the drag finds no guides on that axis.
    if (Raw.left > Raw.right) Edges.Left = Edges.Right = false;
    if (Raw.top > Raw.bottom) Edges.Top = Edges.Bottom = false;
    win::RECT Proposed = Raw;
    if (Move) {
        Proposed = FGroup;
        win::OffsetRect(Proposed, Raw.left - FPrimary.left, Raw.top - FPrimary.top);
    }
    guides::TSnapResult Snap = FIndex.Snap(Proposed, Edges, FDesigner.GuideThreshold());
    win::RECT R = Gridded;
    // The cursor the snapped frame stands for must lie where it may go.
    const int ShiftX = Snap.Rect.left - Proposed.left + Snap.Rect.right - Proposed.right;
    const int ShiftY = Snap.Rect.top - Proposed.top + Snap.Rect.bottom - Proposed.bottom;
    const int MovedX = Edges.Left ? Raw.left - FPrimary.left : Raw.right - FPrimary.right;
    const int MovedY = Edges.Top ? Raw.top - FPrimary.top : Raw.bottom - FPrimary.bottom;
    const int StepX = Move ? ShiftX / 2 : ShiftX;
    const int StepY = Move ? ShiftY / 2 : ShiftY;
    const bool UseX =
        Snap.SnappedX && Inside(DragStart.x + MovedX + StepX, FClip.left, FClip.right);
    const bool UseY =
        Snap.SnappedY && Inside(DragStart.y + MovedY + StepY, FClip.top, FClip.bottom);
    if (UseX) {
        R.left = Raw.left + (Edges.Left ? StepX : 0);
        R.right = Raw.right + (Edges.Right ? StepX : 0);
    }
    if (UseY) {
        R.top = Raw.top + (Edges.Top ? StepY : 0);
        R.bottom = Raw.bottom + (Edges.Bottom ? StepY : 0);
    }
    FLines.clear();
    FGaps.clear();
    for (const guides::TGuideLine& L : Snap.Lines)
        if (L.Vertical ? UseX : UseY) FLines.push_back(L);
    for (const guides::TGapMark& G : Snap.Gaps)
        if (G.AlongX ? UseX : UseY) FGaps.push_back(G);
    return R;
}

void TGuideDrag::ToggleLines(const std::vector<guides::TGuideLine>& Lines,
                             const std::vector<guides::TGapMark>& Gaps) {
    if (Lines.empty() && Gaps.empty()) return;
    // The parent went, or the drag moved on to another parent: nothing of ours to draw on.
    if (!FParentGuard.Alive() || IsGoing(FParent) || !FParent->HandleAllocated()) return;
    const TLentDc Dc(*FCanvas, FParent->Handle(),
                     win::DCX_CACHE | win::DCX_CLIPSIBLINGS | win::DCX_PARENTCLIP);
    TPen* Pen = FCanvas->Pen();
    Pen->SetStyle(psSolid);
    Pen->SetMode(pmXor);
    Pen->SetWidth(1);
    Pen->SetColor(GuideColor);
    // Every pixel is toggled once: a gap mark on a guide line, or two guides on
    // one line, would otherwise cancel each other out.
    for (const TSegment& S : MergedSegments(Lines, Gaps, FClient)) {
        if (S.Vertical) {
            FCanvas->MoveTo(S.Pos, S.From);
            FCanvas->LineTo(S.Pos, S.To);
        } else {
            FCanvas->MoveTo(S.From, S.Pos);
            FCanvas->LineTo(S.To, S.Pos);
        }
    }
}

void TGuideDrag::Toggle() {
    ToggleLines(FShownLines, FShownGaps);
}

void TGuideDrag::Redraw() {
    ToggleLines(FShownLines, FShownGaps);
    FShownLines = FLines;
    FShownGaps = FGaps;
    ToggleLines(FShownLines, FShownGaps);
}

void SnapKeyMove(TCustomFormDesigner& Designer, int& Dx, int& Dy) {
    TControl* Primary = Designer.Control();
    if (Primary == nullptr || Primary->Parent() == nullptr) return;
    const win::RECT From = GroupBounds(Designer, Primary);
    win::RECT Proposed = From;
    win::OffsetRect(Proposed, Dx, Dy);
    const guides::TGuideIndex Index(GuidingSiblings(Designer, Primary->Parent(), nullptr),
                                    Primary->Parent()->ClientRect());
    const win::RECT Snapped =
        Index.SnapAhead(From, Proposed, {true, true, true, true}, Designer.GuideThreshold()).Rect;
    Dx += Snapped.left - Proposed.left;
    Dy += Snapped.top - Proposed.top;
}

void SnapKeySize(TCustomFormDesigner& Designer, TControl* C, const win::RECT& Old, win::RECT& R) {
    if (C == nullptr || C->Parent() == nullptr || R.right < R.left || R.bottom < R.top) return;
    const guides::TMovingEdges Edges{false, false, R.right != Old.right, R.bottom != Old.bottom};
    const guides::TGuideIndex Index(GuidingSiblings(Designer, C->Parent(), C),
                                    C->Parent()->ClientRect());
    R = Index.SnapAhead(Old, R, Edges, Designer.GuideThreshold()).Rect;
}

} // namespace fd::detail

namespace fd {

void TCustomFormDesigner::SetGuideThreshold(int Value) {
    FGuideThreshold = std::clamp(Value, 1, 32);
}

} // namespace fd
