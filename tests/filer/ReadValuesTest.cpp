// What reading the reference streams puts into the components: every value
// kind, references fixed up after the root is read, events bound to the
// root's methods, defined and binary data, collections.

#include "FilerTestUtil.h"

#include <gtest/gtest.h>

namespace filertest {
namespace {

// Reads reference streams into fresh TMainForm trees and compares the fields of the resulting
// components with literal values. The fixture reads allkinds.bin again for each of its tests, so
// one test may call handlers or delete a component without affecting the next. The plain tests at
// the end read nested.bin and unicode.bin themselves, and the last one also writes its form and
// reads it back. The unique_ptr frees the root, and with it the components it owns, when a test
// ends.
class AllKindsTest : public ::testing::Test {
protected:
    void SetUp() override { Form = ReadNewRoot<TMainForm>(ReadVector("allkinds", "allkinds.bin")); }
    std::unique_ptr<TMainForm> Form;
};

TEST_F(AllKindsTest, IntegersCharsEnumerationsAndSets) {
    EXPECT_EQ(Form->Tag(), 42);
    EXPECT_EQ(Form->FColor, clWindow);
    EXPECT_EQ(Form->FBorderStyle, bsDialog);
    EXPECT_EQ(Form->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(Form->Font()->Color(), clRed);
    auto* Button2 = Find<TButton>(Form.get(), "Button2");
    // 1193046 is 0x123456: its three low bytes all differ, so bytes taken in the wrong order would
    // show.
    EXPECT_EQ(Button2->FColor, 1193046);
    EXPECT_EQ(Button2->FCursor, -100);
    EXPECT_FALSE(Button2->FVisible);
    auto* Edit1 = Find<TEdit>(Form.get(), "Edit1");
    EXPECT_EQ(Edit1->FPasswordChar, '*');
    EXPECT_EQ(Edit1->FAnchors, (TAnchors{akLeft, akRight, akBottom}));
    EXPECT_EQ(Edit1->FText, "single ' quote and tab\tend");

    auto* Probe = Find<TProbe>(Form.get(), "Probe1");
    // These values sit on the limits of their widths: 4294967295 is 2^32 - 1, 65535 is 2^16 - 1,
    // -32768 is -2^15 and -128 is -2^7. A wrong width or sign in the reader changes them.
    EXPECT_EQ(Probe->FCard, 4294967295u);
    EXPECT_EQ(Probe->FWord, 65535);
    EXPECT_EQ(Probe->FSmall, -32768);
    EXPECT_EQ(Probe->FShort, -128);
    // -3000000000 lies below -2^31 = -2147483648, so the value is lost if it passes through 32
    // bits on the way.
    EXPECT_EQ(Probe->FI64b, -3000000000LL);
    EXPECT_EQ(Probe->FI64c, INT64_MAX);
    // -40000 is below -32768 and so needs more than 16 bits.
    EXPECT_EQ(Probe->FTop, -40000);
    EXPECT_EQ(Probe->FCh, 'Z');
    EXPECT_EQ(Probe->FLongStr.size(), 160u);
}

TEST_F(AllKindsTest, Floats) {
    auto* Probe = Find<TProbe>(Form.get(), "Probe1");
    EXPECT_DOUBLE_EQ(Probe->FDbl, 3.14159265358979);
    EXPECT_FLOAT_EQ(Probe->FSgl, 0.1f);
    // Compared without a tolerance, so the value read has to equal the literal exactly.
    EXPECT_EQ(Probe->FCur, 1234.5678);
    // The tolerance has to be far smaller than the value: the 1e-9 used for the date would accept
    // 0 here.
    EXPECT_NEAR(double(Probe->FExt), -2.5e-300, 1e-310);
    EXPECT_NEAR(Probe->FDate, 45351.5732696759, 1e-9);
}

TEST_F(AllKindsTest, ReferenceToAComponentReadLaterIsFixedUp) {
    auto* Button1 = Find<TButton>(Form.get(), "Button1");
    auto* Popup = Find<TPopupMenu>(Form.get(), "PopupMenu1");
    // Without this stop a missing menu could pass unnoticed, with null on both sides of the next
    // comparison.
    ASSERT_NE(Popup, nullptr);
    EXPECT_EQ(Button1->PopupMenu(), Popup);
    // The reference is a live one: freeing the menu clears it.
    delete Popup;
    EXPECT_EQ(Button1->PopupMenu(), nullptr);
}

TEST_F(AllKindsTest, EventsAreBoundToTheRootsPublishedMethods) {
    Find<TButton>(Form.get(), "Button1")->FOnClick(Find<TButton>(Form.get(), "Button1"));
    Form->FOnCreate(Form.get());
    auto* Popup = Find<TPopupMenu>(Form.get(), "PopupMenu1");
    Popup->FOnPopup(Popup);
    // An entry is the method's name, a colon and the sender's name. One comparison thus shows
    // which method was bound, which sender reached it and that the three calls arrived in order.
    EXPECT_EQ(Form->Calls, (std::vector<std::string>{"Button1Click:Button1", "FormCreate:AllForm",
                                                     "PopupMenu1Popup:PopupMenu1"}));
}

TEST_F(AllKindsTest, DefinedBinaryAndCollectionData) {
    // The list has an empty item in second place and ends with one of 300 characters, more than a
    // one-byte length can count.
    EXPECT_EQ(Lines(Find<TListBox>(Form.get(), "ListBox1")->Items()),
              (std::vector<std::string>{"First", "", "caf'e", "it's", std::string(300, 'x')}));
    auto* Probe = Find<TProbe>(Form.get(), "Probe1");
    // The letter before the colon tells the kind of value. 10000000000 does not fit in 32 bits and
    // comes under L, while 1 and -5 come under I.
    EXPECT_EQ(Probe->Extra, (std::vector<std::string>{"I:1", "S:", "S:text", "N:someIdent",
                                                      "L:10000000000", "I:-5"}));
    auto* Image = Find<TImage>(Form.get(), "Image1");
    // An assertion and not an expectation, because byte 99 is read below and a shorter buffer
    // would be overrun.
    ASSERT_EQ(Image->Data.Size(), 100);
    EXPECT_EQ(Image->Data.Memory()[0], 0x01);
    EXPECT_EQ(Image->Data.Memory()[99], 0xB6);

    TCollection* Panels = Find<TStatusBar>(Form.get(), "StatusBar1")->Panels();
    ASSERT_EQ(Panels->Count(), 3);
    auto* First = dynamic_cast<TStatusPanel*>(Panels->Items(0));
    auto* Second = dynamic_cast<TStatusPanel*>(Panels->Items(1));
    EXPECT_EQ(First->FText, "Panel A");
    EXPECT_EQ(First->FWidth, 120);
    EXPECT_EQ(Second->FAlignment, taRightJustify);
    EXPECT_EQ(Second->FWidth, 50);
    EXPECT_EQ(Find<TStatusBar>(Form.get(), "StatusBar2")->Panels()->Count(), 0);
}

TEST_F(AllKindsTest, NonVisualComponentsKeepTheirDesignPosition) {
    const std::int32_t Info = Find<TTimer>(Form.get(), "Timer1")->DesignInfo();
    // Two 16-bit numbers share one integer: 300 * 65536 + 500 = 19661300. The mask gives back 500
    // and the shift 300.
    EXPECT_EQ(Info & 0xFFFF, 500);
    EXPECT_EQ(Info >> 16, 300);
    EXPECT_EQ(Find<TTimer>(Form.get(), "Timer2")->DesignInfo(), 0);
    EXPECT_EQ(Find<TTimer>(Form.get(), "Timer2")->FInterval, 0u);
}

TEST(ReadTreeTest, ChildrenGetTheirParentAndTheRootAsOwner) {
    auto Form = ReadNewRoot<TMainForm>(ReadVector("nested", "nested.bin"));
    auto* Panel1 = Find<TPanel>(Form.get(), "Panel1");
    auto* Panel3 = Find<TPanel>(Form.get(), "Panel3");
    auto* Button2 = Find<TButton>(Form.get(), "Button2");
    // ComponentCount counts what the root owns, whatever its depth in the parent tree; Button2,
    // inside Panel3, is one of the eight.
    EXPECT_EQ(Form->ComponentCount(), 8);
    EXPECT_EQ(Panel1->Parent(), Form.get());
    EXPECT_EQ(Button2->Parent(), Panel3);
    EXPECT_EQ(Button2->FAnchors, TAnchors{});
    EXPECT_EQ(Panel3->ControlCount(), 2);
    EXPECT_EQ(Find<TLabel>(Form.get(), "Label2")->Parent(), Panel1);
}

TEST(ReadStateTest, PropertiesAreSetWhileLoadingAndLoadedIsCalledOncePerComponent) {
    auto Form = ReadNewRoot<TMainForm>(ReadVector("nested", "nested.bin"));
    EXPECT_TRUE(Form->CaptionSetWhileReading);
    for (int I = 0; I < Form->ComponentCount(); ++I) {
        // The cast result is used without a null test, so nested.bin has to hold controls only. A
        // timer added to it would need other handling here.
        auto* Control = dynamic_cast<TControl*>(Form->Components(I));
        EXPECT_EQ(Control->LoadedCalls, 1) << Control->Name();
        EXPECT_FALSE(Control->ComponentState().Contains(csLoading)) << Control->Name();
        EXPECT_FALSE(Control->ComponentState().Contains(csReading)) << Control->Name();
    }
    // The root is not among its own Components, so the loop above has not covered it.
    EXPECT_EQ(Form->LoadedCalls, 1);
    EXPECT_TRUE(Find<TButton>(Form.get(), "Button1")->CaptionSetWhileReading);
}

TEST(ReadUnicodeTest, StringsReadAsTheirCharactersAndNonAsciiIsWrittenWide) {
    auto Form = ReadNewRoot<TMainForm>(ReadVector("unicode", "unicode.bin"));
    EXPECT_EQ(Form->Caption(), "Grüße €");
    // The text mixes characters of one, two, three and four UTF-8 bytes. The last one takes two
    // UTF-16 units, which a wide string has to join into one character.
    EXPECT_EQ(Find<TLabel>(Form.get(), "Label1")->Caption(), "Grüße € – ñ 日本語 🙂");
    EXPECT_EQ(Lines(Find<TListBox>(Form.get(), "ListBox1")->Items()),
              (std::vector<std::string>{"ascii", "Grüße €"}));
    auto* Probe1 = Find<TProbe>(Form.get(), "Probe1");
    EXPECT_EQ(Probe1->FAStr, "Grüße €");
    EXPECT_EQ(Probe1->FWStr, "Wide Grüße €");
    EXPECT_EQ(Probe1->FUStr, "Uni Grüße € 🙂");
    EXPECT_EQ(Probe1->FWCh, u'€');
    EXPECT_EQ(Find<TProbe>(Form.get(), "Probe2")->FWCh, u'A');

    const std::string Written = WriteRoot(Form.get());
    // The tag in the written bytes shows how a value was stored. Caption and AStr both hold
    // characters beyond ASCII and so come out wide.
    EXPECT_EQ(ValueTagOf(Written, "Caption"), int(vaWString));
    EXPECT_EQ(ValueTagOf(Written, "AStr"), int(vaWString));
    EXPECT_EQ(ValueTagOf(Written, "Height"), int(vaInt16));
    // What was written reads back to the same characters and writes the same.
    auto Again = ReadNewRoot<TMainForm>(Written);
    EXPECT_EQ(Find<TProbe>(Again.get(), "Probe1")->FUStr, "Uni Grüße € 🙂");
    // The comparison is with the first output and not with unicode.bin: it asks that writing be
    // stable, not that it repeat the tags of the reference stream.
    EXPECT_EQ(WriteRoot(Again.get()), Written);
}

} // namespace
} // namespace filertest
