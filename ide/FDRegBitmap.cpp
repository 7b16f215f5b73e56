// The palette picture of TFormDesigner: a small form with its title bar and
// a dotted design grid, and a control on it in its eight grab handles.

#include <array>
#include <string_view>

#include "ide/FDReg.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Colors.h"

namespace fd {

using namespace vcl;

namespace {

constexpr int Size = 24;

// One letter per pixel: '.' background (the transparent key), 'k' black,
// 'n' navy, 'w' white, 's' silver, 'g' grey, 'b' blue, 'y' yellow.
constexpr std::array<std::string_view, Size> Picture = {
    "........................", //
    "........................", //
    ".kkkkkkkkkkkkkkkkkkkkk..", //
    ".knnnnnnnnnnnnnnnnnnnkg.", //
    ".knwwnnnnnnnnnnnnswsnkg.", //
    ".knnnnnnnnnnnnnnnnnnnkg.", //
    ".kkkkkkkkkkkkkkkkkkkkkg.", //
    ".kwwwwwwwwwwwwwwwwwwwkg.", //
    ".kwgwwwgwwwgwwwgwwwgwkg.", //
    ".kwwwkkwwwwkkwwwwkkwwkg.", //
    ".kwwwkkwwwwkkwwwwkkwwkg.", //
    ".kwgwwwyyyyyyyyyywwgwkg.", //
    ".kwwwwwybbbbbbbbywwwwkg.", //
    ".kwwwkkybbbbbbbbykkwwkg.", //
    ".kwgwkkybbbbbbbbykkgwkg.", //
    ".kwwwwwybbbbbbbbywwwwkg.", //
    ".kwwwwwyyyyyyyyyywwwwkg.", //
    ".kwgwkkwwwwkkwwwwkkgwkg.", //
    ".kwwwkkwwwwkkwwwwkkwwkg.", //
    ".kwwwwwwwwwwwwwwwwwwwkg.", //
    ".kwgwwwgwwwgwwwgwwwgwkg.", //
    ".kkkkkkkkkkkkkkkkkkkkkg.", //
    "..gggggggggggggggggggggg", //
    "........................", //
};

TColor ColorOf(char Letter) {
    switch (Letter) {
    case 'k':
        return clBlack;
    case 'n':
        return clNavy;
    case 'w':
        return clWhite;
    case 's':
        return clSilver;
    case 'g':
        return clGray;
    case 'b':
        return clBlue;
    case 'y':
        return clYellow;
    default:
        return clOlive; // drawn with nowhere else
    }
}

} // namespace

void DrawFormDesignerBitmap(TBitmap* Bitmap) {
    Bitmap->SetSize(Size, Size);
    TCanvas* Canvas = Bitmap->Canvas();
    for (int Y = 0; Y < Size; ++Y)
        for (int X = 0; X < Size; ++X)
            Canvas->SetPixels(X, Y, ColorOf(Picture[std::size_t(Y)][std::size_t(X)]));
    Bitmap->SetPixelFormat(pf4bit);
}

} // namespace fd
