// DistributeControls: the gaps between the selected controls of one parent
// made equal along each chosen axis, with the pruning, the redrawing and the
// events of AlignControls.

#include "designer/FDDistribute.h"

#include <algorithm>
#include <numeric>

#include "designer/FDShared.h"
#include "designer/FDUndo.h"

namespace fd {

namespace layout {

std::vector<int> DistributeAxis(std::span<const TSpan> Spans) {
    const std::size_t N = Spans.size();
    std::vector<int> Starts(N);
    std::transform(Spans.begin(), Spans.end(), Starts.begin(),
                   [](const TSpan& S) { return S.Start; });
    // Besides leaving small groups alone, this keeps Order.front() off an empty vector and Gaps
    // from being zero for a single span.
    if (N < 3) return Starts;
    // Indexes are sorted instead of the spans, so each result can be written back at its caller's
    // position.
    std::vector<std::size_t> Order(N);
    std::iota(Order.begin(), Order.end(), std::size_t(0));
    std::stable_sort(Order.begin(), Order.end(), [&Spans](std::size_t A, std::size_t B) {
        return Spans[A].Start < Spans[B].Start;
    });
    const TSpan& First = Spans[Order.front()];
    const TSpan& Last = Spans[Order.back()];
    int Inner = 0;
    for (std::size_t I = 1; I + 1 < N; ++I)
        Inner += Spans[Order[I]].Extent;
    // Space left for all gaps together, negative when the spans need more room than there is.
    // Starts 0, 15, 30 and 62, each 10 long, give 62 - 10 - 20 = 32: Gap 10, Remainder 2.
    const int Total = Last.Start - (First.Start + First.Extent) - Inner;
    const int Gaps = int(N - 1);
    const int Gap = Total / Gaps;
    const int Remainder = Total % Gaps; // the dividend's sign
    int Position = First.Start + First.Extent;
    for (std::size_t I = 1; I + 1 < N; ++I) {
        // The remainder is smaller than Gaps, so the inner spans use it up and the last gap is
        // exactly Gap. In the example the gaps become 11, 11 and 10, with inner starts 21 and 42.
        // A Total of -4 over three gaps gives -2, -1, -1.
        const int Extra = int(I) <= std::abs(Remainder) ? (Remainder > 0 ? 1 : -1) : 0;
        Position += Gap + Extra;
        Starts[Order[I]] = Position;
        Position += Spans[Order[I]].Extent;
    }
    return Starts;
}

} // namespace layout

using namespace vcl;

void TCustomFormDesigner::DistributeControls(bool Horizontally, bool Vertically) {
    if (!detail::PrepareGroup(*this)) return;
    const TUndoScope UndoStep(*this, Horizontally && !Vertically   ? "Distribute horizontally"
                                     : Vertically && !Horizontally ? "Distribute vertically"
                                                                   : "Distribute");
    const std::vector<TControl*> Group = detail::UnlockedSelection(*this);
    auto Pass = [&Group](bool Horizontal) {
        std::vector<layout::TSpan> Spans;
        for (const TControl* C : Group)
            Spans.push_back(Horizontal ? layout::TSpan{C->Left(), C->Width()}
                                       : layout::TSpan{C->Top(), C->Height()});
        const std::vector<int> Starts = layout::DistributeAxis(Spans);
        // Spans were pushed in Group's order, so Starts[I] belongs to Group[I].
        for (std::size_t I = 0; I < Group.size(); ++I) {
            if (Horizontal)
                Group[I]->SetLeft(Starts[I]);
            else
                Group[I]->SetTop(Starts[I]);
        }
    };
    if (Horizontally) Pass(true);
    if (Vertically) Pass(false);
    // Runs once after both passes, even when neither axis was chosen.
    detail::RedrawGroup(*this);
    detail::NotifyMoveSize(*this);
}

} // namespace fd
