// Broken and hostile input: every conversion raises a clear error of the
// right class and never reads out of bounds, allocates what the input does not
// hold, or recurses without bound.

#include "StreamingTestUtil.h"

#include "classes/BinaryFormat.h"
#include "classes/ObjectConversions.h"
#include "classes/Parser.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace std::literals;
using fdtest::Convert;
using fdtest::ReadVector;

namespace {

// Returns the message of the read error, or the marker "no error" when the conversion succeeds. An
// exception of another class is not caught and fails the calling test, so the class is checked
// along with the text.
std::string ReadError(void (*Conversion)(TStream&, TStream&), const std::string& Input) {
    try {
        Convert(Conversion, Input);
    } catch (const EReadError& E) {
        return E.Message();
    }
    return "no error";
}

// A header and the start of a component, for hand-made streams.
std::string Component(std::string_view Body) {
    // The header takes 4 + 1 + 5 + 1 + 2 = 13 bytes, so Body starts at offset 13, and the offsets
    // expected below count from there. The literal is split before F1 because F and 1 are hex
    // digits and would be taken into the \x02 escape.
    return "TPF0\x05TForm\x02"
           "F1" +
           std::string(Body);
}

TEST(MalformedBinary, EveryTruncationRaisesReadError) {
    for (const char* Case : {"allkinds", "unicode", "inherited", "nested"}) {
        const std::string Binary = ReadVector(Case, std::string(Case) + ".bin");
        // Runs from the empty input to one byte short of the whole; the full length is left out
        // because it is valid.
        for (std::size_t Length = 0; Length < Binary.size(); ++Length) {
            SCOPED_TRACE(std::string(Case) + " cut at " + std::to_string(Length));
            EXPECT_THROW(Convert(ObjectBinaryToText, Binary.substr(0, Length)), EReadError);
        }
    }
}

TEST(MalformedBinary, EveryTruncatedResourceRaisesReadError) {
    const std::string Resource = ReadVector("small", "small.res");
    // Covers cuts inside the resource header as well as in the form data behind it.
    for (std::size_t Length = 0; Length < Resource.size(); ++Length) {
        SCOPED_TRACE(Length);
        EXPECT_THROW(Convert(ObjectResourceToText, Resource.substr(0, Length)), EReadError);
    }
}

TEST(MalformedBinary, MessagesNameWhatWasReadAndWhere) {
    struct TCase {
        std::string Input;
        const char* Message;
    };
    // With the name Tag, the length byte is at 13, the letters at 14 to 16 and the value type at
    // 17. A string's four length bytes then fill 18 to 21, so its missing data is reported at 22.
    // The sv suffix or an explicit length keeps zero bytes that would otherwise end the literal.
    // Huge lengths such as FFFFFFFF must end in a read error, not in an allocation of that size.
    const TCase Cases[] = {
        {"TPF1\x05TForm", "Invalid stream format (no TPF0 signature) at offset 0"},
        {"", "Invalid stream format (no TPF0 signature) at offset 0"},
        {Component("\x03Tag\x63"sv), "Invalid property value (unknown value type 99) at offset 17"},
        {Component("\x03Tag\x00"sv), "Invalid property value (value type 0) at offset 17"},
        {Component("\x03Tag\x0C\xFF\xFF\xFF\xFFxyz"sv),
         "Stream read error (truncated string) at offset 22"},
        {Component("\x03Tag\x12\xFF\xFF\xFF\x7Fxy"sv),
         "Stream read error (truncated wide string) at offset 22"},
        {Component("\x03Tag\x0A\x00\x00\x00\x80"sv),
         "Stream read error (truncated binary data) at offset 22"},
        {Component("\x03Tag\x03\x01"sv), "Stream read error (truncated integer) at offset 18"},
        {Component("\x03Tag\x0B\x02"
                   "ab"),
         "Stream read error (truncated set element) at offset 21"},
        {Component("\x03Tag\x0E\x02\x05\x00"sv),
         "Invalid property value (collection item expected) at offset 20"},
        {std::string("TPF0\x00\x02"
                     "F1\x00\x00",
                     10),
         "Invalid stream format (bad class name) at offset 4"},
        // Names that the text could not read back.
        {Component("\x03"
                   "a b\x02\x01"sv),
         "Invalid stream format (bad property name) at offset 13"},
        {Component("\x02"
                   "a.\x02\x01"sv),
         "Invalid stream format (bad property name) at offset 13"},
        {std::string("TPF0\x02T1\x02"
                     "1x\x00\x00"sv),
         "Invalid stream format (bad component name) at offset 7"},
        {Component("\x01X\x07\x02"
                   "a'"sv),
         "Invalid stream format (bad identifier) at offset 16"},
        {Component(""sv), "Stream read error (truncated list) at offset 13"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Message);
        // The whole message is compared, so a change to its wording or to the offset it reports
        // has to be repeated in the table.
        EXPECT_EQ(ReadError(ObjectBinaryToText, Case.Input), Case.Message);
    }
}

TEST(MalformedBinary, BadResourceHeadersAreRejected) {
    const std::string Binary = ReadVector("empty", "empty.bin");
    // A little-endian size of 51 hex, which is 81 bytes. The explicit length of 4 keeps the three
    // zero bytes.
    const std::string Size = std::string("\x51\x00\x00\x00", 4);
    struct TCase {
        std::string Input;
        const char* Message;
    };
    // The header up to the size field is 7 bytes long with the one-letter name X, and the size
    // adds 4, so the form data starts at offset 11. The third case claims 65535 bytes but supplies
    // only Binary. The last one ends before the zero that closes the name, so the error is placed
    // at the end of its 6 bytes.
    const TCase Cases[] = {
        {Binary, "Invalid stream format (no form resource header) at offset 0"},
        {std::string("\xFF\x0E\x00X\x00\x30\x10", 7) + Size + Binary,
         "Invalid stream format (no form resource header) at offset 0"},
        {std::string("\xFF\x0A\x00X\x00\x30\x10\xFF\xFF\x00\x00", 11) + Binary,
         "Stream read error (truncated resource data) at offset 11"},
        {std::string("\xFF\x0A\x00X\x00\x30\x10", 7) + Size + "TPF1" + Binary.substr(4),
         "Invalid stream format (no TPF0 signature) at offset 11"},
        {std::string("\xFF\x0A\x00XYZ", 6),
         "Stream read error (truncated resource name) at offset 6"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Message);
        EXPECT_EQ(ReadError(ObjectResourceToText, Case.Input), Case.Message);
    }
    // An ordinal name is accepted as well as a string.
    const std::string Ordinal = std::string("\xFF\x0A\x00\xFF\x01\x00\x30\x10", 8) + Size + Binary;
    // The number form, FF followed by two bytes, takes the place of the letter and its closing
    // zero, which makes the header one byte longer. The conversion must give the same text as for
    // a named resource.
    EXPECT_EQ(Convert(ObjectResourceToText, Ordinal), ReadVector("empty", "empty.txt"));
}

TEST(MalformedBinary, DeepNestingStopsWithAnError) {
    // Components and lists nested far deeper than any form.
    const int Depth = 100000;
    std::string Objects = "TPF0";
    // Each round adds four bytes: a class name of length 1, the letter T, an empty component name
    // and the end of the property list. What follows is then read as a child, so every round goes
    // one level deeper.
    for (int I = 0; I < Depth; ++I)
        Objects += std::string("\x01T\x00\x00", 4);
    // One property called X whose value opens 100000 lists and closes none.
    std::string Lists = Component("\x01X"sv);
    Lists.append(Depth, '\x01');
    for (const std::string& Input : {Objects, Lists}) {
        const std::string Message = ReadError(ObjectBinaryToText, Input);
        // Neither input is ever closed, so a truncation message here would mean that the reader
        // had gone down all the levels instead of stopping at a limit.
        EXPECT_NE(Message.find("nested too deep"), std::string::npos) << Message;
    }
}

// Text is the form source and Message the exact error expected for it.
struct TTextErrorCase {
    const char* Text;
    const char* Message;
};

TEST(MalformedText, SyntaxErrorsNameLineAndColumn) {
    // Lines and columns count from 1 and point at the token that was not expected. In "  Left 3"
    // the name fills columns 3 to 6, so the 3 is at column 8. In "  B = {0A0}" the unpaired digit
    // is at column 10. When the text just stops, the position is that of its end: after a final
    // line break, column 1 of the next line.
    const TTextErrorCase Cases[] = {
        {"", "'object' expected on line 1, column 1"},
        {"objekt A: TA\nend", "'object' expected on line 1, column 1"},
        {"object : TA\nend", "Identifier expected on line 1, column 8"},
        {"object A: TA\n  Left 3\nend", "'=' expected on line 2, column 8"},
        {"object A: TA\n  Left = =\nend", "Invalid property value on line 2, column 10"},
        {"object A: TA\n  Left = 3\n", "Identifier expected on line 3, column 1"},
        {"object A: TA\n  object B: TB\n  end\n", "'end' expected on line 4, column 1"},
        {"object A: TA\n  S = [a b]\nend", "',' expected on line 2, column 10"},
        {"object A: TA\n  L = (1\n  2\nend", "')' expected on line 4, column 4"},
        {"object A: TA\n  L = (1\n", "')' expected on line 3, column 1"},
        {"object A: TA\n  C = <\n    iten\n  end>\nend", "'item' expected on line 3, column 5"},
        {"object A: TA\n  S = 'a' +\nend", "String expected on line 3, column 1"},
        {"object A: TA\n  B = {0A0}\nend", "Invalid binary value on line 2, column 10"},
        {"object A: TA\n  B = {0A\nend", "Invalid binary value on line 3, column 1"},
        {"object A: TA[x]\nend", "Number expected on line 1, column 14"},
        {"object A: TA\n  X = 1.5e39s\nend", "Single value out of range on line 2, column 7"},
        {"object A: TA\n  X = 1.5e99999\nend", "Invalid floating point value on line 2, column 7"},
        {"object A: TA\n  Font. = 1\nend", "Identifier expected on line 2, column 8"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Text);
        try {
            Convert(ObjectTextToBinary, Case.Text);
            // This failure does not end the test, so the remaining cases still run; the trace
            // above tells which text was accepted.
            ADD_FAILURE() << "no error";
        } catch (const EParserError& E) {
            EXPECT_EQ(E.Message(), Case.Message);
        }
    }
}

TEST(MalformedText, OverlongNamesAndDeepNestingAreErrors) {
    // One character more than the 255 that a single length byte can express. The same name is
    // tried below as a component name, a property name and an identifier value.
    const std::string Long(256, 'n');
    EXPECT_THROW(Convert(ObjectTextToBinary, "object " + Long + ": TA\nend"), EParserError);
    // A class name's length byte of F0 or more would read as a prefix.
    EXPECT_THROW(Convert(ObjectTextToBinary, "object A: T" + std::string(239, 'x') + "\nend"),
                 EParserError);
    // The class name has 1 + 239 = 240 characters, F0 in hex. An inherited object is written with
    // a prefix byte of its own, so the byte after it can only be a length and the same name is
    // accepted.
    EXPECT_NO_THROW(
        Convert(ObjectTextToBinary, "inherited A: T" + std::string(239, 'x') + "\nend"));
    // A resource name starting with FF would read as a number.
    EXPECT_THROW(Convert(ObjectTextToResource, "object A: \xFFT\nend"), EWriteError);
    // The length limit holds inside the object too, for the name of a property and, below, for an
    // identifier used as a value.
    EXPECT_THROW(Convert(ObjectTextToBinary, "object A: TA\n  " + Long + " = 1\nend"),
                 EParserError);
    EXPECT_THROW(Convert(ObjectTextToBinary, "object A: TA\n  X = " + Long + "\nend"),
                 EParserError);

    std::string Objects;
    // No object is closed by an end, and the lists below are left open as well. The depth error
    // therefore has to come before the parser meets the end of the text, which would give a
    // different message.
    for (int I = 0; I < 5000; ++I)
        Objects += "object A: TA\n";
    std::string Lists = "object A: TA\n  X = " + std::string(5000, '(');
    for (const std::string& Text : {Objects, Lists}) {
        try {
            Convert(ObjectTextToBinary, Text);
            ADD_FAILURE() << "no error";
        } catch (const EParserError& E) {
            EXPECT_NE(E.Message().find("Nesting too deep"), std::string::npos) << E.Message();
        }
    }
}

TEST(MalformedText, FailedConversionWritesNothingAndKeepsThePosition) {
    TStringStream In("object A: TA\n  X = \nend");
    // The output starts with content so that even a partial write would show as a change.
    TStringStream Out("kept");
    EXPECT_THROW(ObjectTextToBinary(In, Out), EParserError);
    EXPECT_EQ(Out.DataString(), "kept");
    // The input is put back where it was before the call, so a caller can read the same text again
    // after the error.
    EXPECT_EQ(In.Position(), 0);
}

TEST(MalformedText, SequencesReportTheLineInTheWholeInput) {
    const std::string Text =
        ReadVector("clipboard2", "clipboard2.txt") + "object Bad: TX\n  = 1\nend\n";
    // The valid objects come first and the broken one is last, so by the time the error is raised
    // there is already something that could have been written.
    TStringStream In(Text), Out;
    try {
        ConvertObjects(In, Out, sfBinary);
        FAIL();
    } catch (const ETextParseError& E) {
        EXPECT_EQ(E.LineNumber(), 37);
        EXPECT_EQ(E.LinePos(), 3);
    }
    // The objects before the broken one are withheld too: a sequence is written whole or not at
    // all.
    EXPECT_EQ(Out.Size(), 0);
}

} // namespace
