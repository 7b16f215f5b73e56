/*
 * Splits form text into tokens for a caller that looks at one current token at a time.
 * Construction already scans the first token; NextToken skips blanks, records where the token
 * starts and hands numbers and strings to their own scanners, which leave the decoded value in
 * members for the Token functions to return. FP is where the next scan begins and can lie beyond
 * FTokenEnd. Errors are raised as ETextParseError with a line and column worked out from the
 * recorded line starts.
 */
#include "classes/Parser.h"

#include "classes/FormTextFloat.h"
#include "classes/FormTextUnicode.h"
#include "rtl/Streams.h"

#include <bit>
#include <cstring>

namespace vcl {

namespace {

enum : std::uint8_t { ccOther, ccBlank, ccIdentStart, ccDigit, ccQuote };

// A table indexed by byte value, filled at compile time, so classifying a character is one lookup.
// Byte 0 stays ccOther and is therefore not skipped as a blank.
struct TCharClasses {
    std::uint8_t Class[256] = {};
    constexpr TCharClasses() {
        for (int C = 1; C <= ' '; ++C)
            Class[C] = ccBlank;
        for (int C = 'A'; C <= 'Z'; ++C)
            Class[C] = ccIdentStart;
        for (int C = 'a'; C <= 'z'; ++C)
            Class[C] = ccIdentStart;
        for (int C = 0x80; C <= 0xFF; ++C)
            Class[C] = ccIdentStart; // UTF-8 identifiers
        Class[static_cast<int>('_')] = ccIdentStart;
        for (int C = '0'; C <= '9'; ++C)
            Class[C] = ccDigit;
        Class[static_cast<int>('\'')] = ccQuote;
        // Both a quote and a # code can begin a string token, so they share a class.
        Class[static_cast<int>('#')] = ccQuote;
    }
};
constexpr TCharClasses CharClasses;

inline std::uint8_t ClassOf(char C) {
    return CharClasses.Class[static_cast<std::uint8_t>(C)];
}
inline bool IsIdentChar(char C) {
    const std::uint8_t K = ClassOf(C);
    return K == ccIdentStart || K == ccDigit;
}
inline bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}
inline int HexValue(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    return -1;
}
inline char Lower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C;
}

// Folds only ASCII letters; the bytes of UTF-8 letters must match exactly.
bool SameText(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
}

} // namespace

TParser::TParser(TStream& Stream) : FSource(std::make_unique<TStreamBytes>(Stream)) {
    FBuf = FSource->Data();
    FEnd = FBuf + FSource->Size();
    FBaseOffset = FSource->StartPosition();
    Init();
}

// Only pointers into Text are kept, so its memory must outlive the parser.
TParser::TParser(std::string_view Text, std::int64_t BaseOffset) : FBaseOffset(BaseOffset) {
    FBuf = Text.data();
    FEnd = FBuf + Text.size();
    Init();
}

// A parser made over memory has no FSource and so nothing to hand back to a stream.
TParser::~TParser() {
    if (!FSource) return;
    try {
        FSource->Consume(TokenOffset());
    } catch (...) {
        // A destructor never raises; the stream stays where reading left it.
    }
}

void TParser::Init() {
    // An empty view may carry a null pointer. Giving both ends the same non-null address keeps the
    // pointer arithmetic valid and makes the first token toEOF.
    if (FBuf == nullptr) FBuf = FEnd = "";
    FP = FLineStart = FTokenStart = FTokenEnd = FTokenLineStart = FBuf;
    // A UTF-8 byte order mark is skipped; otherwise its bytes would be read as the start of an
    // identifier.
    if (FEnd - FP >= 3 && std::memcmp(FP, "\xEF\xBB\xBF", 3) == 0) FP += 3;
    NextToken();
}

