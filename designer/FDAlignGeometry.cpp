/*
 * Works out new positions and sizes for a group of rectangles, one axis at a time. AlignAxis and
 * SizeAxis hold the rules and see only starts and extents, so the same code serves left/width and
 * top/height. AlignRects and SizeRects reduce whole rectangles to one axis, call those rules and
 * write the numbers back. No state is kept between calls, and each result matches its input index
 * for index.
 */
#include "designer/FDAlignGeometry.h"

#include <algorithm>
#include <numeric>

#include "win/Rects.h"

namespace fd::layout {

namespace {

// Compares rather than subtracts, since A - B can overflow for values far apart.
int Compare(int A, int B) {
    return A < B ? -1 : (A > B ? 1 : 0);
}

int End(const TSpan& S) {
    return S.Start + S.Extent;
}

// The indexes of Spans ordered by Compare (equal values in any order).
std::vector<std::size_t> SortedBy(std::span<const TSpan> Spans,
                                  int (*Comparer)(const TSpan&, const TSpan&)) {
    std::vector<std::size_t> Order(Spans.size());
    std::iota(Order.begin(), Order.end(), std::size_t(0));
    // Indexes are sorted, not spans, so a result can be stored at its caller's position. Ties keep
    // input order, which decides the earlier slot in amSpace.
    std::stable_sort(Order.begin(), Order.end(), [&](std::size_t A, std::size_t B) {
        return Comparer(Spans[A], Spans[B]) < 0;
    });
    return Order;
}

} // namespace

TSpan HorizontalSpan(const win::RECT& R) {
    return {R.left, R.right - R.left};
}

TSpan VerticalSpan(const win::RECT& R) {
    return {R.top, R.bottom - R.top};
}

int CompareStart(const TSpan& A, const TSpan& B) {
    return Compare(A.Start, B.Start);
}

int CompareEnd(const TSpan& A, const TSpan& B) {
    return Compare(End(A), End(B));
}

int CompareLeft(const win::RECT& A, const win::RECT& B) {
    return CompareStart(HorizontalSpan(A), HorizontalSpan(B));
}

int CompareRight(const win::RECT& A, const win::RECT& B) {
    return CompareEnd(HorizontalSpan(A), HorizontalSpan(B));
}

int CompareTop(const win::RECT& A, const win::RECT& B) {
    return CompareStart(VerticalSpan(A), VerticalSpan(B));
}

int CompareBottom(const win::RECT& A, const win::RECT& B) {
    return CompareEnd(VerticalSpan(A), VerticalSpan(B));
}

std::vector<int> AlignAxis(std::span<const TSpan> Spans, TAlignMode Mode, int ParentExtent) {
    std::vector<int> Starts(Spans.size());
    // Starting from the current positions lets the early returns and the default case leave the
    // group unmoved.
    std::transform(Spans.begin(), Spans.end(), Starts.begin(),
                   [](const TSpan& S) { return S.Start; });
    const std::size_t N = Spans.size();
    if (N == 0 || Mode == amNoChange) return Starts;
    // Handled before the two-span test because each span is centred by itself. One wider than the
    // parent gets a negative start: (100 - 140) / 2 = -20.
    if (Mode == amWindowCenter) {
        for (std::size_t I = 0; I < N; ++I)
            Starts[I] = (ParentExtent - Spans[I].Extent) / 2;
        return Starts;
    }
    if (N < 2) return Starts;
    const std::vector<std::size_t> ByStart = SortedBy(Spans, CompareStart);
    // A second order is needed because the span starting last need not end last: 0 to 100 reaches
    // past 50 to 60.
    const std::vector<std::size_t> ByEnd = SortedBy(Spans, CompareEnd);
    const int First = Spans[ByStart.front()].Start;
    const int Last = End(Spans[ByEnd.back()]);
    switch (Mode) {
    case amLeftTop:
        std::fill(Starts.begin(), Starts.end(), First);
        break;
    case amCenters: {
        // The middle of the group's whole reach. Spans 10 to 30 and 40 to 70 give (10 + 70) / 2 =
        // 40, so the starts become 30 and 25.
        const int Center = (First + Last) / 2;
        for (std::size_t I = 0; I < N; ++I)
            Starts[I] = Center - Spans[I].Extent / 2;
        break;
    }
    case amRightBottom:
        for (std::size_t I = 0; I < N; ++I)
            Starts[I] = Last - Spans[I].Extent;
        break;
    case amSpace: {
        // The starts are spaced evenly, not the gaps; the remainder is dropped.
        const int Step = (Spans[ByStart.back()].Start - First) / int(N - 1);
        for (std::size_t I = 0; I < N; ++I)
            Starts[ByStart[I]] = First + Step * int(I);
        break;
    }
    default:
        break;
    }
    return Starts;
}

std::vector<int> SizeAxis(std::span<const int> Extents, TSizeMode Mode, int Value) {
    std::vector<int> Result(Extents.begin(), Extents.end());
    // The empty test also protects the dereferences of min_element and max_element below.
    if (Result.empty() || Mode == smNoChange) return Result;
    int Common = Value;
    if (Mode == smToSmallest) Common = *std::min_element(Result.begin(), Result.end());
    if (Mode == smToLargest) Common = *std::max_element(Result.begin(), Result.end());
    std::fill(Result.begin(), Result.end(), Common);
    return Result;
}

std::vector<win::RECT> AlignRects(std::span<const win::RECT> Rects, TAlignMode HorMode,
                                  TAlignMode VerMode, win::SIZE Parent) {
    std::vector<win::RECT> Result(Rects.begin(), Rects.end());
    std::vector<TSpan> Spans(Result.size());
    std::transform(Result.begin(), Result.end(), Spans.begin(), HorizontalSpan);
    const std::vector<int> Lefts = AlignAxis(Spans, HorMode, Parent.cx);
    // Shifting both edges by the difference keeps the width.
    for (std::size_t I = 0; I < Result.size(); ++I)
        win::OffsetRect(Result[I], Lefts[I] - Result[I].left, 0);
    std::transform(Result.begin(), Result.end(), Spans.begin(), VerticalSpan);
    const std::vector<int> Tops = AlignAxis(Spans, VerMode, Parent.cy);
    for (std::size_t I = 0; I < Result.size(); ++I)
        win::OffsetRect(Result[I], 0, Tops[I] - Result[I].top);
    return Result;
}

std::vector<win::RECT> SizeRects(std::span<const win::RECT> Rects, TSizeMode WidthMode,
                                 int WidthValue, TSizeMode HeightMode, int HeightValue) {
    std::vector<win::RECT> Result(Rects.begin(), Rects.end());
    std::vector<int> Extents(Result.size());
    std::transform(Result.begin(), Result.end(), Extents.begin(),
                   [](const win::RECT& R) { return R.right - R.left; });
    const std::vector<int> Widths = SizeAxis(Extents, WidthMode, WidthValue);
    std::transform(Result.begin(), Result.end(), Extents.begin(),
                   [](const win::RECT& R) { return R.bottom - R.top; });
    const std::vector<int> Heights = SizeAxis(Extents, HeightMode, HeightValue);
    for (std::size_t I = 0; I < Result.size(); ++I) {
        Result[I].right = Result[I].left + Widths[I];
        Result[I].bottom = Result[I].top + Heights[I];
    }
    return Result;
}

int SnapToGridLine(int Coordinate, int Step) {
    // With a step of 8, 19 leaves 3 and goes to 16, 20 leaves 4 and goes to 24, and -13 leaves -5
    // and goes to -8. A step of 1 would push every coordinate on by one, as half of it is 0.
    const int Lines = Coordinate / Step;
    const int Rest = Coordinate % Step;
    return Rest < Step / 2 ? Lines * Step : (Lines + 1) * Step;
}

} // namespace fd::layout
