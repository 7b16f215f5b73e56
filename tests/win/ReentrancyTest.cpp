// Re-entrance: message loops nested in hooks and handlers, and windows
// destroyed while the system is busy with them.

#include "WinTestBase.h"

namespace wintest {
namespace {

class ReentrancyTest : public TWinTest {
protected:
    void SetUp() override {
        Form = MakeTop(RECT{100, 100, 400, 300});
        Button = MakeChild(Form, RECT{10, 10, 90, 40});
        Pump();
        ClearLog();
    }
    HWND Form;
    HWND Button;
};

HHOOK NestedHook;
LRESULT NestingHook(int Code, WPARAM W, LPARAM L) {
    MSG& M = *reinterpret_cast<MSG*>(L);
    if (W == PM_REMOVE && M.message == WM_LBUTTONDOWN)
        PostMessage(M.hwnd, WM_USER + WM_LBUTTONDOWN, M.wParam, M.lParam);
    if (W == PM_REMOVE && M.message == WM_USER + WM_LBUTTONDOWN) {
        // What the designer does while it handles a copy: process messages.
        MSG Inner;
        while (PeekMessage(Inner, HWND(), 0, 0, PM_REMOVE)) {
            TranslateMessage(Inner);
            DispatchMessage(Inner);
        }
    }
    return CallNextHookEx(NestedHook, Code, W, L);
}

TEST_F(ReentrancyTest, AMessageLoopInsideTheHookKeepsTheOrder) {
    NestedHook = SetWindowsHookEx(WH_GETMESSAGE, &NestingHook, nullptr, 0);
    Watch({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_USER + WM_LBUTTONDOWN, WM_MOUSEMOVE});
    Screen().MouseMove(ClientPoint(Button, 5, 5));
    ClearLog();
    Screen().BeginBurst();
    Screen().MouseDown();
    Screen().MouseMove(ClientPoint(Button, 8, 8));
    Screen().MouseUp();
    Screen().EndBurst();
    // The nested loop handles the move and the release before the copy itself is dispatched.
    ExpectLog({{Button, WM_LBUTTONDOWN},
               {Button, WM_MOUSEMOVE},
               {Button, WM_LBUTTONUP},
               {Button, WM_USER + WM_LBUTTONDOWN}});
    UnhookWindowsHookEx(NestedHook);
}

TEST_F(ReentrancyTest, WindowsDestroyedWhileInputIsConvertedAreSkipped) {
    // The form destroys the button when asked for the cursor of a press on it.
    Handle(Form, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_SETCURSOR && HIWORD(Lp) == WM_LBUTTONDOWN && IsWindow(Button))
            DestroyWindow(Button);
        return DefWindowProc(W, M, Wp, Lp);
    });
    Watch({WM_LBUTTONDOWN, WM_LBUTTONUP});
    POINT P = ClientPoint(Button, 5, 5);
    Screen().MouseMove(P);
    Screen().Click();
    EXPECT_FALSE(IsWindow(Button));
    EXPECT_EQ(LoggedMessages(), (std::vector<UINT>{WM_LBUTTONUP})); // the press went with it
    EXPECT_EQ(Log()[0].Wnd, Form);
}

TEST_F(ReentrancyTest, DestroyingTheFormFromItsOwnMouseHandlerUnderCapture) {
    Handle(Button, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_LBUTTONDOWN) SetCapture(W);
        if (M == WM_MOUSEMOVE && GetCapture() == W) DestroyWindow(Form);
        return DefWindowProc(W, M, Wp, Lp);
    });
    Screen().Drag(ClientPoint(Button, 5, 5), ClientPoint(Button, 50, 50), 3);
    EXPECT_FALSE(IsWindow(Form));
    EXPECT_EQ(GetCapture(), HWND());
    EXPECT_EQ(WindowCount(), 0u);
    EXPECT_EQ(WindowDcCount(), 0u);
}

TEST_F(ReentrancyTest, ResetDropsEverythingWithoutCallingProcedures) {
    static int Calls = 0;
    Calls = 0;
    Handle(Form, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        ++Calls;
        return DefWindowProc(W, M, Wp, Lp);
    });
    SetTimer(Form, 1, 10);
    HDC Dc = GetDC(Button);
    PostMessage(Form, WM_USER, 0, 0);
    RECT Clip{0, 0, 50, 50};
    ClipCursor(&Clip);
    ResetWindowSystem();
    EXPECT_EQ(Calls, 0);
    EXPECT_EQ(WindowCount(), 0u);
    EXPECT_EQ(WindowDcCount(), 0u);
    EXPECT_FALSE(IsWindow(Form));
    EXPECT_EQ(ReleaseDC(Button, Dc), 0); // already gone with the reset
    EXPECT_FALSE(Screen().CursorClip().has_value());
    MSG M;
    EXPECT_FALSE(PeekMessage(M, HWND(), 0, 0, PM_REMOVE));
}

} // namespace
} // namespace wintest