char TParser::NextToken() {
    const char* P = FP;
    const char* const End = FEnd;
    for (;;) {
        // Indentation is runs of spaces: skip them eight bytes at a time.
        while (End - P >= 8) {
            std::uint64_t Word;
            std::memcpy(&Word, P, 8);
            // The XOR turns each space into a zero byte, so the zero bits before the first set
            // one, divided by 8, count the leading spaces. Three spaces and an "o" give 24 zero
            // bits, hence 3. The scan direction depends on byte order. A newline is not a space,
            // so this shortcut cannot skip one uncounted.
            const std::uint64_t NotSpace = Word ^ 0x2020202020202020ull;
            if (NotSpace != 0) {
                // The first byte in memory that is not a space.
                P += (std::endian::native == std::endian::little ? std::countr_zero(NotSpace)
                                                                 : std::countl_zero(NotSpace)) >>
                     3;
                break;
            }
            P += 8;
        }
        if (P == End) break;
        const char C = *P;
        if (C == '\n') {
            ++FLine;
            FLineStart = P + 1;
        } else if (ClassOf(C) != ccBlank) {
            break;
        }
        ++P;
    }
    // The token's own line is stored apart from FLine, which moves on when a binary block is read.
    FTokenStart = P;
    FTokenLine = FLine;
    FTokenLineStart = FLineStart;
    // Cleared for every token, so a suffix from an earlier float does not linger.
    FFloatType = 0;
    if (P == End) {
        // FP stays at the end, so further calls keep returning toEOF.
        FP = FTokenEnd = P;
        return FToken = toEOF;
    }
    switch (ClassOf(*P)) {
    case ccIdentStart:
        ++P;
        while (P < End && IsIdentChar(*P))
            ++P;
        FP = FTokenEnd = P;
        return FToken = toSymbol;
    case ccDigit:
        ScanNumber();
        return FToken;
    case ccQuote:
        ScanString();
        return FToken;
    default:
        break;
    }
    const char C = *P;
    // A minus sign or $ begins a number only when a digit follows directly; otherwise it is
    // returned as a plain character token.
    if ((C == '-' && P + 1 < End && IsDigit(P[1])) ||
        (C == '$' && P + 1 < End && HexValue(P[1]) >= 0)) {
        ScanNumber();
        return FToken;
    }
    if (C == '\0') ErrorAt("Invalid character #0", P);
    FP = FTokenEnd = P + 1;
    // A punctuation token is represented by its own character, which is why CheckToken can be
    // given '{' or '}'.
    return FToken = C;
}

// Reads a hexadecimal or decimal number. Overflow is only noted here and raised when TokenInt is
// asked for the value, because a long run of digits may still turn out to belong to a float.
void TParser::ScanNumber() {
    const char* P = FTokenStart;
    FIntOverflow = false;
    if (*P == '$') {
        ++P;
        std::uint64_t Value = 0;
        int Digits = 0;
        for (int H; P < FEnd && (H = HexValue(*P)) >= 0; ++P, ++Digits)
            Value = Value << 4 | static_cast<unsigned>(H);
        // Sixteen digits fill all 64 bits, so $FFFFFFFFFFFFFFFF is accepted and reads as -1.
        // Leading zeros count as digits too.
        FIntOverflow = Digits > 16;
        FIntValue = static_cast<std::int64_t>(Value);
        FP = FTokenEnd = P;
        FToken = toInteger;
        return;
    }
    const bool Negative = *P == '-';
    if (Negative) ++P;
    std::uint64_t Magnitude = 0;
    for (; P < FEnd && IsDigit(*P); ++P) {
        const unsigned D = static_cast<unsigned>(*P - '0');
        // Tested before multiplying, as the product would wrap silently. With Magnitude
        // 1844674407370955161 a next digit of 5 still fits in 64 bits, but 6 does not.
        if (Magnitude > (UINT64_MAX - D) / 10) FIntOverflow = true;
        Magnitude = Magnitude * 10 + D;
    }
    bool IsFloat = false;
    // The fraction may be empty: tools write a whole float as "1.".
    if (P < FEnd && *P == '.') {
        IsFloat = true;
        for (++P; P < FEnd && IsDigit(*P);)
            ++P;
    }
    if (P < FEnd && (*P == 'e' || *P == 'E')) {
        // Q looks ahead and P moves only once a digit is found, so "12e" stays the integer 12 and
        // the "e" is left for the next token.
        const char* Q = P + 1;
        if (Q < FEnd && (*Q == '+' || *Q == '-')) ++Q;
        if (Q < FEnd && IsDigit(*Q)) {
            IsFloat = true;
            for (P = Q; P < FEnd && IsDigit(*P);)
                ++P;
        }
    }
    // A suffix makes a float of a whole number too ("21153d", a date).
    const char* const NumberEnd = P;
    if (P < FEnd) {
        const char S = Lower(*P);
        // The letter must stand alone: "5c" is a float with a suffix, while "5cm" gives the
        // integer 5 and then the symbol cm.
        if ((S == 's' || S == 'c' || S == 'd') && !(P + 1 < FEnd && IsIdentChar(P[1]))) {
            FFloatType = S;
            IsFloat = true;
            ++P;
        }
    }
    if (IsFloat) {
        // The token's text ends before the suffix so that TokenFloat parses digits only, while FP
        // goes past it so that the letter is not read again.
        FTokenEnd = NumberEnd;
        FP = P;
        FToken = toFloat;
        return;
    }
    // The negative range reaches one further: -9223372036854775808 is accepted, its positive
    // counterpart is not. Negating in unsigned arithmetic avoids signed overflow at that limit.
    const std::uint64_t Limit = Negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    if (Magnitude > Limit) FIntOverflow = true;
    FIntValue =
        Negative ? static_cast<std::int64_t>(0 - Magnitude) : static_cast<std::int64_t>(Magnitude);
    FP = FTokenEnd = P;
    FToken = toInteger;
}

