#pragma once
// Pen drawing pixel by pixel: solid, styled (dotted, dashed) and wide pens,
// with the dash phase running on across the segments of one call and every
// pixel painted once. Internal to the drawing layer.

#include <cmath>
#include <cstdlib>
#include <map>
#include <span>

#include "win/Rects.h"
#include "win/gdi/DrawTarget.h"

namespace win::gdi {

// The on/off runs of the styled pens, in pixels.
inline std::span<const int> DashPattern(int Style) {
    static constexpr int Dot[] = {1, 1};
    static constexpr int Dash[] = {18, 6};
    static constexpr int DashDot[] = {9, 6, 3, 6};
    static constexpr int DashDotDot[] = {9, 3, 3, 3, 3, 3};
    switch (Style) {
    case PS_DOT:
        return Dot;
    case PS_DASH:
        return Dash;
    case PS_DASHDOT:
        return DashDot;
    case PS_DASHDOTDOT:
        return DashDotDot;
    default:
        return {};
    }
}

// A wide pen is solid (a styled pen draws one pixel wide whatever its width).
inline bool IsWidePen(const TPen& Pen) {
    return Pen.Width > 1 && DashPattern(Pen.Style).empty();
}

// Lines longer than this are clipped before they are walked pixel by pixel.
inline constexpr int LongLine = 4096;

// Paints the pixels of one pen call (a LineTo, a Polyline, an outline): every
// pixel once, the dash phase running on across the segments of the call.
class TPenPainter {
public:
    TPenPainter(TTarget& T, const TPen& Pen)
        : FT(T), FCursor(*T.Clip), FPen(Pen), FPattern(DashPattern(Pen.Style)) {
        FPixel = PixelFromColor(Pen.Color);
        FBkPixel = PixelFromColor(T.Dc->State.BkColor);
        FOpaqueGaps = T.Dc->State.BkMode == OPAQUE;
        FRop = T.Dc->State.Rop2;
        FBounds = RECT{};
    }
    ~TPenPainter() { Flush(); }

    bool IsNull() const { return FPen.Style == PS_NULL; }
    bool IsWide() const { return IsWidePen(FPen); }

    // A line in surface coordinates, end point excluded.
    void Line(int X0, int Y0, int X1, int Y1) {
        if (IsNull()) return;
        if (FPattern.empty() && !IsWide() && (X0 == X1 || Y0 == Y1)) {
            SolidStraight(X0, Y0, X1, Y1);
            return;
        }
        if (std::max(std::abs(X1 - X0), std::abs(Y1 - Y0)) > LongLine) {
            LongLineClipped(X0, Y0, X1, Y1);
            return;
        }
        Bresenham(X0, Y0, X1, Y1);
    }

    void Bresenham(int X0, int Y0, int X1, int Y1) {
        const int Dx = std::abs(X1 - X0);
        const int Dy = -std::abs(Y1 - Y0);
        const int Sx = X0 < X1 ? 1 : -1;
        const int Sy = Y0 < Y1 ? 1 : -1;
        int Err = Dx + Dy;
        int X = X0;
        int Y = Y0;
        while (X != X1 || Y != Y1) {
            Pixel(X, Y);
            const int E2 = 2 * Err;
            if (E2 >= Dy) {
                Err += Dy;
                X += Sx;
            }
            if (E2 <= Dx) {
                Err += Dx;
                Y += Sy;
            }
        }
    }

    // Lines much longer than any surface: only the part near the clip is
    // walked (the dash phase is advanced over the rest).
    void LongLineClipped(int X0, int Y0, int X1, int Y1) {
        const RECT B = FT.Clip->Bounds();
        const double Margin = FPen.Width + 1.0;
        const double Dx = X1 - X0;
        const double Dy = Y1 - Y0;
        double T0 = 0.0;
        double T1 = 1.0;
        auto Edge = [&](double P, double Q) { // Liang-Barsky: P * t <= Q
            if (P == 0) return Q >= 0;
            const double T = Q / P;
            if (P < 0)
                T0 = std::max(T0, T);
            else
                T1 = std::min(T1, T);
            return T0 <= T1;
        };
        const int N = std::max(std::abs(X1 - X0), std::abs(Y1 - Y0));
        if (FT.Clip->IsEmpty() || !Edge(-Dx, X0 - (B.left - Margin)) ||
            !Edge(Dx, (B.right + Margin) - X0) || !Edge(-Dy, Y0 - (B.top - Margin)) ||
            !Edge(Dy, (B.bottom + Margin) - Y0)) {
            AdvancePhase(N);
            return;
        }
        const int K0 = static_cast<int>(std::floor(T0 * N));
        const int K1 = std::min(N, static_cast<int>(std::ceil(T1 * N)) + 1);
        auto At = [&](int K, int A, int D) {
            return A + static_cast<int>(std::lround(static_cast<double>(K) * D / N));
        };
        AdvancePhase(K0);
        Bresenham(At(K0, X0, X1 - X0), At(K0, Y0, Y1 - Y0), At(K1, X0, X1 - X0),
                  At(K1, Y0, Y1 - Y0));
    }

