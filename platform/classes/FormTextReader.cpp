// Text form to binary form stream: one object with its properties and
// children, encoded the way the class library's text reader encodes them.

#include "classes/FormTextConvert.h"
#include "classes/FormTextFloat.h"
#include "classes/FormTextUnicode.h"
#include "classes/Parser.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace vcl {

namespace {

// A recursive descent over the parser's tokens that writes as it reads. ConvertObject handles the
// header, the properties and, by calling itself, the children; ConvertValue picks the method for a
// value from its first token. Each Convert method starts on the first token of its construct and
// leaves the parser on the token after it, a rule that new cases must keep.
class TTextToBinary {
public:
    TTextToBinary(TParser& Parser, TBinaryWriter& Writer, TOutputChunks* Chunks)
        : P(Parser), W(Writer), FChunks(Chunks) {}

    void ConvertObject();

private:
    bool AtObject() const {
        return P.TokenSymbolIs("object") || P.TokenSymbolIs("inherited") ||
               P.TokenSymbolIs("inline");
    }
    void ConvertProperty();
    void ConvertValue();
    void ConvertString();
    void ConvertFloat();
    void ConvertSymbol();
    void ConvertSet();
    void ConvertList();
    void ConvertCollection();
    void ConvertBinary();
    // Names and identifiers are length-prefixed by one byte in the binary form.
    void WriteName(std::string_view Name) {
        if (Name.size() > 255) P.Error("Identifier too long");
        W.WriteShortString(Name);
    }
    // Objects, lists and collections share this one counter: a list in a collection item of a root
    // object is at depth 3.
    void Enter() {
        if (++FDepth > MaxFormNesting) P.Error("Nesting too deep");
    }
    void Leave() { --FDepth; }

