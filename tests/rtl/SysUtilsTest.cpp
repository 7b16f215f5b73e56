/*
 * Checks formatting, integer conversion and the string helpers against tables and single expected
 * values. Failures count as much as results: ConvertErrorOf turns a raised conversion error into
 * its message, so the exact wording is part of what is tested. Many cases sit on both sides of a
 * limit, such as the ends of the 32-bit and 64-bit ranges. Text is UTF-8, and the cases with "é"
 * tell characters from bytes.
 */
#include "rtl/SysUtils.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace vcl;

// The message of the EConvertError that F raises, or "" when none is raised.
template <class F> std::string ConvertErrorOf(F&& Call) {
    // Only EConvertError is caught; any other exception passes through and fails the calling test.
    try {
        Call();
    } catch (const EConvertError& E) {
        return E.Message();
    }
    return "";
}

TEST(Format, Directives) {
    struct TCase {
        std::string Expected, Actual;
    };
    // The magnitude of this value does not fit in int64, so formatting it by plain negation would
    // overflow.
    const std::int64_t Big = std::numeric_limits<std::int64_t>::min();
    // Precision counts digits without the sign, so -7 with %.3d gives -007. Hex of -1 follows the
    // argument's width, 8 digits for int and 16 for int64. Width and precision of strings count
    // characters: "é" is two bytes, yet %3s adds two blanks. After an explicit index the next
    // directive goes on from there, so %1:s %0:s %s takes b, a, b. A negative "*" width aligns
    // left, as -4 does.
    const TCase Cases[] = {
        {"x=42;", Format("x=%d;", 42)},
        {"-7", Format("%d", -7)},
        {"  -7|-7  |", Format("%4d|%-4d|", -7, -7)},
        {"-007 0042", Format("%.3d %.4d", -7, 42)},
        {"-9223372036854775808", Format("%d", Big)},
        {"18446744073709551615", Format("%d", std::numeric_limits<std::uint64_t>::max())},
        {"4294967295 4294967295", Format("%u %d", -1, 4294967295u)},
        {"18446744073709551615", Format("%u", std::int64_t{-1})},
        {"FF FF 00FF FFFFFFFF", Format("%x %X %.4x %x", 255, 255, 255, -1)},
        {"FFFFFFFFFFFFFFFF", Format("%x", std::int64_t{-1})},
        {"ab|   ab|ab   |a", Format("%s|%5s|%-5s|%.1s", "ab", std::string("ab"), "ab", "ab")},
        {"é|  é", Format("%.1s|%3s", "éa", "é")},
        {"c:x", Format("%s:%s", 'c', std::string_view("x"))},
        {"100%", Format("%d%%", 100)},
        {"b a b", Format("%1:s %0:s %s", "a", "b")},
        {"   5|5   |0005", Format("%*d|%*d|%.*d", 4, 5, -4, 5, 4, 5)},
        {"UP", Format("%S", "UP")},
        {"no directives", Format("no directives")},
        {"", Format("%s", static_cast<const char*>(nullptr))},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(C.Actual, C.Expected);
}

TEST(Format, BadDirectivesAndArguments) {
    // The message quotes the whole format string, not just the directive that failed, as "a %q"
    // shows.
    auto Incompatible = [](std::string Fmt) {
        return "Format '" + Fmt + "' invalid or incompatible with argument";
    };
    EXPECT_EQ(ConvertErrorOf([] { Format("%s", 5); }), Incompatible("%s"));
    EXPECT_EQ(ConvertErrorOf([] { Format("%d", "five"); }), Incompatible("%d"));
    // A char counts as text, so the number directives refuse it just as they refuse a string.
    EXPECT_EQ(ConvertErrorOf([] { Format("%x", 'c'); }), Incompatible("%x"));
    EXPECT_EQ(ConvertErrorOf([] { Format("a %q", 1); }), Incompatible("a %q"));
    EXPECT_EQ(ConvertErrorOf([] { Format("%f", 1); }), Incompatible("%f"));
    EXPECT_EQ(ConvertErrorOf([] { Format("trailing %", 1); }), Incompatible("trailing %"));
    EXPECT_EQ(ConvertErrorOf([] { Format("%*d", "w", 1); }), Incompatible("%*d"));
    EXPECT_EQ(ConvertErrorOf([] { Format("%99999999999d", 1); }), Incompatible("%99999999999d"));
    // Found by fuzzing: a width or precision near INT_MAX, from digits or from
    // "*", made Format allocate gigabytes.
    EXPECT_EQ(ConvertErrorOf([] { Format("%0*u", 2147483647, 1); }), Incompatible("%0*u"));
    EXPECT_EQ(ConvertErrorOf([] { Format("%2000000000d", 1); }), Incompatible("%2000000000d"));
    // One above 1048576, the largest width these cases show accepted.
    EXPECT_EQ(ConvertErrorOf([] { Format("%.1048577x", 1); }), Incompatible("%.1048577x"));
    // This is INT_MIN: turning it into a left-aligned width by negation would overflow an int, so
    // it has to be refused first.
    EXPECT_EQ(ConvertErrorOf([] { Format("%-*s", -2147483647 - 1, "a"); }), Incompatible("%-*s"));
    EXPECT_EQ(Format("%1048576d", 7).size(), 1048576u);
    // The first %d uses up the only argument, and the second finds none.
    EXPECT_EQ(ConvertErrorOf([] { Format("%d %d", 1); }), "No argument for format '%d %d'");
    EXPECT_EQ(ConvertErrorOf([] { Format("%5:d", 1); }), "No argument for format '%5:d'");
}

TEST(IntConvert, IntToStrAndHex) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToStr(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(IntToStr(42u), "42");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(0, 0), "0");
    // The digit count is a minimum: it pads 255 to 00FF but never cuts, so -1 keeps all its
    // digits.
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFF");
    EXPECT_EQ(IntToHex(std::int64_t{-1}, 2), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(0xABCu, 1), "ABC");
}

