// Format: the directive parser and the conversions of d, u, x and s.

#include "rtl/Exceptions.h"
#include "rtl/RtlConsts.h"
#include "rtl/SysUtils.h"

#include <climits>
#include <cstddef>

namespace vcl {
namespace {

// The widest field and the largest precision a directive may ask for: enough
// for any real layout, and a bound on what a format string from outside can
// make Format allocate.
constexpr int MaxFieldSize = 1 << 20;

// One directive after its "%": index, flags, width, precision and type.
struct TDirective {
    bool LeftJustify = false;
    int Width = 0;      // 0: no padding
    int Precision = -1; // -1: none
    char Type = 0;      // lower case
};

// Walks the format string once. FPos is the cursor in the text and FArgIndex the cursor in the
// arguments. Run copies literal text and hands each "%" to Directive, which lets Parse read the
// fields, picks a conversion by type letter and pads the result. Both constructor arguments are
// kept as views, so the text and the argument array must outlive the object.
class TFormatter {
public:
    TFormatter(std::string_view Fmt, std::span<const TFormatArg> Args) : FFmt(Fmt), FArgs(Args) {}

    std::string Run() {
        std::string Out;
        Out.reserve(FFmt.size() + 16);
        while (FPos < FFmt.size()) {
            const std::size_t Next = FFmt.find('%', FPos);
            const std::size_t Stop = Next == std::string_view::npos ? FFmt.size() : Next;
            Out.append(FFmt.substr(FPos, Stop - FPos));
            FPos = Stop;
            // Directive consumes at least the "%" or throws, so the loop moves forward on each
            // pass.
            if (FPos < FFmt.size()) Directive(Out);
        }
        return Out;
    }

private:
    // The message goes through Format itself. Its pattern holds a single %s fed with text, so it
    // formats without coming back here.
    [[noreturn]] void Invalid() const { throw EConvertError(Format(SInvalidFormat, FFmt)); }
    [[noreturn]] void Missing() const { throw EConvertError(Format(SArgumentMissing, FFmt)); }

    char Peek() const { return FPos < FFmt.size() ? FFmt[FPos] : '\0'; }
    static bool IsDigit(char C) { return C >= '0' && C <= '9'; }

    const TFormatArg& NextArg() {
        // An explicit index is not range-checked when parsed; an index past the end is caught
        // here, when an argument is first taken.
        if (FArgIndex >= FArgs.size()) Missing();
        return FArgs[FArgIndex++];
    }

    // Digits or "*" (an integer argument); false when neither is there.
    bool Number(int& Value) {
        if (Peek() == '*') {
            ++FPos;
            // A "*" takes its argument before the value does, so "%*.*d" uses three arguments in
            // the order width, precision, value.
            const TFormatArg& Arg = NextArg();
            if (Arg.Kind() != TFormatArg::fkInteger) Invalid();
            Value = static_cast<int>(Arg.AsInt64());
            return true;
        }
        if (!IsDigit(Peek())) return false;
        long long Acc = 0;
        while (IsDigit(Peek())) {
            Acc = Acc * 10 + (FFmt[FPos++] - '0');
            // Checked after each digit, so Acc is at most INT_MAX before the next multiplication
            // and cannot overflow long long, however many digits follow.
            if (Acc > INT_MAX) Invalid();
        }
        Value = static_cast<int>(Acc);
        return true;
    }

    // Reads the fields in a fixed order. A leading number is an index if ":" follows it and a
    // width otherwise. "%1:-8.3d" gives index 1, left-justified, width 8, precision 3.
    TDirective Parse() {
        TDirective D;
        int Value = 0;
        if (Number(Value)) {
            if (Peek() == ':') {
                ++FPos;
                if (Value < 0) Invalid();
                // This moves the shared argument cursor, so later directives carry on from there:
                // "%1:s %s" uses arguments 1 and 2.
                FArgIndex = static_cast<std::size_t>(Value);
            } else {
                D.Width = Value;
            }
        }
        if (D.Width == 0) {
            if (Peek() == '-') {
                D.LeftJustify = true;
                ++FPos;
            }
            if (Number(Value)) D.Width = Value;
        }
        // A "*" width below zero means left-justified, as in C.
        if (D.Width < 0) {
            D.LeftJustify = true;
            // INT_MIN has no positive counterpart in int, and negating it would overflow. INT_MAX
            // stands in and is then rejected by the MaxFieldSize check.
            D.Width = D.Width == INT_MIN ? INT_MAX : -D.Width;
        }
        if (Peek() == '.') {
            ++FPos;
            // A "." with no number after it means precision 0, which makes %s produce nothing. A
            // negative "*" precision counts as none.
            if (!Number(Value)) Value = 0;
            D.Precision = Value < 0 ? -1 : Value;
        }
        // Must come before any conversion, because ZeroPad, UIntToHex and Pad allocate as many
        // characters as they are asked for.
        if (D.Width > MaxFieldSize || D.Precision > MaxFieldSize) Invalid();
        const char Type = Peek();
        // Peek returns a null character at the end of the text, so a format that ends inside a
        // directive is rejected here.
        if (Type == '\0') Invalid();
        ++FPos;
        D.Type = static_cast<char>(Type >= 'A' && Type <= 'Z' ? Type + ('a' - 'A') : Type);
        return D;
    }

