// Buttons: clicks by mouse and keyboard, the pressed look, modal results, and
// Enter and Escape in a modal dialog.

#include "StdCtrlsFixture.h"

namespace fdtest {
namespace {

using namespace vcl;

TEST_F(StdCtrlsTest, AClickFiresOnClickOnlyWhenReleasedOverTheButton) {
    TForm* Form = MakeForm();
    auto* Button = Put<TButton>(Form, 10, 10, 75, 25);
    int Clicks = 0;
    Button->SetOnClick([&](TObject* Sender) {
        EXPECT_EQ(Sender, Button);
        ++Clicks;
    });
    Session.Click(Button);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Button->Focused());

    // Pressed over the button, released outside it: no click.
    Backend().MouseMove(Session.ScreenPoint(Button, Session.Center(Button)));
    Backend().MouseDown();
    Backend().MouseMove(Session.ScreenPoint(Form, {300, 200}));
    Backend().MouseUp();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(StdCtrlsTest, TheButtonLooksPressedWhileTheMouseIsHeldOverIt) {
    TForm* Form = MakeForm();
    auto* Button = Put<TButton>(Form, 10, 10, 75, 25);
    Button->SetFocus(); // focused before and after, so only the press changes the look
    Session.Pump();
    const win::COLORREF Up = Session.Pixel(Button, 1, 1);
    Backend().MouseMove(Session.ScreenPoint(Button, Session.Center(Button)));
    Backend().MouseDown();
    const win::COLORREF Down = Session.Pixel(Button, 1, 1);
    Backend().MouseUp();
    EXPECT_NE(Up, Down);
    EXPECT_EQ(Session.Pixel(Button, 1, 1), Up);
}

TEST_F(StdCtrlsTest, SpaceClicksTheFocusedButtonAndTheAcceleratorClicksItToo) {
    TForm* Form = MakeForm();
    auto* Button = Put<TButton>(Form, 10, 10, 75, 25);
    Button->SetCaption("&Go");
    int Clicks = 0;
    Button->SetOnClick([&](TObject*) { ++Clicks; });
    Button->SetFocus();
    Session.Pump();
    Session.KeyPress(win::VK_SPACE);
    EXPECT_EQ(Clicks, 1);
    Backend().HoldKeys({win::VK_MENU});
    Session.KeyPress('G');
    Backend().ReleaseKeys();
    EXPECT_EQ(Clicks, 2);
    // From an edit too: it types G, and Alt+G is the button's.
    auto* Edit = Put<TEdit>(Form, 10, 40, 75, 21);
    Edit->SetFocus();
    Session.Pump();
    Session.KeyPress('G');
    Backend().HoldKeys({win::VK_MENU});
    Session.KeyPress('G');
    Backend().ReleaseKeys();
    EXPECT_EQ(Clicks, 3);
    EXPECT_EQ(Edit->Text(), "g");
}

TEST_F(StdCtrlsTest, ClickingAButtonWithAModalResultSetsTheFormsModalResult) {
    TForm* Form = MakeForm();
    auto* Button = Put<TButton>(Form, 10, 10, 75, 25);
    Button->SetModalResult(mrYes);
    Session.Click(Button);
    EXPECT_EQ(Form->ModalResult(), mrYes);
}

struct DialogKeyCase {
    win::UINT Key;
    TModalResult Expected;
};

class DialogKeyTest : public StdCtrlsTest, public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(DialogKeyTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    MakeForm();
    auto* Dialog = new TForm(Application);
    Dialog->SetBorderStyle(bsDialog);
    Dialog->SetBounds(150, 150, 260, 140);
    auto* Edit = Put<TEdit>(Dialog, 10, 10, 120, 21);
    auto* Ok = Put<TButton>(Dialog, 10, 60, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    Ok->SetModalResult(mrOk);
    auto* Cancel = Put<TButton>(Dialog, 95, 60, 75, 25);
    Cancel->SetCaption("Cancel");
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    (void)Edit; // the first tab stop: the focus is on an edit, not on a button
    Backend().WhenIdle([&] { Backend().KeyPress(GetParam().Key); });
    EXPECT_EQ(Dialog->ShowModal(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, DialogKeyTest,
                         ::testing::Values(DialogKeyCase{win::VK_RETURN, mrOk},
                                           DialogKeyCase{win::VK_ESCAPE, mrCancel}));

TEST_F(StdCtrlsTest, EnterPressesTheFocusedButtonRatherThanTheDefaultOne) {
    TForm* Form = MakeForm();
    auto* Ok = Put<TButton>(Form, 10, 60, 75, 25);
    Ok->SetDefault(true);
    auto* Other = Put<TButton>(Form, 95, 60, 75, 25);
    int OkClicks = 0, OtherClicks = 0;
    Ok->SetOnClick([&](TObject*) { ++OkClicks; });
    Other->SetOnClick([&](TObject*) { ++OtherClicks; });
    Other->SetFocus();
    Session.Pump();
    Session.KeyPress(win::VK_RETURN);
    EXPECT_EQ(OkClicks, 0);
    EXPECT_EQ(OtherClicks, 1);
}

// The dark outer frame marks the button Enter presses: the default one while
// a control other than a button has the focus, else the focused button. It
// follows the focus wherever it moves, also into a panel.
TEST_F(StdCtrlsTest, TheDefaultFrameFollowsTheFocus) {
    TForm* Form = MakeForm();
    auto* Panel = Put<TPanel>(Form, 10, 10, 300, 100);
    auto* Ok = Put<TButton>(Panel, 10, 60, 75, 25);
    Ok->SetDefault(true);
    auto* Other = Put<TButton>(Panel, 95, 60, 75, 25);
    auto* Edit = Put<TEdit>(Form, 10, 150, 100, 21);
    const win::COLORREF Frame = ColorToRGB(clWindowFrame);
    auto Framed = [&](TButton* Button) { return Session.Pixel(Button, 0, 12) == Frame; };

    Edit->SetFocus();
    EXPECT_TRUE(Framed(Ok));
    EXPECT_FALSE(Framed(Other));
    Other->SetFocus();
    EXPECT_FALSE(Framed(Ok));
    EXPECT_TRUE(Framed(Other));
    Edit->SetFocus();
    EXPECT_TRUE(Framed(Ok));
    EXPECT_FALSE(Framed(Other));
    Ok->SetFocus();
    EXPECT_TRUE(Framed(Ok));
}

} // namespace
} // namespace fdtest
