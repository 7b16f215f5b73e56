// The value encoding: integer tags, extended floats and their text, strings
// and the rarer value kinds through a text round trip.

#include "StreamingTestUtil.h"

#include "classes/BinaryFormat.h"
#include "classes/FormTextFloat.h"
#include "classes/ObjectConversions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

using namespace vcl;
using fdtest::Convert;

namespace {

// Checks how single values are stored, first through TBinaryWriter and TBinaryReader directly and
// through the extended and float text functions, then through whole small objects sent between
// text and binary. The object tests build the expected bytes by hand or convert an equivalent
// text, so tags, lengths and end markers are compared as well as values. Some read a value at a
// fixed offset, which holds only while the class, object and property names before it keep their
// lengths.
TEST(ValueEncoding, IntegersTakeTheSmallestTag) {
    // The size is one tag byte plus the payload of 1, 2, 4 or 8 bytes. The cases sit on both sides
    // of each limit: 127 fits in one byte, 128 needs two.
    const struct {
        std::int64_t Value;
        TValueType Tag;
        std::size_t Size;
    } Cases[] = {
        {0, vaInt8, 2},
        {127, vaInt8, 2},
        {-128, vaInt8, 2},
        {128, vaInt16, 3},
        {-129, vaInt16, 3},
        {32767, vaInt16, 3},
        {32768, vaInt32, 5},
        {-32769, vaInt32, 5},
        {INT32_MAX, vaInt32, 5},
        {INT32_MIN, vaInt32, 5},
        {INT64_C(2147483648), vaInt64, 9},
        {INT64_MIN, vaInt64, 9},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Value);
        std::string Buffer;
        TBinaryWriter Writer(Buffer);
        Writer.WriteInteger(Case.Value);
        ASSERT_EQ(Buffer.size(), Case.Size);
        EXPECT_EQ(static_cast<TValueType>(Buffer[0]), Case.Tag);
        TBinaryReader Reader(reinterpret_cast<const std::uint8_t*>(Buffer.data()), Buffer.size());
        EXPECT_EQ(Reader.ReadInteger("integer"), Case.Value);
        // Nothing may be left over: the reader has to consume exactly the bytes that the writer
        // produced for this tag.
        EXPECT_TRUE(Reader.AtEnd());
    }
}

TEST(ValueEncoding, ExtendedBytesConvertExactly) {
    const long double Values[] = {
        0.0L,     -0.0L,    1.0L,          -2.5e-300L, 3.14159265358979323846L,
        LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, 1e4000L,    -LDBL_EPSILON};
    for (const long double Value : Values) {
        // The narrowing to double only labels the trace; the comparisons below use the full value.
        SCOPED_TRACE(static_cast<double>(Value));
        std::uint8_t Bytes[ExtendedSize];
        LongDoubleToExtended(Value, Bytes);
        const long double Back = ExtendedToLongDouble(Bytes);
        EXPECT_EQ(Back, Value);
        // Needed besides the equality check because -0.0 equals 0.0, so a lost sign would go
        // unnoticed there.
        EXPECT_EQ(std::signbit(Back), std::signbit(Value));
    }
    // The low eight bytes are the mantissa with its integer bit on top (0x80), the last two the
    // sign and exponent, low byte first. An exponent of 0x7FFF with an empty fraction is infinity;
    // setting any fraction bit, as below, makes it NaN.
    std::uint8_t Infinity[ExtendedSize] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F};
    EXPECT_TRUE(std::isinf(ExtendedToLongDouble(Infinity)));
    Infinity[0] = 1;
    EXPECT_TRUE(std::isnan(ExtendedToLongDouble(Infinity)));
}

TEST(ValueEncoding, FloatTextIsTheFixedTwentyDigitNotation) {
    // A value that is not negative gets a blank where the minus would stand, and the exponent has
    // a sign and four digits. The digits show the stored 80-bit value, not the decimal in the
    // source, so 0.1 ends in a 1 and 1e4000 prints as a run of nines.
    const struct {
        long double Value;
        const char* Text;
    } Cases[] = {
        {0.0L, " 0.00000000000000000000E+0000"},
        {3.14159265358979L, " 3.14159265358979000000E+0000"},
        {-2.5e-300L, "-2.49999999999999999999E-0300"},
        {1e4000L, " 9.99999999999999999997E+3999"},
        {0.1L, " 1.00000000000000000001E-0001"},
    };
    for (const auto& Case : Cases) {
        std::string Text;
        AppendFormFloat(Text, Case.Value);
        EXPECT_EQ(Text, Case.Text);
    }
    std::string Special;
    AppendFormFloat(Special, -INFINITY);
    EXPECT_EQ(Special, "-INF");
}

