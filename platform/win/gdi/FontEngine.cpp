/*
 * Turns a LOGFONT into a sized FreeType face and renders its glyphs on demand. FaceFor asks
 * fontconfig for a file through CachedMatch, opens it, converts lfHeight to an em size, and
 * computes metrics once the size is set. Matches and faces stay in static maps, and each face
 * keeps the glyphs it has rendered, so repeated text costs only lookups. Failures are cached too,
 * as empty matches, faces or glyphs. These caches take no lock, so calls must not overlap between
 * threads.
 */
#include "win/gdi/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <strings.h>
#include <tuple>

#include "rtl/Exceptions.h"

namespace win::gdi {

namespace {

// The size Win32 gives lfHeight 0: 8 points at 96 dots per inch.
constexpr int DefaultEmPixels = 11;
constexpr int MaxEmPixels = 2000;
// Up to this size glyphs are rendered monochrome with full hinting (see FontEngine.h).
constexpr int MaxMonoEmPixels = 16;

// FreeType is started once and never shut down: faces cached in static objects
// may be freed at exit in any order, and they need the library.
FT_Library Library() {
    // If the initializer throws, the static stays uninitialized and the next call tries again.
    static FT_Library Lib = [] {
        FT_Library L = nullptr;
        if (FT_Init_FreeType(&L) != 0)
            throw vcl::EOutOfResources("Cannot initialize the font renderer");
        return L;
    }();
    return Lib;
}

// An empty File means that no font was found. Embolden and Oblique ask the renderer to imitate a
// style that the file itself lacks.
struct TMatch {
    std::string File;
    int Index = 0;
    bool Embolden = false;
    bool Oblique = false;
    std::string Family;
};

// Returns a copy because V points into the pattern, which MatchFont destroys before it returns.
std::string PatternString(FcPattern* P, const char* Object) {
    FcChar8* V = nullptr;
    return FcPatternGetString(P, Object, 0, &V) == FcResultMatch && V
               ? std::string(reinterpret_cast<const char*>(V))
               : std::string();
}

TMatch MatchFont(const std::string& Family, int Weight, bool Italic) {
    TMatch M;
    FcPattern* P = FcPatternCreate();
    std::string Name = Family.empty() ? std::string("sans-serif") : Family;
    if (strcasecmp(Name.c_str(), "MS Sans Serif") == 0)
        Name = "DejaVu Sans Condensed"; // see header
    FcPatternAddString(P, FC_FAMILY, reinterpret_cast<const FcChar8*>(Name.c_str()));
    // Fontconfig has its own weight scale, so 400 becomes 80 and 700 becomes 200; a weight of 0 or
    // less counts as normal.
    FcPatternAddInteger(P, FC_WEIGHT, FcWeightFromOpenType(Weight <= 0 ? FW_NORMAL : Weight));
    FcPatternAddInteger(P, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(P, FC_SCALABLE, FcTrue);
    // Both substitution steps must run before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(nullptr, P, FcMatchPattern);
    FcDefaultSubstitute(P);
    FcResult Result = FcResultNoMatch;
    FcPattern* Found = FcFontMatch(nullptr, P, &Result);
    if (Found) {
        M.File = PatternString(Found, FC_FILE);
        M.Family = PatternString(Found, FC_FAMILY);
        int Index = 0;
        if (FcPatternGetInteger(Found, FC_INDEX, 0, &Index) == FcResultMatch) M.Index = Index;
        FcBool Embolden = FcFalse;
        if (FcPatternGetBool(Found, FC_EMBOLDEN, 0, &Embolden) == FcResultMatch)
            M.Embolden = Embolden == FcTrue;
        int Slant = FC_SLANT_ROMAN;
        // Slant is synthesized only when italic was asked for and the font found is upright; a
        // real italic is used as it is.
        if (Italic && FcPatternGetInteger(Found, FC_SLANT, 0, &Slant) == FcResultMatch)
            M.Oblique = Slant == FC_SLANT_ROMAN;
        FcPatternDestroy(Found);
    }
    FcPatternDestroy(P);
    return M;
}

// References into a std::map survive later insertions, which lets FaceFor hold a pointer to the
// result.
const TMatch& CachedMatch(const std::string& Family, int Weight, bool Italic) {
    static std::map<std::tuple<std::string, int, bool>, TMatch> Matches;
    auto Key = std::make_tuple(Family, Weight, Italic);
    auto It = Matches.find(Key);
    if (It == Matches.end()) It = Matches.emplace(Key, MatchFont(Family, Weight, Italic)).first;
    return It->second;
}

// Converts font units to pixels and needs the face's pixel size set first: 1901 units at 2048 per
// em and 16 pixels give 14.85, rounded to 15.
int Scale(FT_Face F, long FontUnits) {
    return static_cast<int>(
        std::lround(static_cast<double>(FontUnits) * F->size->metrics.y_ppem / F->units_per_EM));
}

int EmPixelsFor(FT_Face F, LONG Height) {
    // A negative height is the em size itself. Testing the limit before negating also keeps the
    // most negative value from overflowing.
    if (Height < 0) return Height < -MaxEmPixels ? MaxEmPixels : -Height;
    if (Height == 0) return DefaultEmPixels;
    // A positive height is the cell height: ascent + descent.
    const TT_OS2* Os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(F, FT_SFNT_OS2));
    const double Cell = Os2 && Os2->usWinAscent + Os2->usWinDescent > 0
                            ? Os2->usWinAscent + Os2->usWinDescent
                            : F->ascender - F->descender;
    if (Cell <= 0) return std::min<int>(Height, MaxEmPixels);
    // With 2048 units per em and a cell of 1901 + 483 = 2384 units, a height of 20 gives 17.18, so
    // 17 pixels.
    const double Em = static_cast<double>(Height) * F->units_per_EM / Cell;
    return static_cast<int>(std::clamp(std::round(Em), 1.0, static_cast<double>(MaxEmPixels)));
}

void ComputeMetrics(FT_Face F, TFontMetrics& M) {
    const TT_OS2* Os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(F, FT_SFNT_OS2));
    // Uses the same ascent and descent choice as EmPixelsFor, so a requested cell height comes
    // back closely: at 17 pixels, 1901 and 483 units scale to 16 and 4, again 20.
    if (Os2 && Os2->usWinAscent + Os2->usWinDescent > 0) {
        M.Ascent = Scale(F, Os2->usWinAscent);
        M.Descent = Scale(F, Os2->usWinDescent);
    } else {
        M.Ascent = Scale(F, F->ascender);
        M.Descent = Scale(F, -F->descender);
    }
    M.Height = M.Ascent + M.Descent;
    M.InternalLeading = std::max(0, M.Height - static_cast<int>(F->size->metrics.y_ppem));
    M.MaxCharWidth = Scale(F, F->max_advance_width);
    // Zero tells FaceFor to use the advance of 'x' instead.
    M.AveCharWidth = Os2 && Os2->xAvgCharWidth > 0 ? Scale(F, Os2->xAvgCharWidth) : 0;
    M.UnderlineThickness = std::max(1, Scale(F, F->underline_thickness));
    // FreeType's position is negative below the baseline, hence the sign change. The inner max
    // keeps the upper bound at 1 or more, as std::clamp requires.
    M.UnderlinePos = std::clamp(Scale(F, -F->underline_position), 1, std::max(1, M.Descent - 1));
    M.StrikeOutPos =
        Os2 && Os2->yStrikeoutPosition > 0 ? Scale(F, Os2->yStrikeoutPosition) : M.Ascent / 3;
}

using TFaceKey = std::tuple<std::string, int, int, bool, bool>;

} // namespace

