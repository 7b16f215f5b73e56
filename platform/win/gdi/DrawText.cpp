// DrawText: mnemonic prefixes, line breaks, word wrapping, tabs, alignment and
// end ellipsis over the glyph runs of TextRender.

#include <algorithm>

#include "win/Rects.h"
#include "win/gdi/Text.h"
#include "win/gdi/TextRender.h"

namespace win {

using namespace gdi;

namespace {

// A piece of text with one underline flag per character. Both members must keep equal length,
// since Slice and the splitting code index them together.
struct TLine {
    std::u32string Text;
    std::vector<bool> Underlines;
};

// Removes the '&' prefixes: "&x" marks x (underlined when Show), "&&" is "&".
TLine StripPrefixes(const std::u32string& Text, bool Show) {
    TLine Out;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        bool Mark = false;
        if (Text[I] == U'&' && I + 1 < Text.size()) {
            // The character after '&' is taken literally, so the second '&' of a pair cannot start
            // another prefix: "A&&B&" becomes "A&B" with no marks.
            ++I;
            Mark = Show && Text[I] != U'&';
        } else if (Text[I] == U'&') {
            continue; // a trailing '&' shows nothing
        }
        Out.Text.push_back(Text[I]);
        Out.Underlines.push_back(Mark);
    }
    return Out;
}

TLine Slice(const TLine& L, std::size_t From, std::size_t To) {
    TLine Out;
    Out.Text = L.Text.substr(From, To - From);
    Out.Underlines.assign(L.Underlines.begin() + static_cast<std::ptrdiff_t>(From),
                          L.Underlines.begin() + static_cast<std::ptrdiff_t>(To));
    return Out;
}

std::vector<TLine> SplitParagraphs(const TLine& All, bool SingleLine) {
    std::vector<TLine> Lines;
    // Single-line text drops line breaks without putting a space in their place: "a\r\nb" becomes
    // "ab".
    if (SingleLine) {
        TLine L;
        for (std::size_t I = 0; I < All.Text.size(); ++I)
            if (All.Text[I] != U'\r' && All.Text[I] != U'\n') {
                L.Text.push_back(All.Text[I]);
                L.Underlines.push_back(All.Underlines[I]);
            }
        Lines.push_back(std::move(L));
        return Lines;
    }
    std::size_t Start = 0;
    for (std::size_t I = 0; I <= All.Text.size(); ++I) {
        if (I < All.Text.size() && All.Text[I] != U'\r' && All.Text[I] != U'\n') continue;
        Lines.push_back(Slice(All, Start, I));
        // Steps over the second half of a CR LF pair, which would otherwise add an empty line.
        if (I + 1 < All.Text.size() && All.Text[I] == U'\r' && All.Text[I + 1] == U'\n') ++I;
        Start = I + 1;
    }
    return Lines;
}

int Width(TFontFace& Face, const TLine& L, int TabWidth) {
    return LayoutRun(Face, L.Text, TabWidth).Width;
}

// Greedy word wrapping at spaces; a word wider than MaxWidth stays whole on its
// own line. The spaces at a break belong to neither line.
void Wrap(TFontFace& Face, const TLine& L, int MaxWidth, int TabWidth, std::vector<TLine>& Out) {
    std::size_t Start = 0;
    const std::size_t N = L.Text.size();
    while (true) {
        std::size_t LastFit = std::string::npos; // end of the last word that fits
        std::size_t I = Start;
        while (I < N) {
            std::size_t WordEnd = I;
            while (WordEnd < N && L.Text[WordEnd] == U' ')
                ++WordEnd;
            while (WordEnd < N && L.Text[WordEnd] != U' ')
                ++WordEnd;
            // The width is measured from Start, including the spaces between words. The first word
            // is accepted whatever its width, so each pass makes progress. At 10 pixels per
            // character and MaxWidth 50, "ab cd ef" breaks after "ab cd".
            if (Width(Face, Slice(L, Start, WordEnd), TabWidth) > MaxWidth &&
                LastFit != std::string::npos)
                break;
            LastFit = WordEnd;
            I = WordEnd;
        }
        // An empty paragraph also ends here and adds an empty line, which keeps blank lines in the
        // output.
        if (LastFit == std::string::npos || LastFit >= N) {
            Out.push_back(Slice(L, Start, N));
            return;
        }
        Out.push_back(Slice(L, Start, LastFit));
        Start = LastFit;
        while (Start < N && L.Text[Start] == U' ')
            ++Start;
        // Only spaces were left after the break, so no further line is added.
        if (Start >= N) return;
    }
}

// Shortens L so that it and "..." fit into MaxWidth.
void EndEllipsis(TFontFace& Face, TLine& L, int MaxWidth, int TabWidth) {
    if (Width(Face, L, TabWidth) <= MaxWidth) return;
    const int Dots = Face.Advance(U'.') * 3;
    // Characters go until the rest plus the dots fits: at 10 pixels per glyph and MaxWidth 60,
    // "abcdefgh" becomes "abc...". If nothing fits, the dots remain alone, even when wider than
    // MaxWidth.
    while (!L.Text.empty() && Width(Face, L, TabWidth) + Dots > MaxWidth) {
        L.Text.pop_back();
        L.Underlines.pop_back();
    }
    L.Text += U"...";
    L.Underlines.insert(L.Underlines.end(), 3, false);
}

} // namespace