    TParser& P;
    TBinaryWriter& W;
    TOutputChunks* FChunks;
    int FDepth = 0;
    // Working buffers of ConvertString. The first part of each string overwrites them, so nothing
    // carries over from the string before.
    std::string FNarrow;
    std::u16string FWide;
};

void TTextToBinary::ConvertObject() {
    Enter();
    std::uint8_t Flags = 0;
    if (P.TokenSymbolIs("inherited"))
        Flags |= ffInherited;
    else if (P.TokenSymbolIs("inline"))
        Flags |= ffInline;
    else
        P.CheckTokenSymbol("object");
    P.NextToken();
    P.CheckToken(toSymbol);
    std::string_view Name = P.TokenView(); // symbols are views into the source, valid throughout
    std::string_view ClassName;
    // "Form1: TForm1" gives a name and a class. A lone "TForm1" is the class, the name stays
    // empty, and the parser already stands on the token after it.
    if (P.NextToken() == ':') {
        P.NextToken();
        P.CheckToken(toSymbol);
        ClassName = P.TokenView();
        P.NextToken();
    } else {
        ClassName = Name;
        Name = {};
    }
    std::int64_t ChildPos = 0;
    if (P.Token() == '[') {
        P.NextToken();
        ChildPos = P.TokenInt();
        P.NextToken();
        P.CheckToken(']');
        P.NextToken();
        Flags |= ffChildPos;
    }
    // A plain object gets no prefix byte and starts directly with the length of its class name.
    // With a child position the prefix is followed by that integer.
    if (Flags) {
        W.WriteByte(0xF0 | Flags);
        if (Flags & ffChildPos) W.WriteInteger(ChildPos);
    }
    // A first byte of F0 or more is a prefix, so a class name cannot be that long.
    if (!Flags && ClassName.size() >= 0xF0) P.Error("Class name too long");
    // The binary form has the class first, the reverse of the text's order.
    WriteName(ClassName);
    WriteName(Name);
    while (!P.TokenSymbolIs("end") && !AtObject())
        ConvertProperty();
    // Every object writes two list ends, one after its properties and one after its children, even
    // when either part is empty.
    W.WriteListEnd();
    while (!P.TokenSymbolIs("end")) {
        // Properties must come before children: one that follows a child object is neither an
        // object nor "end", and fails here.
        if (!AtObject()) P.CheckTokenSymbol("end");
        ConvertObject();
        // Between components the output holds no unfinished value.
        HandOverIfFull(FChunks, W.Buffer());
    }
    W.WriteListEnd();
    P.NextToken();
    Leave();
}

void TTextToBinary::ConvertProperty() {
    // A dotted name such as Font.Size is written as a single name.
    WriteName(P.TokenComponentIdentView());
    P.NextToken();
    P.CheckToken('=');
    P.NextToken();
    ConvertValue();
}

void TTextToBinary::ConvertValue() {
    switch (P.Token()) {
    case toInteger:
        W.WriteInteger(P.TokenInt());
        P.NextToken();
        return;
    case toFloat:
        ConvertFloat();
        return;
    case toString:
    case toWString:
        ConvertString();
        return;
    case toSymbol:
        ConvertSymbol();
        return;
    case '-':
        // -INF, the one negative value that is not a number token.
        P.NextToken();
        if (!P.TokenSymbolIs("INF")) P.Error("Invalid property value");
        W.WriteExtended(-std::numeric_limits<long double>::infinity());
        P.NextToken();
        return;
    case '[':
        ConvertSet();
        return;
    case '(':
        ConvertList();
        return;
    case '{':
        ConvertBinary();
        return;
    case '<':
        ConvertCollection();
        return;
    default:
        P.Error("Invalid property value");
    }
}

// Strings may be joined with '+', also across lines. A part with a code of
// 128 or more makes the whole a wide string.
void TTextToBinary::ConvertString() {
    bool Wide = P.Token() == toWString;
    if (Wide) {
        FWide = P.TokenWide();
    } else {
        FNarrow = P.TokenNarrow();
    }
    while (P.NextToken() == '+') {
        P.NextToken();
        P.CheckToken(toString);
        // The first wide part converts what has been gathered so far, once. Narrow parts that
        // follow are widened as they are appended, so the parts keep their order.
        if (P.Token() == toWString && !Wide) {
            FWide.clear();
            BytesToUtf16(FNarrow, FWide);
            Wide = true;
        }
        if (Wide) {
            if (P.Token() == toWString)
                FWide += P.TokenWide();
            else
                BytesToUtf16(P.TokenNarrow(), FWide);
        } else {
            FNarrow += P.TokenNarrow();
        }
    }
    if (Wide)
        W.WriteWideString(FWide);
    else
        W.WriteNarrowString(FNarrow);
}

// A currency token is read digit by digit, so that its ten-thousandths are
// exact; false when it has an exponent or does not fit.
bool ParseCurrency(std::string_view Text, std::int64_t& Value) {
    // Units collects the digits without the point, then is padded to four decimals: "12.345" gives
    // 12345 with three decimals, and one more zero makes 123450.
    std::size_t I = 0;
    const bool Negative = !Text.empty() && Text[0] == '-';
    if (Negative) ++I;
    std::uint64_t Units = 0;
    // Stays -1 until the point is seen. A second point then falls through to the digit test and
    // fails.
    int Decimals = -1;
    auto Push = [&Units](unsigned Digit) {
        // Tested before multiplying, since unsigned arithmetic would wrap silently.
        if (Units > (UINT64_MAX - Digit) / 10) return false;
        Units = Units * 10 + Digit;
        return true;
    };
    for (; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == '.' && Decimals < 0) {
            Decimals = 0;
            continue;
        }
        if (C < '0' || C > '9') return false;
        // Comes after the digit test, so an exponent behind surplus decimals, as in "1.23456e2",
        // is still noticed.
        if (Decimals >= 4) continue; // beyond ten-thousandths: cut off
        if (!Push(static_cast<unsigned>(C - '0'))) return false;
        if (Decimals >= 0) ++Decimals;
    }
    for (int D = Decimals < 0 ? 0 : Decimals; D < 4; ++D)
        if (!Push(0)) return false;
    // The negative range reaches one unit further: -922337203685477.5808 fits, its positive
    // counterpart does not. Negating as unsigned keeps that lowest value free of signed overflow.
    const std::uint64_t Limit = Negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    if (Units > Limit) return false;
    Value = Negative ? static_cast<std::int64_t>(0 - Units) : static_cast<std::int64_t>(Units);
    return true;
}

void TTextToBinary::ConvertFloat() {
    switch (P.FloatType()) {
    case 's': {
        const long double Wide = P.TokenFloat();
        // Checked before the cast, because converting a finite value outside the float range is
        // undefined. Infinities and NaNs pass through.
        if (std::isfinite(Wide) && std::fabs(Wide) > FLT_MAX) P.Error("Single value out of range");
        const float Value = static_cast<float>(Wide);
        std::uint32_t Bits;
        std::memcpy(&Bits, &Value, sizeof Bits);
        W.WriteValueType(vaSingle);
        W.WriteLE(Bits);
        break;
    }
    case 'd': {
        const long double Wide = P.TokenFloat();
        if (std::isfinite(Wide) && std::fabs(Wide) > DBL_MAX) P.Error("Date value out of range");
        const double Value = static_cast<double>(Wide);
        std::uint64_t Bits;
        std::memcpy(&Bits, &Value, sizeof Bits);
        W.WriteValueType(vaDate);
        W.WriteLE(Bits);
        break;
    }
    case 'c': {
        std::int64_t Units = 0;
        // Text with an exponent comes this way: 1.5e3 becomes 15000000 units. Here surplus
        // decimals are rounded, not cut off. Digits that were too large for 64 bits come here as
        // well and meet the range check.
        if (!ParseCurrency(P.TokenView(), Units)) {
            const long double Value = P.TokenFloat() * 10000.0L;
            // Written as a negated "less than" so that a NaN, for which any such comparison is
            // false, is refused too. It also keeps llround within 64 bits.
            if (!(std::fabs(Value) < 9.2233720368547758e18L))
                P.Error("Currency value out of range");
            Units = static_cast<std::int64_t>(std::llround(Value));
        }
        W.WriteValueType(vaCurrency);
        W.WriteLE(Units);
        break;
    }
    default:
        W.WriteExtended(P.TokenFloat());
        break;
    }
    P.NextToken();
}

