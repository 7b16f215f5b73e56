#pragma once
// Identifier maps of integer types: colours, cursors and charsets are written and
// read by name (clBtnFace, crArrow, DEFAULT_CHARSET) when the value has one. The
// type that owns the map (TColor's TTypeInfo, say) registers two conversions;
// the form streams look them up by the property's type.

#include "classes/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vcl {

struct TIdentMapEntry {
    std::int32_t Value;
    const char* Name;
};

using TIdentToInt = std::function<bool(std::string_view Ident, std::int32_t& Int)>;
using TIntToIdent = std::function<bool(std::int32_t Int, std::string& Ident)>;

// Table look-ups; identifiers compare without regard to case.
bool IdentToInt(std::string_view Ident, std::int32_t& Int, std::span<const TIdentMapEntry> Map);
bool IntToIdent(std::int32_t Int, std::string& Ident, std::span<const TIdentMapEntry> Map);

// The last registration for a type wins. The table overload keeps a view of Map,
// which must outlive the registration (a static table).
void RegisterIntegerConsts(const TTypeInfo* IntegerType, TIdentToInt IdentToInt,
                           TIntToIdent IntToIdent);
void RegisterIntegerConsts(const TTypeInfo* IntegerType, std::span<const TIdentMapEntry> Map);
void UnRegisterIntegerConsts(const TTypeInfo* IntegerType);

// Empty functions when the type has no map.
TIdentToInt FindIdentToInt(const TTypeInfo* IntegerType);
TIntToIdent FindIntToIdent(const TTypeInfo* IntegerType);

} // namespace vcl
