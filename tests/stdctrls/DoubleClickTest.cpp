// Double clicks: the standard controls' windows take them, as the window
// classes of their Win32 counterparts do, so a second quick press arrives as
// a double click; the buttons still count it as a press (two clicks).

#include <functional>

#include "StdCtrlsFixture.h"

namespace fdtest {
namespace {

using namespace vcl;

struct TDoubleClickCase {
    const char* Name;
    std::function<TWinControl*(TForm*)> Make;
};

TEST_F(StdCtrlsTest, TheStandardControlsWindowsTakeDoubleClicks) {
    auto Make = [this](auto* Tag) {
        using T = std::remove_pointer_t<decltype(Tag)>;
        return [this](TForm* Form) -> TWinControl* { return Put<T>(Form, 10, 10, 120, 60); };
    };
    const TDoubleClickCase Cases[] = {
        {"TButton", Make((TButton*)nullptr)},
        {"TCheckBox", Make((TCheckBox*)nullptr)},
        {"TRadioButton", Make((TRadioButton*)nullptr)},
        {"TEdit", Make((TEdit*)nullptr)},
        {"TMemo", Make((TMemo*)nullptr)},
        {"TListBox", Make((TListBox*)nullptr)},
        {"TGroupBox", Make((TGroupBox*)nullptr)},
        {"TPanel", Make((TPanel*)nullptr)},
        {"TRadioGroup", Make((TRadioGroup*)nullptr)},
    };
    for (const TDoubleClickCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TForm* Form = MakeForm();
        TWinControl* Control = Case.Make(Form);
        std::vector<win::UINT> Presses;
        Application->SetOnMessage([&](win::MSG& Msg, bool&) {
            if (Msg.hwnd == Control->Handle() &&
                (Msg.message == win::WM_LBUTTONDOWN || Msg.message == win::WM_LBUTTONDBLCLK))
                Presses.push_back(Msg.message);
        });
        Backend().DoubleClick(Session.ScreenPoint(Control, {5, 5}));
        Session.Pump();
        EXPECT_EQ(Presses, (std::vector<win::UINT>{win::WM_LBUTTONDOWN, win::WM_LBUTTONDBLCLK}));
        Application->SetOnMessage({});
        delete Form;
    }
}

TEST_F(StdCtrlsTest, ADoubleClickOnAButtonClicksItTwice) {
    TForm* Form = MakeForm();
    auto* Button = Put<TButton>(Form, 10, 10, 75, 25);
    auto* Check = Put<TCheckBox>(Form, 10, 50, 100, 20);
    int Clicks = 0;
    Button->SetOnClick([&](TObject*) { ++Clicks; });
    Backend().DoubleClick(Session.ScreenPoint(Button, Session.Center(Button)));
    Session.Pump();
    EXPECT_EQ(Clicks, 2);
    Backend().DoubleClick(Session.ScreenPoint(Check, {5, 5}));
    Session.Pump();
    EXPECT_FALSE(Check->Checked()); // on and off again
}

} // namespace
} // namespace fdtest
