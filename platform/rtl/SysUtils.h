#pragma once
// String and number helpers with the class library's behaviour: Format, the
// integer conversions, ASCII case-insensitive comparison, trimming, identifier
// checks and quoting. Strings are UTF-8; letter case is ASCII only.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vcl {

// The line break that joined text uses (TStrings.Text, the text form files).
inline constexpr const char* sLineBreak = "\n";

// One argument of Format, like the class library's TVarRec: an integer of 32
// or 64 bits, an unsigned 64-bit integer, a character or a string (viewed, not
// copied: it lives as long as the Format call).
class TFormatArg {
public:
    enum class TKind : std::uint8_t { fkInteger, fkInt64, fkUInt64, fkChar, fkString };
    using enum TKind;

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) TFormatArg(T Value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
            FKind = TKind::fkInteger;
            FInt = static_cast<std::int64_t>(Value);
        } else if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
            FKind = TKind::fkInt64;
            FInt = static_cast<std::int64_t>(Value);
        } else {
            FKind = TKind::fkUInt64;
            FUInt = static_cast<std::uint64_t>(Value);
        }
    }
    TFormatArg(char Value) : FKind(fkChar), FChar(Value) {}
    TFormatArg(const char* Value) : FKind(fkString), FString(Value != nullptr ? Value : "") {}
    TFormatArg(std::string_view Value) : FKind(fkString), FString(Value) {}
    TFormatArg(const std::string& Value) : FKind(fkString), FString(Value) {}

    TKind Kind() const { return FKind; }
    bool IsInteger() const { return FKind == fkInteger || FKind == fkInt64 || FKind == fkUInt64; }
    std::int64_t AsInt64() const { return FInt; }
    std::uint64_t AsUInt64() const { return FUInt; }
    // The text of a character or string argument.
    std::string_view AsString() const {
        return FKind == fkChar ? std::string_view(&FChar, 1) : FString;
    }

private:
    TKind FKind;
    char FChar = 0;
    std::int64_t FInt = 0;
    std::uint64_t FUInt = 0;
    std::string_view FString;
};

// Format with the class library's directives: "%" [index ":"] ["-"] [width]
// ["." precision] type, with the types d (decimal), u (unsigned), x (hex, upper
// case digits), s (string) and "%%" for a percent sign; type letters may be
// either case. Index, width and precision may be "*" to take them from the
// next argument. A precision is the minimum number of digits for d, u and x
// and the maximum number of characters for s; "-" pads on the right. Negative
// numbers under x and u show their two's complement in 32 or 64 bits.
// Widths and precisions are at most 1048576 (2^20); a larger one is a bad
// directive, so that no format string can make Format allocate without bound.
// A bad directive or an argument of the wrong kind raises EConvertError
// "Format '...' invalid or incompatible with argument"; too few arguments
// raise EConvertError "No argument for format '...'".
std::string FormatArgs(std::string_view Fmt, std::span<const TFormatArg> Args);

template <class... TArgs> std::string Format(std::string_view Fmt, const TArgs&... Args) {
    const std::array<TFormatArg, sizeof...(TArgs)> List{TFormatArg(Args)...};
    return FormatArgs(Fmt, std::span<const TFormatArg>(List.data(), List.size()));
}

// Decimal text of an integer.
std::string IntToStr(std::int64_t Value);
std::string UIntToStr(std::uint64_t Value);
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>) std::string IntToStr(T Value) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
        return UIntToStr(Value);
    else
        return IntToStr(static_cast<std::int64_t>(Value));
}

// Upper-case hex of the bits of Value with at least Digits digits.
std::string UIntToHex(std::uint64_t Value, int Digits);
// Upper-case hex with at least Digits digits; a negative value shows its two's
// complement in the width of its type (32 bits up to int, 64 bits for int64).
template <std::integral T>
requires(!std::same_as<T, bool>) std::string IntToHex(T Value, int Digits) {
    if constexpr (sizeof(T) <= 4)
        return UIntToHex(static_cast<std::uint32_t>(Value), Digits);
    else
        return UIntToHex(static_cast<std::uint64_t>(Value), Digits);
}

// Integer text as the class library reads it: leading blanks, an optional sign,
// decimal digits or hex digits after "$", "0x" or "x" (either case), nothing
// after the digits. Hex covers the whole bit width, so "$FFFFFFFF" is -1 as a
// 32-bit integer. Otherwise EConvertError "'TEXT' is not a valid integer value".
std::int32_t StrToInt(std::string_view S);
std::int64_t StrToInt64(std::string_view S);
std::int32_t StrToIntDef(std::string_view S, std::int32_t Default);
std::int64_t StrToInt64Def(std::string_view S, std::int64_t Default);
bool TryStrToInt(std::string_view S, std::int32_t& Value);
bool TryStrToInt64(std::string_view S, std::int64_t& Value);

// Comparisons: <0, 0 or >0. CompareStr compares bytes; CompareText and SameText
// ignore ASCII letter case.
int CompareStr(std::string_view S1, std::string_view S2);
int CompareText(std::string_view S1, std::string_view S2);
bool SameText(std::string_view S1, std::string_view S2);

// ASCII letters only; other bytes (UTF-8 included) stay as they are.
std::string UpperCase(std::string_view S);
std::string LowerCase(std::string_view S);

// Remove blanks and control characters (bytes up to ' ') at the ends.
std::string Trim(std::string_view S);
std::string TrimLeft(std::string_view S);
std::string TrimRight(std::string_view S);

// A letter or '_' followed by letters, digits and '_' (ASCII). With AllowDots,
// such identifiers joined by single dots ("Form1.Button1").
bool IsValidIdent(std::string_view Ident, bool AllowDots = false);

// S in single quotes, each quote inside doubled: O'Brien -> 'O''Brien'.
std::string QuotedStr(std::string_view S);

} // namespace vcl