    void AdvancePhase(int Count) {
        if (FPattern.empty()) return;
        int Cycle = 0;
        for (int Run : FPattern)
            Cycle += Run;
        for (Count %= Cycle; Count > 0; --Count)
            if (++FInRun >= FPattern[FRun]) {
                FInRun = 0;
                FRun = (FRun + 1) % static_cast<int>(FPattern.size());
            }
    }

    // One pixel of the pen's path (for wide pens the centre of a square).
    void Pixel(int X, int Y) {
        if (IsWide()) {
            AddWide(X, Y);
            return;
        }
        bool On = true;
        if (!FPattern.empty()) {
            On = (FRun % 2) == 0;
            if (++FInRun >= FPattern[FRun]) {
                FInRun = 0;
                FRun = (FRun + 1) % static_cast<int>(FPattern.size());
            }
            if (!On && !FOpaqueGaps) return;
        }
        if (!FCursor.Contains(X, Y)) return;
        std::uint32_t& P = FT.S->Row(Y)[X];
        P = ApplyRop2(FRop, On ? FPixel : FBkPixel, P);
        Touch(RECT{X, Y, X + 1, Y + 1});
    }

private:
    // The end point is excluded: a line from 0 to 5 covers 0..4, one from 5 to 0 covers 5..1.
    static void Covered(int A, int B, int& Lo, int& Hi) {
        Lo = A < B ? A : B + 1;
        Hi = A < B ? B : A + 1;
    }

    void SolidStraight(int X0, int Y0, int X1, int Y1) {
        if (X0 == X1 && Y0 == Y1) return;
        RECT R{X0, Y0, X0 + 1, Y0 + 1};
        if (X0 == X1)
            Covered(Y0, Y1, R.top, R.bottom);
        else
            Covered(X0, X1, R.left, R.right);
        TFill Fill;
        Fill.Pixel = FPixel;
        FillRectClipped(*FT.S, *FT.Clip, R, Fill, FRop);
    }

    void AddWide(int X, int Y) {
        const int Lo = (FPen.Width - 1) / 2;
        const int Hi = FPen.Width / 2;
        const RECT& B = FT.Clip->Bounds();
        if (Y + Hi < B.top || Y - Lo >= B.bottom || X + Hi < B.left || X - Lo >= B.right)
            return; // nothing of this square can show
        for (int Row = std::max(Y - Lo, B.top); Row <= std::min(Y + Hi, B.bottom - 1); ++Row) {
            auto [It, New] = FRows.try_emplace(Row, std::pair{X - Lo, X + Hi + 1});
            if (!New) {
                It->second.first = std::min(It->second.first, X - Lo);
                It->second.second = std::max(It->second.second, X + Hi + 1);
            }
        }
    }

    // Wide pens: each row's covered interval is painted once, so an XOR line is
    // reversible.
    void Flush() {
        TFill Fill;
        Fill.Pixel = FPixel;
        for (const auto& [Row, Span] : FRows) {
            FillSpanClipped(*FT.S, *FT.Clip, Row, Span.first, Span.second, Fill, FRop);
            Touch(RECT{Span.first, Row, Span.second, Row + 1});
        }
        FRows.clear();
        if (!IsRectEmpty(FBounds)) FT.S->AddDirty(FBounds);
        FBounds = RECT{};
    }

    void Touch(const RECT& R) { UnionRect(FBounds, FBounds, R); }

    TTarget& FT;
    TClipCursor FCursor;
    const TPen& FPen;
    std::span<const int> FPattern;
    std::uint32_t FPixel = 0;
    std::uint32_t FBkPixel = 0;
    bool FOpaqueGaps = false;
    int FRop = R2_COPYPEN;
    int FRun = 0;
    int FInRun = 0;
    RECT FBounds;
    std::map<int, std::pair<int, int>> FRows;
};

} // namespace win::gdi