    void Directive(std::string& Out) {
        ++FPos; // the '%'
        if (Peek() == '%') {
            ++FPos;
            Out += '%';
            return;
        }
        TDirective D = Parse();
        std::string Text;
        switch (D.Type) {
        case 'd':
            Text = Decimal(NextArg(), D.Precision);
            break;
        case 'u':
            Text = Unsigned(NextArg(), D.Precision);
            break;
        case 'x':
            Text = Hex(NextArg(), D.Precision);
            break;
        case 's':
            Text = String(NextArg(), D.Precision);
            break;
        default:
            Invalid();
        }
        Pad(Out, Text, D);
    }

    // Precision is a minimum digit count: 42 with precision 5 becomes "00042", while longer
    // numbers are never cut.
    static std::string ZeroPad(std::string Digits, int Precision) {
        if (Precision > 0 && Digits.size() < static_cast<std::size_t>(Precision))
            Digits.insert(0, static_cast<std::size_t>(Precision) - Digits.size(), '0');
        return Digits;
    }

    std::string Decimal(const TFormatArg& Arg, int Precision) const {
        if (!Arg.IsInteger()) Invalid();
        if (Arg.Kind() == TFormatArg::fkUInt64)
            return ZeroPad(UIntToStr(Arg.AsUInt64()), Precision);
        const std::int64_t V = Arg.AsInt64();
        // The magnitude is worked out in unsigned arithmetic because the lowest int64 cannot be
        // negated as a signed value; it comes out as 9223372036854775808.
        const std::uint64_t Magnitude =
            V < 0 ? ~static_cast<std::uint64_t>(V) + 1 : static_cast<std::uint64_t>(V);
        std::string Text = ZeroPad(UIntToStr(Magnitude), Precision);
        // The sign is added after the zeros and does not count towards the precision: -5 with
        // precision 3 gives "-005".
        if (V < 0) Text.insert(0, 1, '-');
        return Text;
    }

    // The argument's bits as unsigned: 32 bits for an int, 64 for the others.
    std::uint64_t Bits(const TFormatArg& Arg) const {
        switch (Arg.Kind()) {
        case TFormatArg::fkInteger:
            // Narrowing to 32 bits first keeps the sign extension out: an int of -1 gives
            // 4294967295, or FFFFFFFF in hex, not sixteen F digits.
            return static_cast<std::uint32_t>(Arg.AsInt64());
        case TFormatArg::fkInt64:
            return static_cast<std::uint64_t>(Arg.AsInt64());
        case TFormatArg::fkUInt64:
            return Arg.AsUInt64();
        default:
            Invalid();
        }
    }

    std::string Unsigned(const TFormatArg& Arg, int Precision) const {
        return ZeroPad(UIntToStr(Bits(Arg)), Precision);
    }

    std::string Hex(const TFormatArg& Arg, int Precision) const {
        return UIntToHex(Bits(Arg), Precision);
    }

    std::string String(const TFormatArg& Arg, int Precision) const {
        if (Arg.IsInteger()) Invalid();
        std::string_view S = Arg.AsString();
        // For text, precision is a maximum counted in characters, so the cut never falls inside a
        // well-formed UTF-8 sequence.
        if (Precision >= 0) S = S.substr(0, ByteLength(S, static_cast<std::size_t>(Precision)));
        return std::string(S);
    }

    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte starts a character.
    static bool IsContinuation(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

    // The bytes of the first Chars characters of UTF-8 text.
    static std::size_t ByteLength(std::string_view S, std::size_t Chars) {
        std::size_t I = 0;
        for (std::size_t N = 0; I < S.size() && N < Chars; ++N) {
            // The lead byte is taken whatever it is, so malformed text still advances. For "aéb"
            // and two characters the result is 3: one byte for "a" and two for "é".
            ++I;
            while (I < S.size() && IsContinuation(S[I]))
                ++I;
        }
        return I;
    }

    static std::size_t CharCount(std::string_view S) {
        std::size_t N = 0;
        for (char C : S)
            N += IsContinuation(C) ? 0 : 1;
        return N;
    }

    // Width counts characters, not bytes, so a two-byte "é" in a field of 3 gets two spaces. Text
    // wider than the field is written whole.
    static void Pad(std::string& Out, const std::string& Text, const TDirective& D) {
        const std::size_t Chars = CharCount(Text);
        const std::size_t Fill =
            D.Width > 0 && Chars < static_cast<std::size_t>(D.Width) ? D.Width - Chars : 0;
        if (!D.LeftJustify) Out.append(Fill, ' ');
        Out += Text;
        if (D.LeftJustify) Out.append(Fill, ' ');
    }

    std::string_view FFmt;
    std::span<const TFormatArg> FArgs;
    std::size_t FPos = 0;
    // Index of the next argument to take, from 0; advanced by NextArg and set by an explicit
    // index.
    std::size_t FArgIndex = 0;
};

} // namespace

std::string FormatArgs(std::string_view Fmt, std::span<const TFormatArg> Args) {
    return TFormatter(Fmt, Args).Run();
}

} // namespace vcl