// A string token is quoted parts and #n codes one after another. The first
// pass decodes narrow bytes; a code of 128 or more makes it a wide string,
// decoded by a second pass.
void TParser::ScanString() {
    const char* P = FTokenStart;
    FNarrow.clear();
    bool Wide = false;
    for (;;) {
        if (P < FEnd && *P == '\'') {
            const char* Part = P;
            ++P;
            for (;;) {
                const char* Q = P;
                while (Q < FEnd && *Q != '\'' && *Q != '\n' && *Q != '\r')
                    ++Q;
                // A quoted part may not run across a line end. The error points at the quote that
                // opened this part, not at the place where the scan stopped.
                if (Q == FEnd || *Q != '\'') ErrorAt("Unterminated string", Part);
                // Once the string is wide, FNarrow is no longer kept up, but scanning goes on to
                // validate the rest and find the token's end.
                if (!Wide) FNarrow.append(P, Q);
                P = Q + 1;
                if (P < FEnd && *P == '\'') { // a doubled quote
                    if (!Wide) FNarrow.push_back('\'');
                    ++P;
                    continue;
                }
                break;
            }
        } else if (P < FEnd && *P == '#') {
            const char* Code = P;
            ++P;
            std::uint32_t Value = 0;
            int Digits = 0;
            if (P < FEnd && *P == '$') {
                ++P;
                // Stopping as soon as the value passes 0xFFFF keeps a long run of digits from
                // wrapping round to a value that looks valid.
                for (int H; P < FEnd && (H = HexValue(*P)) >= 0; ++P, ++Digits)
                    if ((Value = Value << 4 | static_cast<unsigned>(H)) > 0xFFFF) break;
            } else {
                for (; P < FEnd && IsDigit(*P); ++P, ++Digits)
                    if ((Value = Value * 10 + static_cast<unsigned>(*P - '0')) > 0xFFFF) break;
            }
            // No digits at all, as in a bare # or #$, is an error as well.
            if (Digits == 0 || Value > 0xFFFF) ErrorAt("Invalid string constant", Code);
            if (Value >= 128) Wide = true;
            if (!Wide) FNarrow.push_back(static_cast<char>(Value));
        } else {
            break;
        }
    }
    FP = FTokenEnd = P;
    if (Wide) {
        DecodeWideString();
        FToken = toWString;
    } else {
        FToken = toString;
    }
}

// Decodes the token again from its source text. It relies on ScanString having checked the syntax
// and set FTokenEnd, so the search for a closing quote always succeeds.
void TParser::DecodeWideString() {
    FWide.clear();
    std::string Run;
    const char* P = FTokenStart;
    while (P < FTokenEnd) {
        if (*P == '\'') {
            Run.clear();
            ++P;
            for (;;) {
                const char* Q = static_cast<const char*>(
                    std::memchr(P, '\'', static_cast<std::size_t>(FTokenEnd - P)));
                Run.append(P, Q);
                P = Q + 1;
                if (P < FTokenEnd && *P == '\'') {
                    Run.push_back('\'');
                    ++P;
                    continue;
                }
                break;
            }
            // A quoted part is converted as a whole, doubled quotes included, so that a character
            // of several bytes is not split.
            BytesToUtf16(Run, FWide);
        } else { // '#', already validated
            ++P;
            std::uint32_t Value = 0;
            if (*P == '$') {
                for (++P; P < FTokenEnd && HexValue(*P) >= 0; ++P)
                    Value = Value << 4 | static_cast<unsigned>(HexValue(*P));
            } else {
                for (; P < FTokenEnd && IsDigit(*P); ++P)
                    Value = Value * 10 + static_cast<unsigned>(*P - '0');
            }
            // A code is one UTF-16 unit, so a character above 0xFFFF takes two, as in
            // #55357#56832.
            FWide.push_back(static_cast<char16_t>(Value));
        }
    }
}

std::string TParser::TokenString() const {
    if (FToken == toString) return FNarrow;
    if (FToken == toWString) {
        std::string Result;
        Utf16ToUtf8(FWide, Result);
        return Result;
    }
    return std::string(FTokenStart, FTokenEnd);
}

