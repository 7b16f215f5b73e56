#pragma once
// Distributing by gaps: the selected controls between the outermost two get
// equal gaps to their neighbours along one axis (where amSpace evens out the
// starts, not the gaps). The arithmetic is a plain function over spans.

#include <span>
#include <vector>

#include "designer/FDAlignGeometry.h"

namespace fd::layout {

// The new starts, in the order of Spans, that give equal gaps between
// neighbours sorted by start (ties keep their order); the first and the last
// of that order stay. A remainder goes one pixel each to the first gaps, so
// the last one keeps its place exactly. Gaps may be negative (overlaps).
// Fewer than three spans keep their starts.
std::vector<int> DistributeAxis(std::span<const TSpan> Spans);

} // namespace fd::layout
