#include "win/gdi/Region.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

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
    if (Index == R.size() || R[Index].top > Y) return {Index, Index};
    std::size_t Last = Index;
    while (Last < R.size() && R[Last].top == R[Index].top)
        ++Last;
    return {Index, Last};
}

// The tops and bottoms of the bands of a banded rectangle list, ascending and
// each once (bands do not overlap, so they come out in order).
void AppendBandEdges(const std::vector<RECT>& R, std::vector<int>& Ys) {
    for (std::size_t I = 0; I < R.size();) {
        const int Top = R[I].top;
        if (Ys.empty() || Ys.back() != Top) Ys.push_back(Top);
        Ys.push_back(R[I].bottom);
        while (I < R.size() && R[I].top == Top)
            ++I;
    }
}

bool Keep(bool InA, bool InB, int Op) {
    switch (Op) {
    case 0:
        return InA || InB;
    case 1:
        return InA && InB;
    case 2:
        return InA && !InB;
    default:
        return InA != InB;
    }
}

// The x edges of the rectangles [First, Last) of one band, ascending.
int EdgeOf(const std::vector<RECT>& R, std::size_t First, std::size_t K) {
    const RECT& Box = R[First + K / 2];
    return K % 2 == 0 ? Box.left : Box.right;
}

// Combines the x intervals of one band of A ([A0, A1)) and of B ([B0, B1)).
// Both bands are sorted by x, so their edges are merged, not sorted. Edges is
// scratch space the caller keeps across bands.
void CombineBand(const std::vector<RECT>& A, std::size_t A0, std::size_t A1,
                 const std::vector<RECT>& B, std::size_t B0, std::size_t B1, int Op,
                 std::vector<TInterval>& Out, std::vector<int>& Edges) {
    Out.clear();
    Edges.clear();
    const std::size_t NA = 2 * (A1 - A0);
    const std::size_t NB = 2 * (B1 - B0);
    for (std::size_t KA = 0, KB = 0; KA < NA || KB < NB;) {
        int E;
        if (KB == NB || (KA < NA && EdgeOf(A, A0, KA) <= EdgeOf(B, B0, KB)))
            E = EdgeOf(A, A0, KA++);
        else
            E = EdgeOf(B, B0, KB++);
        if (Edges.empty() || Edges.back() != E) Edges.push_back(E);
    }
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
        if (!Keep(InA, InB, Op)) continue;
        if (!Out.empty() && Out.back().Right == X0)
            Out.back().Right = X1;
        else
            Out.push_back({X0, X1});
    }
}

// Appends bands top-down to a rectangle list in banded form. A band with the
// same intervals as the one just above it, touching it, grows that band
// instead, so equal pixel sets always give equal lists.
class TBandWriter {
public:
    explicit TBandWriter(std::vector<RECT>& Out) : FOut(Out) {}

    void Add(int Y0, int Y1, const std::vector<TInterval>& Band) {
        if (Band.empty()) return;
        if (FHasPrevious && FPreviousBottom == Y0 && SameAsPrevious(Band)) {
            for (std::size_t I = FPreviousStart; I < FOut.size(); ++I)
                FOut[I].bottom = Y1;
        } else {
            FPreviousStart = FOut.size();
            for (const TInterval& I : Band)
                FOut.push_back(RECT{I.Left, Y0, I.Right, Y1});
        }
        FHasPrevious = true;
        FPreviousBottom = Y1;
    }

private:
    bool SameAsPrevious(const std::vector<TInterval>& Band) const {
        if (FOut.size() - FPreviousStart != Band.size()) return false;
        for (std::size_t I = 0; I < Band.size(); ++I) {
            const RECT& R = FOut[FPreviousStart + I];
            if (R.left != Band[I].Left || R.right != Band[I].Right) return false;
        }
        return true;
    }

    std::vector<RECT>& FOut;
    std::size_t FPreviousStart = 0;
    int FPreviousBottom = 0;
    bool FHasPrevious = false;
};

// Scratch buffers of the set operations, kept per thread so that clipping,
// which combines regions on every device context made, does not allocate them
// each time.
struct TScratch {
    std::vector<int> YsA, YsB, Ys, Edges;
    std::vector<TInterval> Band;
    std::vector<RECT> Items, Active;
};

TScratch& Scratch() {
    thread_local TScratch S;
    return S;
}

} // namespace

Region::Region(const RECT& R) {
    Assign(R);
}

// A sweep from the top: the rectangles that cover each band between two
// consecutive edges are kept sorted by left, and their overlapping intervals
// merged. Subtracting many windows at once (clipping by a thousand children)
// costs one sweep instead of a combine per window.
Region Region::FromRects(std::span<const RECT> Rects) {
    TScratch& S = Scratch();
    std::vector<RECT>& Items = S.Items;
    Items.clear();
    for (const RECT& R : Rects)
        if (!IsRectEmpty(R)) Items.push_back(R);
    if (Items.size() <= 1) return Items.empty() ? Region() : Region(Items.front());
    std::sort(Items.begin(), Items.end(),
              [](const RECT& A, const RECT& B) { return A.top < B.top; });
    std::vector<int>& Ys = S.Ys;
    Ys.clear();
    for (const RECT& R : Items) {
        Ys.push_back(R.top);
        Ys.push_back(R.bottom);
    }
    std::sort(Ys.begin(), Ys.end());
    Ys.erase(std::unique(Ys.begin(), Ys.end()), Ys.end());

    Region Result;
    TBandWriter Writer(Result.FRects);
    std::vector<RECT>& Active = S.Active;
    std::vector<TInterval>& Band = S.Band;
    Active.clear();
    const auto ByLeft = [](const RECT& A, const RECT& B) { return A.left < B.left; };
    std::size_t Next = 0;
    for (std::size_t K = 0; K + 1 < Ys.size(); ++K) {
        const int Y0 = Ys[K];
        const int Y1 = Ys[K + 1];
        std::erase_if(Active, [Y0](const RECT& R) { return R.bottom <= Y0; });
        for (; Next < Items.size() && Items[Next].top <= Y0; ++Next)
            Active.insert(std::upper_bound(Active.begin(), Active.end(), Items[Next], ByLeft),
                          Items[Next]);
        Band.clear();
        for (const RECT& R : Active) {
            if (!Band.empty() && R.left <= Band.back().Right)
                Band.back().Right = std::max(Band.back().Right, R.right);
            else
                Band.push_back({R.left, R.right});
        }
        Writer.Add(Y0, Y1, Band);
    }
    Result.UpdateBounds();
    return Result;
}

