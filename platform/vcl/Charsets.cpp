/*
 * Converts between font charset values and their identifiers, with one constant table serving both
 * directions. The same table is registered with the run-time type, so property streaming and the
 * two conversion functions agree on the names.
 */
#include "vcl/Charsets.h"

#include "classes/IdentMaps.h"

namespace vcl {

namespace {

constexpr TIdentMapEntry CharsetMap[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"},
    {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
    {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"},
    {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"},
    {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"},
    {GB2312_CHARSET, "GB2312_CHARSET"},
    {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"},
    {TURKISH_CHARSET, "TURKISH_CHARSET"},
    {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"},
    {ARABIC_CHARSET, "ARABIC_CHARSET"},
    {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"},
    {THAI_CHARSET, "THAI_CHARSET"},
    {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
};

} // namespace

bool CharsetToIdent(std::int32_t Charset, std::string& Ident) {
    return IntToIdent(Charset, Ident, CharsetMap);
}

bool IdentToCharset(std::string_view Ident, std::int32_t& Charset) {
    return IdentToInt(Ident, Charset, CharsetMap);
}

const TTypeInfo* TypeInfoFontCharset() {
    static const TTypeInfo Info = TTypeInfo::Ordinal(tkInteger, "TFontCharset", otUByte, 0, 255);
    // Registers the map once, on the first call. The comma expression turns the call into a value
    // a static can hold, and Info must be declared first because its address is passed here.
    static const bool Registered = (RegisterIntegerConsts(&Info, CharsetMap), true);
    (void)Registered;
    return &Info;
}

} // namespace vcl
