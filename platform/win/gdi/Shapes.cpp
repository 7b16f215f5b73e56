// Rectangles, ellipses, rounded rectangles and polygons: outline with the pen,
// inside with the brush, both through the ROP2.

#include <algorithm>
#include <cmath>
#include <vector>

#include "win/Rects.h"
#include "win/gdi/Draw.h"
#include "win/gdi/PenPainter.h"

namespace win {

using namespace gdi;

namespace {

// Walks Count pixels from (X, Y) in steps of (Sx, Sy) with the pen; the pixels
// outside the clip's bounds only advance the dash phase.
void StyledRun(TPenPainter& P, const RECT& Bounds, int X, int Y, int Sx, int Sy, int Count) {
    // The steps that fall inside Bounds along the run's axis (the other coordinate is fixed).
    const int Lo = Sx != 0 ? Bounds.left : Bounds.top;
    const int Hi = Sx != 0 ? Bounds.right - 1 : Bounds.bottom - 1;
    const int Fixed = Sx != 0 ? Y : X;
    const bool FixedInside = Sx != 0 ? (Fixed >= Bounds.top && Fixed < Bounds.bottom)
                                     : (Fixed >= Bounds.left && Fixed < Bounds.right);
    const int Start = Sx != 0 ? X : Y;
    const int Step = Sx != 0 ? Sx : Sy;
    std::int64_t First = 0, Last = Count - 1; // visible step range
    if (!FixedInside || Count <= 0) {
        P.AdvancePhase(std::max(Count, 0));
        return;
    }
    auto StepOf = [&](int Coord) { return (std::int64_t{Coord} - Start) * Step; };
    First = std::max<std::int64_t>(First, std::min(StepOf(Lo), StepOf(Hi)));
    Last = std::min<std::int64_t>(Last, std::max(StepOf(Lo), StepOf(Hi)));
    if (First > Last) {
        P.AdvancePhase(Count);
        return;
    }
    P.AdvancePhase(static_cast<int>(First));
    for (std::int64_t K = First; K <= Last; ++K)
        P.Pixel(static_cast<int>(X + K * Sx), static_cast<int>(Y + K * Sy));
    P.AdvancePhase(static_cast<int>(Count - 1 - Last));
}

// Walks the outline of R (surface coordinates) clockwise from the top-left
// corner, one pixel each, for styled pens.
void StyledOutline(TPenPainter& P, const RECT& R, const RECT& Bounds) {
    const int L = R.left, T = R.top, Rt = R.right - 1, B = R.bottom - 1;
    StyledRun(P, Bounds, L, T, 1, 0, Rt - L + 1);
    StyledRun(P, Bounds, Rt, T + 1, 0, 1, B - T);
    if (B > T) StyledRun(P, Bounds, Rt - 1, B, -1, 0, Rt - L);
    if (Rt > L) StyledRun(P, Bounds, L, B - 1, 0, -1, B - T - 1);
}

// Horizontal extent on row Y of a box (L, T, R, B) with elliptic corners of
// radii Rx, Ry (an ellipse when they are half the box): the pixels whose
// centres lie inside, as [X0, X1).
bool RoundSpan(double L, double T, double R, double B, double Rx, double Ry, int Y, int& X0,
               int& X1) {
    const double Yc = Y + 0.5;
    if (Yc <= T || Yc >= B || R <= L) return false;
    double Inset = 0;
    const double Dy = Yc < T + Ry ? T + Ry - Yc : Yc > B - Ry ? Yc - (B - Ry) : 0.0;
    if (Dy > 0 && Ry > 0) {
        const double Q = Dy / Ry;
        Inset = Rx * (1.0 - std::sqrt(std::max(0.0, 1.0 - Q * Q)));
    }
    X0 = static_cast<int>(std::ceil(L + Inset - 0.5));
    X1 = static_cast<int>(std::floor(R - Inset - 0.5)) + 1;
    return X1 > X0;
}

// Ellipse and RoundRect: the outline (the pen's width inside the shape's edge)
// with the pen, the inside with the brush, every pixel once.
void RoundShape(TTarget& T, const RECT& R, double Rx, double Ry) {
    const TPen& Pen = PenOf(*T.Dc);
    const int W = Pen.Style == PS_NULL ? 0 : Pen.Width;
    TFill PenFill;
    PenFill.Pixel = PixelFromColor(Pen.Color);
    TFill BrushFill;
    const bool HasBrush = FillOf(*T.Dc, BrushOf(*T.Dc), BrushFill);
    const int Rop = T.Dc->State.Rop2;
    const double IRx = std::max(0.0, Rx - W);
    const double IRy = std::max(0.0, Ry - W);
    const int FirstRow = std::max(R.top, T.Clip->Bounds().top);
    const int LastRow = std::min(R.bottom, T.Clip->Bounds().bottom);
    for (int Y = FirstRow; Y < LastRow; ++Y) {
        int O0, O1, I0 = 0, I1 = 0;
        if (!RoundSpan(R.left, R.top, R.right, R.bottom, Rx, Ry, Y, O0, O1)) continue;
        const bool HasInner =
            RoundSpan(R.left + W, R.top + W, R.right - W, R.bottom - W, IRx, IRy, Y, I0, I1);
        if (!HasInner) I0 = I1 = O1;
        if (W > 0) {
            FillSpanClipped(*T.S, *T.Clip, Y, O0, I0, PenFill, Rop);
            FillSpanClipped(*T.S, *T.Clip, Y, std::max(I1, I0), O1, PenFill, Rop);
        }
        if (HasBrush && HasInner) FillSpanClipped(*T.S, *T.Clip, Y, I0, I1, BrushFill, Rop);
    }
    RECT Dirty;
    if (IntersectRect(Dirty, R, T.Clip->Bounds())) T.S->AddDirty(Dirty);
}
} // namespace

bool Rectangle(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TTarget T;
    if (!T.Open(Dc)) return FindDc(Dc) != nullptr;
    const RECT R = T.ToSurface(Normalized(Left, Top, Right, Bottom));
    if (IsRectEmpty(R)) return true;
    const TPen& Pen = PenOf(*T.Dc);
    const TBrush& Brush = BrushOf(*T.Dc);
    const int Rop = T.Dc->State.Rop2;
    if (Pen.Style == PS_NULL) {
        FillRegion(T, Region(RECT{R.left, R.top, R.right - 1, R.bottom - 1}), Brush, Rop);
        return true;
    }
    const bool Wide = IsWidePen(Pen);
    if (!Wide && Pen.Style != PS_SOLID && Pen.Style != PS_INSIDEFRAME) {
        FillRegion(T, Region(RECT{R.left + 1, R.top + 1, R.right - 1, R.bottom - 1}), Brush, Rop);
        TPenPainter P(T, Pen);
        StyledOutline(P, R, T.Clip->Bounds());
        return true;
    }
    const int W = Pen.Width;
    RECT Outer = R;
    RECT Inner;
    if (Pen.Style == PS_INSIDEFRAME) {
        Inner = RECT{R.left + W, R.top + W, R.right - W, R.bottom - W};
    } else {
        const int Lo = (W - 1) / 2;
        const int Hi = W / 2;
        Outer = RECT{R.left - Lo, R.top - Lo, R.right + Hi, R.bottom + Hi};
        Inner = RECT{R.left + Hi + 1, R.top + Hi + 1, R.right - 1 - Lo, R.bottom - 1 - Lo};
    }
    TFill Interior;
    if (!IsRectEmpty(Inner) && FillOf(*T.Dc, Brush, Interior))
        FillRectClipped(*T.S, *T.Clip, Inner, Interior, Rop);
    // The outline is the outer rectangle less the inner one (each pixel once,
    // which XOR frames rely on), or the whole outer rectangle when nothing is
    // left inside. Drag feedback draws thousands of these per mouse move, so
    // no region is built for them and the sides go row by row together.
    TFill Fill;
    Fill.Pixel = PixelFromColor(Pen.Color);
    if (IsRectEmpty(Inner)) {
        FillRectClipped(*T.S, *T.Clip, Outer, Fill, Rop);
        return true;
    }
    FillFrameUnmarked(*T.S, *T.Clip, Outer, Inner, Fill, Rop);
    // One dirty box for the frame: its bounding box is the outer rectangle.
    RECT Dirty;
    if (IntersectRect(Dirty, Outer, T.Clip->Bounds())) T.S->AddDirty(Dirty);
    return true;
}

bool Ellipse(HDC Dc, int Left, int Top, int Right, int Bottom) {
    TTarget T;
    if (!T.Open(Dc)) return FindDc(Dc) != nullptr;
    const RECT R = T.ToSurface(Normalized(Left, Top, Right, Bottom));
    RoundShape(T, R, RectWidth(R) / 2.0, RectHeight(R) / 2.0);
    return true;
}

bool RoundRect(HDC Dc, int Left, int Top, int Right, int Bottom, int Width, int Height) {
    TTarget T;
    if (!T.Open(Dc)) return FindDc(Dc) != nullptr;
    const RECT R = T.ToSurface(Normalized(Left, Top, Right, Bottom));
    RoundShape(T, R, std::clamp(Width / 2.0, 0.0, RectWidth(R) / 2.0),
               std::clamp(Height / 2.0, 0.0, RectHeight(R) / 2.0));
    return true;
}

bool Polygon(HDC Dc, const POINT* Points, int Count) {
    TTarget T;
    if (!T.Open(Dc) || !Points || Count < 2) return T.Dc != nullptr && Count >= 2;
    std::vector<POINT> P(Points, Points + Count);
    for (POINT& Pt : P) {
        Pt = POINT{T.X(Pt.x), T.Y(Pt.y)};
    }
    TFill Fill;
    const int Rop = T.Dc->State.Rop2;
    if (FillOf(*T.Dc, BrushOf(*T.Dc), Fill)) {
        int MinY = P[0].y, MaxY = P[0].y;
        for (const POINT& Pt : P) {
            MinY = std::min(MinY, Pt.y);
            MaxY = std::max(MaxY, Pt.y);
        }
        std::vector<int> Xs;
        MinY = std::max(MinY, T.Clip->Bounds().top);
        MaxY = std::min(MaxY, T.Clip->Bounds().bottom);
        for (int Y = MinY; Y < MaxY; ++Y) {
            const double Yc = Y + 0.5;
            Xs.clear();
            for (std::size_t I = 0; I < P.size(); ++I) {
                const POINT A = P[I];
                const POINT B = P[(I + 1) % P.size()];
                if ((A.y <= Yc) == (B.y <= Yc)) continue;
                const double X = A.x + (Yc - A.y) * (B.x - A.x) / static_cast<double>(B.y - A.y);
                Xs.push_back(static_cast<int>(std::ceil(X - 0.5)));
            }
            std::sort(Xs.begin(), Xs.end());
            for (std::size_t I = 0; I + 1 < Xs.size(); I += 2)
                FillSpanClipped(*T.S, *T.Clip, Y, Xs[I], Xs[I + 1], Fill, Rop);
        }
        T.S->AddDirty(T.Clip->Bounds());
    }
    TPenPainter Painter(T, PenOf(*T.Dc));
    for (std::size_t I = 0; I < P.size(); ++I) {
        const POINT A = P[I];
        const POINT B = P[(I + 1) % P.size()];
        Painter.Line(A.x, A.y, B.x, B.y);
    }
    return true;
}

} // namespace win
