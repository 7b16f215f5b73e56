/*
 * Resolves the DC, lays the text out as a single run and then draws or measures it. TextOut is
 * ExtTextOut without options, and drawing and measuring call LayoutRun with the same arguments,
 * which keeps the measured width equal to the advances drawn. An unknown DC makes the calls return
 * false, or an empty name from GetTextFace.
 */
#include "win/gdi/Text.h"

#include "win/Rects.h"
#include "win/gdi/Raster.h"
#include "win/gdi/TextRender.h"

namespace win {

using namespace gdi;

bool TextOut(HDC Dc, int X, int Y, std::string_view Text) {
    return ExtTextOut(Dc, X, Y, 0, nullptr, Text);
}

bool ExtTextOut(HDC Dc, int X, int Y, UINT Options, const RECT* Rect, std::string_view Text) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    Surface* S = TargetOf(*D);
    // A DC without a surface counts as success; there is just nothing to draw on.
    if (!S) return true;
    if (Rect && (Options & ETO_OPAQUE)) {
        const RECT R = ToSurfaceRect(*Rect, OffsetOf(*D));
        TFill Bk;
        Bk.Pixel = PixelFromColor(D->State.BkColor);
        FillRectClipped(*S, ClipOf(*D), R, Bk, R2_COPYPEN);
    }
    const TRun Run = LayoutRun(FaceOf(*D), DecodeUtf8(Text));
    // Stays in logical coordinates, unlike R above, because DrawRun converts it to the surface
    // itself.
    const RECT* Clip = Rect && (Options & ETO_CLIPPED) ? Rect : nullptr;
    // With ETO_OPAQUE the rectangle is the background; otherwise the cell is, in OPAQUE mode.
    DrawRun(*D, X, Y, Run, Clip, !(Rect && (Options & ETO_OPAQUE)));
    return true;
}

bool GetTextExtentPoint32(HDC Dc, std::string_view Text, SIZE& Size) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    TFontFace& Face = FaceOf(*D);
    // The height comes from the font alone, so empty text measures 0 wide but a full line high.
    Size = SIZE{LayoutRun(Face, DecodeUtf8(Text)).Width, Face.Metrics().Height};
    return true;
}

bool GetTextMetrics(HDC Dc, TEXTMETRIC& Metrics) {
    TDc* D = FindDc(Dc);
    if (!D) return false;
    const TFontMetrics& M = FaceOf(*D).Metrics();
    const LOGFONT& L = FontOf(*D).Log;
    Metrics = TEXTMETRIC{};
    Metrics.tmHeight = M.Height;
    Metrics.tmAscent = M.Ascent;
    Metrics.tmDescent = M.Descent;
    Metrics.tmInternalLeading = M.InternalLeading;
    Metrics.tmAveCharWidth = M.AveCharWidth;
    Metrics.tmMaxCharWidth = M.MaxCharWidth;
    Metrics.tmWeight = L.lfWeight == FW_DONTCARE ? FW_NORMAL : L.lfWeight;
    Metrics.tmItalic = L.lfItalic;
    Metrics.tmUnderlined = L.lfUnderline;
    Metrics.tmStruckOut = L.lfStrikeOut;
    Metrics.tmCharSet = L.lfCharSet;
    return true;
}

std::string GetTextFace(HDC Dc) {
    TDc* D = FindDc(Dc);
    return D ? FaceOf(*D).FamilyName() : std::string();
}

} // namespace win
