#pragma once
// Colours as the class library keeps them: TColor is a 32-bit value that is
// either an RGB colour (0x00BBGGRR, the same layout as a COLORREF), one of the
// system colours (the high bit set, the low byte the COLOR_ index: clBtnFace is
// 0x8000000F) or one of the two markers clNone and clDefault. System colours are
// resolved to RGB only when drawn (ColorToRGB), so a system colour scheme change
// shows at the next paint.
//
// TColor properties stream as identifiers ("clBtnFace") when the value has one
// and as numbers otherwise; TypeInfoColor() is the type to give such a property
// (c.Prop("Color", ...).Type(TypeInfoColor())), and it registers the colour
// identifier map the first time it is asked for.

#include <cstdint>
#include <string>
#include <string_view>

#include "classes/TypeInfo.h"
#include "win/WinTypes.h"

namespace vcl {

using TColor = std::int32_t;

inline constexpr TColor clSysBase = TColor(0x80000000);

inline constexpr TColor clScrollBar = clSysBase | 0;
inline constexpr TColor clBackground = clSysBase | 1;
inline constexpr TColor clActiveCaption = clSysBase | 2;
inline constexpr TColor clInactiveCaption = clSysBase | 3;
inline constexpr TColor clMenu = clSysBase | 4;
inline constexpr TColor clWindow = clSysBase | 5;
inline constexpr TColor clWindowFrame = clSysBase | 6;
inline constexpr TColor clMenuText = clSysBase | 7;
inline constexpr TColor clWindowText = clSysBase | 8;
inline constexpr TColor clCaptionText = clSysBase | 9;
inline constexpr TColor clActiveBorder = clSysBase | 10;
inline constexpr TColor clInactiveBorder = clSysBase | 11;
inline constexpr TColor clAppWorkSpace = clSysBase | 12;
inline constexpr TColor clHighlight = clSysBase | 13;
inline constexpr TColor clHighlightText = clSysBase | 14;
inline constexpr TColor clBtnFace = clSysBase | 15;
inline constexpr TColor clBtnShadow = clSysBase | 16;
inline constexpr TColor clGrayText = clSysBase | 17;
inline constexpr TColor clBtnText = clSysBase | 18;
inline constexpr TColor clInactiveCaptionText = clSysBase | 19;
inline constexpr TColor clBtnHighlight = clSysBase | 20;
inline constexpr TColor cl3DDkShadow = clSysBase | 21;
inline constexpr TColor cl3DLight = clSysBase | 22;
inline constexpr TColor clInfoText = clSysBase | 23;
inline constexpr TColor clInfoBk = clSysBase | 24;
inline constexpr TColor clHotLight = clSysBase | 26;
inline constexpr TColor clGradientActiveCaption = clSysBase | 27;
inline constexpr TColor clGradientInactiveCaption = clSysBase | 28;
inline constexpr TColor clMenuHighlight = clSysBase | 29;
inline constexpr TColor clMenuBar = clSysBase | 30;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;

inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// The RGB value a colour is drawn with: a system colour through
// win::GetSysColor, any other value unchanged.
win::COLORREF ColorToRGB(TColor Color);

// Identifier conversions ("clBtnFace" <-> clBtnFace). The identifiers compare
// without regard to case; false when there is no such identifier or value.
bool ColorToIdent(TColor Color, std::string& Ident);
bool IdentToColor(std::string_view Ident, TColor& Color);

// The identifier, or "$" and eight hexadecimal digits ("$00123456").
std::string ColorToString(TColor Color);
// An identifier or a number as StrToInt reads it (decimal, or hexadecimal
// after "$" or "0x"). Raises EConvertError "'<text>' is not a valid integer
// value" for anything else.
TColor StringToColor(std::string_view Text);

// The run-time type of TColor properties (a signed 32-bit integer type named
// "TColor" that carries the colour identifier map).
const TTypeInfo* TypeInfoColor();

} // namespace vcl
