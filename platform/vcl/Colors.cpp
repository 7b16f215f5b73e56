/*
 * Translates colours between their numeric value, their identifier and the RGB value used for
 * drawing. One table feeds both identifier conversions and the run-time type, so streamed
 * properties use the same names. The string functions try the identifier first and fall back to a
 * number.
 */
#include "vcl/Colors.h"

#include <limits>

#include "classes/IdentMaps.h"
#include "rtl/SysUtils.h"
#include "win/gdi/SysColors.h"

namespace vcl {

namespace {

// The names a colour is written with; clLtGray and clDkGray share their values
// with clSilver and clGray, which are the names written.
constexpr TIdentMapEntry ColorMap[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

} // namespace

// System colours have the high bit set and are therefore negative as signed values; the low byte
// is the index to look up. clBtnFace, 0x8000000F, asks for index 15. clNone and clDefault are
// positive, so they pass through as plain numbers and callers must handle them beforehand if they
// mean something else.
win::COLORREF ColorToRGB(TColor Color) {
    if (Color < 0) return win::GetSysColor(Color & 0xFF);
    return static_cast<win::COLORREF>(Color);
}

bool ColorToIdent(TColor Color, std::string& Ident) {
    return IntToIdent(Color, Ident, ColorMap);
}

bool IdentToColor(std::string_view Ident, TColor& Color) {
    return IdentToInt(Ident, Color, ColorMap);
}

std::string ColorToString(TColor Color) {
    std::string Ident;
    // Only a value without an identifier is written as hex: 0x123456 is padded to eight digits and
    // becomes "$00123456".
    if (ColorToIdent(Color, Ident)) return Ident;
    // append, not "$" + ...: GCC 12 gives a false -Wrestrict for the latter.
    return std::string("$").append(IntToHex(Color, 8));
}

TColor StringToColor(std::string_view Text) {
    TColor Color = 0;
    // Identifiers must be tried first, since StrToInt raises for text such as "clRed".
    if (IdentToColor(Text, Color)) return Color;
    return StrToInt(Text);
}

const TTypeInfo* TypeInfoColor() {
    // The range spans the full signed 32 bits because system colours are negative.
    static const TTypeInfo Info =
        TTypeInfo::Ordinal(tkInteger, "TColor", otSLong, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    // Runs once, after Info is built, and ties the colour names to this type's address; the static
    // keeps that address valid for later callers.
    static const bool Registered = (RegisterIntegerConsts(&Info, ColorMap), true);
    (void)Registered;
    return &Info;
}

} // namespace vcl