// The fixed words are tested first; any other symbol is written as an identifier.
void TTextToBinary::ConvertSymbol() {
    // INF and NAN are what the float notation writes for values it cannot hold.
    if (P.TokenSymbolIs("INF"))
        W.WriteExtended(std::numeric_limits<long double>::infinity());
    else if (P.TokenSymbolIs("NAN"))
        W.WriteExtended(std::numeric_limits<long double>::quiet_NaN());
    else if (P.TokenSymbolIs("True"))
        W.WriteValueType(vaTrue);
    else if (P.TokenSymbolIs("False"))
        W.WriteValueType(vaFalse);
    else if (P.TokenSymbolIs("nil"))
        W.WriteValueType(vaNil);
    else {
        // A reference to a component of another form is dotted: Form2.PopupMenu1.
        const std::string_view Ident = P.TokenComponentIdentView();
        if (Ident.size() > 255) P.Error("Identifier too long");
        W.WriteIdent(Ident);
    }
    P.NextToken();
}

// The names follow one another without a count, and a zero length byte ends them, so "[]" is just
// vaSet and 0. A comma must be followed by another name: "[a,]" fails the symbol check.
void TTextToBinary::ConvertSet() {
    W.WriteValueType(vaSet);
    if (P.NextToken() != ']') {
        for (;;) {
            P.CheckToken(toSymbol);
            WriteName(P.TokenView());
            if (P.NextToken() == ']') break;
            P.CheckToken(',');
            P.NextToken();
        }
    }
    W.WriteByte(0);
    P.NextToken();
}

void TTextToBinary::ConvertList() {
    Enter();
    W.WriteValueType(vaList);
    P.NextToken();
    while (P.Token() != ')') {
        // At the end of the text this reports the missing bracket, where ConvertValue would
        // complain of an invalid value.
        if (P.Token() == toEOF) P.CheckToken(')');
        ConvertValue();
    }
    W.WriteListEnd();
    P.NextToken();
    Leave();
}

// An item is an optional integer from "[n]" followed by a vaList of properties. For "<item Width =
// 50 end>" the output is vaCollection, vaList, the name Width, the value 50, the item's list end
// and the collection's list end.
void TTextToBinary::ConvertCollection() {
    Enter();
    W.WriteValueType(vaCollection);
    P.NextToken();
    while (P.Token() != '>') {
        P.CheckTokenSymbol("item");
        // Without a bracket this call has already moved to the item's first property or its "end".
        if (P.NextToken() == '[') {
            P.NextToken();
            W.WriteInteger(P.TokenInt());
            P.NextToken();
            P.CheckToken(']');
            P.NextToken();
        }
        W.WriteValueType(vaList);
        while (!P.TokenSymbolIs("end"))
            ConvertProperty();
        W.WriteListEnd();
        P.NextToken();
    }
    W.WriteListEnd();
    P.NextToken();
    Leave();
}

// The length is known only after the hex digits are decoded, so four bytes are reserved and filled
// in afterwards. Three data bytes grow the buffer by 7, and 7 - 4 = 3 is stored as 03 00 00 00.
// LengthAt is an index because appending may move the string's storage; it stays correct because
// the buffer is handed over only between components.
void TTextToBinary::ConvertBinary() {
    W.WriteValueType(vaBinary);
    std::string& Out = W.Buffer();
    const std::size_t LengthAt = Out.size();
    W.WriteLE<std::uint32_t>(0);
    P.HexToBinary(Out);
    const std::size_t Length = Out.size() - LengthAt - 4;
    if (Length > UINT32_MAX) P.Error("Binary value too large");
    for (int I = 0; I < 4; ++I)
        Out[LengthAt + I] = static_cast<char>(Length >> (8 * I));
    P.NextToken();
}

} // namespace

// A new converter for each call starts the nesting count at zero. Hand-over happens after child
// objects only, so the root's last bytes stay in Writer's buffer for the caller.
void ConvertTextObjectToBinary(TParser& Parser, TBinaryWriter& Writer, TOutputChunks* Chunks) {
    TTextToBinary(Parser, Writer, Chunks).ConvertObject();
}

} // namespace vcl
