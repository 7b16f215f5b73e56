#pragma once
// Small helpers the designer's mouse and keyboard share.

#include "win/Rects.h"

namespace fd::detail {

// The largest size a limit handler is offered.
inline constexpr int LargestSize = 0x7FFFFFFF;

// Gives R at least MinSize and at most MaxSize (MaxSize wins), keeping its
// left and top edges.
inline void ApplySizeLimits(win::RECT& R, const win::POINT& MinSize, const win::POINT& MaxSize) {
    if (win::RectWidth(R) < MinSize.x) R.right = R.left + MinSize.x;
    if (win::RectHeight(R) < MinSize.y) R.bottom = R.top + MinSize.y;
    if (win::RectWidth(R) > MaxSize.x) R.right = R.left + MaxSize.x;
    if (win::RectHeight(R) > MaxSize.y) R.bottom = R.top + MaxSize.y;
}

} // namespace fd::detail
