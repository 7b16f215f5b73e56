// LineTo and Polyline.

#include <algorithm>
#include <cmath>
#include <vector>

#include "win/Rects.h"
#include "win/gdi/Draw.h"
#include "win/gdi/PenPainter.h"

namespace win {

using namespace gdi;

bool LineTo(HDC Dc, int X, int Y) {
    TTarget T;
    if (!T.Open(Dc)) {
        // With nothing to paint on, the position still moves, so a following LineTo starts from
        // the right point; the result is false only when FindDc finds no DC.
        if (TDc* D = FindDc(Dc)) D->State.CurrentPos = POINT{X, Y};
        return FindDc(Dc) != nullptr;
    }
    const POINT From = T.Dc->State.CurrentPos;
    {
        TPenPainter P(T, PenOf(*T.Dc));
        P.Line(T.X(From.x), T.Y(From.y), T.X(X), T.Y(Y));
    }
    T.Dc->State.CurrentPos = POINT{X, Y};
    return true;
}

bool Polyline(HDC Dc, const POINT* Points, int Count) {
    TTarget T;
    if (!T.Open(Dc) || Count < 2 || !Points) return T.Dc != nullptr && Count >= 2;
    // One painter serves the whole call, so the dash phase carries on through the corners, and a
    // wide pen paints the pixels shared by two segments once, when P is destroyed.
    TPenPainter P(T, PenOf(*T.Dc));
    for (int I = 0; I + 1 < Count; ++I)
        P.Line(T.X(Points[I].x), T.Y(Points[I].y), T.X(Points[I + 1].x), T.Y(Points[I + 1].y));
    return true;
}

bool PolylineTo(HDC Dc, const POINT* Points, int Count) {
    TDc* D = FindDc(Dc);
    if (!D || Count < 1 || !Points) return false;
    std::vector<POINT> All;
    All.reserve(Count + 1);
    All.push_back(D->State.CurrentPos);
    All.insert(All.end(), Points, Points + Count);
    // The current position goes in as first vertex, so even Count 1 gives Polyline the two points
    // it needs.
    Polyline(Dc, All.data(), static_cast<int>(All.size()));
    D->State.CurrentPos = Points[Count - 1];
    return true;
}

} // namespace win
