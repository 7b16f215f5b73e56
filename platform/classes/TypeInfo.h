#pragma once
// Run-time type information of property types: what the form streams need to
// know about a published property's type without an instance. TypeInfo<T>()
// deduces it from the C++ type: bool, char, char16_t, the integer sizes, float
// kinds, std::string, enumerations (declared with FD_ENUM), TSet of an
// enumeration, pointers to classes and events. Named types that share a C++
// type (TColor is an int32_t, TDateTime a double, WideString a std::string) get
// their own TTypeInfo object, given to the property with .Type(...).

#include "classes/Events.h"
#include "classes/ObjectModel.h"
#include "rtl/Sets.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vcl {

enum class TTypeKind : std::uint8_t {
    tkUnknown,
    tkInteger,
    tkChar,
    tkEnumeration,
    tkBool,
    tkFloat,
    tkSet,
    tkClass,
    tkMethod,
    tkWChar,
    tkLString,
    tkWString,
    tkUString,
    tkInt64
};
using enum TTypeKind;

// Storage and signedness of ordinal types (integers, chars, enumerations, Boolean).
enum class TOrdType : std::uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
using enum TOrdType;

enum class TFloatType : std::uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
using enum TFloatType;

class TTypeInfo {
public:
    static TTypeInfo Ordinal(TTypeKind Kind, std::string Name, TOrdType OrdType,
                             std::int64_t MinValue, std::int64_t MaxValue);
    static TTypeInfo Boolean(std::string Name);
    static TTypeInfo Int64(std::string Name);
    static TTypeInfo Float(std::string Name, TFloatType FloatType);
    static TTypeInfo String(TTypeKind Kind, std::string Name);
    // Identifiers listed as in the enumeration's declaration ("alNone, alTop").
    static TTypeInfo Enumeration(std::string Name, std::string_view Identifiers);
    static TTypeInfo Enumeration(std::string Name, std::vector<std::string> Identifiers);
    static TTypeInfo Set(std::string Name, const TTypeInfo* CompType);
    static TTypeInfo Class(TClass (*StaticClass)());
    static TTypeInfo Method(std::string Name, const std::type_info& Signature);

    TTypeKind Kind() const { return FKind; }
    // The class's name for tkClass.
    std::string Name() const;

    // Ordinal types.
    bool IsOrdinal() const;
    TOrdType OrdType() const { return FOrdType; }
    std::int64_t MinValue() const { return FMinValue; }
    std::int64_t MaxValue() const { return FMaxValue; }

    TFloatType FloatType() const { return FFloatType; }

    // Enumerations and Boolean (False, True).
    int EnumCount() const { return int(FEnumNames.size()); }
    const std::vector<std::string>& EnumNames() const { return FEnumNames; }

    // Sets: the enumeration of their elements.
    const TTypeInfo* CompType() const { return FCompType; }

    // Classes: the class metadata (looked up on first use).
    TClass ClassType() const { return FStaticClass != nullptr ? FStaticClass() : nullptr; }

    // Events: typeid(void(Args...)) of the handler's arguments.
    const std::type_info* MethodSignature() const { return FSignature; }

private:
    explicit TTypeInfo(TTypeKind Kind, std::string Name) : FKind(Kind), FName(std::move(Name)) {}

    TTypeKind FKind;
    std::string FName;
    TOrdType FOrdType = otSLong;
    std::int64_t FMinValue = 0;
    std::int64_t FMaxValue = 0;
    TFloatType FFloatType = ftDouble;
    std::vector<std::string> FEnumNames;
    const TTypeInfo* FCompType = nullptr;
    TClass (*FStaticClass)() = nullptr;
    const std::type_info* FSignature = nullptr;
};

// Whether a property declared with C++ type A may present itself as type B: both
// carry their values the same way (ordinal, Int64, float, string, object, method).
bool SameCarrier(const TTypeInfo* A, const TTypeInfo* B);

// The predefined types the C++ types map to, and the named ones they stand for.
const TTypeInfo* TypeInfoBoolean();
const TTypeInfo* TypeInfoChar();       // 8-bit char
const TTypeInfo* TypeInfoWideChar();   // char16_t
const TTypeInfo* TypeInfoShortInt();   // int8_t
const TTypeInfo* TypeInfoByte();       // uint8_t
const TTypeInfo* TypeInfoSmallInt();   // int16_t
const TTypeInfo* TypeInfoWord();       // uint16_t
const TTypeInfo* TypeInfoInteger();    // int32_t
const TTypeInfo* TypeInfoCardinal();   // uint32_t
const TTypeInfo* TypeInfoInt64();      // int64_t
const TTypeInfo* TypeInfoSingle();     // float
const TTypeInfo* TypeInfoDouble();     // double
const TTypeInfo* TypeInfoExtended();   // long double
const TTypeInfo* TypeInfoCurrency();   // a double holding a currency amount
const TTypeInfo* TypeInfoDateTime();   // a double holding a TDateTime
const TTypeInfo* TypeInfoString();     // std::string, tkLString
const TTypeInfo* TypeInfoWideString(); // std::string written as a wide string
const TTypeInfo* TypeInfoUnicodeString();

