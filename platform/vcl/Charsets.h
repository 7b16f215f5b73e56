#pragma once
// Font character sets: TFontCharset is a byte holding one of the *_CHARSET
// values. Charset properties stream as identifiers ("DEFAULT_CHARSET") when
// the value has one; TypeInfoFontCharset() is the type to give such a property,
// and it registers the identifier map the first time it is asked for.

#include <cstdint>
#include <string>
#include <string_view>

#include "classes/TypeInfo.h"
#include "win/gdi/GdiTypes.h"

namespace vcl {

using TFontCharset = std::uint8_t;

// The values the window system already names are the same constants.
using win::ANSI_CHARSET;
using win::DEFAULT_CHARSET;
using win::OEM_CHARSET;
using win::SYMBOL_CHARSET;
inline constexpr TFontCharset MAC_CHARSET = 77;
inline constexpr TFontCharset SHIFTJIS_CHARSET = 128;
inline constexpr TFontCharset HANGEUL_CHARSET = 129;
inline constexpr TFontCharset JOHAB_CHARSET = 130;
inline constexpr TFontCharset GB2312_CHARSET = 134;
inline constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
inline constexpr TFontCharset GREEK_CHARSET = 161;
inline constexpr TFontCharset TURKISH_CHARSET = 162;
inline constexpr TFontCharset VIETNAMESE_CHARSET = 163;
inline constexpr TFontCharset HEBREW_CHARSET = 177;
inline constexpr TFontCharset ARABIC_CHARSET = 178;
inline constexpr TFontCharset BALTIC_CHARSET = 186;
inline constexpr TFontCharset RUSSIAN_CHARSET = 204;
inline constexpr TFontCharset THAI_CHARSET = 222;
inline constexpr TFontCharset EASTEUROPE_CHARSET = 238;

// Identifier conversions; identifiers compare without regard to case.
bool CharsetToIdent(std::int32_t Charset, std::string& Ident);
bool IdentToCharset(std::string_view Ident, std::int32_t& Charset);

// The run-time type of TFontCharset properties (an unsigned byte type named
// "TFontCharset" that carries the charset identifier map).
const TTypeInfo* TypeInfoFontCharset();

} // namespace vcl
