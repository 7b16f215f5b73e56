#pragma once
// TParser: the tokenizer of the text form, with the class library's interface.
//
// Tokens: symbols (identifiers), strings ('...' with '' for a quote, and #n or
// #$hex code units, in any sequence without blanks between), integers (decimal,
// optionally negative, or $hex), floats (a fraction, which may be empty as in
// "1.", an exponent, or both, with an optional suffix s, c or d that FloatType
// reports; a decimal whole number with a suffix is a float too, "21153d"), and
// any other character as itself. A string with a #n
// of 128 or more is a wide string (toWString); raw bytes inside quotes are
// taken as UTF-8. A UTF-8 byte-order mark at the start is skipped.
//
// Errors raise ETextParseError, an EParserError whose message is the class
// library's ("Identifier expected on line 3") with the column added.

#include "classes/FormTextInput.h"
#include "rtl/Exceptions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vcl {

class TStream;

inline constexpr char toEOF = 0;
inline constexpr char toSymbol = 1;
inline constexpr char toString = 2;
inline constexpr char toInteger = 3;
inline constexpr char toFloat = 4;
inline constexpr char toWString = 5;

class ETextParseError : public EParserError {
public:
    ETextParseError(const std::string& ErrorText, int LineNumber, int LinePos)
        : EParserError(ErrorText + " on line " + std::to_string(LineNumber) + ", column " +
                       std::to_string(LinePos)),
          FErrorText(ErrorText), FLineNumber(LineNumber), FLinePos(LinePos) {}

    const std::string& ErrorText() const { return FErrorText; }
    int LineNumber() const { return FLineNumber; }
    int LinePos() const { return FLinePos; }

private:
    std::string FErrorText;
    int FLineNumber;
    int FLinePos;
};

class TParser {
public:
    // Parses Stream from its position; when the parser is destroyed the stream
    // is left at the start of the current token, so whatever follows the
    // parsed part can be read again.
    explicit TParser(TStream& Stream);
    // Parses Text; BaseOffset is Text's position in its source, for SourcePos.
    explicit TParser(std::string_view Text, std::int64_t BaseOffset = 0);
    ~TParser();
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    char Token() const { return FToken; }
    char NextToken();

    // The token's value: the decoded string (UTF-8) for strings, the source
    // text for symbols, numbers and characters.
    std::string TokenString() const;
    // The same without copying: raw source text, or the decoded narrow bytes
    // of a narrow string (a wide string's view is its source text).
    std::string_view TokenView() const;
    // The decoded string as UTF-16 code units.
    std::u16string TokenWideString() const;
    // The narrow string's bytes (raw bytes and #n below 128), or the wide
    // string's code units; valid until the next token.
    const std::string& TokenNarrow() const { return FNarrow; }
    const std::u16string& TokenWide() const { return FWide; }
    std::int64_t TokenInt() const;
    long double TokenFloat() const;
    // 's', 'c', 'd' when the float had that suffix, otherwise 0.
    char FloatType() const { return FFloatType; }
    bool TokenSymbolIs(std::string_view S) const {
        // Inline: the converters ask this several times per line.
        if (FToken != toSymbol || static_cast<std::size_t>(FTokenEnd - FTokenStart) != S.size())
            return false;
        // Folding by one bit tells most non-matches apart; a match is confirmed exactly.
        for (std::size_t I = 0; I < S.size(); ++I)
            if ((FTokenStart[I] | 0x20) != (S[I] | 0x20)) return false;
        return SameTextSlow(S);
    }
    // Extends a symbol by the dotted parts that follow it without blanks
    // (Font.Name) and returns the whole.
    std::string TokenComponentIdent();
    std::string_view TokenComponentIdentView();

    void CheckToken(char T) const {
        // A wide string satisfies a check for a string.
        if (FToken != T && !(T == toString && FToken == toWString)) CheckTokenFailed(T);
    }
    void CheckTokenSymbol(std::string_view S) const {
        if (!TokenSymbolIs(S)) CheckTokenSymbolFailed(S);
    }
    [[noreturn]] void Error(const std::string& Message) const;
    [[noreturn]] void ErrorStr(const std::string& Message) const { Error(Message); }

    // With the current token '{': reads hex digit pairs up to '}' (which
    // becomes the current token) and appends the bytes to Out.
    void HexToBinary(std::string& Out);
    void HexToBinary(TStream& Stream);

    int SourceLine() const { return FTokenLine; }
    // Column of the current token, from 1, in bytes.
    int LinePos() const { return static_cast<int>(FTokenStart - FTokenLineStart) + 1; }
    // Offset of the current token in the source.
    std::int64_t SourcePos() const { return FBaseOffset + (FTokenStart - FBuf); }
    // Bytes of the source up to the current token.
    std::size_t TokenOffset() const { return static_cast<std::size_t>(FTokenStart - FBuf); }

private:
    void Init();
    bool SameTextSlow(std::string_view S) const;
    [[noreturn]] void CheckTokenFailed(char T) const;
    [[noreturn]] void CheckTokenSymbolFailed(std::string_view S) const;
    void ScanString();
    void DecodeWideString();
    void ScanNumber();
    [[noreturn]] void ErrorAt(const std::string& Message, const char* At) const;

    std::unique_ptr<TStreamBytes> FSource;
    const char* FBuf = nullptr;
    const char* FEnd = nullptr;
    const char* FP = nullptr;
    const char* FTokenStart = nullptr;
    const char* FTokenEnd = nullptr;
    const char* FLineStart = nullptr;
    const char* FTokenLineStart = nullptr;
    std::int64_t FBaseOffset = 0;
    int FLine = 1;
    int FTokenLine = 1;
    char FToken = toEOF;
    char FFloatType = 0;
    bool FIntOverflow = false;
    std::int64_t FIntValue = 0;
    std::string FNarrow;
    std::u16string FWide;
};

} // namespace vcl
