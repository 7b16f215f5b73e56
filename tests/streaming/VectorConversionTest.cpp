// The reference files converted in every direction the formats define, byte
// for byte.

#include "StreamingTestUtil.h"

#include "classes/ObjectConversions.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vcl;
using fdtest::Convert;
using fdtest::ReadVector;

namespace {

// Converts stored reference files between text, binary and resource form and compares the complete
// output with the stored result. The parameterised tests run the same conversions on several plain
// cases, and the others cover Unicode strings, empty lists, inherited objects and clipboard data
// with more than one object. Later tests check what a whole-file comparison can't show: where the
// streams stand after a call, and how ConvertObjects hands over long output in pieces.
class PlainVectors : public testing::TestWithParam<const char*> {
protected:
    // The case name is both the folder and the start of the file name, so "small" with ".bin"
    // reads small/small.bin.
    std::string File(const std::string& Suffix) {
        return ReadVector(GetParam(), GetParam() + Suffix);
    }
};

TEST_P(PlainVectors, TextAndUtf8TextConvertToTheBinary) {
    EXPECT_EQ(Convert(ObjectTextToBinary, File(".txt")), File(".bin"));
    EXPECT_EQ(Convert(ObjectTextToBinary, File(".utf8.txt")), File(".bin"));
}

TEST_P(PlainVectors, BinaryConvertsToTheText) {
    EXPECT_EQ(Convert(ObjectBinaryToText, File(".bin")), File(".txt"));
}

TEST_P(PlainVectors, TextConvertsToTheResourceAndBack) {
    EXPECT_EQ(Convert(ObjectTextToResource, File(".txt")), File(".res"));
    // The resource made from the text has its own expected text, .res2txt.txt, whereas .wcr.res
    // has to give back the original .txt. Keep the two expectations apart when replacing files.
    EXPECT_EQ(Convert(ObjectResourceToText, File(".res")), File(".res2txt.txt"));
    EXPECT_EQ(Convert(ObjectResourceToText, File(".wcr.res")), File(".txt"));
}

// Each name runs through all the PlainVectors tests, so a new case needs six files: .txt,
// .utf8.txt, .bin, .res, .res2txt.txt and .wcr.res.
INSTANTIATE_TEST_SUITE_P(Formats, PlainVectors,
                         testing::Values("empty", "small", "nested", "allkinds"));

// Narrow strings hold UTF-8, so their text shows characters, not bytes; the
// rest of the unicode case converts exactly as the reference does.
TEST(UnicodeVector, ConvertsAsTheReferenceExceptNarrowUtf8Strings) {
    // This expected text lies in a folder apart from the reference vectors, because it differs
    // from the reference on purpose.
    const std::string Ours = fdtest::ReadFile(fdtest::DataPath("expected/unicode.bin.txt"));
    EXPECT_EQ(Convert(ObjectBinaryToText, ReadVector("unicode", "unicode.bin")), Ours);
    EXPECT_EQ(Convert(ObjectResourceToText, ReadVector("unicode", "unicode.wcr.res")), Ours);
    // Compared with a .txt2bin.bin file and not with unicode.bin, as reading the text does not
    // have to restore the binary it describes.
    EXPECT_EQ(Convert(ObjectTextToBinary, ReadVector("unicode", "unicode.txt")),
              ReadVector("unicode", "unicode.txt2bin.bin"));
    EXPECT_EQ(Convert(ObjectTextToBinary, ReadVector("unicode", "unicode.utf8.txt")),
              ReadVector("unicode", "unicode.utf8.txt2bin.bin"));
    EXPECT_EQ(Convert(ObjectTextToResource, ReadVector("unicode", "unicode.txt")),
              ReadVector("unicode", "unicode.res"));
    EXPECT_EQ(Convert(ObjectResourceToText, ReadVector("unicode", "unicode.res")),
              ReadVector("unicode", "unicode.res2txt.txt"));
}

TEST(UnicodeVector, OurTextOfUtf8StringsReadsBackAsWideStrings) {
    const std::string Text = Convert(ObjectBinaryToText, ReadVector("unicode", "unicode.bin"));
    const std::string Binary = Convert(ObjectTextToBinary, Text);
    // 'Gr'#252#223'e '#8364 is the wide string "Grüße €".
    const std::string Caption = std::string("\x07"
                                            "Caption\x12\x07\0\0\0",
                                            13) +
                                std::string("G\0r\0\xFC\0\xDF\0e\0 \0\xAC\x20", 14);
    EXPECT_NE(Binary.find(Caption), std::string::npos);
    // The binary differs from the one read at the start, yet its text is the same, so another
    // round changes nothing more.
    EXPECT_EQ(Convert(ObjectBinaryToText, Binary), Text);
}

// Empty lists as values and inside lists, and floats written as "1.".
TEST(OtherVectors, EmptyListsConvertBothWaysAndThroughResources) {
    const std::string Binary = ReadVector("emptylists", "emptylists.bin");
    const std::string Text = ReadVector("emptylists", "emptylists.txt");
    const std::string Resource = ReadVector("emptylists", "emptylists.res");
    // The .src.txt file may be written differently from the .txt file, but both must give the same
    // binary; only .txt is what the conversion back writes.
    EXPECT_EQ(Convert(ObjectTextToBinary, ReadVector("emptylists", "emptylists.src.txt")), Binary);
    EXPECT_EQ(Convert(ObjectBinaryToText, Binary), Text);
    EXPECT_EQ(Convert(ObjectTextToBinary, Text), Binary);
    EXPECT_EQ(Convert(ObjectTextToResource, Text), Resource);
    EXPECT_EQ(Convert(ObjectResourceToText, Resource), Text);
}

TEST(OtherVectors, ClipboardAndInheritedConvertBothWays) {
    for (const char* Case : {"clipboard", "inherited"}) {
        SCOPED_TRACE(Case);
        const std::string Binary = ReadVector(Case, std::string(Case) + ".bin");
        const std::string Text = ReadVector(Case, std::string(Case) + ".txt");
        EXPECT_EQ(Convert(ObjectBinaryToText, Binary), Text);
        EXPECT_EQ(Convert(ObjectTextToBinary, Text), Binary);
    }
}

// clipboard2 is one signature and two components; its text is the two
// objects one after the other.
TEST(OtherVectors, ClipboardTextWalksObjectByObject) {
    const std::string Binary = ReadVector("clipboard2", "clipboard2.bin");
    const std::string Text = ReadVector("clipboard2", "clipboard2.txt");
    TStringStream In(Text);
    TStringStream First, Second;
    ObjectTextToBinary(In, First);
    // The size of the first output is also the offset in Binary where the second component starts.
    const auto Split = static_cast<std::size_t>(First.Size());
    EXPECT_EQ(First.DataString(), Binary.substr(0, Split));
    // The input has moved past the blanks to the first letter of the next object, so the following
    // call can start there.
    EXPECT_EQ(Text.substr(static_cast<std::size_t>(In.Position()), 14), "object Panel3:");
    ObjectTextToBinary(In, Second);
    EXPECT_EQ(In.Position(), In.Size());
    // Each call writes a signature of its own, while the stored file has only the one at its
    // start. It is therefore put before the second half for the comparison.
    EXPECT_EQ(Second.DataString(), "TPF0" + Binary.substr(Split));

    TStringStream BinaryIn(Binary);
    TStringStream FirstText;
    ObjectBinaryToText(BinaryIn, FirstText);
    // Reading stops exactly at the end of the first component and takes nothing of the second.
    EXPECT_EQ(BinaryIn.Position(), static_cast<std::int64_t>(Split));
    EXPECT_EQ(FirstText.DataString(), Text.substr(0, FirstText.DataString().size()));
}

TEST(OtherVectors, SequencesConvertWhole) {
    const std::string Binary = ReadVector("clipboard2", "clipboard2.bin");
    const std::string Text = ReadVector("clipboard2", "clipboard2.txt");
    // Format names only the target; the form of the input is not passed in, so ConvertObjects has
    // to tell it from the data. Unlike a single conversion, it goes on until the input is used up.
    auto Sequence = [](const std::string& Input, TStreamFormat Format) {
        TStringStream In(Input), Out;
        ConvertObjects(In, Out, Format);
        return Out.DataString();
    };
    EXPECT_EQ(Sequence(Binary, sfText), Text);
    // Converted as one sequence, the two objects share one signature again, just as in the stored
    // file.
    EXPECT_EQ(Sequence(Text, sfBinary), Binary);
    EXPECT_EQ(Sequence(Sequence(Text, sfResource), sfText), Text);
    // Each object with its own signature reads the same.
    TStringStream In(Text), PerObject;
    // Two separate calls give a signature before each object, so these bytes differ from Binary
    // although the text must not.
    ObjectTextToBinary(In, PerObject);
    ObjectTextToBinary(In, PerObject);
    EXPECT_EQ(Sequence(PerObject.DataString(), sfText), Text);
}

TEST(BigForms, ConvertBothWaysAndThroughResources) {
    for (const char* Name : {"big1000", "big10000"}) {
        SCOPED_TRACE(Name);
        const std::string Base = fdtest::DataPath(std::string("big/") + Name);
        const std::string Text = fdtest::ReadFile(Base + ".txt");
        const std::string Binary = fdtest::ReadFile(Base + ".bin");
        const std::string Resource = fdtest::ReadFile(Base + ".res");
        EXPECT_EQ(Convert(ObjectTextToBinary, Text), Binary);
        EXPECT_EQ(Convert(ObjectBinaryToText, Binary), Text);
        EXPECT_EQ(Convert(ObjectTextToResource, Text), Resource);
        EXPECT_EQ(Convert(ObjectResourceToText, Resource), Text);
    }
}

// Collects the pieces a conversion hands over.
class TPieces : public TOutputChunks {
public:
    // Takes a copy, so the pieces remain valid whatever the caller does with its buffer
    // afterwards.
    void Take(std::string& Chunk) override { Pieces.push_back(Chunk); }
    std::string Whole() const {
        std::string All;
        for (const auto& Piece : Pieces)
            All += Piece;
        return All;
    }
    std::vector<std::string> Pieces;
};

TEST(BigForms, OutputInPiecesEqualsTheWholeOutput) {
    const std::string Base = fdtest::DataPath("big/big10000");
    const std::string Text = fdtest::ReadFile(Base + ".txt");
    const std::string Binary = fdtest::ReadFile(Base + ".bin");
    // Three forms one after another: several pieces of text.
    const std::string Binaries = Binary + Binary + Binary, Texts = Text + Text + Text;
    const struct {
        const std::string& Input;
        TStreamFormat Format;
    } Cases[] = {{Binaries, sfText}, {Texts, sfBinary}, {Texts, sfText}, {Binaries, sfResource}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(static_cast<int>(Case.Format));
        std::string Whole;
        ConvertObjects(Case.Input, Whole, Case.Format);
        TPieces Pieces;
        // The result is the number of objects converted, here the three forms, not the number of
        // pieces.
        EXPECT_EQ(ConvertObjects(Case.Input, Pieces, Case.Format), 3u);
        EXPECT_EQ(Pieces.Whole(), Whole);
        // With a single piece the comparison above would prove nothing about splitting, and the
        // loop below would not run.
        ASSERT_GE(Pieces.Pieces.size(), 2u);
        // Every piece but the last has to reach OutputChunkSize; the last holds whatever remains.
        // Writing I + 1 < size avoids subtracting from an unsigned size.
        for (std::size_t I = 0; I + 1 < Pieces.Pieces.size(); ++I)
            EXPECT_GE(Pieces.Pieces[I].size(), OutputChunkSize);
    }

    // A failure in the third form has handed over only a part of the text.
    TPieces Cut;
    // Cutting 100 bytes off the end leaves the first two forms whole and the third incomplete, so
    // the error comes after output has already been handed over.
    EXPECT_THROW(ConvertObjects(Binaries.substr(0, Binaries.size() - 100), Cut, sfText),
                 EReadError);
    EXPECT_GE(Cut.Whole().size(), OutputChunkSize);
    EXPECT_LT(Cut.Whole().size(), Texts.size());
    // Pieces handed over before the error are not taken back. They must be a correct beginning of
    // the full text, and a caller has to discard them itself if it wants all or nothing.
    EXPECT_EQ(Cut.Whole(), Texts.substr(0, Cut.Whole().size()));
}

TEST(Conversions, WorkFromAndToTheStreamsPositions) {
    const std::string Binary = ReadVector("small", "small.bin");
    const std::string Text = ReadVector("small", "small.txt");
    TMemoryStream In;
    In.WriteBuffer("junk", 4);
    In.WriteBuffer(Binary.data(), static_cast<std::int64_t>(Binary.size()));
    In.WriteBuffer("tail", 4);
    // Starts behind the four bytes of junk. The conversion must begin at the current position and
    // not go back to the start of the stream.
    In.SetPosition(4);
    TStringStream Out("head");
    // A new string stream stands at position 0, so without this step the output would overwrite
    // "head".
    Out.Seek(0, soEnd);
    ObjectBinaryToText(In, Out);
    EXPECT_EQ(Out.DataString(), "head" + Text);
    // The position ends before "tail", which shows that data after the object is left for the next
    // reader.
    EXPECT_EQ(In.Position(), static_cast<std::int64_t>(4 + Binary.size()));
}

// Streams that lend no memory are read whole; the position still ends just
// after the object.
TEST(Conversions, ReadFileStreamsObjectByObject) {
    TFileStream File(fdtest::VectorPath("clipboard2", "clipboard2.txt"), fmOpenRead);
    TMemoryStream Binary;
    // Both calls write to the same stream, so the objects follow one another, each with its own
    // signature.
    ObjectTextToBinary(File, Binary);
    const std::string Text = ReadVector("clipboard2", "clipboard2.txt");
    EXPECT_EQ(Text.substr(static_cast<std::size_t>(File.Position()), 14), "object Panel3:");
    ObjectTextToBinary(File, Binary);
    EXPECT_EQ(File.Position(), File.Size());
    // Writing left the position at the end; without going back there would be nothing to read.
    // Each call below then converts one object.
    Binary.SetPosition(0);
    TStringStream Back;
    ObjectBinaryToText(Binary, Back);
    ObjectBinaryToText(Binary, Back);
    EXPECT_EQ(Back.DataString(), Text);
}

} // namespace

// A reference to a component of another form is written as a dotted identifier
// (Form2.PopupMenu1) and must survive both directions.
TEST(Conversions, DottedIdentifierValuesRoundTrip) {
    const std::string Text = "object Form1: TForm1\n  PopupMenu = Form2.PopupMenu1\nend\n";
    const std::string Binary = Convert(ObjectTextToBinary, Text);
    // 07 is the identifier tag and 0x10 the length: "Form2.PopupMenu1" has 16 characters, stored
    // as one name with its dot. The literal is split because the F would otherwise count as
    // another hex digit of the escape.
    EXPECT_NE(Binary.find("\x07\x10"
                          "Form2.PopupMenu1"),
              std::string::npos);
    EXPECT_EQ(Convert(ObjectBinaryToText, Binary), Text);
}
