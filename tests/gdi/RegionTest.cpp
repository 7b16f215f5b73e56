/*
 * Checks region algebra against a brute-force model that decides membership pixel by pixel. A
 * fixed table, long random sequences and operands of many rectangles each run an operation,
 * compare Contains with the model over a whole grid, and check the banded layout of the result.
 * The random tests also rebuild the region from the model's pixels and demand equal rectangles, so
 * one pixel set must have one representation. The random seeds are constants, which makes a
 * failing round repeatable. The remaining tests cover single Region methods and the HRGN
 * functions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "win/Rects.h"
#include "win/gdi/Objects.h"
#include "win/gdi/Region.h"

namespace {

using namespace win;

// The values must run from 0 to 3 without gaps, because the random sequence test casts Next(4) to
// this type; a fifth operation would not be drawn until that bound grows.
enum class TOp { opUnion, opIntersect, opSubtract, opXor };

// Each operand is the union of its list, and an empty list stands for the empty region. Rectangles
// must stay inside the scanned window of -2 to 21, or the expected bounds come out too small.
struct TAlgebraCase {
    const char* Name;
    std::vector<RECT> A;
    std::vector<RECT> B;
    TOp Op;
};

// The model for a single pixel. Exclusive or is the default branch: a pixel in both operands gives
// true for union but false here.
bool Expected(bool InA, bool InB, TOp Op) {
    switch (Op) {
    case TOp::opUnion:
        return InA || InB;
    case TOp::opIntersect:
        return InA && InB;
    case TOp::opSubtract:
        return InA && !InB;
    default:
        return InA != InB;
    }
}

// Overlapping rectangles count a point once, and right and bottom edges are exclusive, as in
// PtInRect.
bool InRects(const std::vector<RECT>& Rects, int X, int Y) {
    for (const RECT& R : Rects)
        if (PtInRect(R, POINT{X, Y})) return true;
    return false;
}

// The banded form: rectangles do not overlap, are sorted by top then left, and
// rectangles of one band share top and bottom.
void ExpectBanded(const Region& R) {
    const auto& Rects = R.Rects();
    for (std::size_t I = 0; I < Rects.size(); ++I) {
        EXPECT_FALSE(IsRectEmpty(Rects[I]));
        // Every later rectangle is compared, not just the neighbour, so an overlap between distant
        // bands is found too.
        for (std::size_t J = I + 1; J < Rects.size(); ++J) {
            RECT Tmp;
            EXPECT_FALSE(IntersectRect(Tmp, Rects[I], Rects[J]));
            const bool SameBand = Rects[I].top == Rects[J].top;
            // Bands may touch or leave a gap but not interleave: {0, 0, 10, 5} followed by {0, 5,
            // 5, 10} passes because bottom 5 <= top 5.
            EXPECT_TRUE(SameBand
                            ? Rects[I].bottom == Rects[J].bottom && Rects[I].right <= Rects[J].left
                            : Rects[I].bottom <= Rects[J].top);
        }
    }
}

TEST(RegionTest, AlgebraMatchesPixelSets) {
    const std::vector<TAlgebraCase> Cases = {
        {"disjoint union", {{0, 0, 5, 5}}, {{10, 10, 15, 15}}, TOp::opUnion},
        {"overlapping union", {{0, 0, 10, 10}}, {{5, 5, 15, 15}}, TOp::opUnion},
        {"touching union merges", {{0, 0, 10, 5}}, {{0, 5, 10, 10}}, TOp::opUnion},
        {"side by side union", {{0, 0, 5, 10}}, {{5, 0, 10, 10}}, TOp::opUnion},
        {"intersect overlap", {{0, 0, 10, 10}}, {{5, 5, 15, 15}}, TOp::opIntersect},
        {"intersect disjoint", {{0, 0, 5, 5}}, {{6, 6, 9, 9}}, TOp::opIntersect},
        {"hole", {{0, 0, 20, 20}}, {{5, 5, 15, 15}}, TOp::opSubtract},
        {"subtract all", {{2, 2, 8, 8}}, {{0, 0, 10, 10}}, TOp::opSubtract},
        {"subtract two children",
         {{0, 0, 20, 20}},
         {{2, 2, 8, 8}, {10, 4, 18, 12}},
         TOp::opSubtract},
        {"complex intersect",
         {{0, 0, 10, 10}, {12, 0, 20, 20}},
         {{5, 5, 15, 15}},
         TOp::opIntersect},
        {"xor", {{0, 0, 10, 10}}, {{5, 5, 15, 15}}, TOp::opXor},
        {"empty operand", {{0, 0, 10, 10}}, {}, TOp::opIntersect},
    };
    for (const TAlgebraCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Region A = Region::FromRects(C.A);
        const Region B = Region::FromRects(C.B);
        switch (C.Op) {
        case TOp::opUnion:
            A.Union(B);
            break;
        case TOp::opIntersect:
            A.Intersect(B);
            break;
        case TOp::opSubtract:
            A.Subtract(B);
            break;
        case TOp::opXor:
            A.Xor(B);
            break;
        }
        ExpectBanded(A);
        RECT Box{};
        for (int Y = -2; Y < 22; ++Y)
            for (int X = -2; X < 22; ++X) {
                const bool Want = Expected(InRects(C.A, X, Y), InRects(C.B, X, Y), C.Op);
                ASSERT_EQ(A.Contains(X, Y), Want) << "at " << X << ", " << Y;
                // The union ignores an empty operand, so the zero Box does not drag (0, 0) into
                // the bounds. For "intersect overlap" the first pixel gives {5, 5, 6, 6} and the
                // last one completes {5, 5, 10, 10}.
                if (Want) UnionRect(Box, Box, RECT{X, Y, X + 1, Y + 1});
            }
        EXPECT_EQ(A.Bounds(), Box);
        EXPECT_EQ(A.IsEmpty(), IsRectEmpty(Box));
    }
}

// Long random sequences of operations against a plain pixel set: catches
// banding and coalescing faults that single operations do not show.
TEST(RegionTest, RandomSequencesMatchAPixelModel) {
    constexpr int N = 24;
    std::uint32_t Seed = 12345;
    // A linear congruential generator giving 0 to Mod - 1, so Mod must be positive. The unsigned
    // product wraps by definition, and the shift drops the low 8 bits, which have short periods in
    // such a generator.
    auto Next = [&](int Mod) {
        Seed = Seed * 1664525u + 1013904223u;
        return static_cast<int>((Seed >> 8) % static_cast<std::uint32_t>(Mod));
    };
    for (int Round = 0; Round < 40; ++Round) {
        Region R;
        std::vector<bool> Model(N * N, false);
        for (int Step = 0; Step < 25; ++Step) {
            const int L = Next(N), T = Next(N);
            // The extra 1 keeps the rectangle from being empty, and the shrinking bound keeps it
            // on the grid: for L = 23, Next(1) is 0 and the right edge is 24, which is N.
            const RECT Q{L, T, L + 1 + Next(N - L), T + 1 + Next(N - T)};
            const TOp Op = static_cast<TOp>(Next(4));
            const Region B(Q);
            switch (Op) {
            case TOp::opUnion:
                R.Union(B);
                break;
            case TOp::opIntersect:
                R.Intersect(B);
                break;
            case TOp::opSubtract:
                R.Subtract(B);
                break;
            case TOp::opXor:
                R.Xor(B);
                break;
            }
            for (int Y = 0; Y < N; ++Y)
                for (int X = 0; X < N; ++X)
                    Model[Y * N + X] = Expected(Model[Y * N + X], PtInRect(Q, POINT{X, Y}), Op);
            for (int Y = 0; Y < N; ++Y)
                for (int X = 0; X < N; ++X)
                    ASSERT_EQ(R.Contains(X, Y), Model[Y * N + X])
                        << "round " << Round << " step " << Step << " at " << X << ", " << Y;
            ExpectBanded(R);
            // Canonical form: rebuilding from the runs of each row gives the same rectangles.
            std::vector<RECT> Runs;
            for (int Y = 0; Y < N; ++Y)
                for (int X = 0; X < N; ++X)
                    if (Model[Y * N + X]) {
                        // The test on top keeps runs within their row. Without it, a row starting
                        // at X = 5 would widen the previous row's run if that ended at 5.
                        if (!Runs.empty() && Runs.back().top == Y && Runs.back().right == X)
                            ++Runs.back().right;
                        else
                            Runs.push_back(RECT{X, Y, X + 1, Y + 1});
                    }
            ASSERT_EQ(Region::FromRects(Runs), R);
        }
    }
}

// Unions of many overlapping rectangles at once (how windows clip by their
// siblings), and the algebra of two such regions, against a pixel set.
TEST(RegionTest, ManyRectanglesAndComplexOperandsMatchAPixelModel) {
    constexpr int N = 32;
    std::uint32_t Seed = 777;
    auto Next = [&](int Mod) {
        Seed = Seed * 1664525u + 1013904223u;
        return static_cast<int>((Seed >> 8) % static_cast<std::uint32_t>(Mod));
    };
    auto RandomRects = [&](int Count) {
        std::vector<RECT> Rects;
        for (int I = 0; I < Count; ++I) {
            // Left and top fall in -2 to 29 and sizes in 0 to 11, so no edge passes 40. The scan
            // from -4 to 43 therefore sees every pixel with a margin; widening these ranges means
            // widening the scan.
            const int L = Next(N) - 2, T = Next(N) - 2;
            Rects.push_back(RECT{L, T, L + Next(12), T + Next(12)}); // some empty
        }
        return Rects;
    };
    for (int Round = 0; Round < 40; ++Round) {
        const std::vector<RECT> RA = RandomRects(1 + Next(30));
        const std::vector<RECT> RB = RandomRects(1 + Next(30));
        const Region A = Region::FromRects(RA);
        const Region B = Region::FromRects(RB);
        for (const TOp Op : {TOp::opUnion, TOp::opIntersect, TOp::opSubtract, TOp::opXor}) {
            // The operation changes its target, so it works on a copy and A stays intact for all
            // four operations.
            Region R = A;
            switch (Op) {
            case TOp::opUnion:
                R.Union(B);
                break;
            case TOp::opIntersect:
                R.Intersect(B);
                break;
            case TOp::opSubtract:
                R.Subtract(B);
                break;
            case TOp::opXor:
                R.Xor(B);
                break;
            }
            ExpectBanded(R);
            std::vector<RECT> Runs;
            for (int Y = -4; Y < N + 12; ++Y)
                for (int X = -4; X < N + 12; ++X) {
                    // Checks what FromRects built first, so that a bad operand is not mistaken for
                    // a fault in the operation.
                    ASSERT_EQ(A.Contains(X, Y), InRects(RA, X, Y)) << "round " << Round;
                    const bool Want = Expected(InRects(RA, X, Y), InRects(RB, X, Y), Op);
                    ASSERT_EQ(R.Contains(X, Y), Want)
                        << "round " << Round << " op " << int(Op) << " at " << X << ", " << Y;
                    // Single pixels, not runs as in the test above, so FromRects has to merge
                    // sideways as well as downwards.
                    if (Want) Runs.push_back(RECT{X, Y, X + 1, Y + 1});
                }
            ASSERT_EQ(Region::FromRects(Runs), R) << "canonical form, round " << Round;
        }
    }
}

TEST(RegionTest, EqualPixelSetsHaveEqualRectangles) {
    // The same L shape built two ways.
    Region A = Region::FromRects(std::vector<RECT>{{0, 0, 10, 5}, {0, 5, 5, 10}});
    Region B(RECT{0, 0, 10, 10});
    B.Subtract(RECT{5, 5, 10, 10});
    EXPECT_EQ(A, B);
    EXPECT_EQ(A.RectCount(), 2u);
    // A union that restores a rectangle collapses back to one.
    B.Union(RECT{5, 5, 10, 10});
    EXPECT_EQ(B, Region(RECT{0, 0, 10, 10}));
    EXPECT_EQ(B.Kind(), SIMPLEREGION);
}

TEST(RegionTest, OffsetAndIntersects) {
    Region R(RECT{0, 0, 4, 4});
    R.Union(RECT{10, 0, 14, 4});
    R.Offset(3, -1);
    EXPECT_EQ(R.Bounds(), (RECT{3, -1, 17, 3}));
    EXPECT_TRUE(R.Contains(3, -1));
    EXPECT_FALSE(R.Contains(8, 0));
    // After the offset the parts are {3, -1, 7, 3} and {13, -1, 17, 3}. The probe fills the gap
    // from 7 to 13 exactly; one more column reaches x = 13 and hits.
    EXPECT_FALSE(R.Intersects(RECT{7, 0, 13, 3})); // in the gap
    EXPECT_TRUE(R.Intersects(RECT{7, 0, 14, 3}));
    EXPECT_EQ(R.Kind(), COMPLEXREGION);
}

TEST(RegionTest, EmptyRectanglesAddNothing) {
    Region R(RECT{5, 5, 5, 10});
    EXPECT_TRUE(R.IsEmpty());
    EXPECT_EQ(R.Kind(), NULLREGION);
    R.Union(RECT{0, 0, 3, 3});
    // Right 2 is less than left 4: an inverted rectangle counts as empty and is not turned round.
    R.Union(RECT{4, 4, 2, 8});
    EXPECT_EQ(R, Region(RECT{0, 0, 3, 3}));
}

TEST(RegionHandleTest, CombineRgnModes) {
    HRGN A = CreateRectRgn(0, 0, 10, 10);
    HRGN B = CreateRectRgn(5, 0, 15, 10);
    HRGN D = CreateRectRgn(0, 0, 0, 0);
    // Only RGN_XOR leaves two pieces, {0, 0, 5, 10} and {10, 0, 15, 10}, hence the complex kind
    // with a box that spans the gap.
    struct TCase {
        int Mode;
        int Kind;
        RECT Box;
    } Cases[] = {{RGN_AND, SIMPLEREGION, {5, 0, 10, 10}},
                 {RGN_OR, SIMPLEREGION, {0, 0, 15, 10}},
                 {RGN_DIFF, SIMPLEREGION, {0, 0, 5, 10}},
                 {RGN_XOR, COMPLEXREGION, {0, 0, 15, 10}},
                 {RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Mode);
        EXPECT_EQ(CombineRgn(D, A, B, C.Mode), C.Kind);
        RECT Box;
        EXPECT_EQ(GetRgnBox(D, Box), C.Kind);
        EXPECT_EQ(Box, C.Box);
    }
    // The destination may be a source.
    EXPECT_EQ(CombineRgn(A, A, B, RGN_AND), SIMPLEREGION);
    // A is now {5, 0, 10, 10}, and the offset below moves it to {0, 0, 5, 10}.
    EXPECT_TRUE(PtInRegion(A, 5, 0));
    EXPECT_FALSE(PtInRegion(A, 4, 0));
    EXPECT_EQ(OffsetRgn(A, -5, 0), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(A, 0, 0));
    EXPECT_EQ(CombineRgn(D, A, B, 99), ERROR);
    for (HRGN R : {A, B, D})
        EXPECT_TRUE(DeleteObject(R));
}

TEST(RegionHandleTest, DeadHandlesAreRefused) {
    HRGN A = CreateRectRgn(0, 0, 10, 10);
    ASSERT_TRUE(DeleteObject(A));
    RECT Box;
    EXPECT_EQ(GetRgnBox(A, Box), ERROR);
    EXPECT_EQ(OffsetRgn(A, 1, 1), ERROR);
    EXPECT_FALSE(PtInRegion(A, 1, 1));
    EXPECT_FALSE(DeleteObject(A));
    // A handle of another kind is no region either.
    HPEN Pen = CreatePen(PS_SOLID, 1, 0);
    EXPECT_EQ(GetRgnBox(HRGN(HGDIOBJ(Pen)), Box), ERROR);
    DeleteObject(Pen);
}

} // namespace
