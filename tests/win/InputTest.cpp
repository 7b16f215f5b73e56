// Mouse and keyboard input: routing, capture, clipping, key state, double
// clicks, leave tracking, activation by click, disabled windows.

#include "WinTestBase.h"

namespace wintest {
namespace {

// Feeds scripted mouse and keyboard input to a top-level window with one child and checks which
// window gets which message, in what order and with what parameters. Input enters through
// Screen(), is routed by hit test, capture, focus and enabled state, and ends in the log or in a
// handler installed with Handle. BeginBurst and EndBurst let several events queue up before the
// first is handled. Time is moved on with AdvanceTime, so tests of gaps and message times need not
// wait.
class InputTest : public TWinTest {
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

TEST_F(InputTest, MouseGoesToTheWindowUnderItWithClientCoordinatesAndKeyFlags) {
    Watch({WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
    Screen().MouseMove(ClientPoint(Button, 5, 6));
    Screen().HoldKeys({VK_SHIFT});
    Screen().Click();
    Screen().ReleaseKeys();
    Screen().MouseMove(ClientPoint(Form, 150, 100));
    // The flags describe the state after the event: the press carries MK_LBUTTON and MK_SHIFT, the
    // release just MK_SHIFT.
    ExpectLog({{Button, WM_MOUSEMOVE, 0u, MAKELPARAM(5, 6)},
               {Button, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(5, 6)},
               {Button, WM_LBUTTONUP, MK_SHIFT, MAKELPARAM(5, 6)},
               {Form, WM_MOUSEMOVE, 0u, MAKELPARAM(150, 100)}});
}

TEST_F(InputTest, NonClientAreaGetsNonClientMessagesWithTheHitCode) {
    Watch({WM_NCMOUSEMOVE, WM_MOUSEMOVE});
    RECT R;
    GetWindowRect(Form, R);
    Screen().MouseMove(R.left + 60, R.top + 12); // on the caption
    // Non-client messages carry screen coordinates and the hit code, not client coordinates and
    // key flags. WM_MOUSEMOVE is watched to show that it doesn't come as well.
    ExpectLog({{Form, WM_NCMOUSEMOVE, static_cast<WPARAM>(HTCAPTION),
                MAKELPARAM(R.left + 60, R.top + 12)}});
}

TEST_F(InputTest, CaptureRoutesEverythingAsClientMessagesUntilReleased) {
    Watch({WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_CAPTURECHANGED});
    EXPECT_EQ(SetCapture(Button), HWND());
    EXPECT_EQ(GetCapture(), Button);
    RECT R;
    GetWindowRect(Form, R);
    Screen().MouseMove(R.left + 60, R.top + 12);     // over the caption, still the button's
    Screen().MouseMove(R.right + 50, R.bottom + 50); // outside every window
    // The window that loses the capture finds the new holder in lParam, or 0 when the capture is
    // simply released.
    EXPECT_EQ(SetCapture(Form), Button);
    ReleaseCapture();
    // Captured coordinates stay relative to the button even where they turn negative: its client
    // area starts at (114, 133) on the screen, so the caption point (160, 112) arrives as (46,
    // -21), each packed into 16 bits.
    POINT Origin = ClientPoint(Button, 0, 0);
    ExpectLog(
        {{Button, WM_MOUSEMOVE, 0u, MAKELPARAM(R.left + 60 - Origin.x, R.top + 12 - Origin.y)},
         {Button, WM_MOUSEMOVE, 0u, MAKELPARAM(R.right + 50 - Origin.x, R.bottom + 50 - Origin.y)},
         {Button, WM_CAPTURECHANGED, 0u, static_cast<LPARAM>(Form.Value)},
         {Form, WM_CAPTURECHANGED, 0u, 0}});
    EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(InputTest, ClipRectangleHoldsTheCursorWhateverTheInput) {
    RECT Clip{150, 150, 250, 200};
    ClipCursor(&Clip);
    // Right and bottom are exclusive, so (250, 200) is pulled back to (249, 199). The axes are
    // limited separately: (200, 20) keeps its x and gets y 150.
    struct TCase {
        POINT To;
        POINT Expected;
    } Cases[] = {{{0, 0}, {150, 150}},
                 {{1000, 1000}, {249, 199}},
                 {{200, 20}, {200, 150}},
                 {{180, 170}, {180, 170}},
                 {{250, 200}, {249, 199}}};
    for (const TCase& C : Cases) {
        Screen().MouseMove(C.To);
        POINT P;
        GetCursorPos(P);
        EXPECT_EQ(P, C.Expected) << C.To.x << "," << C.To.y;
    }
    EXPECT_TRUE(Screen().CursorClip().has_value());
    RECT Got;
    GetClipCursor(Got);
    EXPECT_EQ(Got, Clip);
    ClipCursor(nullptr);
    Screen().MouseMove(5, 5);
    POINT P;
    GetCursorPos(P);
    EXPECT_EQ(P, (POINT{5, 5}));
    EXPECT_FALSE(Screen().CursorClip().has_value());
}

TEST_F(InputTest, ClippingMovesAnOutsideCursorInAtOnce) {
    Screen().MouseMove(10, 10);
    RECT Clip{300, 300, 310, 310};
    // No mouse move follows, so ClipCursor itself must bring the cursor from (10, 10) to the
    // nearest point inside.
    ClipCursor(&Clip);
    POINT P;
    GetCursorPos(P);
    EXPECT_EQ(P, (POINT{300, 300}));
    ClipCursor(nullptr);
}

TEST_F(InputTest, KeyStateIsThatOfTheLastRetrievedInputMessage) {
    // While the Shift press is being handled, a later release is already queued:
    // GetKeyState still says down, GetAsyncKeyState already says up.
    std::vector<std::pair<SHORT, SHORT>> Seen;
    // Samples both states at the press and again at a WM_USER posted from there. A posted message
    // is retrieved before waiting input and isn't input itself, so GetKeyState has still not seen
    // the release at the second sample.
    Handle(Button, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_KEYDOWN || M == WM_USER)
            Seen.emplace_back(GetKeyState(VK_SHIFT), GetAsyncKeyState(VK_SHIFT));
        if (M == WM_KEYDOWN) PostMessage(W, WM_USER, 0, 0); // a deferred copy handled later
        return DefWindowProc(W, M, Wp, Lp);
    });
    SetFocus(Button);
    Screen().BeginBurst();
    Screen().KeyDown(VK_SHIFT);
    Screen().KeyUp(VK_SHIFT);
    Screen().EndBurst();
    ASSERT_EQ(Seen.size(), 2u);
    for (auto [Sync, Async] : Seen) {
        EXPECT_TRUE(Sync & 0x80);
        EXPECT_FALSE(Async & 0x8000);
    }
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x80); // after the release was retrieved
}

TEST_F(InputTest, KeyMessagesCarryWin32KeyDataAndGoToTheFocus) {
    Watch({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_CHAR, WM_SYSCHAR});
    SetFocus(Button);
    ClearLog();
    Screen().KeyDown('A');
    Screen().KeyDown('A'); // auto-repeat
    Screen().KeyUp('A');
    Screen().HoldKeys({VK_MENU});
    Screen().KeyPress('X');
    Screen().ReleaseKeys();
    // The scan code starts at bit 16 of lParam, above the repeat count, which is 1 throughout.
    LPARAM Scan = static_cast<LPARAM>(MapVirtualKey('A', MAPVK_VK_TO_VSC)) << 16;
    LPARAM ScanX = static_cast<LPARAM>(MapVirtualKey('X', MAPVK_VK_TO_VSC)) << 16;
    LPARAM ScanAlt = static_cast<LPARAM>(MapVirtualKey(VK_MENU, MAPVK_VK_TO_VSC)) << 16;
    // The repeated press and the releases carry the bit for a key that was already down. Keys
    // under Alt come as WM_SYS messages with the Alt bit; Alt's own release lacks it, because Alt
    // is up by then.
    ExpectLog({{Button, WM_KEYDOWN, 'A', 1 | Scan},
               {Button, WM_CHAR, 'a'},
               {Button, WM_KEYDOWN, 'A', 1 | Scan | KF_REPEAT_BIT},
               {Button, WM_CHAR, 'a'},
               {Button, WM_KEYUP, 'A', 1 | Scan | KF_REPEAT_BIT | KF_UP_BIT},
               {Button, WM_SYSKEYDOWN, VK_MENU, 1 | ScanAlt | KF_ALTDOWN_BIT},
               {Button, WM_SYSKEYDOWN, 'X', 1 | ScanX | KF_ALTDOWN_BIT},
               {Button, WM_SYSCHAR, 'x'},
               {Button, WM_SYSKEYUP, 'X', 1 | ScanX | KF_ALTDOWN_BIT | KF_REPEAT_BIT | KF_UP_BIT},
               {Button, WM_SYSKEYUP, VK_MENU, 1 | ScanAlt | KF_REPEAT_BIT | KF_UP_BIT}});
}

TEST_F(InputTest, TypedTextBecomesCharactersWithShiftAsNeeded) {
    std::u32string Typed;
    Handle(Button, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        // Appends one code point for each WM_CHAR, so a doubled, missing or split character shows
        // in the comparison.
        if (M == WM_CHAR) Typed += static_cast<char32_t>(Wp);
        return DefWindowProc(W, M, Wp, Lp);
    });
    SetFocus(Button);
    Screen().TypeText("Hi, ä!");
    EXPECT_EQ(Typed, U"Hi, ä!");
    EXPECT_FALSE(GetKeyState(VK_SHIFT) & 0x80);
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskAndWithinTimeAndDistance) {
    HWND Dbl = MakeChild(Form, RECT{100, 10, 180, 40}, 0, "DblRecorder");
    Pump();
    Watch({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    // The clicks come at x 10 and 10 + Shift, Gap milliseconds apart. A shift of 2 pixels still
    // makes a double click, 3 does not.
    struct TCase {
        HWND Target;
        DWORD Gap;
        int Shift;
        UINT Second;
    } Cases[] = {
        {Dbl, 50, 0, WM_LBUTTONDBLCLK},
        {Dbl, 50, 2, WM_LBUTTONDBLCLK},
        {Dbl, 50, 3, WM_LBUTTONDOWN},                       // too far
        {Dbl, GetDoubleClickTime() + 1, 0, WM_LBUTTONDOWN}, // too late
        {Button, 50, 0, WM_LBUTTONDOWN},                    // class without CS_DBLCLKS
    };
    for (const TCase& C : Cases) {
        ClearLog();
        // Keeps the first click from pairing with the last click of the previous case, which can
        // be at the same spot of the same window.
        Screen().AdvanceTime(1000);
        Screen().Click(ClientPoint(C.Target, 10, 10));
        Screen().AdvanceTime(C.Gap);
        Screen().Click(ClientPoint(C.Target, 10 + C.Shift, 10));
        ASSERT_EQ(Log().size(), 2u);
        EXPECT_EQ(Log()[1].Msg, C.Second) << "gap " << C.Gap << " shift " << C.Shift;
    }
}

TEST_F(InputTest, CaptionDoubleClicksComeWithoutTheClassStyle) {
    Watch({WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK});
    RECT R;
    GetWindowRect(Form, R);
    // CS_DBLCLKS governs clicks in the client area; on the caption the second press is a double
    // click without it.
    Screen().DoubleClick(POINT{R.left + 80, R.top + 10});
    EXPECT_EQ(LoggedMessages(), (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}));
}

TEST_F(InputTest, TrackMouseEventPostsOneLeaveWhenTheMouseGoes) {
    Watch({WM_MOUSELEAVE});
    Screen().MouseMove(ClientPoint(Button, 5, 5));
    TRACKMOUSEEVENT T;
    T.dwFlags = TME_LEAVE;
    T.hwndTrack = Button;
    ASSERT_TRUE(TrackMouseEvent(T));
    Screen().MouseMove(ClientPoint(Button, 6, 6));
    EXPECT_TRUE(Log().empty());
    // The first move outside uses up the request; the second would expose a repeated leave.
    Screen().MouseMove(ClientPoint(Form, 200, 150));
    Screen().MouseMove(ClientPoint(Form, 201, 150));
    ExpectLog({{Button, WM_MOUSELEAVE}});
    // Asked for while the mouse is elsewhere: at once.
    ClearLog();
    // T still names the button while the mouse is over Form. The leave is posted, not sent, so
    // Pump must run before the log is read.
    TrackMouseEvent(T);
    Pump();
    ExpectLog({{Button, WM_MOUSELEAVE}});
}

TEST_F(InputTest, LeaveArrivesBeforeTheMoveIntoTheNextWindow) {
    Watch({WM_MOUSELEAVE, WM_MOUSEMOVE});
    Screen().MouseMove(ClientPoint(Button, 5, 5));
    TRACKMOUSEEVENT T;
    T.dwFlags = TME_LEAVE;
    T.hwndTrack = Button;
    TrackMouseEvent(T);
    // Drops the button's own WM_MOUSEMOVE, which would otherwise lead the log.
    ClearLog();
    Screen().MouseMove(ClientPoint(Form, 200, 150));
    ExpectLog({{Button, WM_MOUSELEAVE}, {Form, WM_MOUSEMOVE}});
}

TEST_F(InputTest, ClickOnAnInactiveWindowAsksAndActivatesBeforeThePress) {
    HWND Other = MakeTop(RECT{500, 100, 700, 300});
    Pump();
    ASSERT_EQ(GetActiveWindow(), Other);
    Watch({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_SETFOCUS, WM_LBUTTONDOWN});
    ClearLog();
    Screen().Click(ClientPoint(Button, 3, 3));
    // The child under the mouse is asked first and its default handling passes the question to the
    // parent; lParam packs the hit code with the mouse message. Activation by mouse is told as
    // WA_CLICKACTIVE, and the focus goes to Form, not to the clicked child.
    ExpectLog({{Button, WM_MOUSEACTIVATE, Form.Value, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
               {Form, WM_MOUSEACTIVATE},
               {Other, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(Form.Value)},
               {Form, WM_ACTIVATE, WA_CLICKACTIVE, static_cast<LPARAM>(Other.Value)},
               {Form, WM_SETFOCUS},
               {Button, WM_LBUTTONDOWN}});
    EXPECT_EQ(GetActiveWindow(), Form);
    EXPECT_EQ(Screen().ZOrder().front(), Form);
}

TEST_F(InputTest, DisabledWindowsGetNoInputAndAModalLoopWorks) {
    Watch({WM_LBUTTONDOWN, WM_KEYDOWN});
    EnableWindow(Button, false);
    Screen().Click(ClientPoint(Button, 3, 3)); // a disabled child: its parent gets it
    // The button sits at (10, 10), so its point (3, 3) is (13, 13) in Form.
    ExpectLog({{Form, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(13, 13)}});
    EnableWindow(Button, true);

    // A modal dialog disables its owner: clicks there are refused with a beep.
    HWND Dialog = MakeTop(RECT{150, 150, 300, 250}, WS_POPUP | WS_CAPTION | WS_SYSMENU);
    EnableWindow(Form, false);
    Pump();
    ClearLog();
    int Beeps = Screen().BeepCount();
    // This is (354, 273) on the screen, clear of the dialog, so the click really meets the
    // disabled form. The key goes to the dialog, which keeps the focus.
    Screen().Click(ClientPoint(Form, 250, 150));
    Screen().KeyPress('K');
    EXPECT_EQ(Screen().BeepCount(), Beeps + 1);
    EXPECT_EQ(GetActiveWindow(), Dialog);
    ExpectLog({{Dialog, WM_KEYDOWN, 'K'}});
}

TEST_F(InputTest, SetCursorAsksTheParentFirstThenUsesTheClassCursor) {
    HCURSOR Cross = LoadCursor(nullptr, IDC_CROSS);
    // The button's default handling offers WM_SETCURSOR to its parent first, with the button in
    // wParam. Returning 1 ends the search, so the button's class cursor is not set. LRESULT(1)
    // keeps both returns of the lambda at one type.
    Handle(Form, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_SETCURSOR && Wp == Button.Value && LOWORD(Lp) == HTCLIENT) {
            SetCursor(Cross);
            return LRESULT(1);
        }
        return DefWindowProc(W, M, Wp, Lp);
    });
    Screen().MouseMove(ClientPoint(Button, 4, 4));
    EXPECT_EQ(Screen().CursorShape(), csCross);
    Screen().MouseMove(ClientPoint(Form, 200, 150));
    EXPECT_EQ(Screen().CursorShape(), csArrow);
    RECT R;
    GetWindowRect(Form, R);
    Screen().MouseMove(R.right - 2, R.top + 100); // the right sizing border
    EXPECT_EQ(Screen().CursorShape(), csSizeWE);
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEWE));
}

} // namespace
} // namespace wintest