TEST(IntConvert, StrToIntAcceptsWhatTheClassLibraryAccepts) {
    struct TCase {
        const char* Text;
        std::int32_t Value;
    };
    // Leading blanks, one sign and the prefixes $, 0x and x are accepted, the sign before the
    // prefix. Hex may fill all 32 bits, so $FFFFFFFF wraps to -1, while decimal must stay in the
    // signed range.
    const TCase Cases[] = {
        {"0", 0},
        {"123", 123},
        {"-123", -123},
        {"+5", 5},
        {"   42", 42},
        {"007", 7},
        {"$1F", 31},
        {"$ff", 255},
        {"0x10", 16},
        {"0X10", 16},
        {"x10", 16},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(StrToInt(C.Text), C.Value) << C.Text;
        // In 64 bits $FFFFFFFF is 4294967295 and does not wrap, so a negative table value is
        // widened as unsigned when the text starts with '$'. "-$10" starts with '-' and stays -16.
        EXPECT_EQ(StrToInt64(C.Text),
                  C.Text[0] == '$' && C.Value < 0
                      ? static_cast<std::int64_t>(static_cast<std::uint32_t>(C.Value))
                      : C.Value)
            << C.Text;
    }
}

TEST(IntConvert, StrToIntRejects) {
    // Blanks are allowed only in front, and a tab is not a blank here. 2147483648 is one past the
    // range, and $100000000 needs 33 bits.
    const char* Bad[] = {"",    " ",          "-",           "+",          "$",   "0x",
                         "abc", "12 ",        "1 2",         "1.5",        "--1", "+-1",
                         "\t1", "2147483648", "-2147483649", "$100000000", "1e3", "$G"};
    for (const char* Text : Bad) {
        EXPECT_EQ(ConvertErrorOf([&] { StrToInt(Text); }),
                  std::string("'") + Text + "' is not a valid integer value")
            << Text;
        EXPECT_EQ(StrToIntDef(Text, -99), -99) << Text;
    }
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // Sixteen hex digits fill 64 bits and wrap to -1; the seventeen digits further down no longer
    // fit.
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_EQ(StrToInt64("4294967296"), std::int64_t{1} << 32);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
    EXPECT_EQ(StrToInt64Def("x", 3), 3);
}

TEST(StringHelpers, CompareAndCase) {
    EXPECT_TRUE(SameText("Button1", "BUTTON1"));
    EXPECT_FALSE(SameText("Button1", "Button"));
    EXPECT_FALSE(SameText("é", "É")); // ASCII only
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    EXPECT_GT(CompareText("b", "A"), 0);
    EXPECT_LT(CompareText("ab", "abc"), 0);
    EXPECT_GT(CompareText("_", "a"), 0); // letters compare as upper case, which sorts before '_'
    // 'B' is 66 and 'a' is 97, so by bytes B comes first; CompareText would put it after.
    EXPECT_LT(CompareStr("B", "a"), 0);
    EXPECT_GT(CompareStr("a", "B"), 0);
    EXPECT_GT(CompareStr("\xC3\xA9", "z"), 0); // bytes compare unsigned
    EXPECT_EQ(CompareStr("x", "x"), 0);
    EXPECT_EQ(UpperCase("aBc-é"), "ABC-é");
    EXPECT_EQ(LowerCase("AbC-É"), "abc-É");
}

TEST(StringHelpers, Trim) {
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    // Control characters are trimmed like blanks, as \x01 shows.
    EXPECT_EQ(TrimRight("  a \x01"), "  a");
    EXPECT_EQ(Trim("   "), "");
    // Both bytes are above 127. Compared as signed chars they would be negative, fall below the
    // blank and be trimmed away.
    EXPECT_EQ(Trim("\xC3\xA9"), "\xC3\xA9");
}

TEST(StringHelpers, IsValidIdent) {
    for (const char* Good : {"a", "_", "Button1", "_x_9", "Z"})
        EXPECT_TRUE(IsValidIdent(Good)) << Good;
    for (const char* Bad : {"", "1a", "a b", "a-b", "é", "a.b", "a$"})
        EXPECT_FALSE(IsValidIdent(Bad)) << Bad;
    // With dots allowed, each part between them must be an identifier itself: "a..b" has an empty
    // part, and "1b" starts with a digit.
    EXPECT_TRUE(IsValidIdent("Form1.Button1", true));
    for (const char* Bad : {".a", "a.", "a..b", "a.1b"})
        EXPECT_FALSE(IsValidIdent(Bad, true)) << Bad;
}

TEST(StringHelpers, QuotedStr) {
    EXPECT_EQ(QuotedStr(""), "''");
    EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
    // Each of the two quotes is doubled to make four, and the enclosing pair makes six.
    EXPECT_EQ(QuotedStr("''"), "''''''");
}

} // namespace
