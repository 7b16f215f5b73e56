// Integer to text and text to integer, as the class library converts them.

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/SysUtils.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace vcl {

std::string IntToStr(std::int64_t Value) {
    // The longest result, the lowest int64, takes 20 characters with its sign, so to_chars cannot
    // run out of room. It writes no terminator, hence the string is built from the end pointer.
    char Buf[24];
    const auto End = std::to_chars(Buf, Buf + sizeof Buf, Value).ptr;
    return std::string(Buf, End);
}

std::string UIntToStr(std::uint64_t Value) {
    char Buf[24];
    const auto End = std::to_chars(Buf, Buf + sizeof Buf, Value).ptr;
    return std::string(Buf, End);
}

// Fills Buf from its end, lowest nibble first; 16 nibbles hold any 64-bit value. Digits is a
// minimum: 255 with 4 gives "00FF", and with 1 still "FF".
std::string UIntToHex(std::uint64_t Value, int Digits) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    char Buf[16];
    std::size_t N = 0;
    // The body runs at least once so that zero yields "0".
    do {
        Buf[sizeof Buf - 1 - N++] = HexDigits[Value & 0xF];
        Value >>= 4;
    } while (Value != 0);
    std::string Result;
    if (Digits > 0 && static_cast<std::size_t>(Digits) > N)
        Result.assign(static_cast<std::size_t>(Digits) - N, '0');
    Result.append(Buf + sizeof Buf - N, N);
    return Result;
}

namespace {

int DigitValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    // Larger than either base, so the caller's Digit >= Base test rejects it. This also refuses
    // trailing spaces.
    return 99;
}

// Reads S as a signed integer of Bits bits (32 or 64). Decimal text must fit the
// signed range; hex text may use the whole width and is taken as its bits.
bool ParseInteger(std::string_view S, int Bits, std::int64_t& Value) {
    std::size_t I = 0;
    while (I < S.size() && S[I] == ' ')
        ++I;
    bool Negative = false;
    if (I < S.size() && (S[I] == '-' || S[I] == '+')) Negative = S[I++] == '-';
    unsigned Base = 10;
    if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
        Base = 16;
        ++I;
    } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
        Base = 16;
        I += 2;
    }
    // Refuses text with no digits after the sign or prefix, such as "", "-", "$" or "0x".
    if (I == S.size()) return false;

    // The largest magnitude allowed. Negative decimal text gets one more than positive: for 32
    // bits, 2147483648 against 2147483647.
    const std::uint64_t Limit =
        Base == 16 ? (Bits == 32 ? 0xFFFFFFFFull : std::numeric_limits<std::uint64_t>::max())
                   : (std::uint64_t{1} << (Bits - 1)) - (Negative ? 0 : 1);
    std::uint64_t Acc = 0;
    for (; I < S.size(); ++I) {
        const unsigned Digit = static_cast<unsigned>(DigitValue(S[I]));
        if (Digit >= Base) return false;
        // Tests before multiplying, so Acc never passes Limit or wraps. With limit 2147483647 and
        // digit 8, Acc may be at most 214748363, which refuses 2147483648.
        if (Acc > (Limit - Digit) / Base) return false;
        Acc = Acc * Base + Digit;
    }
    // Hex text is the bit pattern of the integer type.
    std::int64_t Signed = Base == 16 && Bits == 32
                              ? static_cast<std::int64_t>(static_cast<std::int32_t>(Acc))
                              : static_cast<std::int64_t>(Acc);
    // Negated as unsigned because the lowest int64 would overflow as a signed value; here it maps
    // to itself.
    if (Negative) Signed = static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(Signed));
    // Negating can leave the 32-bit range: "-$80000000" becomes 2147483648 above and is brought
    // back to -2147483648 here.
    if (Bits == 32 && Base == 16) Signed = static_cast<std::int32_t>(Signed);
    Value = Signed;
    return true;
}

[[noreturn]] void InvalidInteger(std::string_view S) {
    throw EConvertError(Format(SInvalidInteger, S));
}

} // namespace

bool TryStrToInt64(std::string_view S, std::int64_t& Value) {
    return ParseInteger(S, 64, Value);
}

// Value is written only on success. The narrowing loses nothing, since ParseInteger has already
// kept the result within 32 signed bits.
bool TryStrToInt(std::string_view S, std::int32_t& Value) {
    std::int64_t Wide = 0;
    if (!ParseInteger(S, 32, Wide)) return false;
    Value = static_cast<std::int32_t>(Wide);
    return true;
}

std::int32_t StrToInt(std::string_view S) {
    std::int32_t Value = 0;
    if (!TryStrToInt(S, Value)) InvalidInteger(S);
    return Value;
}

std::int64_t StrToInt64(std::string_view S) {
    std::int64_t Value = 0;
    if (!TryStrToInt64(S, Value)) InvalidInteger(S);
    return Value;
}

// Default is returned for text that does not parse and for numbers out of range alike; nothing is
// thrown.
std::int32_t StrToIntDef(std::string_view S, std::int32_t Default) {
    std::int32_t Value = 0;
    return TryStrToInt(S, Value) ? Value : Default;
}

std::int64_t StrToInt64Def(std::string_view S, std::int64_t Default) {
    std::int64_t Value = 0;
    return TryStrToInt64(S, Value) ? Value : Default;
}

} // namespace vcl