namespace wintest {
namespace {

TEST_F(InputTest, AModalLoopRunsOnScriptedInputWhileItsOwnerIsDisabled) {
    HWND Dialog = MakeTop(RECT{150, 150, 300, 250}, WS_POPUP | WS_CAPTION | WS_SYSMENU);
    HWND Ok = MakeChild(Dialog, RECT{10, 10, 60, 30});
    bool Done = false;
    Handle(Ok, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_LBUTTONUP) Done = true;
        return DefWindowProc(W, M, Wp, Lp);
    });
    EnableWindow(Form, false);
    // Idle callbacks run from inside the loop below, when no message is waiting. The point is
    // (124, 143) on the screen, left of the dialog, so the click meets the disabled form.
    Screen().WhenIdle([&] { Screen().Click(ClientPoint(Form, 20, 20)); }); // refused
    Screen().WhenIdle([&] { Screen().Click(ClientPoint(Ok, 5, 5)); });
    MSG M;
    int Beeps = Screen().BeepCount();
    // Done is tested before GetMessage, so the loop ends after the button's release instead of
    // waiting for another message.
    while (!Done && GetMessage(M, HWND(), 0, 0)) {
        TranslateMessage(M);
        DispatchMessage(M);
    }
    EXPECT_TRUE(Done);
    EXPECT_EQ(Screen().BeepCount(), Beeps + 1);
    EnableWindow(Form, true);
}

