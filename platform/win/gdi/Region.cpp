#include "win/gdi/Region.h"

#include <algorithm>
#include <cstdint>

#include "win/Rects.h"
#include "win/gdi/GdiTypes.h"

namespace win {

namespace {

struct TInterval {
    int Left;
    int Right;
    friend bool operator==(const TInterval&, const TInterval&) = default;
};

// The rectangles of R's band that covers row Y: [First, Last). Index is a cursor
// that only moves forward, as the callers visit rows top-down.
std::pair<std::size_t, std::size_t> BandAt(const std::vector<RECT>& R, std::size_t& Index, int Y) {
    while (Index < R.size() && R[Index].bottom <= Y)
        ++Index;
    if (Index == R.size() || R[Index].top > Y)
        return {Index, Index};
    std::size_t Last = Index;
    while (Last < R.size() && R[Last].top == R[Index].top)
        ++Last;
    return {Index, Last};
}

bool Keep(bool InA, bool InB, int Op) {
    switch (Op) {
    case 0: return InA || InB;
    case 1: return InA && InB;
    case 2: return InA && !InB;
    default: return InA != InB;
    }
}

// Combines the x intervals of one band of A ([A0, A1)) and of B ([B0, B1)).
// Edges is scratch space the caller keeps across bands.
void CombineBand(const std::vector<RECT>& A, std::size_t A0, std::size_t A1,
                 const std::vector<RECT>& B, std::size_t B0, std::size_t B1, int Op,
                 std::vector<TInterval>& Out, std::vector<int>& Edges) {
    Out.clear();
    Edges.clear();
    for (std::size_t I = A0; I < A1; ++I) {
        Edges.push_back(A[I].left);
        Edges.push_back(A[I].right);
    }
    for (std::size_t I = B0; I < B1; ++I) {
        Edges.push_back(B[I].left);
        Edges.push_back(B[I].right);
    }
    std::sort(Edges.begin(), Edges.end());
    Edges.erase(std::unique(Edges.begin(), Edges.end()), Edges.end());
    std::size_t IA = A0;
    std::size_t IB = B0;
    for (std::size_t E = 0; E + 1 < Edges.size(); ++E) {
        const int X0 = Edges[E];
        const int X1 = Edges[E + 1];
        while (IA < A1 && A[IA].right <= X0)
            ++IA;
        while (IB < B1 && B[IB].right <= X0)
            ++IB;
        const bool InA = IA < A1 && A[IA].left <= X0;
        const bool InB = IB < B1 && B[IB].left <= X0;
        if (!Keep(InA, InB, Op))
            continue;
        if (!Out.empty() && Out.back().Right == X0)
            Out.back().Right = X1;
        else
            Out.push_back({X0, X1});
    }
}

} // namespace

Region::Region(const RECT& R) { Assign(R); }

Region Region::FromRects(std::span<const RECT> Rects) {
    Region Result;
    for (const RECT& R : Rects)
        Result.Union(R);
    return Result;
}

int Region::Kind() const {
    if (FRects.empty())
        return NULLREGION;
    return FRects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(int X, int Y) const {
    if (X < FBounds.left || X >= FBounds.right || Y < FBounds.top || Y >= FBounds.bottom)
        return false;
    for (const RECT& R : FRects) {
        if (R.top > Y)
            break;
        if (Y < R.bottom && X >= R.left && X < R.right)
            return true;
    }
    return false;
}

bool Region::Intersects(const RECT& Q) const {
    RECT Tmp;
    if (!IntersectRect(Tmp, FBounds, Q))
        return false;
    for (const RECT& R : FRects) {
        if (R.top >= Q.bottom)
            break;
        if (IntersectRect(Tmp, R, Q))
            return true;
    }
    return false;
}

void Region::Clear() {
    FRects.clear();
    FBounds = RECT{};
}

void Region::Assign(const RECT& R) {
    FRects.clear();
    if (!IsRectEmpty(R))
        FRects.push_back(R);
    UpdateBounds();
}

void Region::Offset(int Dx, int Dy) {
    if (Dx == 0 && Dy == 0)
        return;
    auto Fits = [](std::int64_t V) { return V >= INT32_MIN && V <= INT32_MAX; };
    if (!Fits(std::int64_t{FBounds.left} + Dx) || !Fits(std::int64_t{FBounds.right} + Dx) ||
        !Fits(std::int64_t{FBounds.top} + Dy) || !Fits(std::int64_t{FBounds.bottom} + Dy)) {
        // Shifted beyond the coordinate range: rebuild from saturated rectangles.
        auto Sat = [](std::int64_t V) {
            return static_cast<int>(std::clamp<std::int64_t>(V, INT32_MIN, INT32_MAX));
        };
        std::vector<RECT> Moved;
        for (const RECT& R : FRects)
            Moved.push_back(RECT{Sat(std::int64_t{R.left} + Dx), Sat(std::int64_t{R.top} + Dy),
                                 Sat(std::int64_t{R.right} + Dx), Sat(std::int64_t{R.bottom} + Dy)});
        *this = FromRects(Moved);
        return;
    }
    for (RECT& R : FRects)
        OffsetRect(R, Dx, Dy);
    if (!FRects.empty())
        OffsetRect(FBounds, Dx, Dy);
}

void Region::Union(const Region& Other) {
    if (Other.IsEmpty())
        return;
    if (IsEmpty()) {
        *this = Other;
        return;
    }
    *this = Combine(*this, Other, TSetOp::soUnion);
}

void Region::Intersect(const Region& Other) {
    if (Other.FRects.size() == 1) {
        Intersect(Other.FRects.front());
        return;
    }
    *this = Combine(*this, Other, TSetOp::soIntersect);
}

void Region::Intersect(const RECT& Q) {
    RECT Tmp;
    if (IsEmpty() || !IntersectRect(Tmp, FBounds, Q)) {
        Clear();
        return;
    }
    if (Tmp == FBounds)
        return;  // Q holds the whole region
    if (FRects.size() == 1) {
        Assign(Tmp);
        return;
    }
    *this = Combine(*this, Region(Q), TSetOp::soIntersect);
}

void Region::Subtract(const Region& Other) {
    RECT Cut;
    if (IsEmpty() || Other.IsEmpty() || !IntersectRect(Cut, FBounds, Other.FBounds))
        return;
    if (FRects.size() == 1 && Other.FRects.size() == 1) {
        SubtractFromRect(Cut);
        return;
    }
    *this = Combine(*this, Other, TSetOp::soSubtract);
}

// The region is one rectangle and Cut lies inside it: what is left is at most
// a band above Cut, one band with the pieces left and right of it, and a band
// below, as Combine would make them (clipping windows by their children and
// siblings does this all the time).
void Region::SubtractFromRect(const RECT& Cut) {
    const RECT A = FRects.front();
    FRects.clear();
    if (A.top < Cut.top)
        FRects.push_back(RECT{A.left, A.top, A.right, Cut.top});
    if (A.left < Cut.left)
        FRects.push_back(RECT{A.left, Cut.top, Cut.left, Cut.bottom});
    if (Cut.right < A.right)
        FRects.push_back(RECT{Cut.right, Cut.top, A.right, Cut.bottom});
    if (Cut.bottom < A.bottom)
        FRects.push_back(RECT{A.left, Cut.bottom, A.right, A.bottom});
    UpdateBounds();
}

void Region::Xor(const Region& Other) { *this = Combine(*this, Other, TSetOp::soXor); }

Region Region::Combine(const Region& A, const Region& B, TSetOp Op) {
    std::vector<int> Ys;
    Ys.reserve((A.FRects.size() + B.FRects.size()) * 2);
    for (const RECT& R : A.FRects) {
        Ys.push_back(R.top);
        Ys.push_back(R.bottom);
    }
    for (const RECT& R : B.FRects) {
        Ys.push_back(R.top);
        Ys.push_back(R.bottom);
    }
    std::sort(Ys.begin(), Ys.end());
    Ys.erase(std::unique(Ys.begin(), Ys.end()), Ys.end());

    Region Result;
    std::vector<TInterval> Band;
    std::vector<TInterval> PrevBand;
    std::vector<int> Edges;
    Edges.reserve((A.FRects.size() + B.FRects.size()) * 2);
    std::size_t PrevStart = 0;  // first rectangle of the previous band in Result
    int PrevBottom = 0;
    std::size_t IA = 0;
    std::size_t IB = 0;
    for (std::size_t K = 0; K + 1 < Ys.size(); ++K) {
        const int Y0 = Ys[K];
        const int Y1 = Ys[K + 1];
        auto [A0, A1] = BandAt(A.FRects, IA, Y0);
        auto [B0, B1] = BandAt(B.FRects, IB, Y0);
        CombineBand(A.FRects, A0, A1, B.FRects, B0, B1, static_cast<int>(Op), Band, Edges);
        if (Band.empty())
            continue;
        if (!PrevBand.empty() && PrevBottom == Y0 && Band == PrevBand) {
            // Same intervals as the band just above: grow it instead of adding one.
            for (std::size_t I = PrevStart; I < Result.FRects.size(); ++I)
                Result.FRects[I].bottom = Y1;
        } else {
            PrevStart = Result.FRects.size();
            for (const TInterval& I : Band)
                Result.FRects.push_back(RECT{I.Left, Y0, I.Right, Y1});
            PrevBand.swap(Band);
        }
        PrevBottom = Y1;
    }
    Result.UpdateBounds();
    return Result;
}

void Region::UpdateBounds() {
    if (FRects.empty()) {
        FBounds = RECT{};
        return;
    }
    FBounds = RECT{FRects.front().left, FRects.front().top, FRects.front().right,
                   FRects.back().bottom};
    for (const RECT& R : FRects) {
        FBounds.left = std::min(FBounds.left, R.left);
        FBounds.right = std::max(FBounds.right, R.right);
    }
}

} // namespace win