// Decodes the text, strips prefixes, splits and wraps it into lines, lays each out as a run, then
// either measures or draws them. Prefixes go first so that their '&' characters do not count
// towards any width.
int DrawText(HDC Dc, std::string_view Text, RECT& R, UINT Format) {
    TDc* D = FindDc(Dc);
    if (!D) return 0;
    TFontFace& Face = FaceOf(*D);
    const TFontMetrics& M = Face.Metrics();
    const bool Single = Format & DT_SINGLELINE;
    const int TabWidth = (Format & DT_EXPANDTABS) ? std::max(1, 8 * M.AveCharWidth) : 0;
    const int LineHeight = M.Height;
    const int MaxWidth = ClampCoord(std::int64_t{R.right} - R.left);

    const std::u32string Decoded = DecodeUtf8(Text);
    const TLine All = (Format & DT_NOPREFIX)
                          ? TLine{Decoded, std::vector<bool>(Decoded.size(), false)}
                          : StripPrefixes(Decoded, !(Format & DT_HIDEPREFIX));
    std::vector<TLine> Lines;
    for (const TLine& P : SplitParagraphs(All, Single)) {
        // DT_SINGLELINE overrides DT_WORDBREAK.
        if ((Format & DT_WORDBREAK) && !Single)
            Wrap(Face, P, MaxWidth, TabWidth, Lines);
        else
            Lines.push_back(P);
    }
    // The ellipsis is applied to each line that is too wide, not just the last one.
    if (Format & DT_END_ELLIPSIS)
        for (TLine& L : Lines)
            EndEllipsis(Face, L, MaxWidth, TabWidth);

    std::vector<TRun> Runs;
    int Widest = 0;
    for (const TLine& L : Lines) {
        Runs.push_back(LayoutRun(Face, L.Text, TabWidth, &L.Underlines));
        Widest = std::max(Widest, Runs.back().Width);
    }
    const int TotalHeight = LineHeight * static_cast<int>(Runs.size());
    // Measuring returns before anything is drawn. The left and top edges stay, and the right edge
    // follows the widest line, so R can shrink or grow.
    if (Format & DT_CALCRECT) {
        R.right = ClampCoord(std::int64_t{R.left} + Widest);
        R.bottom = ClampCoord(std::int64_t{R.top} + TotalHeight);
        return TotalHeight;
    }

    int Y = R.top;
    // Vertical alignment applies to single-line text only; other text starts at R.top. For a
    // height of 50 and a line height of 20, centring starts 15 below the top.
    if (Single && (Format & DT_VCENTER))
        Y = ClampCoord(R.top + (std::int64_t{R.bottom} - R.top - LineHeight) / 2);
    else if (Single && (Format & DT_BOTTOM))
        Y = ClampCoord(std::int64_t{R.bottom} - LineHeight);
    const RECT* Clip = (Format & DT_NOCLIP) ? nullptr : &R;
    for (const TRun& Run : Runs) {
        int X = R.left;
        if (Format & DT_CENTER)
            X = ClampCoord(R.left + (std::int64_t{MaxWidth} - Run.Width) / 2);
        else if (Format & DT_RIGHT)
            X = ClampCoord(std::int64_t{R.right} - Run.Width);
        DrawRun(*D, X, Y, Run, Clip, true);
        Y = ClampCoord(std::int64_t{Y} + LineHeight);
    }
    // Y is already one line further down, so this is the distance from R.top to the bottom of the
    // text: 15 + 20 = 35 in the centred case above.
    if (Single && (Format & (DT_VCENTER | DT_BOTTOM))) return ClampCoord(std::int64_t{Y} - R.top);
    return TotalHeight;
}

} // namespace win