TFontFace::~TFontFace() {
    if (FFace) FT_Done_Face(static_cast<FT_Face>(FFace));
}

// Renders a character on first use. Without a face, or when loading fails, an empty glyph with
// advance 0 is cached. The returned reference stays valid as the map grows.
const TGlyph& TFontFace::Glyph(char32_t Code) {
    auto It = FGlyphs.find(Code);
    if (It != FGlyphs.end()) return It->second;
    TGlyph G;
    if (auto F = static_cast<FT_Face>(FFace)) {
        const FT_UInt Index = FT_Get_Char_Index(F, Code);
        if (FT_Load_Glyph(F, Index, FMono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_LIGHT) == 0) {
            FT_GlyphSlot Slot = F->glyph;
            // Must come before rendering, while the slot still holds an outline to thicken.
            if (FEmbolden) FT_GlyphSlot_Embolden(Slot);
            if (FT_Render_Glyph(Slot, FMono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_LIGHT) == 0) {
                const FT_Bitmap& B = Slot->bitmap;
                G.Left = Slot->bitmap_left;
                G.Top = Slot->bitmap_top;
                G.Width = static_cast<int>(B.width);
                G.Height = static_cast<int>(B.rows);
                G.Coverage.resize(static_cast<std::size_t>(G.Width) * G.Height);
                for (int Y = 0; Y < G.Height; ++Y) {
                    // Rows are pitch bytes apart, which can exceed the visible width, so each row
                    // is located separately.
                    const unsigned char* Src = B.buffer + static_cast<std::ptrdiff_t>(Y) * B.pitch;
                    std::uint8_t* Dst = G.Coverage.data() + static_cast<std::size_t>(Y) * G.Width;
                    if (B.pixel_mode == FT_PIXEL_MODE_MONO) {
                        // Monochrome rows hold eight pixels per byte, leftmost in the highest bit:
                        // X = 10 reads byte 1 with mask 0x20.
                        for (int X = 0; X < G.Width; ++X)
                            Dst[X] = (Src[X / 8] & (0x80 >> (X % 8))) ? 255 : 0;
                    } else {
                        std::copy_n(Src, G.Width, Dst);
                    }
                }
            }
            // Advances are in 1/64 pixel, and adding 32 rounds to nearest: 416 (6.5 pixels)
            // becomes 7. This is outside the render test, so a glyph that fails to render still
            // moves the pen.
            G.Advance = static_cast<int>((Slot->advance.x + 32) >> 6);
        }
    }
    return FGlyphs.emplace(Code, std::move(G)).first->second;
}