int Region::Kind() const {
    if (FRects.empty()) return NULLREGION;
    return FRects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool Region::Contains(int X, int Y) const {
    if (X < FBounds.left || X >= FBounds.right || Y < FBounds.top || Y >= FBounds.bottom)
        return false;
    for (const RECT& R : FRects) {
        if (R.top > Y) break;
        if (Y < R.bottom && X >= R.left && X < R.right) return true;
    }
    return false;
}

bool Region::Intersects(const RECT& Q) const {
    RECT Tmp;
    if (!IntersectRect(Tmp, FBounds, Q)) return false;
    for (const RECT& R : FRects) {
        if (R.top >= Q.bottom) break;
        if (IntersectRect(Tmp, R, Q)) return true;
    }
    return false;
}

void Region::Clear() {
    FRects.clear();
    FBounds = RECT{};
}

void Region::Assign(const RECT& R) {
    FRects.clear();
    if (!IsRectEmpty(R)) FRects.push_back(R);
    UpdateBounds();
}

void Region::Offset(int Dx, int Dy) {
    if (Dx == 0 && Dy == 0) return;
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
                                 Sat(std::int64_t{R.right} + Dx),
                                 Sat(std::int64_t{R.bottom} + Dy)});
        *this = FromRects(Moved);
        return;
    }
    for (RECT& R : FRects)
        OffsetRect(R, Dx, Dy);
    if (!FRects.empty()) OffsetRect(FBounds, Dx, Dy);
}

void Region::Union(const Region& Other) {
    if (Other.IsEmpty()) return;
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
    if (Tmp == FBounds) return; // Q holds the whole region
    if (FRects.size() == 1) {
        Assign(Tmp);
        return;
    }
    *this = Combine(*this, Region(Q), TSetOp::soIntersect);
}

void Region::Subtract(const Region& Other) {
    RECT Cut;
    if (IsEmpty() || Other.IsEmpty() || !IntersectRect(Cut, FBounds, Other.FBounds)) return;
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
    if (A.top < Cut.top) FRects.push_back(RECT{A.left, A.top, A.right, Cut.top});
    if (A.left < Cut.left) FRects.push_back(RECT{A.left, Cut.top, Cut.left, Cut.bottom});
    if (Cut.right < A.right) FRects.push_back(RECT{Cut.right, Cut.top, A.right, Cut.bottom});
    if (Cut.bottom < A.bottom) FRects.push_back(RECT{A.left, Cut.bottom, A.right, A.bottom});
    UpdateBounds();
}

void Region::Xor(const Region& Other) {
    *this = Combine(*this, Other, TSetOp::soXor);
}

// Both operands are banded, so their band edges and, band by band, their x
// edges are merged in order: the cost is linear in the rectangles of both.
Region Region::Combine(const Region& A, const Region& B, TSetOp Op) {
    TScratch& S = Scratch();
    S.YsA.clear();
    S.YsB.clear();
    AppendBandEdges(A.FRects, S.YsA);
    AppendBandEdges(B.FRects, S.YsB);
    std::vector<int>& Ys = S.Ys;
    Ys.clear();
    std::set_union(S.YsA.begin(), S.YsA.end(), S.YsB.begin(), S.YsB.end(), std::back_inserter(Ys));

    Region Result;
    TBandWriter Writer(Result.FRects);
    std::size_t IA = 0;
    std::size_t IB = 0;
    for (std::size_t K = 0; K + 1 < Ys.size(); ++K) {
        const int Y0 = Ys[K];
        const int Y1 = Ys[K + 1];
        auto [A0, A1] = BandAt(A.FRects, IA, Y0);
        auto [B0, B1] = BandAt(B.FRects, IB, Y0);
        if (A0 == A1 && B0 == B1) continue;
        CombineBand(A.FRects, A0, A1, B.FRects, B0, B1, static_cast<int>(Op), S.Band, S.Edges);
        Writer.Add(Y0, Y1, S.Band);
    }
    Result.UpdateBounds();
    return Result;
}

void Region::UpdateBounds() {
    if (FRects.empty()) {
        FBounds = RECT{};
        return;
    }
    FBounds =
        RECT{FRects.front().left, FRects.front().top, FRects.front().right, FRects.back().bottom};
    for (const RECT& R : FRects) {
        FBounds.left = std::min(FBounds.left, R.left);
        FBounds.right = std::max(FBounds.right, R.right);
    }
}

} // namespace win
