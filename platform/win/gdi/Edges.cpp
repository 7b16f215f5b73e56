/*
 * Paints the classic 3D borders and control parts (push buttons, check boxes, radio buttons,
 * caption and scroll buttons) in system colours. DrawEdge and Frame3D build a border from
 * one-pixel rings: Ring paints the sides, then the rectangle shrinks so that the next ring lies
 * inside it. DrawFrameControl usually draws such an edge with BF_ADJUST and then centres a glyph
 * in the rectangle that is left, while the radio button computes its round edge pixel by pixel.
 * Strips go through FillColor and glyph pixels through SetPixel, so both obey the DC's clip.
 * Nothing is kept between calls.
 */
#include "win/gdi/Edges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "win/Rects.h"
#include "win/gdi/Draw.h"
#include "win/gdi/DrawTarget.h"
#include "win/gdi/SysColors.h"

namespace win {

namespace {

void Fill(HDC Dc, const RECT& R, int SysColor) {
    if (!IsRectEmpty(R)) FillRect(Dc, R, GetSysColorBrush(SysColor));
}

// A solid fill straight onto the DC's surface: edges draw four of these per
// ring, and a brush object made and freed for each was most of their cost.
void FillColor(HDC Dc, const RECT& R, COLORREF Color) {
    // Thin or inverted rectangles are normal here, since rings keep shrinking; they paint nothing.
    if (IsRectEmpty(R)) return;
    gdi::TTarget T;
    if (!T.Open(Dc)) return;
    gdi::TFill Fill;
    Fill.Pixel = PixelFromColor(Color);
    gdi::FillRectClipped(*T.S, *T.Clip, T.ToSurface(R), Fill, R2_COPYPEN);
}

// One ring of an edge: TopLeft on the top row and left column, BottomRight on
// the right column and bottom row (which own the top-right and bottom-left corners).
void Ring(HDC Dc, const RECT& R, UINT Flags, COLORREF TopLeft, COLORREF BottomRight) {
    // The top and left strips stop one pixel short, so they never touch the corners that belong to
    // BottomRight. For R = {0,0,4,4} the top strip covers x 0 to 2 in row 0, and the right strip
    // then covers (3,0) to (3,3).
    if (Flags & BF_TOP) FillColor(Dc, RECT{R.left, R.top, R.right - 1, R.top + 1}, TopLeft);
    if (Flags & BF_LEFT) FillColor(Dc, RECT{R.left, R.top, R.left + 1, R.bottom - 1}, TopLeft);
    if (Flags & BF_RIGHT) FillColor(Dc, RECT{R.right - 1, R.top, R.right, R.bottom}, BottomRight);
    if (Flags & BF_BOTTOM)
        FillColor(Dc, RECT{R.left, R.bottom - 1, R.right, R.bottom}, BottomRight);
}

// Moves in only the sides that were painted, so an edge with just BF_TOP lowers the top by one and
// leaves the other three sides where they are.
void Shrink(RECT& R, UINT Flags) {
    if (Flags & BF_LEFT) ++R.left;
    if (Flags & BF_TOP) ++R.top;
    if (Flags & BF_RIGHT) --R.right;
    if (Flags & BF_BOTTOM) --R.bottom;
}

// When the spare space is odd, the extra pixel goes to the right or bottom: a side of 13 in a
// width of 20 starts 3 pixels in and leaves 4 after it.
RECT CenteredSquare(const RECT& R, int Side) {
    const int L = R.left + (RectWidth(R) - Side) / 2;
    const int T = R.top + (RectHeight(R) - Side) / 2;
    return RECT{L, T, L + Side, T + Side};
}

void CheckBox(HDC Dc, const RECT& Box, UINT State) {
    RECT R = CenteredSquare(Box, std::min(RectWidth(Box), RectHeight(Box)));
    // BF_ADJUST makes DrawEdge shrink R past both sunken rings, so the fill and the mark below
    // work on the interior. A 13 x 13 box leaves 9 x 9, and the 7 x 7 mark starts (9 - 7) / 2 = 1
    // pixel in.
    DrawEdge(Dc, R, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    Fill(Dc, R, (State & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW);
    if (!(State & DFCS_CHECKED)) return;
    // The classic 7 x 7 check mark, centred in the box.
    static constexpr const char* Mark[7] = {"......x", ".....xx", "x...xxx", "xx.xxx.",
                                            "xxxxx..", ".xxx...", "..x...."};
    const COLORREF Ink = GetSysColor((State & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    const int Ox = R.left + (RectWidth(R) - 7) / 2;
    const int Oy = R.top + (RectHeight(R) - 7) / 2;
    for (int Y = 0; Y < 7; ++Y)
        for (int X = 0; X < 7; ++X)
            if (Mark[Y][X] == 'x') SetPixel(Dc, Ox + X, Oy + Y, Ink);
}

// Classifies each pixel of the square by its distance from the centre: outside the circle, outer
// ring, inner ring, dot or interior. The tests run from the outside in, so each one relies on
// those before it having failed.
void RadioButton(HDC Dc, const RECT& Box, UINT State) {
    const int Side = std::min(RectWidth(Box), RectHeight(Box));
    const RECT R = CenteredSquare(Box, Side);
    // The centre is measured between pixel indexes, which keeps even sizes symmetric. For Side =
    // 13, C is 6 and Outer is 6.5, so pixel (6,0) at distance 6 falls in the outer ring (above
    // 5.5).
    const double C = (Side - 1) / 2.0;
    const double Outer = Side / 2.0;
    const COLORREF Inside =
        GetSysColor((State & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW);
    const COLORREF Dot = GetSysColor((State & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
    const double DotRadius = std::max(1.0, Side / 6.0);
    for (int Y = 0; Y < Side; ++Y)
        for (int X = 0; X < Side; ++X) {
            const double Dx = X - C;
            const double Dy = Y - C;
            const double D = std::sqrt(Dx * Dx + Dy * Dy);
            // Splits the rings along the diagonal for the light from the top left; pixels exactly
            // on the diagonal count as bottom right.
            const bool TopLeft = Dx + Dy < 0;
            COLORREF Color;
            // Corner pixels outside the circle keep whatever background was there.
            if (D > Outer) continue;
            if (D > Outer - 1)
                Color = GetSysColor(TopLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
            else if (D > Outer - 2)
                Color = GetSysColor(TopLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT);
            else if ((State & DFCS_CHECKED) && D <= DotRadius)
                Color = Dot;
            else
                Color = Inside;
            SetPixel(Dc, R.left + X, R.top + Y, Color);
        }
}

// A filled triangle pointing in Direction (0 up, 1 down, 2 left, 3 right) in R.
void Arrow(HDC Dc, const RECT& R, int Direction, COLORREF Color) {
    // The triangle has Size rows (or columns) whose widths are the odd numbers 1, 3, 5 and so on.
    // A 12 x 12 rectangle gives Size = 4 and a base of 7 pixels; the minimum of 1 keeps a single
    // dot in tiny rectangles.
    const int Size = std::max(1, std::min(RectWidth(R), RectHeight(R)) / 3);
    const int Cx = R.left + RectWidth(R) / 2;
    const int Cy = R.top + RectHeight(R) / 2;
    for (int I = 0; I < Size; ++I) {
        const int Half = Size - 1 - I; // row I from the tip
        switch (Direction) {
        case 0:
            // Up and left start at the tip and widen with I; down and right start at the base and
            // narrow with Half.
            FillColor(Dc, RECT{Cx - I, Cy - Size / 2 + I, Cx + I + 1, Cy - Size / 2 + I + 1},
                      Color);
            break;
        case 1:
            FillColor(Dc, RECT{Cx - Half, Cy - Size / 2 + I, Cx + Half + 1, Cy - Size / 2 + I + 1},
                      Color);
            break;
        case 2:
            FillColor(Dc, RECT{Cx - Size / 2 + I, Cy - I, Cx - Size / 2 + I + 1, Cy + I + 1},
                      Color);
            break;
        default:
            FillColor(Dc, RECT{Cx - Size / 2 + I, Cy - Half, Cx - Size / 2 + I + 1, Cy + Half + 1},
                      Color);
            break;
        }
    }
}

// Paints a small picture ('#' pixels) centred in R.
void Picture(HDC Dc, const RECT& R, std::initializer_list<const char*> Rows, COLORREF Ink) {
    const int H = static_cast<int>(Rows.size());
    // The first row sets the width used for centring, so there must be at least one row and all
    // rows should be equally long. Characters other than '#' leave the background alone.
    const int W = static_cast<int>(std::strlen(*Rows.begin()));
    const int Ox = R.left + (RectWidth(R) - W) / 2;
    const int Oy = R.top + (RectHeight(R) - H) / 2;
    int Y = 0;
    for (const char* Row : Rows) {
        for (int X = 0; Row[X]; ++X)
            if (Row[X] == '#') SetPixel(Dc, Ox + X, Oy + Y, Ink);
        ++Y;
    }
}

// The classic caption button glyphs.
void CaptionGlyph(HDC Dc, const RECT& R, UINT Which, COLORREF Ink) {
    switch (Which) {
    case DFCS_CAPTIONCLOSE:
        Picture(
            Dc, R,
            {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"},
            Ink);
        break;
    case DFCS_CAPTIONMIN:
        // The blank rows are part of the picture: they push the bar to the bottom when Picture
        // centres all seven rows.
        Picture(Dc, R, {"......", "......", "......", "......", "......", "######", "######"}, Ink);
        break;
    case DFCS_CAPTIONMAX:
        Picture(Dc, R,
                {"#########", "#########", "#.......#", "#.......#", "#.......#", "#.......#",
                 "#.......#", "#########"},
                Ink);
        break;
    default:
        Picture(Dc, R,
                {"..######", "..######", "..#....#", "######.#", "######.#", "#....###", "#....#..",
                 "######.."},
                Ink);
    }
}

} // namespace

// Draws up to two rings, outer then inner, and works on a copy, so the caller's R changes only
// with BF_ADJUST. EDGE_RAISED with BF_RECT | BF_ADJUST turns {0,0,20,20} into {2,2,18,18}. The
// result is false only when Dc has no type, in which case nothing is drawn.
bool DrawEdge(HDC Dc, RECT& R, UINT Edge, UINT Flags) {
    if (GetDCType(Dc) == 0) return false;
    RECT Inner = R;
    const UINT Sides = Flags & BF_RECT;
    if (Flags & (BF_MONO | BF_FLAT)) {
        // BF_MONO is tested first, so it wins when BF_FLAT is set as well.
        const COLORREF Outer = GetSysColor((Flags & BF_MONO) ? COLOR_WINDOWFRAME : COLOR_BTNSHADOW);
        if (Edge & BDR_OUTER) {
            Ring(Dc, Inner, Sides, Outer, Outer);
            Shrink(Inner, Sides);
        }
        if (Edge & BDR_INNER) {
            const COLORREF In = GetSysColor((Flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
            Ring(Dc, Inner, Sides, In, In);
            Shrink(Inner, Sides);
        }
    } else {
        if (Edge & BDR_OUTER) {
            const bool Raised = Edge & BDR_RAISEDOUTER;
            // Raised edges are light at the top left and dark at the bottom right; sunken ones are
            // the reverse. BF_SOFT swaps the two light colours between the outer and inner raised
            // rings.
            Ring(Dc, Inner, Sides,
                 GetSysColor(Raised ? ((Flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT)
                                    : COLOR_BTNSHADOW),
                 GetSysColor(Raised ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT));
            Shrink(Inner, Sides);
        }
        if (Edge & BDR_INNER) {
            const bool Raised = Edge & BDR_RAISEDINNER;
            Ring(Dc, Inner, Sides,
                 GetSysColor(Raised ? ((Flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT)
                                    : COLOR_3DDKSHADOW),
                 GetSysColor(Raised ? COLOR_BTNSHADOW : COLOR_3DLIGHT));
            Shrink(Inner, Sides);
        }
    }
    // Filled after the rings, using the shrunken rectangle, so the middle does not paint over
    // them.
    if (Flags & BF_MIDDLE) Fill(Dc, Inner, COLOR_BTNFACE);
    if (Flags & BF_ADJUST) R = Inner;
    return true;
}

// Leaves R as the area inside the frame, smaller by Width on each side; a Width of 0 or less draws
// nothing and keeps R.
void Frame3D(HDC Dc, RECT& R, COLORREF TopColor, COLORREF BottomColor, int Width) {
    for (int I = 0; I < Width; ++I) {
        // The class library's Frame3D: the top-right and bottom-left corners are
        // the bottom colour's, as Win32's edges.
        Ring(Dc, R, BF_RECT, TopColor, BottomColor);
        InflateRect(R, -1, -1);
    }
}

bool DrawFrameControl(HDC Dc, const RECT& R, UINT Kind, UINT State) {
    if (GetDCType(Dc) == 0) return false;
    RECT Box = R;
    const COLORREF Ink = GetSysColor((State & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    switch (Kind) {
    case DFC_BUTTON:
        // The push and radio kinds are recognised by their flags; a state with neither is drawn as
        // a check box.
        if (State & DFCS_BUTTONPUSH) {
            DrawEdge(Dc, Box, (State & (DFCS_PUSHED | DFCS_CHECKED)) ? EDGE_SUNKEN : EDGE_RAISED,
                     BF_RECT | BF_MIDDLE | BF_ADJUST);
        } else if (State & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE)) {
            RadioButton(Dc, Box, State);
        } else {
            CheckBox(Dc, Box, State);
        }
        return true;
    case DFC_CAPTION:
        DrawEdge(Dc, Box, (State & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED,
                 BF_RECT | BF_MIDDLE | BF_ADJUST);
        // A pushed button shifts its glyph one pixel right and down, after the edge has been drawn
        // in place.
        if (State & DFCS_PUSHED) OffsetRect(Box, 1, 1);
        CaptionGlyph(Dc, Box, State & 0xFF, Ink);
        return true;
    case DFC_SCROLL: {
        DrawEdge(Dc, Box, (State & DFCS_PUSHED) ? EDGE_SUNKEN : EDGE_RAISED,
                 BF_RECT | BF_MIDDLE | BF_ADJUST);
        if (State & DFCS_PUSHED) OffsetRect(Box, 1, 1);
        // The low byte selects the arrow; the mask drops state flags such as DFCS_PUSHED. Values
        // other than up, left and right point down.
        const UINT Which = State & 0xFF;
        Arrow(Dc, Box,
              Which == DFCS_SCROLLUP      ? 0
              : Which == DFCS_SCROLLLEFT  ? 2
              : Which == DFCS_SCROLLRIGHT ? 3
                                          : 1,
              Ink);
        return true;
    }
    default:
        return false;
    }
}

} // namespace win