std::shared_ptr<TFontFace> FaceFor(const LOGFONT& Font) {
    const bool Italic = Font.lfItalic != 0;
    const TMatch* M = &CachedMatch(Font.lfFaceName, Font.lfWeight, Italic);
    if (M->File.empty()) M = &CachedMatch("sans-serif", Font.lfWeight, Italic);

    FT_Library Lib = Library();
    // By requested height first, so a known font opens no file; by pixel size
    // second, so heights that come to the same size share one glyph cache.
    static std::map<TFaceKey, std::shared_ptr<TFontFace>> ByHeight;
    static std::map<TFaceKey, std::shared_ptr<TFontFace>> Faces;
    // Keyed by the raw lfHeight, while Key below holds the em size; heights 20 and -17 can thus
    // end at one shared face.
    TFaceKey HeightKey{M->File, M->Index, Font.lfHeight, M->Embolden, M->Oblique};
    if (auto It = ByHeight.find(HeightKey); It != ByHeight.end()) return It->second;
    FT_Face F = nullptr;
    if (!M->File.empty() && FT_New_Face(Lib, M->File.c_str(), M->Index, &F) != 0) F = nullptr;
    // A file that cannot be opened gets size 0, so the blank face is cached under that key and
    // later calls do not retry it.
    const int Em = F ? EmPixelsFor(F, Font.lfHeight) : 0;
    TFaceKey Key{M->File, M->Index, Em, M->Embolden, M->Oblique};
    if (auto It = Faces.find(Key); It != Faces.end()) {
        // An equal face already exists, so the one just opened is released.
        if (F) FT_Done_Face(F);
        ByHeight.emplace(HeightKey, It->second);
        return It->second;
    }
    std::shared_ptr<TFontFace> Face(new TFontFace());
    Face->FFamily = M->Family;
    Face->FEmbolden = M->Embolden;
    Face->FMono = Em <= MaxMonoEmPixels;
    if (F && FT_Set_Pixel_Sizes(F, 0, static_cast<FT_UInt>(Em)) == 0) {
        // From here the TFontFace owns F and its destructor frees it; if sizing fails, the branch
        // below frees it instead.
        Face->FFace = F;
        if (M->Oblique) {
            // A shear of about 12 degrees, as fontconfig's synthetic italic.
            FT_Matrix Shear{0x10000, 0x0366A, 0, 0x10000};
            FT_Set_Transform(F, &Shear, nullptr);
        }
        ComputeMetrics(F, Face->FMetrics);
        // Advance renders 'x' through Glyph, so FFace, the size and any slant must already be set.
        if (Face->FMetrics.AveCharWidth == 0) Face->FMetrics.AveCharWidth = Face->Advance(U'x');
    } else if (F) {
        FT_Done_Face(F);
    }
    Faces.emplace(Key, Face);
    ByHeight.emplace(HeightKey, Face);
    return Face;
}

// The lead byte gives the length, and each following byte adds six bits: E2 82 AC becomes 0x20AC.
// After an error only one byte is skipped, so a cut-off E2 82 yields two U+FFFD.
std::u32string DecodeUtf8(std::string_view Text) {
    std::u32string Out;
    Out.reserve(Text.size());
    const auto* P = reinterpret_cast<const unsigned char*>(Text.data());
    const auto* End = P + Text.size();
    while (P < End) {
        const unsigned char C = *P;
        int Len = C < 0x80           ? 1
                  : (C >> 5) == 0x6  ? 2
                  : (C >> 4) == 0xE  ? 3
                  : (C >> 3) == 0x1E ? 4
                                     : 0;
        char32_t Code = Len == 1 ? C : Len == 2 ? (C & 0x1F) : Len == 3 ? (C & 0x0F) : (C & 0x07);
        // Checking the remaining length first keeps the loop from reading past the end.
        bool Valid = Len > 0 && End - P >= Len;
        for (int I = 1; Valid && I < Len; ++I) {
            if ((P[I] & 0xC0) != 0x80)
                Valid = false;
            else
                Code = (Code << 6) | (P[I] & 0x3F);
        }
        if (!Valid) {
            Out.push_back(U'\uFFFD');
            ++P;
            continue;
        }
        Out.push_back(Code);
        P += Len;
    }
    return Out;
}

} // namespace win::gdi
