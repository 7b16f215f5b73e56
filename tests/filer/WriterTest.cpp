// The writer's buffer, its rules for what it writes, and the reader's
// logical position over a stream holding more than one object.

#include "FilerTestUtil.h"

#include <gtest/gtest.h>

namespace filertest {
namespace {

// A stream in memory that takes at most Capacity bytes and counts the writes.
class TSmallStream : public TStream {
public:
    explicit TSmallStream(std::int64_t Capacity) : FCapacity(Capacity) {}
    // Nothing can be read back; the tests look at Data directly.
    std::int64_t Read(void*, std::int64_t) override { return 0; }
    std::int64_t Write(const void* Buffer, std::int64_t Count) override {
        // Counted before the room is checked, so a call that finds the stream full counts too.
        ++Writes;
        // With a capacity of 10 and an empty Data, a request for 500 bytes takes min(500, 10) = 10
        // and the next one takes 0. The lower bound keeps a negative number from becoming a huge
        // size_t in the append.
        const std::int64_t Taken =
            std::max<std::int64_t>(0, std::min(Count, FCapacity - std::int64_t(Data.size())));
        Data.append(static_cast<const char*>(Buffer), std::size_t(Taken));
        return Taken;
    }
    // Moves nothing, since Write appends whatever was sought. A seek to the beginning answers 0
    // and the others answer the end.
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
        return Origin == soBeginning && Offset == 0 ? 0 : std::int64_t(Data.size());
    }
    std::string Data;
    int Writes = 0;

private:
    std::int64_t FCapacity;
};

TEST(WriterBufferTest, WritesReachTheStreamInBlocksAndAtTheFlush) {
    auto Form = ReadNewRoot<TMainForm>(ReadVector("small", "small.bin"));
    TSmallStream Stream(1 << 20);
    TWriter Writer(Stream, 64);
    Writer.WriteRootComponent(Form.get());
    // More than two writes before the flush show that a full 64-byte buffer goes out on its own.
    EXPECT_GT(Stream.Writes, 2);
    // The rest is still in the buffer, and Position counts it already.
    EXPECT_LT(std::int64_t(Stream.Data.size()), Writer.Position());
    Writer.FlushBuffer();
    EXPECT_EQ(std::int64_t(Stream.Data.size()), Writer.Position());
    EXPECT_EQ(Writer.Position(), std::int64_t(ReadVector("small", "small.bin").size()));
}

TEST(WriterBufferTest, AFailedFlushRaisesAndTheDestructorDoesNot) {
    auto Form = ReadNewRoot<TMainForm>(ReadVector("small", "small.bin"));
    TSmallStream Stream(10);
    {
        TWriter Writer(Stream, 2048);
        // The 2048-byte buffer has to hold the whole form: a block sent early would fail here,
        // outside the EXPECT_THROW.
        Writer.WriteRootComponent(Form.get());
        EXPECT_THROW(Writer.FlushBuffer(), EWriteError);
        // Puts new bytes in the buffer, so the destructor has something to flush into the full
        // stream.
        Writer.WriteSignature();
    } // the destructor's flush fails too, silently
    EXPECT_EQ(Stream.Data.size(), 10u);
}

TEST(WriterRulesTest, ReferencesAcrossRootsEventsAndStrings) {
    // Owns the forms made below and frees them at the end of the test, which is why they are plain
    // pointers.
    TComponent Application(nullptr);
    auto* Other = new TMainForm(&Application);
    Other->SetName("Other");
    auto* Menu = new TPopupMenu(Other);
    Menu->SetName("Menu");
    auto* Form = new TMainForm(&Application);
    Form->SetName("Form1");
    auto* Button = new TButton(Form);
    Button->SetName("Button1");
    Button->SetParent(Form);
    Button->FOnClick = [](TObject*) {};             // a plain callable is not written
    Button->SetCaption(std::string("\xFF\xFE", 2)); // not UTF-8: written as the bytes
    // The literal is split because e is a hexadecimal digit and would otherwise be taken into the
    // \x9F escape.
    Button->FHint = "Gr\xC3\xBC\xC3\x9F"
                    "e";
    auto* Timer = new TTimer(Form);
    Timer->SetName("Timer1");
    // Too large for a signed 32-bit integer, so the text below shows 4000000000 - 4294967296 =
    // -294967296. Reading turns it back into 4000000000, as the last line checks.
    Timer->FInterval = 4000000000u;
    Timer->FOnTimer = Bind(Form, &TMainForm::Timer1Timer);

    const std::string Bytes = WriteRoot(Form);
    EXPECT_EQ(ValueTagOf(Bytes, "Caption"), int(vaString));
    EXPECT_EQ(ValueTagOf(Bytes, "Hint"), int(vaWString));
    // The whole text is compared, so what is left out counts as well: Button1 has no OnClick line.
    // Timer1 has no parent and stands under the form that owns it.
    EXPECT_EQ(BinaryToText(Bytes), "object Form1: TMainForm\n"
                                   "  Left = 0\n"
                                   "  Top = 0\n"
                                   "  Width = 0\n"
                                   "  Height = 0\n"
                                   "  PixelsPerInch = 96\n"
                                   "  TextHeight = 13\n"
                                   "  object Button1: TButton\n"
                                   "    Left = 0\n"
                                   "    Top = 0\n"
                                   "    Width = 0\n"
                                   "    Height = 0\n"
                                   "    Caption = #255#254\n"
                                   "    Hint = 'Gr'#252#223'e'\n"
                                   "  end\n"
                                   "  object Timer1: TTimer\n"
                                   "    Interval = -294967296\n"
                                   "    OnTimer = Timer1Timer\n"
                                   "  end\n"
                                   "end\n");

    // A component of another root is named through that root; read back next
    // to the other form, the reference finds the other root's menu.
    Button->SetPopupMenu(Menu);
    const std::string WithReference = WriteRoot(Form);
    // \x09 is the length of PopupMenu, \x07 the tag of an identifier and \x0A the length of
    // Other.Menu, which is 5 + 1 + 4 = 10.
    EXPECT_NE(WithReference.find("\x09PopupMenu\x07\x0AOther.Menu"), std::string::npos);
    auto* Copy = new TMainForm(&Application);
    ReadRoot(WithReference, Copy);
    // Form1 is taken under the same owner, so the copy gets a suffix.
    EXPECT_EQ(Copy->Name(), "Form1_1");
    EXPECT_EQ(dynamic_cast<TButton*>(Copy->FindComponent("Button1"))->PopupMenu(), Menu);
    EXPECT_EQ(dynamic_cast<TTimer*>(Copy->FindComponent("Timer1"))->FInterval, 4000000000u);
}

TEST(ReaderPositionTest, TheStreamIsLeftJustAfterTheObjectRead) {
    const std::string First = ReadVector("small", "small.bin");
    const std::string Second = ReadVector("empty", "empty.bin");
    TStringStream Stream(First + Second);
    TMainForm A(nullptr), B(nullptr);
    {
        // The large buffer can take in bytes of the second object. Position still has to count
        // those consumed, and the stream has to stand there once the reader is gone.
        TReader Reader(Stream, 4096);
        Reader.ReadRootComponent(&A);
        EXPECT_EQ(Reader.Position(), std::int64_t(First.size()));
    }
    EXPECT_EQ(Stream.Position(), std::int64_t(First.size()));
    {
        TReader Reader(Stream, 16);
        Reader.ReadRootComponent(&B);
    }
    // Reaching the end exactly shows that the second reader started on the first byte of its
    // object.
    EXPECT_EQ(Stream.Position(), Stream.Size());
    EXPECT_EQ(A.ComponentCount(), 2);
    EXPECT_EQ(B.ComponentCount(), 0);
}

} // namespace
} // namespace filertest
