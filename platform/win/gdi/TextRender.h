#pragma once
// Glyph runs: the layout (pen positions in whole pixels) and the drawing shared
// by TextOut, ExtTextOut and DrawText. Internal to the drawing layer.

#include <string>
#include <vector>

#include "win/gdi/FontEngine.h"
#include "win/gdi/GdiInternal.h"

namespace win::gdi {

struct TPlacedGlyph {
    char32_t Code = 0;
    int X = 0;              // pen position from the start of the run
    int Advance = 0;        // pixels this glyph takes (a tab: up to the next stop)
    bool Underline = false; // a mnemonic's underline (DrawText prefix)
    bool Visible = true;    // false for tabs and line breaks
};

struct TRun {
    std::vector<TPlacedGlyph> Glyphs;
    int Width = 0;
};

// The face of the DC's font, resolved on first use.
TFontFace& FaceOf(TDc& Dc);

// Lays out Text; TabWidth > 0 expands tabs to multiples of it from the run's start.
TRun LayoutRun(TFontFace& Face, const std::u32string& Text, int TabWidth = 0,
               const std::vector<bool>* Underlines = nullptr);

// Draws the run with its cell's top-left corner at logical (X, Y) in the text
// colour, clipped to the DC and to Clip (logical, may be nullptr). Draws the
// font's underline and strike-out and the run's mnemonic underlines. In OPAQUE
// mode, when FillCell is set, the cell is filled with the background colour first.
void DrawRun(TDc& Dc, int X, int Y, const TRun& Run, const RECT* Clip, bool FillCell);

} // namespace win::gdi
