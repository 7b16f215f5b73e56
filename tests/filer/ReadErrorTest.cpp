// Errors while reading: what goes through Error, what is skipped when it is
// handled, what is raised when it is not, and input that is cut short or
// malformed.

#include "FilerTestUtil.h"

#include <gtest/gtest.h>

namespace filertest {
namespace {

// A form holding an unknown component (with a known one inside it), a button
// with an unknown property and a component after them.
const char* const UnknownsText = "object Form1: TMainForm\n"
                                 "  object Foo1: TFoo\n"
                                 "    Left = 1\n"
                                 "    object Inner: TButton\n"
                                 "      Caption = 'inner'\n"
                                 "    end\n"
                                 "  end\n"
                                 "  object Button1: TButton\n"
                                 "    Nonsense = (\n"
                                 "      1\n"
                                 "      'two'\n"
                                 "    )\n"
                                 "    Caption = 'after'\n"
                                 "  end\n"
                                 "  object Label1: TLabel\n"
                                 "    Caption = 'last'\n"
                                 "  end\n"
                                 "end\n";

// Collects the messages and answers them all alike. The closure holds a pointer to this object, so
// the log has to stay alive and in place while a reader can still report errors.
struct TErrorLog {
    std::vector<std::string> Messages;
    // Read at the time of each error, so a change made after Handler was called still takes
    // effect. True lets the reader skip the bad item; false makes it raise.
    bool Answer = true;
    TReaderError Handler() {
        return [this](TReader*, const std::string& Message, bool& Handled) {
            Messages.push_back(Message);
            Handled = Answer;
        };
    }
};

TEST(ReadErrorTest, HandledErrorsSkipTheComponentWithItsContentsOrTheProperty) {
    TMainForm Form(nullptr);
    TStringStream Stream(TextToBinary(UnknownsText));
    TReader Reader(Stream, 2048);
    TErrorLog Log;
    Reader.SetOnError(Log.Handler());
    Reader.ReadRootComponent(&Form);

    EXPECT_EQ(Log.Messages,
              (std::vector<std::string>{
                  "Class TFoo not found",
                  "Error reading Button1.Nonsense: Property Nonsense does not exist"}));
    EXPECT_EQ(Form.ComponentCount(), 2);
    EXPECT_EQ(Form.FindComponent("Inner"), nullptr);
    // The two-item list given to Nonsense has to be skipped as a whole; otherwise the reader would
    // lose its place and not reach Caption.
    EXPECT_EQ(Find<TButton>(&Form, "Button1")->Caption(), "after");
    EXPECT_EQ(Find<TLabel>(&Form, "Label1")->Caption(), "last");
}

TEST(ReadErrorTest, UnhandledErrorsRaiseTheClassLibrarysErrors) {
    {
        TMainForm Form(nullptr);
        TStringStream Stream(TextToBinary(UnknownsText));
        TReader Reader(Stream, 2048);
        try {
            Reader.ReadRootComponent(&Form);
            FAIL() << "no error";
        } catch (const EClassNotFound& E) {
            EXPECT_STREQ(E.what(), "Class TFoo not found");
        }
        // What was read before stays, no longer loading.
        EXPECT_FALSE(Form.ComponentState().Contains(csLoading));
        EXPECT_FALSE(Form.ComponentState().Contains(csReading));
    }
    {
        TMainForm Form(nullptr);
        TStringStream Stream(TextToBinary(UnknownsText));
        TReader Reader(Stream, 2048);
        TErrorLog Log;
        // The log records the message, then its answer is overridden. "Class TFoo not found"
        // starts with "Class" and is handled, so reading goes on to Nonsense, whose message starts
        // with "Error" and is refused.
        Reader.SetOnError([&](TReader* R, const std::string& Message, bool& Handled) {
            Log.Handler()(R, Message, Handled);
            Handled = Message.starts_with("Class");
        });
        try {
            Reader.ReadRootComponent(&Form);
            FAIL() << "no error";
        } catch (const EReadError& E) {
            EXPECT_STREQ(E.what(),
                         "Error reading Button1.Nonsense: Property Nonsense does not exist");
        }
        // Two, because the refused error also passed through the handler before it was raised.
        EXPECT_EQ(Log.Messages.size(), 2u);
    }
}

TEST(ReadErrorTest, ValuesOfTheWrongKindNameThePropertyAndAreSkippedWhenHandled) {
    struct TCase {
        const char* Property;
        const char* Message;
    };
    // Two numbers fail by size: 3000000000 is above the signed 32-bit limit of 2147483647, while
    // 40000 is far below it and is still refused for Cursor. With dotted names the message tells
    // which part failed: Size under Font, but Caption itself in Caption.Size.
    const TCase Cases[] = {
        {"Left = 'text'", "Error reading Button1.Left: Invalid property value"},
        {"Left = 3000000000", "Error reading Button1.Left: Invalid property value"},
        {"Cursor = 40000", "Error reading Button1.Cursor: Invalid property value"},
        {"Color = clNoSuchColor", "Error reading Button1.Color: Invalid property value"},
        {"Align = alSideways", "Error reading Button1.Align: Invalid property value"},
        {"Anchors = [akLeft, akNowhere]", "Error reading Button1.Anchors: Invalid property value"},
        {"Visible = 1", "Error reading Button1.Visible: Invalid property value"},
        {"Caption = 12", "Error reading Button1.Caption: Invalid property value"},
        {"Font.Size = 12", "Error reading Button1.Font.Size: Property Size does not exist"},
        {"Caption.Size = 12",
         "Error reading Button1.Caption.Size: Property Caption does not exist"},
        {"PopupMenu = 5", "Error reading Button1.PopupMenu: Invalid property value"},
        {"PopupMenu = NoSuchMenu", "Error reading Button1.PopupMenu: Invalid property value "
                                   "(component NoSuchMenu not found)"},
        {"OnClick = NoSuchMethod",
         "Error reading Button1.OnClick: Invalid property value (method NoSuchMethod not found)"},
        {"OnClick = WrongShape", "Error reading Button1.OnClick: Invalid property value (method "
                                 "WrongShape does not fit OnClick)"},
    };
    for (const TCase& Case : Cases) {
        // The failing line stands ahead of the caption, so a reader that skipped too little or too
        // much of the bad value would not arrive at 'kept'.
        const std::string Text =
            std::string("object Form1: TMainForm\n  object Button1: TButton\n    ") +
            Case.Property + "\n    Caption = 'kept'\n  end\nend\n";
        {
            TMainForm Form(nullptr);
            TStringStream Stream(TextToBinary(Text));
            TReader Reader(Stream, 2048);
            TErrorLog Log;
            Reader.SetOnError(Log.Handler());
            Reader.ReadRootComponent(&Form);
            EXPECT_EQ(Log.Messages, std::vector<std::string>{Case.Message}) << Case.Property;
            // The property after the failing one is still read.
            EXPECT_EQ(Find<TButton>(&Form, "Button1")->Caption(), "kept") << Case.Property;
        }
        {
            TMainForm Form(nullptr);
            TStringStream Stream(TextToBinary(Text));
            TReader Reader(Stream, 2048);
            try {
                Reader.ReadRootComponent(&Form);
                // ADD_FAILURE, unlike FAIL, does not leave the test, so the remaining cases still
                // run.
                ADD_FAILURE() << "no error for " << Case.Property;
            } catch (const EReadError& E) {
                EXPECT_STREQ(E.what(), Case.Message);
            }
        }
    }
}

TEST(ReadErrorTest, AStreamCutShortAnywhereRaisesEReadError) {
    const std::string Bytes = ReadVector("allkinds", "allkinds.bin");
    // Each proper prefix is tried, from no bytes at all to all but the last one. The full length
    // is left out because a complete stream reads without error.
    for (std::size_t Length = 0; Length < Bytes.size(); ++Length) {
        // Even lengths use a 16-byte buffer and odd ones 2048, so cuts are met both after many
        // refills and within large blocks.
        const int BufSize = Length % 2 == 0 ? 16 : 2048;
        try {
            std::unique_ptr<TComponent> Root(ReadRoot(Bytes.substr(0, Length), nullptr, BufSize));
            ADD_FAILURE() << "no error at length " << Length;
        } catch (const EReadError&) {
        }
        TMainForm Form(nullptr);
        EXPECT_THROW(ReadRoot(Bytes.substr(0, Length), &Form, BufSize), EReadError) << Length;
    }
}

TEST(ReadErrorTest, ErrorHandlersCannotHideACutShortStream) {
    const std::string Bytes = ReadVector("small", "small.bin");
    for (std::size_t Length = 0; Length < Bytes.size(); ++Length) {
        TMainForm Form(nullptr);
        TStringStream Stream(Bytes.substr(0, Length));
        TReader Reader(Stream, 2048);
        // The handler accepts whatever it is told, so an exception that still gets out shows that
        // the end of the data is not left for it to decide.
        Reader.SetOnError([](TReader*, const std::string&, bool& Handled) { Handled = true; });
        EXPECT_THROW(Reader.ReadRootComponent(&Form), EReadError) << Length;
    }
}

// A stream with a string claiming a huge length, a signature that is not
// TPF0, a tag beyond the known ones, and components nested without end.
TEST(ReadErrorTest, MalformedStreamsRaiseEReadErrorWithoutTrustingLengths) {
    const std::string Small = ReadVector("small", "small.bin");
    std::string HugeString = Small;
    // A property name is stored as a length byte, here 7, and its letters, followed by the value's
    // tag, here 6. The literal is split because the C and a of Caption are hex digits and would
    // otherwise be taken into the escape.
    const auto Caption = HugeString.find("\x07"
                                         "Caption\x06");
    // Eight bytes, the length and seven letters, lead from the match to the value's tag. That one
    // byte becomes five: tag 0x0C and a little-endian length of 0xFFFFFFF0, or 4294967280, far
    // more than the stream holds.
    HugeString.replace(Caption + 8, 1, "\x0C\xF0\xFF\xFF\xFF");
    std::string BadTag = Small;
    BadTag[Caption + 8] = char(0x7F);
    // The last case needs its explicit length of 5 to keep the zero byte, at which a plain literal
    // would end.
    const std::string Cases[] = {HugeString, BadTag, "TPF1" + Small.substr(4),
                                 std::string("TPF0\x00", 5)};
    for (const std::string& Bytes : Cases) {
        TMainForm Form(nullptr);
        EXPECT_THROW(ReadRoot(Bytes, &Form), EReadError);
        EXPECT_THROW(std::unique_ptr<TComponent>(ReadRoot(Bytes)), EReadError);
    }

    std::string Deep = "TPF0";
    // Each round adds nine bytes: the length 6, TPanel, a zero for the empty name and a zero that
    // ends the properties. The list of children is never closed, so each panel lies inside the one
    // before it, 1000 deep.
    for (int I = 0; I < 1000; ++I)
        Deep += std::string("\x06TPanel\x00\x00", 9);
    TMainForm Form(nullptr);
    EXPECT_THROW(ReadRoot(Deep, &Form), EReadError);
}

TEST(ReadErrorTest, ARootClassThatIsNotRegisteredRaisesEClassNotFound) {
    const std::string Bytes = TextToBinary("object X: TNowhere\nend\n");
    TStringStream Stream(Bytes);
    TReader Reader(Stream, 2048);
    // Answering that the error is handled does not help here: with no root given and no class to
    // create one from, the reader raises despite the answer.
    Reader.SetOnError([](TReader*, const std::string&, bool& Handled) { Handled = true; });
    EXPECT_THROW(Reader.ReadRootComponent(nullptr), EClassNotFound);
    // Registered, but not a component class.
    EXPECT_THROW(std::unique_ptr<TComponent>(ReadRoot(TextToBinary("object X: TFont\nend\n"))),
                 EClassNotFound);
}

} // namespace
} // namespace filertest