// Twenty-one significant digits determine an 80-bit value: text and back
// gives the same bits for values across the whole range.
TEST(ValueEncoding, FloatTextReadsBackToTheSameBits) {
    // The fixed start makes the sequence the same on every run, so a failing value can be
    // reproduced.
    std::uint64_t Seed = 0x9E3779B97F4A7C15ull;
    for (int I = 0; I < 2000; ++I) {
        Seed = Seed * 6364136223846793005ull + 1442695040888963407ull;
        std::uint8_t Bytes[ExtendedSize];
        std::memcpy(Bytes, &Seed, 8);
        Bytes[7] |= 0x80; // a normal number has its integer bit set
        // The exponent lies in 1 to 0x7FFE, which leaves out 0 (zero and denormals) and 0x7FFF
        // (infinity and NaN). Bit 40 of the seed becomes the sign in bit 15.
        const std::uint16_t SignExp =
            static_cast<std::uint16_t>((Seed >> 17) % 0x7FFE + 1) | ((Seed >> 40 & 1) << 15);
        Bytes[8] = static_cast<std::uint8_t>(SignExp);
        Bytes[9] = static_cast<std::uint8_t>(SignExp >> 8);
        std::string Text;
        AppendFormFloat(Text, ExtendedToLongDouble(Bytes));
        long double Back = 0;
        // The comparison yields 1 or 0, so substr drops the leading blank of a positive number and
        // keeps a minus sign.
        ASSERT_TRUE(ParseFormFloat(Text.substr(Text[0] == ' '), Back)) << Text;
        std::uint8_t Again[ExtendedSize];
        LongDoubleToExtended(Back, Again);
        // Compares bytes and not values, so a difference in the last mantissa bit fails too.
        ASSERT_EQ(std::memcmp(Bytes, Again, ExtendedSize), 0) << Text;
    }
}

TEST(ValueEncoding, NonFiniteFloatsReadBackAsFloats) {
    for (const long double Value : {INFINITY, -INFINITY, NAN}) {
        std::string Body;
        TBinaryWriter W(Body);
        W.WriteShortString("X");
        W.WriteExtended(Value);
        // The header is the signature, the class name TA and an empty object name. The explicit
        // length 8 keeps its final zero byte. The two zeros at the end close the property list and
        // the list of child components.
        const std::string Binary = std::string("TPF0\x02TA\x00", 8) + Body + std::string(2, '\0');
        const std::string Text = Convert(ObjectBinaryToText, Binary);
        const std::string Again = Convert(ObjectTextToBinary, Text);
        // Stops the test if the float came back in a form of another size, since the pointer below
        // relies on this layout.
        ASSERT_EQ(Again.size(), Binary.size()) << Text;
        // Eight header bytes, two for the name X and one tag byte put the ten bytes of the float
        // at offset 11.
        const long double Back =
            ExtendedToLongDouble(reinterpret_cast<const std::uint8_t*>(Again.data()) + 11);
        // NaN is unequal even to itself, so it needs a test of its own.
        EXPECT_TRUE(std::isnan(Value) ? std::isnan(Back) : Back == Value) << Text;
    }
}

TEST(ValueEncoding, RareValueKindsSurviveTheTextRoundTrip) {
    // Single, currency, date, UTF-8 and Unicode strings, int64 in a list,
    // nil, an empty binary, empty list and set, an ordered collection item.
    std::string Body;
    TBinaryWriter W(Body);
    auto Name = [&](const char* N) { W.WriteShortString(N); };
    Name("S");
    W.WriteValueType(vaSingle);
    // The nearest single to 1.23 is slightly larger, and the text below shows it in full:
    // 1.23000001907348632812.
    W.WriteLE<std::uint32_t>(0x3F9D70A4u); // 1.23f
    Name("C");
    W.WriteValueType(vaCurrency);
    // Currency is stored as a count of ten-thousandths: -12345678 is -1234.5678.
    W.WriteLE<std::int64_t>(-12345678);
    Name("D");
    W.WriteValueType(vaDate);
    W.WriteLE<std::uint64_t>(0x40E625E000000000ull);
    Name("U8");
    W.WriteValueType(vaUTF8String);
    // The length counts bytes, not characters: the one letter takes two.
    W.WriteLE<std::uint32_t>(2);
    W.WriteBytes("\xC3\xA9", 2);
    Name("N");
    W.WriteValueType(vaNil);
    Name("B");
    W.WriteValueType(vaBinary);
    W.WriteLE<std::uint32_t>(0);
    Name("L");
    W.WriteValueType(vaList);
    W.WriteInteger(INT64_MIN);
    W.WriteValueType(vaList);
    W.WriteListEnd();
    W.WriteListEnd();
    Name("E");
    W.WriteValueType(vaSet);
    // A set is a run of names closed by an empty one, so a single zero byte is the empty set.
    W.WriteByte(0);
    Name("Items");
    W.WriteValueType(vaCollection);
    // The item's index comes before its list and appears in the text as "item [3]".
    W.WriteInteger(3);
    W.WriteValueType(vaList);
    Name("X");
    W.WriteValueType(vaTrue);
    // The four list ends that follow close, in order, the item, the collection, the component's
    // properties and its children. One too few and the reader runs past the end of the data.
    W.WriteListEnd();
    W.WriteListEnd();
    W.WriteListEnd();
    W.WriteListEnd();
    const std::string Binary = "TPF0\x06TProbe\x02P1" + Body;

    const std::string Text = Convert(ObjectBinaryToText, Binary);
    // Blanks and line breaks are part of the format here: the empty inner list stays on one line,
    // while the empty binary takes two.
    EXPECT_EQ(Text, "object P1: TProbe\n"
                    "  S =  1.23000001907348632812E+0000s\n"
                    "  C = -1234.5678c\n"
                    "  D =  4.53590000000000000000E+0004d\n"
                    "  U8 = #233\n"
                    "  N = nil\n"
                    "  B = {\n  }\n"
                    "  L = (\n    -9223372036854775808\n    (    )\n  )\n"
                    "  E = []\n"
                    "  Items = <  \n    item [3]\n      X = True\n    end>\n"
                    "end\n");
    // The UTF-8 string reads back as a wide string; everything else as it was.
    const std::string Again = Convert(ObjectTextToBinary, Text);
    std::string Expected = Binary;
    // The length changes with the tag: two UTF-8 bytes, C3 A9, become one 16-bit code unit, E9 00,
    // so the count drops from 2 to 1.
    const std::string Utf8 = std::string("\x14\x02\x00\x00\x00\xC3\xA9", 7);
    Expected.replace(Expected.find(Utf8), Utf8.size(),
                     std::string("\x12\x01\x00\x00\x00\xE9\x00", 7));
    EXPECT_EQ(Again, Expected);
}

