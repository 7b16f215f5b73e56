#pragma once
// The geometry of smart guides, free of windows: where a dragged or resized
// rectangle snaps among its siblings and its parent's client area, and the
// guide lines and equal gaps that show why.
//
// Guides are the left and right edges and the vertical centre line of every
// sibling and of the client area (and the same across); an edge of the moving
// rectangle within the threshold of a guide snaps onto it. Equal gaps: the
// moving rectangle also snaps to where its gap to the neighbour beside it
// equals a gap that two siblings already leave between them, or to the middle
// between its two neighbours. The candidates are sorted once per drag, so a
// snap costs a binary search per edge plus one pass over the siblings.

#include <vector>

#include "win/WinTypes.h"

namespace fd::guides {

// The edges of the rectangle that a drag moves: all four for a move, the
// handle's one or two for a resize.
struct TMovingEdges {
    bool Left = false;
    bool Top = false;
    bool Right = false;
    bool Bottom = false;
    bool IsMove() const { return Left && Top && Right && Bottom; }
};

// A guide line to show: vertical at x = Pos from y = From to To (To not
// included), or horizontal at y = Pos from x = From to To.
struct TGuideLine {
    bool Vertical = false;
    int Pos = 0;
    int From = 0;
    int To = 0;
    friend bool operator==(const TGuideLine&, const TGuideLine&) = default;
};

// One of a set of equal gaps, marked by a line across it: along x from From
// to To at y = Across (a gap between left and right neighbours), or along y
// at x = Across.
struct TGapMark {
    bool AlongX = false;
    int From = 0;
    int To = 0;
    int Across = 0;
    friend bool operator==(const TGapMark&, const TGapMark&) = default;
};

struct TSnapResult {
    win::RECT Rect{};
    bool SnappedX = false;
    bool SnappedY = false;
    std::vector<TGuideLine> Lines;
    std::vector<TGapMark> Gaps;
};

// The guides of one drag: the moving controls' siblings and their parent's
// client rectangle, all in the parent's client coordinates.
class TGuideIndex {
public:
    TGuideIndex(const std::vector<win::RECT>& Siblings, const win::RECT& Client);

    // Proposed snapped on each axis where one of its moving edges (or, for a
    // move, its centre line) lies within Threshold of a guide or an equal-gap
    // position; the nearest wins, a guide line before a gap at the same
    // distance. Lines and Gaps describe the result.
    TSnapResult Snap(const win::RECT& Proposed, TMovingEdges Edges, int Threshold) const;

    // For a key press: like Snap, but only to positions strictly beyond
    // From (where the rectangle was before the key) in the direction of the
    // key's step and within Threshold beyond Proposed, so that repeated
    // presses move on past a guide instead of being held by it.
    TSnapResult SnapAhead(const win::RECT& From, const win::RECT& Proposed, TMovingEdges Edges,
                          int Threshold) const;

    // One axis, described with x as the axis (the other is transposed).
    struct TAxis {
        struct TSpan {
            int Pos, From, To;
        };
        struct TGapPair {
            int Gap;
            win::RECT Before, After; // Before.right + Gap == After.left
        };
        std::vector<TSpan> Lines;    // sorted by Pos, one entry per Pos with the union span
        std::vector<int> Gaps;       // sorted, distinct, positive
        std::vector<TGapPair> Pairs; // sorted by Gap
        std::vector<win::RECT> Rects;
        win::RECT Client{};
    };

private:
    TAxis FX, FY;
};

// The rectangle whose moving edges are put on the nearest grid lines (a
// multiple of Step, halves away from zero); a move keeps the size, putting
// the left and top edges on the grid.
win::RECT OnGridPoints(const win::RECT& R, TMovingEdges Edges, int Step);

} // namespace fd::guides
