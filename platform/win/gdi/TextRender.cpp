/*
 * Turns text into a run of positioned glyphs and paints such a run on the DC's surface. LayoutRun
 * works in pixels from the start of the run and knows nothing of the DC; DrawRun adds the surface
 * position and the baseline, narrows the clip and paints in a fixed order: cell background, glyphs
 * with their own underlines, then the font's underline and strike-out. Both need the face that
 * FaceOf finds and keeps in the font.
 */
#include "win/gdi/TextRender.h"

#include <algorithm>

#include "win/Rects.h"
#include "win/gdi/Raster.h"

namespace win::gdi {

namespace {

// Mixes each colour channel by coverage, where 0 keeps Dst and 255 gives Src. Adding 127 before
// the division rounds to nearest: Dst 200, Src 100 and Cov 64 give 44727 / 255 = 175, where plain
// truncation would give 174.
std::uint32_t Blend(std::uint32_t Dst, std::uint32_t Src, unsigned Cov) {
    if (Cov == 255) return Src;
    const unsigned Inv = 255 - Cov;
    auto Channel = [&](int Shift) {
        const unsigned D = (Dst >> Shift) & 0xFF;
        const unsigned S = (Src >> Shift) & 0xFF;
        return ((S * Cov + D * Inv + 127) / 255) << Shift;
    };
    return Channel(16) | Channel(8) | Channel(0);
}

void DrawGlyph(Surface& S, const Region& Clip, int PenX, int Baseline, const TGlyph& G,
               std::uint32_t Pixel) {
    if (G.Width == 0 || G.Height == 0) return;
    const RECT Box{PenX + G.Left, Baseline - G.Top, PenX + G.Left + G.Width,
                   Baseline - G.Top + G.Height};
    RECT Tmp;
    if (!IntersectRect(Tmp, Box, Clip.Bounds())) return;
    ForEachClipPart(Clip, Box, [&](const RECT& Part) {
        for (int Y = Part.top; Y < Part.bottom; ++Y) {
            // Shifted back by Box.left so that the surface X indexes the coverage directly: X ==
            // Box.left reads the first byte of the glyph's row. Coverage rows are G.Width bytes
            // apart, with no padding.
            const std::uint8_t* Cov =
                G.Coverage.data() + static_cast<std::size_t>(Y - Box.top) * G.Width - Box.left;
            std::uint32_t* Row = S.Row(Y);
            for (int X = Part.left; X < Part.right; ++X)
                if (const unsigned A = Cov[X]) Row[X] = Blend(Row[X], Pixel, A);
        }
    });
}

} // namespace

TFontFace& FaceOf(TDc& Dc) {
    TFont& F = FontOf(Dc);
    // A face that is already set is reused without looking at Log again.
    if (!F.Face) F.Face = FaceFor(F.Log);
    return *F.Face;
}

TRun LayoutRun(TFontFace& Face, const std::u32string& Text, int TabWidth,
               const std::vector<bool>* Underlines) {
    TRun Run;
    Run.Glyphs.reserve(Text.size());
    int X = 0;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        TPlacedGlyph G;
        G.Code = Text[I];
        G.X = X;
        G.Underline = Underlines && I < Underlines->size() && (*Underlines)[I];
        if (G.Code == U'\t' && TabWidth > 0) {
            // A tab reaches the next stop and is never empty: with TabWidth 40, X 50 advances 30
            // to 80, while X 40, already on a stop, advances the full 40.
            G.Advance = TabWidth - X % TabWidth;
            G.Visible = false;
        } else if (G.Code == U'\n' || G.Code == U'\r') {
            G.Visible = false;
        } else {
            G.Advance = Face.Advance(G.Code);
        }
        X += G.Advance;
        // Tabs and line breaks get an entry too, so Glyphs[I] matches Text[I].
        Run.Glyphs.push_back(G);
    }
    Run.Width = X;
    return Run;
}

void DrawRun(TDc& Dc, int X, int Y, const TRun& Run, const RECT* Clip, bool FillCell) {
    Surface* S = TargetOf(Dc);
    if (!S) return;
    TFontFace& Face = FaceOf(Dc);
    const TFontMetrics& M = Face.Metrics();
    const TFont& Font = FontOf(Dc);
    const POINT O = OffsetOf(Dc);
    const int Sx = ToSurfaceCoord(X, O.x);
    const int Sy = ToSurfaceCoord(Y, O.y);
    const int Baseline = Sy + M.Ascent;

    // Declared outside the if because Use may point to it for the rest of the drawing; the DC's
    // own clip is copied, not changed.
    Region Bounded;
    const Region* Use = &ClipOf(Dc);
    if (Clip) {
        Bounded = *Use;
        Bounded.Intersect(ToSurfaceRect(*Clip, O));
        Use = &Bounded;
    }
    const RECT Cell{Sx, Sy, Sx + Run.Width, Sy + M.Height};
    if (FillCell && Dc.State.BkMode == OPAQUE) {
        TFill Bk;
        Bk.Pixel = PixelFromColor(Dc.State.BkColor);
        FillRectClipped(*S, *Use, Cell, Bk, R2_COPYPEN);
    }
    const std::uint32_t Pixel = PixelFromColor(Dc.State.TextColor);
    TFill Ink;
    Ink.Pixel = Pixel;
    for (const TPlacedGlyph& G : Run.Glyphs) {
        if (G.Visible) DrawGlyph(*S, *Use, Sx + G.X, Baseline, Face.Glyph(G.Code), Pixel);
        // Tested apart from Visible, so an underlined tab still gets its line across the whole
        // advance.
        if (G.Underline) {
            const int Uy = Baseline + M.UnderlinePos;
            FillRectClipped(*S, *Use,
                            RECT{Sx + G.X, Uy, Sx + G.X + G.Advance, Uy + M.UnderlineThickness},
                            Ink, R2_COPYPEN);
        }
    }
    if (Font.Log.lfUnderline) {
        const int Uy = Baseline + M.UnderlinePos;
        FillRectClipped(*S, *Use, RECT{Sx, Uy, Sx + Run.Width, Uy + M.UnderlineThickness}, Ink,
                        R2_COPYPEN);
    }
    if (Font.Log.lfStrikeOut) {
        // StrikeOutPos counts upwards from the baseline, whereas UnderlinePos counts downwards;
        // both lines share one thickness.
        const int Ky = Baseline - M.StrikeOutPos;
        FillRectClipped(*S, *Use, RECT{Sx, Ky, Sx + Run.Width, Ky + M.UnderlineThickness}, Ink,
                        R2_COPYPEN);
    }
    // Glyphs may reach a little outside their cell (overhangs); mark a margin.
    RECT Dirty{Cell.left - M.Height, Cell.top - M.Height / 2, Cell.right + M.Height,
               Cell.bottom + M.Height / 2};
    // DrawGlyph writes pixels through Row and marks nothing, so this call reports them. A font
    // height of 16 widens the cell by 16 pixels at each side and 8 above and below.
    if (IntersectRect(Dirty, Dirty, Use->Bounds())) S->AddDirty(Dirty);
}

} // namespace win::gdi