TEST(ValueEncoding, CurrencyTextIsExactTenThousandths) {
    // The text times 10000 must give the exact integer, up to both ends of the 64-bit range: 1.5e3
    // is 1500, stored as 15000000.
    const struct {
        const char* Text;
        std::int64_t Units;
    } Cases[] = {
        {"922337203685477.5807c", INT64_MAX},
        {"-922337203685477.5808c", INT64_MIN},
        {"0.0001c", 1},
        {"1.5e3c", 15000000},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        const std::string Binary =
            Convert(ObjectTextToBinary, std::string("object A: TA\n  C = ") + Case.Text + "\nend");
        // Four signature bytes, three for the class name, two for the object name and two for the
        // property name put the tag at index 11 and the value at 12.
        ASSERT_EQ(Binary[11], static_cast<char>(vaCurrency));
        std::int64_t Units;
        std::memcpy(&Units, Binary.data() + 12, 8);
        EXPECT_EQ(Units, Case.Units);
    }
    // One ten-thousandth above the largest value has to be an error and must not wrap to the
    // negative end.
    EXPECT_THROW(Convert(ObjectTextToBinary, "object A: TA\n  C = 922337203685477.5808c\nend"),
                 EParserError);
}

// Tools write whole floats without a fraction: "21153d", "1.". Each reads as
// the same number with a fraction does, wherever a value may stand.
TEST(ValueEncoding, FloatsWithoutAFractionReadAsWithOne) {
    const struct {
        const char* Short;
        const char* Full;
    } Cases[] = {
        {"21153d", "21153.0d"}, {"0d", "0.0d"},  {"5c", "5.0c"},    {"2s", "2.0s"},
        {"-3s", "-3.0s"},       {"7D", "7.0D"},  {"-4C", "-4.0C"},  {"1.", "1.0"},
        {"-1.", "-1.0"},        {"2.d", "2.0d"}, {"3.e2", "3.0e2"},
    };
    // Places the value as a property, between list elements, directly before a closing bracket in
    // a nested list, and in a collection item. The bracket matters because nothing then separates
    // it from a trailing point or suffix.
    auto Form = [](const std::string& Value) {
        return "object A: TA\n  V = " + Value + "\n  L = (\n    1\n    " + Value +
               "\n    (\n      " + Value + ")\n    " + Value +
               ")\n  Items = <\n    item\n      V = " + Value + "\n      L = (\n        " + Value +
               ")\n    end>\nend\n";
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Short);
        const std::string Expected = Convert(ObjectTextToBinary, Form(Case.Full));
        EXPECT_EQ(Convert(ObjectTextToBinary, Form(Case.Short)), Expected);
    }
}

TEST(ValueEncoding, TextFormsThatOnlyReadingAccepts) {
    const std::string Text = "OBJECT A: TA\n"
                             "  S = 'a' +\n    'b'#13 + #$263A\n"
                             "  H = $7FFFFFFF\n"
                             "  B = True\n"
                             "  C = 1.5C\n"
                             "END\n";
    const std::string Binary = Convert(ObjectTextToBinary, Text);
    // One character above the narrow range, 263A, makes the whole joined string wide: four code
    // units in eight bytes. 1.5C is 15000 ten-thousandths, 0x3A98, stored low byte first. The
    // literal is split where a letter such as B would otherwise be read as part of the hex escape
    // before it, and the length 47 keeps the zero bytes.
    const std::string Expected = std::string("TPF0\x02TA\x01"
                                             "A"
                                             "\x01S\x12\x04\x00\x00\x00"
                                             "a\0b\0\r\0\x3A\x26"
                                             "\x01H\x04\xFF\xFF\xFF\x7F"
                                             "\x01"
                                             "B\x09"
                                             "\x01"
                                             "C\x10\x98\x3A\x00\x00\x00\x00\x00\x00"
                                             "\x00\x00",
                                             47);
    EXPECT_EQ(Binary, Expected);
}

} // namespace
