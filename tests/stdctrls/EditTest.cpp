// Edits and memos: typing, selecting, deleting, the clipboard keys, MaxLength,
// ReadOnly and a key dropped by OnKeyPress.

#include "StdCtrlsFixture.h"
#include "win/Clipboard.h"

namespace fdtest {
namespace {

using namespace vcl;

// Types into a focused edit, and at the end a memo, through the backend's simulated keyboard, then
// reads back the text, selection and clipboard. FocusedEdit clicks the edit it makes, because the
// simulated keys name no target and go to whatever has the focus. Steps within a test build on the
// text, caret and selection left by the earlier ones. Keys held with HoldKeys stay down until
// ReleaseKeys, which must come before plain typing resumes.
class EditTest : public StdCtrlsTest {
protected:
    TEdit* FocusedEdit() {
        TForm* Form = MakeForm();
        auto* Edit = Put<TEdit>(Form, 10, 10, 150, 21);
        Session.Click(Edit);
        return Edit;
    }
};

TEST_F(EditTest, TypingSelectingAndDeleting) {
    TEdit* Edit = FocusedEdit();
    int Changes = 0;
    Edit->SetOnChange([&](TObject*) { ++Changes; });
    Backend().TypeText("Hello world");
    EXPECT_EQ(Edit->Text(), "Hello world");
    // OnChange fires once per typed character, the space included: 5 + 1 + 5 = 11.
    EXPECT_EQ(Changes, 11);
    // Shift+Left five times selects "world"; typing replaces it.
    Backend().HoldKeys({win::VK_SHIFT});
    for (int I = 0; I < 5; ++I)
        Backend().KeyPress(win::VK_LEFT);
    Backend().ReleaseKeys();
    EXPECT_EQ(Edit->SelText(), "world");
    // SelStart is the lower end of the selection, even when it was extended leftwards: 11 - 5 = 6.
    EXPECT_EQ(Edit->SelStart(), 6);
    Backend().TypeText("there");
    EXPECT_EQ(Edit->Text(), "Hello there");
    // Backspace removes the final "e" of "Hello there"; Delete after Home removes the "H".
    Backend().KeyPress(win::VK_BACK);
    Backend().KeyPress(win::VK_HOME);
    Backend().KeyPress(win::VK_DELETE);
    EXPECT_EQ(Edit->Text(), "ello ther");
    Backend().HoldKeys({win::VK_SHIFT});
    Backend().KeyPress(win::VK_END);
    Backend().ReleaseKeys();
    Backend().KeyPress(win::VK_DELETE);
    EXPECT_EQ(Edit->Text(), "");
}

TEST_F(EditTest, ClipboardKeysCopyCutAndPaste) {
    TEdit* Edit = FocusedEdit();
    Backend().TypeText("abc");
    Backend().HoldKeys({win::VK_CONTROL});
    Backend().KeyPress('A');
    Backend().KeyPress('X');
    Backend().ReleaseKeys();
    EXPECT_EQ(Edit->Text(), "");
    EXPECT_EQ(win::GetClipboardText(), "abc");
    Backend().HoldKeys({win::VK_CONTROL});
    Backend().KeyPress('V');
    // The first paste leaves the caret behind the pasted text with nothing selected, so the second
    // one appends instead of replacing.
    Backend().KeyPress('V');
    Backend().ReleaseKeys();
    EXPECT_EQ(Edit->Text(), "abcabc");
}

TEST_F(EditTest, OnKeyPressCanDropACharacter) {
    TEdit* Edit = FocusedEdit();
    Edit->SetOnKeyPress([](TObject*, char& Key) {
        // Backspace passes through this handler as '\b'; without the exception for it, the last
        // step could not shorten "123" to "12".
        if (!(Key >= '0' && Key <= '9') && Key != '\b') Key = 0;
    });
    Backend().TypeText("1a2b3");
    EXPECT_EQ(Edit->Text(), "123");
    // Ctrl+V arrives as a character too, so the handler stops the paste.
    win::SetClipboardText("99");
    Backend().HoldKeys({win::VK_CONTROL});
    Backend().KeyPress('V');
    Backend().ReleaseKeys();
    EXPECT_EQ(Edit->Text(), "123");
    Backend().KeyPress(win::VK_BACK);
    EXPECT_EQ(Edit->Text(), "12");
}

TEST_F(EditTest, MaxLengthAndReadOnlyLimitTheUserButNotTheCode) {
    TEdit* Edit = FocusedEdit();
    Edit->SetMaxLength(3);
    Backend().TypeText("abcdef");
    EXPECT_EQ(Edit->Text(), "abc");
    Edit->SetReadOnly(true);
    Backend().KeyPress(win::VK_BACK);
    EXPECT_EQ(Edit->Text(), "abc");
    // Nine characters go in although MaxLength is still 3 and ReadOnly is still set.
    Edit->SetText("from code");
    EXPECT_EQ(Edit->Text(), "from code");
}

TEST_F(EditTest, SelStartAndSelLengthAreClampedToTheText) {
    TEdit* Edit = FocusedEdit();
    Edit->SetText("abcdef");
    Edit->SetSelStart(2);
    // Only four characters follow position 2 in "abcdef", so a length of 100 is cut to 4.
    Edit->SetSelLength(100);
    EXPECT_EQ(Edit->SelText(), "cdef");
    Edit->SetSelStart(-5);
    EXPECT_EQ(Edit->SelStart(), 0);
    Edit->SetSelLength(2);
    Edit->SetSelText("XY-");
    EXPECT_EQ(Edit->Text(), "XY-cdef");
}

TEST_F(StdCtrlsTest, MemoLinesFollowTheTypedText) {
    TForm* Form = MakeForm();
    auto* Memo = Put<TMemo>(Form, 10, 10, 200, 100);
    Session.Click(Memo);
    Backend().TypeText("one");
    Backend().KeyPress(win::VK_RETURN);
    Backend().TypeText("two");
    ASSERT_EQ(Memo->Lines()->Count(), 2);
    EXPECT_EQ(Memo->Lines()->Strings(1), "two");
    Memo->Lines()->Add("three");
    EXPECT_EQ(Memo->Text(), "one\ntwo\nthree");
    // Text set from code puts the caret at the start, as the system's edit does.
    EXPECT_EQ(Memo->CaretPos(), 0);
    // From caret 0, Down reaches the second line. End and Home then stay within that line, so ">"
    // lands before "two" and not at the start of the text.
    Backend().KeyPress(win::VK_DOWN);
    Backend().KeyPress(win::VK_END);
    Backend().KeyPress(win::VK_HOME);
    Backend().TypeText(">");
    EXPECT_EQ(Memo->Lines()->Strings(1), ">two");
}

} // namespace
} // namespace fdtest
