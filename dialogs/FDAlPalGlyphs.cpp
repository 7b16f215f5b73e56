#include "dialogs/FDAlPalGlyphs.h"

#include <array>

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Colors.h"

namespace fd {

using namespace vcl;

namespace {

constexpr int N = PaletteGlyphSize;

// The palette of the pictures: a few of the sixteen standard colours.
constexpr TColor Background = clOlive; // never drawn with, so it is safe as the transparent key
constexpr TColor Ink = clBlack;
constexpr TColor Guide = clRed;
constexpr TColor Fill = clBlue;
constexpr TColor PressedFill = clNavy;
constexpr TColor Title = clNavy;
constexpr TColor Window = clWhite;
constexpr TColor Emboss = clWhite;
constexpr TColor Shade = clGray;

// One 24 x 24 picture as colours, x across and y down.
struct TPicture {
    std::array<std::array<TColor, N>, N> Pixel;

    TPicture() {
        for (auto& Row : Pixel)
            Row.fill(Background);
    }
    void Set(int X, int Y, TColor C) {
        if (X >= 0 && X < N && Y >= 0 && Y < N) Pixel[std::size_t(Y)][std::size_t(X)] = C;
    }
    TColor At(int X, int Y) const { return Pixel[std::size_t(Y)][std::size_t(X)]; }
    // A bar: an outline of ink around the fill, both corners included.
    void Bar(int X0, int Y0, int X1, int Y1, TColor Inside) {
        for (int Y = Y0; Y <= Y1; ++Y)
            for (int X = X0; X <= X1; ++X)
                Set(X, Y, (X == X0 || X == X1 || Y == Y0 || Y == Y1) ? Ink : Inside);
    }
    // A line across y at column X; Dashed leaves every other pair of pixels out.
    void Column(int X, int Y0, int Y1, TColor C, bool Dashed = false) {
        for (int Y = Y0; Y <= Y1; ++Y)
            if (!Dashed || (Y / 2) % 2 == 0) Set(X, Y, C);
    }
    TPicture Transposed() const {
        TPicture T;
        for (int Y = 0; Y < N; ++Y)
            for (int X = 0; X < N; ++X)
                T.Set(Y, X, At(X, Y));
        return T;
    }
};

// What a top-row button does, drawn along x; the bottom row turns it.
TPicture Content(TAlignMode Mode, TColor Inside) {
    TPicture P;
    switch (Mode) {
    case amLeftTop:
        P.Bar(3, 3, 18, 7, Inside);
        P.Bar(3, 10, 12, 14, Inside);
        P.Bar(3, 17, 15, 21, Inside);
        P.Column(2, 1, 22, Ink);
        break;
    case amRightBottom:
        P.Bar(5, 3, 20, 7, Inside);
        P.Bar(11, 10, 20, 14, Inside);
        P.Bar(8, 17, 20, 21, Inside);
        P.Column(21, 1, 22, Ink);
        break;
    case amCenters:
        P.Bar(3, 3, 20, 7, Inside);
        P.Bar(8, 10, 15, 14, Inside);
        P.Bar(5, 17, 18, 21, Inside);
        P.Column(11, 0, 23, Guide, true);
        P.Column(12, 0, 23, Guide, true);
        break;
    case amSpace:
        P.Bar(2, 6, 6, 17, Inside);
        P.Bar(10, 3, 14, 20, Inside);
        P.Bar(18, 8, 22, 15, Inside);
        for (int X : {4, 12, 20})
            P.Set(X, 22, Guide);
        for (int X = 4; X <= 20; ++X)
            P.Set(X, 23, Guide);
        break;
    case amWindowCenter:
        P.Bar(7, 10, 16, 15, Inside);
        P.Column(11, 6, 20, Guide, true);
        P.Column(12, 6, 20, Guide, true);
        break;
    default:
        break;
    }
    return P;
}

// A small window around the picture of the centring buttons: its frame and
// title bar stay upright in both rows.
void AddWindow(TPicture& P, const TPicture& Inner) {
    for (int Y = 1; Y <= 22; ++Y)
        for (int X = 1; X <= 22; ++X) {
            const bool Frame = X == 1 || X == 22 || Y == 1 || Y == 22;
            P.Set(X, Y, Frame ? Ink : (Y <= 4 ? Title : Window));
        }
    for (int Y = 5; Y <= 21; ++Y)
        for (int X = 2; X <= 21; ++X)
            if (Inner.At(X, Y) != Background) P.Set(X, Y, Inner.At(X, Y));
}

TPicture Picture(TAlignMode Mode, bool Vertical, TColor Inside) {
    TPicture P = Content(Mode, Inside);
    if (Vertical) P = P.Transposed();
    if (Mode != amWindowCenter) return P;
    TPicture Framed;
    AddWindow(Framed, P);
    return Framed;
}

// The disabled look: every pixel that is not background, in white one pixel
// down and right and then in grey in its place.
TPicture Embossed(const TPicture& Normal) {
    TPicture P;
    for (int Pass = 0; Pass < 2; ++Pass)
        for (int Y = 0; Y < N; ++Y)
            for (int X = 0; X < N; ++X)
                if (Normal.At(X, Y) != Background)
                    P.Set(X + 1 - Pass, Y + 1 - Pass, Pass == 0 ? Emboss : Shade);
    return P;
}

} // namespace

void DrawPaletteGlyph(TBitmap* Glyph, TAlignMode Mode, bool Vertical) {
    const TPicture Normal = Picture(Mode, Vertical, Fill);
    const std::array<TPicture, PaletteGlyphStates> States{Normal, Embossed(Normal),
                                                          Picture(Mode, Vertical, PressedFill)};
    Glyph->SetSize(N * PaletteGlyphStates, N);
    TCanvas* Canvas = Glyph->Canvas();
    for (int State = 0; State < PaletteGlyphStates; ++State)
        for (int Y = 0; Y < N; ++Y)
            for (int X = 0; X < N; ++X)
                Canvas->SetPixels(State * N + X, Y, States[std::size_t(State)].At(X, Y));
    Glyph->SetPixelFormat(pf4bit);
}

} // namespace fd
