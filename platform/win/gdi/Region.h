#pragma once
// A region: a set of pixels stored as non-overlapping rectangles in y-x banded
// order. Rows of the region are grouped into bands (runs of rows with the same
// horizontal intervals); within a band the rectangles share top and bottom and
// are sorted by x, and bands are sorted by y. Two equal pixel sets always have
// the same rectangle list, so regions compare with ==.
//
// The usual clip regions have one to a few dozen rectangles; the algebra works
// band by band and costs O(bands * rectangles).

#include <span>
#include <vector>

#include "win/WinTypes.h"

namespace win {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& R);
    // The union of any rectangles (they may overlap).
    static Region FromRects(std::span<const RECT> Rects);

    bool IsEmpty() const { return FRects.empty(); }
    // The smallest rectangle holding the region; empty for an empty region.
    RECT Bounds() const { return FBounds; }
    // The rectangles in banded order.
    const std::vector<RECT>& Rects() const { return FRects; }
    std::size_t RectCount() const { return FRects.size(); }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;

    bool Contains(int X, int Y) const;
    bool Contains(POINT P) const { return Contains(P.x, P.y); }
    // True when some pixel of R is in the region.
    bool Intersects(const RECT& R) const;

    void Clear();
    void Assign(const RECT& R);
    void Offset(int Dx, int Dy);
    void Union(const Region& Other);
    void Union(const RECT& R) { Union(Region(R)); }
    void Intersect(const Region& Other);
    void Intersect(const RECT& R);
    void Subtract(const Region& Other);
    void Subtract(const RECT& R) { Subtract(Region(R)); }
    void Xor(const Region& Other);

    friend bool operator==(const Region& A, const Region& B) { return A.FRects == B.FRects; }

private:
    enum class TSetOp : std::uint8_t { soUnion, soIntersect, soSubtract, soXor };
    static Region Combine(const Region& A, const Region& B, TSetOp Op);
    void UpdateBounds();
    void SubtractFromRect(const RECT& Cut);

    std::vector<RECT> FRects;
    RECT FBounds{};
};

} // namespace win
