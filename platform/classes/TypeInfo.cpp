/*
 * Builds the descriptions of property types and answers questions about them. The factories start
 * from the private constructor, which sets kind and name, and then fill in just the fields that
 * kind uses, leaving the others at their initial values. CarrierOf reduces the kinds to a few ways
 * of transporting a value, and both IsOrdinal and SameCarrier rest on it. The predefined types at
 * the end are built by these factories on first use and shared from then on.
 */
#include "classes/TypeInfo.h"

#include <cstdint>
#include <limits>

namespace vcl {

namespace {

// Splits at commas and trims each piece, so "alNone, alTop" gives two names.
std::vector<std::string> SplitIdentifiers(std::string_view List) {
    std::vector<std::string> Names;
    while (!List.empty()) {
        const auto Comma = List.find(',');
        std::string_view Item = List.substr(0, Comma);
        while (!Item.empty() &&
               (Item.front() == ' ' || Item.front() == '\t' || Item.front() == '\n'))
            Item.remove_prefix(1);
        while (!Item.empty() && (Item.back() == ' ' || Item.back() == '\t' || Item.back() == '\n'))
            Item.remove_suffix(1);
        // Blank pieces are dropped and take up no position, so in "a,,b" the name b gets index 1.
        // Positions matter because they become the ordinals of the enumeration.
        if (!Item.empty()) Names.emplace_back(Item);
        if (Comma == std::string_view::npos) break;
        List.remove_prefix(Comma + 1);
    }
    return Names;
}

enum class TCarrier { Ordinal, Int64, Float, String, Object, Method, None };

// Int64 is kept apart from the other ordinals, while the three string kinds share one carrier. An
// unknown kind ends as None, which SameCarrier refuses to match.
TCarrier CarrierOf(TTypeKind Kind) {
    switch (Kind) {
    case tkInteger:
    case tkChar:
    case tkWChar:
    case tkEnumeration:
    case tkBool:
    case tkSet:
        return TCarrier::Ordinal;
    case tkInt64:
        return TCarrier::Int64;
    case tkFloat:
        return TCarrier::Float;
    case tkLString:
    case tkWString:
    case tkUString:
        return TCarrier::String;
    case tkClass:
        return TCarrier::Object;
    case tkMethod:
        return TCarrier::Method;
    case tkUnknown:
        break;
    }
    return TCarrier::None;
}

} // namespace

TTypeInfo TTypeInfo::Ordinal(TTypeKind Kind, std::string Name, TOrdType OrdType,
                             std::int64_t MinValue, std::int64_t MaxValue) {
    TTypeInfo Info(Kind, std::move(Name));
    Info.FOrdType = OrdType;
    Info.FMinValue = MinValue;
    Info.FMaxValue = MaxValue;
    return Info;
}

// Built as an enumeration to obtain the names and the range 0 to 1, then given its own kind. False
// must stay first, since positions are the ordinals.
TTypeInfo TTypeInfo::Boolean(std::string Name) {
    TTypeInfo Info = Enumeration(std::move(Name), std::vector<std::string>{"False", "True"});
    Info.FKind = tkBool;
    return Info;
}

TTypeInfo TTypeInfo::Int64(std::string Name) {
    TTypeInfo Info(tkInt64, std::move(Name));
    Info.FMinValue = std::numeric_limits<std::int64_t>::min();
    Info.FMaxValue = std::numeric_limits<std::int64_t>::max();
    return Info;
}

TTypeInfo TTypeInfo::Float(std::string Name, TFloatType FloatType) {
    TTypeInfo Info(tkFloat, std::move(Name));
    Info.FFloatType = FloatType;
    return Info;
}

TTypeInfo TTypeInfo::String(TTypeKind Kind, std::string Name) {
    return TTypeInfo(Kind, std::move(Name));
}

TTypeInfo TTypeInfo::Enumeration(std::string Name, std::string_view Identifiers) {
    return Enumeration(std::move(Name), SplitIdentifiers(Identifiers));
}

// The upper bound has to be computed before the list is moved away. Three identifiers give the
// range 0 to 2; an empty list gives -1, an empty range.
TTypeInfo TTypeInfo::Enumeration(std::string Name, std::vector<std::string> Identifiers) {
    TTypeInfo Info(tkEnumeration, std::move(Name));
    Info.FOrdType = otUByte;
    Info.FMaxValue = std::int64_t(Identifiers.size()) - 1;
    Info.FEnumNames = std::move(Identifiers);
    return Info;
}

// CompType must not be null, and only its pointer is kept, so it has to outlive this object. The
// storage size follows the element count: 8 elements take a byte, 9 take a word, 17 take a long.
TTypeInfo TTypeInfo::Set(std::string Name, const TTypeInfo* CompType) {
    TTypeInfo Info(tkSet, std::move(Name));
    Info.FCompType = CompType;
    Info.FOrdType = CompType->EnumCount() <= 8    ? otUByte
                    : CompType->EnumCount() <= 16 ? otUWord
                                                  : otULong;
    return Info;
}

// Stores the function, not its result, so the class metadata is not needed yet when the
// description is built. The name stays empty here because Name asks the class.
TTypeInfo TTypeInfo::Class(TClass (*StaticClass)()) {
    TTypeInfo Info(tkClass, std::string());
    Info.FStaticClass = StaticClass;
    return Info;
}

// Keeping the address is enough, as objects obtained from typeid live until the program ends.
TTypeInfo TTypeInfo::Method(std::string Name, const std::type_info& Signature) {
    TTypeInfo Info(tkMethod, std::move(Name));
    Info.FSignature = &Signature;
    return Info;
}

std::string TTypeInfo::Name() const {
    if (FKind == tkClass && FStaticClass != nullptr) return FStaticClass()->ClassName();
    return FName;
}

// Sets use the ordinal carrier but have no single ordinal value, so they are excluded by hand.
// Int64 gives false as well, since it has a separate carrier.
bool TTypeInfo::IsOrdinal() const {
    return CarrierOf(FKind) == TCarrier::Ordinal && FKind != tkSet;
}

// Both pointers must be non-null. Integer and Char match, as do Double and Currency; Integer and
// Int64 do not. Boolean matches Integer but not an enumeration, although all three are carried as
// ordinals.
bool SameCarrier(const TTypeInfo* A, const TTypeInfo* B) {
    const TCarrier Carrier = CarrierOf(A->Kind());
    if (Carrier != CarrierOf(B->Kind())) return false;
    // Enumerations and sets keep their identifiers: only the same kind fits.
    if (A->Kind() == tkEnumeration || A->Kind() == tkSet || B->Kind() == tkEnumeration ||
        B->Kind() == tkSet)
        return A->Kind() == B->Kind();
    // Two unknown kinds have equal carriers and would otherwise pass as compatible.
    return Carrier != TCarrier::None;
}

// The static inside each function is built once, on the first call, so other static initializers
// can use it in any order, and repeated calls return the same address.
#define FD_PREDEFINED(Function, Expression)                                                        \
    const TTypeInfo* Function() {                                                                  \
        static const TTypeInfo Info = Expression;                                                  \
        return &Info;                                                                              \
    }

// Types with the same storage still get separate objects: Double and TDateTime are both ftDouble,
// yet differ in name and address.
FD_PREDEFINED(TypeInfoBoolean, TTypeInfo::Boolean("Boolean"))
FD_PREDEFINED(TypeInfoChar, TTypeInfo::Ordinal(tkChar, "Char", otUByte, 0, 255))
FD_PREDEFINED(TypeInfoWideChar, TTypeInfo::Ordinal(tkWChar, "WideChar", otUWord, 0, 65535))
FD_PREDEFINED(TypeInfoShortInt, TTypeInfo::Ordinal(tkInteger, "ShortInt", otSByte, -128, 127))
FD_PREDEFINED(TypeInfoByte, TTypeInfo::Ordinal(tkInteger, "Byte", otUByte, 0, 255))
FD_PREDEFINED(TypeInfoSmallInt, TTypeInfo::Ordinal(tkInteger, "SmallInt", otSWord, -32768, 32767))
FD_PREDEFINED(TypeInfoWord, TTypeInfo::Ordinal(tkInteger, "Word", otUWord, 0, 65535))
FD_PREDEFINED(TypeInfoInteger,
              TTypeInfo::Ordinal(tkInteger, "Integer", otSLong, INT32_MIN, INT32_MAX))
FD_PREDEFINED(TypeInfoCardinal, TTypeInfo::Ordinal(tkInteger, "Cardinal", otULong, 0, UINT32_MAX))
FD_PREDEFINED(TypeInfoInt64, TTypeInfo::Int64("Int64"))
FD_PREDEFINED(TypeInfoSingle, TTypeInfo::Float("Single", ftSingle))
FD_PREDEFINED(TypeInfoDouble, TTypeInfo::Float("Double", ftDouble))
FD_PREDEFINED(TypeInfoExtended, TTypeInfo::Float("Extended", ftExtended))
FD_PREDEFINED(TypeInfoCurrency, TTypeInfo::Float("Currency", ftCurr))
FD_PREDEFINED(TypeInfoDateTime, TTypeInfo::Float("TDateTime", ftDouble))
FD_PREDEFINED(TypeInfoString, TTypeInfo::String(tkLString, "string"))
FD_PREDEFINED(TypeInfoWideString, TTypeInfo::String(tkWString, "WideString"))
FD_PREDEFINED(TypeInfoUnicodeString, TTypeInfo::String(tkUString, "UnicodeString"))

#undef FD_PREDEFINED

} // namespace vcl