// For a narrow string the view points into FNarrow, which the next string token overwrites; copy
// it before moving on. A wide string gives its source spelling with quotes and codes, so use
// TokenString or TokenWideString for its value.
std::string_view TParser::TokenView() const {
    if (FToken == toString) return FNarrow;
    return {FTokenStart, static_cast<std::size_t>(FTokenEnd - FTokenStart)};
}

std::u16string TParser::TokenWideString() const {
    if (FToken == toWString) return FWide;
    std::u16string Result;
    BytesToUtf16(TokenView(), Result);
    return Result;
}

std::int64_t TParser::TokenInt() const {
    if (FToken != toInteger) Error("Number expected");
    if (FIntOverflow) Error("Integer out of range: " + std::string(FTokenStart, FTokenEnd));
    return FIntValue;
}

long double TParser::TokenFloat() const {
    // A whole number is accepted where a float is wanted, and still raises through TokenInt when
    // out of range.
    if (FToken == toInteger) return static_cast<long double>(TokenInt());
    if (FToken != toFloat) Error("Number expected");
    long double Value = 0;
    if (!ParseFormFloat({FTokenStart, static_cast<std::size_t>(FTokenEnd - FTokenStart)}, Value))
        Error("Invalid floating point value");
    return Value;
}

// Folding by one bit also equates some punctuation; this compares exactly.
bool TParser::SameTextSlow(std::string_view S) const {
    return SameText({FTokenStart, static_cast<std::size_t>(FTokenEnd - FTokenStart)}, S);
}

// Extends the current symbol over directly attached dotted parts, so that "Form1.Button1" becomes
// one token. NextToken alone would stop at the dot. The current token itself changes: later Token
// calls see the whole path, and scanning resumes after it.
std::string_view TParser::TokenComponentIdentView() {
    CheckToken(toSymbol);
    const char* P = FTokenEnd;
    while (P < FEnd && *P == '.') {
        ++P;
        if (P == FEnd || ClassOf(*P) != ccIdentStart) ErrorAt("Identifier expected", P);
        while (P < FEnd && IsIdentChar(*P))
            ++P;
    }
    FP = FTokenEnd = P;
    return TokenView();
}

std::string TParser::TokenComponentIdent() {
    return std::string(TokenComponentIdentView());
}

void TParser::CheckTokenSymbolFailed(std::string_view S) const {
    Error("'" + std::string(S) + "' expected");
}

// Error always throws, so no case runs on into the next.
void TParser::CheckTokenFailed(char T) const {
    switch (T) {
    case toSymbol:
        Error("Identifier expected");
    case toString:
    case toWString:
        Error("String expected");
    case toInteger:
    case toFloat:
        Error("Number expected");
    case toEOF:
        Error("End of text expected");
    default:
        Error(std::string("'") + T + "' expected");
    }
}

void TParser::Error(const std::string& Message) const {
    throw ETextParseError(Message, FTokenLine, LinePos());
}

void TParser::ErrorAt(const std::string& Message, const char* At) const {
    // At lies on the current token's line or a later one; count the lines between.
    int Line = FTokenLine;
    // Starts from the token's line because FLine may already have moved on. Columns count bytes
    // from 1.
    const char* LineStart = FTokenLineStart;
    for (const char* P = FTokenLineStart; P < At; ++P)
        if (*P == '\n') ++Line, LineStart = P + 1;
    throw ETextParseError(Message, Line, static_cast<int>(At - LineStart) + 1);
}

// Appends the bytes of a {...} block to Out. The current token must be the opening brace, and on
// return it is the closing one. Bytes decoded before an error remain in Out.
void TParser::HexToBinary(std::string& Out) {
    CheckToken('{');
    const char* P = FTokenEnd;
    for (;;) {
        while (P < FEnd && ClassOf(*P) == ccBlank) {
            // These blanks bypass NextToken, so the lines have to be counted here for later error
            // positions.
            if (*P == '\n') ++FLine, FLineStart = P + 1;
            ++P;
        }
        if (P == FEnd || *P == '}') break;
        const int High = HexValue(*P);
        // Both digits of a byte must be adjacent: "4F 0A" gives two bytes, while "4 F" raises.
        const int Low = P + 1 < FEnd ? HexValue(P[1]) : -1;
        if (High < 0 || Low < 0) ErrorAt("Invalid binary value", P);
        Out.push_back(static_cast<char>(High << 4 | Low));
        P += 2;
    }
    FP = P;
    // Reads the closing brace as a token; if the text ended first, this yields toEOF and the check
    // raises.
    NextToken();
    CheckToken('}');
}

void TParser::HexToBinary(TStream& Stream) {
    // Collected first, so nothing reaches Stream when the block is malformed.
    std::string Bytes;
    HexToBinary(Bytes);
    Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
}

} // namespace vcl