TEST_F(InputTest, MessageTimeAndPositionAreThoseOfTheRetrievedMessage) {
    Screen().AdvanceTime(250);
    DWORD Before = GetTickCount();
    POINT P = ClientPoint(Button, 4, 4);
    LONG Seen = 0;
    DWORD Pos = 0;
    Handle(Button, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_MOUSEMOVE) {
            Seen = GetMessageTime();
            Pos = GetMessagePos();
        }
        return DefWindowProc(W, M, Wp, Lp);
    });
    // The move is stamped when it is made, and the clock runs on by 40 before the burst ends. The
    // handler must still see the earlier time, and the position in screen coordinates: (118, 137),
    // not the client point (4, 4).
    Screen().BeginBurst();
    Screen().MouseMove(P);
    Screen().AdvanceTime(40);
    Screen().EndBurst();
    EXPECT_EQ(Seen, static_cast<LONG>(Before));
    EXPECT_EQ(Pos, static_cast<DWORD>(MAKELPARAM(P.x, P.y)));
}

} // namespace
} // namespace wintest

namespace wintest {
namespace {

TEST_F(InputTest, TransparentWindowsPassTheMouseToTheWindowBeneath) {
    HWND Glass = MakeChild(Form, RECT{0, 0, 120, 60}); // covers the button
    // The glass must lie above the button, or the first click would reach the button without
    // testing anything.
    SetWindowPos(Glass, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Handle(Glass, [](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        return M == WM_NCHITTEST ? HTTRANSPARENT : DefWindowProc(W, M, Wp, Lp);
    });
    Pump();
    Watch({WM_LBUTTONDOWN});
    ClearLog();
    Screen().Click(ClientPoint(Button, 5, 5));
    // This point is under the glass but outside the button, so the press falls through to the
    // parent.
    Screen().Click(ClientPoint(Form, 110, 50));
    ExpectLog({{Button, WM_LBUTTONDOWN}, {Form, WM_LBUTTONDOWN}});
}

} // namespace
} // namespace wintest
