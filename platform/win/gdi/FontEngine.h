#pragma once
// Fonts for text output: fontconfig finds a font file for a LOGFONT (family
// name, weight, slant; unknown families fall back to fontconfig's sans-serif,
// DejaVu Sans here), FreeType renders its glyphs. "MS Sans Serif", the font
// forms and dialogs are laid out for, is asked for as DejaVu Sans Condensed:
// plain DejaVu Sans is a tenth wider, so captions sized for the original
// ("Transparent" in a three-column radio group) were cut off.
//
// A TFontFace is one font file at one pixel size with its synthetic styles; it
// caches its rendered glyphs. Faces are cached by (file, index, pixel size,
// synthetic bold, synthetic slant) and live until the process ends.
//
// Rendering: user-interface sizes (up to 16 pixels per em, so 8 to 12 points)
// are rendered monochrome with the font's full hinting: at 11 pixels grayscale
// smears every vertical stem over two half-covered columns, while hinted
// monochrome glyphs have one-pixel stems on whole columns, which is crisper
// and is how the classic Windows look rendered dialog text. Larger sizes get
// 8-bit grayscale coverage with light (vertical-only) hinting, blended onto the
// destination in the text colour. Advances are rounded to whole pixels, so a
// string's measured width is the sum of its glyph advances and exactly the
// width that is drawn.
// Internal to the drawing layer.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win/gdi/GdiTypes.h"

namespace win::gdi {

struct TGlyph {
    int Left = 0; // from the pen position to the bitmap's left column
    int Top = 0;  // from the baseline up to the bitmap's top row
    int Width = 0;
    int Height = 0;
    int Advance = 0;                    // whole pixels
    std::vector<std::uint8_t> Coverage; // Width * Height, 0..255
};

struct TFontMetrics {
    int Ascent = 0;
    int Descent = 0;
    int Height = 0;          // Ascent + Descent
    int InternalLeading = 0; // Height - em size
    int AveCharWidth = 0;
    int MaxCharWidth = 0;
    int UnderlinePos = 0; // rows below the baseline
    int UnderlineThickness = 1;
    int StrikeOutPos = 0; // rows above the baseline
};

class TFontFace {
public:
    ~TFontFace();
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    const TFontMetrics& Metrics() const { return FMetrics; }
    const std::string& FamilyName() const { return FFamily; }
    const TGlyph& Glyph(char32_t Code);
    int Advance(char32_t Code) { return Glyph(Code).Advance; }

private:
    friend std::shared_ptr<TFontFace> FaceFor(const LOGFONT& Font);
    TFontFace() = default;

    void* FFace = nullptr; // FT_Face, kept out of this header
    bool FEmbolden = false;
    bool FMono = true;
    std::string FFamily;
    TFontMetrics FMetrics;
    std::unordered_map<char32_t, TGlyph> FGlyphs;
};

// The face for a font; never nullptr (falls back to any sans-serif font, and
// if even that fails to a face that draws nothing and measures 0). Raises
// vcl::EOutOfResources only when FreeType itself cannot start.
std::shared_ptr<TFontFace> FaceFor(const LOGFONT& Font);

// Decodes UTF-8; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view Text);

} // namespace win::gdi