// Declares enumeration Name (values from 0 in the order given) with its type info:
//   FD_ENUM(TAlign, alNone, alTop, alBottom);
// Use at namespace scope. For an enumeration declared otherwise, FD_ENUM_TYPEINFO
// adds the type info only (the identifiers must be listed in declaration order).
#define FD_ENUM(Name, ...)                                                                         \
    enum class Name : std::uint8_t { __VA_ARGS__ };                                                \
    using enum Name;                                                                               \
    FD_ENUM_TYPEINFO(Name, __VA_ARGS__)

#define FD_ENUM_TYPEINFO(Name, ...)                                                                \
    [[maybe_unused]] inline const ::vcl::TTypeInfo* TypeInfoOf(Name*) {                            \
        static const ::vcl::TTypeInfo Info = ::vcl::TTypeInfo::Enumeration(#Name, #__VA_ARGS__);   \
        return &Info;                                                                              \
    }

namespace Detail {

template <class T> struct TIsSet : std::false_type {};
template <class E> struct TIsSet<TSet<E>> : std::true_type { using Element = E; };

template <class T>
concept HasTypeInfoOf = requires {
    { TypeInfoOf(static_cast<T*>(nullptr)) } -> std::convertible_to<const TTypeInfo*>;
};

template <class E> const TTypeInfo* SetTypeInfo();
template <class C> const TTypeInfo* ClassTypeInfo();
template <class Sig> const TTypeInfo* EventTypeInfo();

} // namespace Detail

template <class T>
inline constexpr bool IsSupportedPropertyType =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_enum_v<T> ||
    Detail::TIsSet<T>::value || IsEvent<T> ||
    (std::is_pointer_v<T> &&
     std::is_base_of_v<TObject, std::remove_cv_t<std::remove_pointer_t<T>>>);

// The type info of a C++ property type. An enumeration must have FD_ENUM's
// TypeInfoOf (found by argument-dependent lookup); any type may provide its own
// TypeInfoOf(T*) overload to name itself.
template <class T> const TTypeInfo* TypeInfo() {
    using U = std::remove_cv_t<T>;
    if constexpr (Detail::HasTypeInfoOf<U>)
        return TypeInfoOf(static_cast<U*>(nullptr));
    else if constexpr (std::is_same_v<U, bool>)
        return TypeInfoBoolean();
    else if constexpr (std::is_same_v<U, char>)
        return TypeInfoChar();
    else if constexpr (std::is_same_v<U, char16_t>)
        return TypeInfoWideChar();
    else if constexpr (std::is_integral_v<U> && sizeof(U) == 1)
        return std::is_signed_v<U> ? TypeInfoShortInt() : TypeInfoByte();
    else if constexpr (std::is_integral_v<U> && sizeof(U) == 2)
        return std::is_signed_v<U> ? TypeInfoSmallInt() : TypeInfoWord();
    else if constexpr (std::is_integral_v<U> && sizeof(U) == 4)
        return std::is_signed_v<U> ? TypeInfoInteger() : TypeInfoCardinal();
    else if constexpr (std::is_integral_v<U> && sizeof(U) == 8)
        return TypeInfoInt64();
    else if constexpr (std::is_same_v<U, float>)
        return TypeInfoSingle();
    else if constexpr (std::is_same_v<U, double>)
        return TypeInfoDouble();
    else if constexpr (std::is_same_v<U, long double>)
        return TypeInfoExtended();
    else if constexpr (std::is_same_v<U, std::string>)
        return TypeInfoString();
    else if constexpr (Detail::TIsSet<U>::value)
        return Detail::SetTypeInfo<typename Detail::TIsSet<U>::Element>();
    else if constexpr (std::is_pointer_v<U>)
        return Detail::ClassTypeInfo<std::remove_cv_t<std::remove_pointer_t<U>>>();
    else if constexpr (IsEvent<U>)
        return Detail::EventTypeInfo<typename U::TSignature>();
    else
        static_assert(sizeof(U) == 0, "no run-time type information for this type");
}

namespace Detail {

template <class E> const TTypeInfo* SetTypeInfo() {
    static const TTypeInfo Info = TTypeInfo::Set("set of " + TypeInfo<E>()->Name(), TypeInfo<E>());
    return &Info;
}

template <class C> const TTypeInfo* ClassTypeInfo() {
    static const TTypeInfo Info = TTypeInfo::Class(&C::StaticClass);
    return &Info;
}

template <class Sig> const TTypeInfo* EventTypeInfo() {
    static const TTypeInfo Info = TTypeInfo::Method(
        std::is_same_v<Sig, TNotifyEvent::TSignature> ? "TNotifyEvent" : "TMethod", typeid(Sig));
    return &Info;
}

} // namespace Detail

} // namespace vcl
