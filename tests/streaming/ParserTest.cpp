// TParser: tokens, values, positions and errors.

#include "classes/Parser.h"
#include "rtl/Streams.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vcl;
using namespace std::literals;

namespace {

// Feeds short literal texts to TParser and compares the token kind, token text, numeric value and
// position it reports, then the messages of its errors. The constructor already reads the first
// token, so a test looks at that one before it calls NextToken, which moves on and returns the new
// kind. Wide tables drive the token, float and error checks, with SCOPED_TRACE naming the source
// that failed. One test runs the parser on a stream and checks where it leaves the position.
struct TTokenCase {
    const char* Source;
    char Token;
    const char* Text; // TokenString
};

TEST(Parser, RecognisesEveryKindOfToken) {
    // TokenString gives UTF-8 whatever the kind. A character given by a code such as #252 makes
    // the token toWString, while the same sort of letter typed as raw UTF-8 inside quotes leaves
    // it toString. #55357#56898 are the two halves of a surrogate pair (D83D, DE42) and must join
    // into the single character U+1F642, four bytes in UTF-8.
    const TTokenCase Cases[] = {
        {"Button1", toSymbol, "Button1"},
        {"_x9", toSymbol, "_x9"},
        {"'it''s'", toString, "it's"},
        {"''", toString, ""},
        {"'a'#13#10'b'", toString, "a\r\nb"},
        {"#$41#66", toString, "AB"},
        {"'Gr'#252#223'e'", toWString,
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {"'caf\xC3\xA9'", toString, "caf\xC3\xA9"},
        {"#8364", toWString, "\xE2\x82\xAC"},
        {"#55357#56898", toWString, "\xF0\x9F\x99\x82"},
        {"42", toInteger, "42"},
        {"-128", toInteger, "-128"},
        {"$FF", toInteger, "$FF"},
        {"3.5", toFloat, "3.5"},
        {"-2.5E-0300", toFloat, "-2.5E-0300"},
        {"=", '=', "="},
        {"<", '<', "<"},
        {"", toEOF, ""},
        {"   \n\t ", toEOF, ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Source);
        TParser Parser{std::string_view(Case.Source)};
        EXPECT_EQ(Parser.Token(), Case.Token);
        EXPECT_EQ(Parser.TokenString(), Case.Text);
    }
}

TEST(Parser, NumbersHaveTheirValues) {
    TParser Parser{std::string_view(
        "$FF -9223372036854775808 9223372036854775807 $FFFFFFFFFFFFFFFF 1.5c 2.5s 3e2 7")};
    EXPECT_EQ(Parser.TokenInt(), 255);
    Parser.NextToken();
    // The minus sign belongs to the number token. Without it the magnitude 9223372036854775808
    // would be one too large for a signed 64-bit integer.
    EXPECT_EQ(Parser.TokenInt(), INT64_MIN);
    Parser.NextToken();
    EXPECT_EQ(Parser.TokenInt(), INT64_MAX);
    Parser.NextToken();
    // Hex digits fill the 64-bit pattern directly, so sixteen F digits are -1 and not an overflow.
    EXPECT_EQ(Parser.TokenInt(), -1);
    Parser.NextToken();
    EXPECT_EQ(Parser.TokenFloat(), 1.5L);
    EXPECT_EQ(Parser.FloatType(), 'c');
    Parser.NextToken();
    EXPECT_EQ(Parser.FloatType(), 's');
    Parser.NextToken();
    EXPECT_EQ(Parser.TokenFloat(), 300.0L);
    // The token before this one had the suffix s, so zero here also shows that the suffix does not
    // carry over to the next number.
    EXPECT_EQ(Parser.FloatType(), 0);
    Parser.NextToken();
    EXPECT_EQ(Parser.TokenFloat(), 7.0L); // an integer reads as a float too
}

// A float needs no digits after its point, and a suffix makes a float of a
// whole number; the token's text is the number without its suffix.
TEST(Parser, FloatsWithoutAFractionAndWholeNumbersWithASuffix) {
    // FloatType is reported in lower case, so 7D gives 'd'. After a $ the letter d is a digit and
    // no suffix: $1d is 1 * 16 + 13 = 29.
    const struct {
        const char* Source;
        char Token;
        const char* Text;
        long double Value;
        char FloatType;
    } Cases[] = {
        {"21153d", toFloat, "21153", 21153.0L, 'd'},
        {"0d", toFloat, "0", 0.0L, 'd'},
        {"5c", toFloat, "5", 5.0L, 'c'},
        {"2s", toFloat, "2", 2.0L, 's'},
        {"-3s", toFloat, "-3", -3.0L, 's'},
        {"7D", toFloat, "7", 7.0L, 'd'},
        {"8C", toFloat, "8", 8.0L, 'c'},
        {"-9S", toFloat, "-9", -9.0L, 's'},
        {"1.", toFloat, "1.", 1.0L, 0},
        {"-1.", toFloat, "-1.", -1.0L, 0},
        {"2.d", toFloat, "2.", 2.0L, 'd'},
        {"4.e1", toFloat, "4.e1", 40.0L, 0},
        {"6e2s", toFloat, "6e2", 600.0L, 's'},
        // Not a suffix when the letters go on: a number, then a symbol.
        {"5da", toInteger, "5", 5.0L, 0},
        {"5x", toInteger, "5", 5.0L, 0},
        {"$1d", toInteger, "$1d", 29.0L, 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Source);
        TParser Parser{std::string_view(Case.Source)};
        EXPECT_EQ(Parser.Token(), Case.Token);
        EXPECT_EQ(Parser.TokenString(), Case.Text);
        EXPECT_EQ(Parser.TokenFloat(), Case.Value);
        EXPECT_EQ(Parser.FloatType(), Case.FloatType);
    }
    // A closing bracket straight after the point or the suffix must remain a token of its own, as
    // it does at the end of a list of values. The constructor has taken "1.", so the first
    // NextToken returns the bracket.
    TParser Parser{std::string_view("1.) 2d)")};
    EXPECT_EQ(Parser.NextToken(), ')');
    EXPECT_EQ(Parser.NextToken(), toFloat);
    EXPECT_EQ(Parser.NextToken(), ')');
    EXPECT_EQ(Parser.NextToken(), toEOF);
}

TEST(Parser, WideStringsKeepTheirCodeUnits) {
    TParser Parser{std::string_view("'Gr\xC3\xBC'#8364 'x'")};
    // Quoted and # parts that touch form one token. The two UTF-8 bytes of the quoted letter
    // become one code unit, 00FC, and 8364 is 20AC.
    EXPECT_EQ(Parser.TokenWideString(), u"Gr\u00FC\u20AC");
    Parser.NextToken();
    EXPECT_EQ(Parser.TokenWideString(), u"x");
}

TEST(Parser, SymbolsComponentIdentsAndKeywordsInAnyCase) {
    TParser Parser{std::string_view("OBJECT Font.Name = x")};
    EXPECT_TRUE(Parser.TokenSymbolIs("object"));
    // Throws on a mismatch and does not advance, so the NextToken below moves from OBJECT to Font.
    Parser.CheckTokenSymbol("Object");
    Parser.NextToken();
    // Joins the parts around the dot and consumes them, which is why the next token is already the
    // equals sign.
    EXPECT_EQ(Parser.TokenComponentIdent(), "Font.Name");
    EXPECT_EQ(Parser.NextToken(), '=');
}

TEST(Parser, TracksLinesColumnsAndSourcePositions) {
    // The second argument is the position of the first byte in a larger source. The three-byte
    // UTF-8 mark at the start counts towards the position, giving 100 + 3 = 103, but starts no
    // line of its own.
    TParser Parser{std::string_view("\xEF\xBB\xBFobject\n  Name: T\r\n    x"), 100};
    EXPECT_EQ(Parser.SourceLine(), 1);
    EXPECT_EQ(Parser.SourcePos(), 103);
    Parser.NextToken();
    EXPECT_EQ(Parser.SourceLine(), 2);
    EXPECT_EQ(Parser.LinePos(), 3);
    Parser.NextToken(); // ':'
    Parser.NextToken(); // T
    Parser.NextToken(); // x
    EXPECT_EQ(Parser.SourceLine(), 3);
    EXPECT_EQ(Parser.LinePos(), 5);
}

TEST(Parser, HexToBinaryReadsPairsUpToTheBrace) {
    TParser Parser{std::string_view("{ 0aFF\n  10 } x")};
    std::string Bytes;
    // Must be called while the opening brace is the current token. Blanks and line breaks may
    // stand between pairs, and the closing brace is left as the current token.
    Parser.HexToBinary(Bytes);
    EXPECT_EQ(Bytes, std::string("\x0A\xFF\x10", 3));
    EXPECT_EQ(Parser.Token(), '}');
    EXPECT_EQ(Parser.NextToken(), toSymbol);
}

TEST(Parser, LeavesTheStreamAtTheCurrentToken) {
    TStringStream Stream("skip  first   second");
    Stream.SetPosition(6);
    {
        // The inner scope destroys the parser before the stream is checked. The parser reads from
        // the stream's position, 6, and SourcePos counts from the stream's start, so "second" is
        // at 14.
        TParser Parser(Stream);
        EXPECT_EQ(Parser.TokenString(), "first");
        Parser.NextToken();
        EXPECT_EQ(Parser.SourcePos(), 14);
    }
    // The stream stands at the start of the current token, not after it (20), so another reader
    // can take over from that token.
    EXPECT_EQ(Stream.Position(), 14);
}

struct TErrorCase {
    std::string_view Source;
    int Steps; // NextToken calls before the failing check
    // Also selects the check: '{' runs HexToBinary, toInteger runs TokenInt, another non-zero
    // value goes to CheckToken, and 0 means that reading the tokens must itself fail.
    char Expected;
    const char* Message;
};

TEST(Parser, ErrorsNameLineAndColumn) {
    // The column is where the faulty item starts: the lone digit in "{ 0A 1 }" is the sixth
    // character. The number with twenty nines is still a valid token; only asking for its value
    // fails. The sv suffix keeps the zero byte inside the last source.
    const TErrorCase Cases[] = {
        {"x\n  'open", 1, 0, "Unterminated string on line 2, column 3"},
        {"'a'#", 0, 0, "Invalid string constant on line 1, column 4"},
        {"#70000", 0, 0, "Invalid string constant on line 1, column 1"},
        {"a\nb\n  = c", 2, toSymbol, "Identifier expected on line 3, column 3"},
        {"x y", 1, '=', "'=' expected on line 1, column 3"},
        {"99999999999999999999", 0, toInteger,
         "Integer out of range: 99999999999999999999 on line 1, column 1"},
        {"{ 0A 1 }", 0, '{', "Invalid binary value on line 1, column 6"},
        {"a\0b"sv, 1, 0, "Invalid character #0 on line 1, column 2"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Source);
        try {
            // Constructed inside the try block because a bad first token, such as #70000, throws
            // from the constructor.
            TParser Parser{Case.Source};
            for (int I = 0; I < Case.Steps; ++I)
                Parser.NextToken();
            if (Case.Expected == '{') {
                std::string Bytes;
                Parser.HexToBinary(Bytes);
            } else if (Case.Expected == toInteger) {
                Parser.TokenInt();
            } else if (Case.Expected) {
                Parser.CheckToken(Case.Expected);
            }
            ADD_FAILURE() << "no error";
        } catch (const ETextParseError& E) {
            EXPECT_EQ(E.Message(), Case.Message);
        }
    }
}

TEST(Parser, ParseErrorsAreParserErrorsWithTheirParts) {
    TParser Parser{std::string_view("\n\n   end")};
    try {
        Parser.CheckTokenSymbol("object");
        FAIL();
    } catch (const EParserError& E) {
        // Casting to a reference throws if the error is not an ETextParseError, so this line also
        // checks the type behind the base class that was caught.
        const auto& Positioned = dynamic_cast<const ETextParseError&>(E);
        EXPECT_EQ(Positioned.ErrorText(), "'object' expected");
        EXPECT_EQ(Positioned.LineNumber(), 3);
        EXPECT_EQ(Positioned.LinePos(), 4);
    }
}

} // namespace
