// What a form designer does to a running form: a WH_GETMESSAGE hook swallows
// a press on a control (message number 0) and posts a copy numbered WM_USER
// above it; the control never sees the press, the copy arrives before the
// next input, and hit testing finds the graphic control under the point.

#include "ControlsFixture.h"
#include "win/Queue.h"

namespace fdtest {
namespace {

using namespace vcl;

std::vector<win::UINT>* GCopies = nullptr;

win::LRESULT SwallowPresses(int Code, win::WPARAM WParam, win::LPARAM LParam) {
    auto* Msg = reinterpret_cast<win::MSG*>(LParam);
    if (Code == win::HC_ACTION && WParam == win::PM_REMOVE && Msg->message == win::WM_LBUTTONDOWN) {
        win::PostMessage(Msg->hwnd, win::WM_USER + Msg->message, Msg->wParam, Msg->lParam);
        Msg->message = win::WM_NULL;
    } else if (Msg->message == win::WM_USER + win::WM_LBUTTONDOWN && GCopies != nullptr) {
        GCopies->push_back(Msg->message);
    }
    return win::CallNextHookEx(win::HHOOK{}, Code, WParam, LParam);
}

TEST_F(ControlsTest, AHookCanSwallowPressesAndTheCopiesComeBackThroughTheQueue) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    auto* Shape = Place<TColorShape>(Form, 100, 10, 50, 30);
    int Presses = 0;
    Box->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) { ++Presses; });
    Shape->SetOnMouseDown([&](TObject*, TMouseButton, TShiftState, int, int) { ++Presses; });
    std::vector<win::UINT> Copies;
    std::vector<TControl*> Hits;
    GCopies = &Copies;
    Application->SetOnMessage([&](win::MSG& Msg, bool& Handled) {
        if (Msg.message != win::WM_USER + win::WM_LBUTTONDOWN) return;
        // Hit testing as a designer does: the window's control, then the
        // graphic child under the point.
        TWinControl* Target = TWinControl::FindControl(Msg.hwnd);
        TControl* Hit = Target != nullptr
                            ? Target->ControlAtPos(win::PointFromLParam(Msg.lParam), true)
                            : nullptr;
        Hits.push_back(Hit != nullptr ? Hit : Target);
        Handled = true;
    });
    const win::HHOOK Hook = win::SetWindowsHookEx(win::WH_GETMESSAGE, &SwallowPresses, nullptr,
                                                  win::GetCurrentThreadId());
    Session.Click(Box);
    Session.Click(Shape);
    win::UnhookWindowsHookEx(Hook);
    GCopies = nullptr;
    EXPECT_EQ(Presses, 0);
    EXPECT_EQ(Copies.size(), 2u);
    EXPECT_EQ(Hits, (std::vector<TControl*>{Box, Shape}));
    // Without the hook the presses arrive again.
    Session.Click(Box);
    EXPECT_EQ(Presses, 1);
}

} // namespace
} // namespace fdtest
