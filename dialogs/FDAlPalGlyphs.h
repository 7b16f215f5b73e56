#pragma once
// The pictures on the alignment palette's buttons, drawn here pixel by pixel
// from the sixteen standard colours: for each button a 72 x 24 glyph of three
// 24 x 24 states side by side (normal; disabled, a grey embossed copy;
// pressed, the bars a shade darker). The bottom-left pixel's colour is the
// transparent background. The pictures of the bottom row are those of the
// top row turned on the diagonal, so a vertical alignment looks like its
// horizontal twin.

#include "designer/FDTypes.h"

namespace vcl {
class TBitmap;
}

namespace fd {

inline constexpr int PaletteGlyphSize = 24;
inline constexpr int PaletteGlyphStates = 3;

// Draws the glyph of the button that applies Mode on one axis (Vertical: the
// bottom row) into Glyph, which becomes a 72 x 24 bitmap of 16 colours.
void DrawPaletteGlyph(vcl::TBitmap* Glyph, TAlignMode Mode, bool Vertical);

} // namespace fd
