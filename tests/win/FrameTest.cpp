// Frames and captions of top-level windows: hit testing, moving by the
// caption, sizing by the border, closing by the close box, activation.

#include "WinTestBase.h"

namespace wintest {
namespace {

// Drives one titled, sizable window of 300 by 200 pixels through scripted mouse, key and
// window-manager input and checks its frame by hit codes, bounds, pixels and logged messages. A
// test names the messages it needs with Watch, acts through Screen() or a Win32 call, then
// compares the log. Steps that have already logged something need a ClearLog before the next
// comparison. StateBoxTest reuses the same window for the minimise and maximise boxes. Many
// expected coordinates follow from the rectangle in SetUp.
class FrameTest : public TWinTest {
protected:
    // Pumping comes before clearing, so that the messages of creation can't turn up later in a
    // test's log.
    void SetUp() override {
        Form = MakeTop(RECT{100, 100, 400, 300});
        Pump();
        ClearLog();
    }
    LRESULT HitAt(int X, int Y) { return SendMessage(Form, WM_NCHITTEST, 0, MAKELPARAM(X, Y)); }
    HWND Form;
};

TEST_F(FrameTest, HitTestFindsClientCaptionCloseBoxAndBorders) {
    // With the right edge at 400, x 398 is the border and 389 the close box. Where two borders
    // meet, the corner code wins, as at (101, 101).
    struct TCase {
        POINT At;
        LRESULT Hit;
    } Cases[] = {
        {{200, 200}, HTCLIENT},   {{200, 110}, HTCAPTION},    {{389, 110}, HTCLOSE},
        {{101, 200}, HTLEFT},     {{398, 200}, HTRIGHT},      {{200, 101}, HTTOP},
        {{200, 298}, HTBOTTOM},   {{101, 101}, HTTOPLEFT},    {{398, 298}, HTBOTTOMRIGHT},
        {{398, 101}, HTTOPRIGHT}, {{101, 298}, HTBOTTOMLEFT}, {{50, 50}, HTNOWHERE},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(HitAt(C.At.x, C.At.y), C.Hit) << C.At.x << "," << C.At.y;
    // Without a sizing frame the edge answers HTBORDER. Without WS_SYSMENU the spot 10 pixels from
    // the right edge is plain caption.
    HWND Fixed = MakeTop(RECT{500, 100, 700, 200}, WS_POPUP | WS_CAPTION);
    EXPECT_EQ(SendMessage(Fixed, WM_NCHITTEST, 0, MAKELPARAM(501, 150)), HTBORDER);
    EXPECT_EQ(SendMessage(Fixed, WM_NCHITTEST, 0, MAKELPARAM(690, 110)), HTCAPTION); // no close box
}

TEST_F(FrameTest, DraggingTheCaptionMovesTheWindow) {
    Watch({WM_ENTERSIZEMOVE, WM_EXITSIZEMOVE, WM_MOVE});
    Screen().Drag(POINT{200, 110}, POINT{260, 150}, 3);
    RECT R;
    GetWindowRect(Form, R);
    EXPECT_EQ(R, (RECT{160, 140, 460, 340}));
    std::vector<UINT> M = LoggedMessages();
    // Enter and exit must enclose at least one WM_MOVE; how many the three drag steps cause is
    // left open.
    ASSERT_GE(M.size(), 3u);
    EXPECT_EQ(M.front(), WM_ENTERSIZEMOVE);
    EXPECT_EQ(M.back(), WM_EXITSIZEMOVE);
    // The tracking is over: moves reach the window again.
    Watch({WM_MOUSEMOVE});
    ClearLog();
    Screen().MouseMove(ClientPoint(Form, 20, 20));
    EXPECT_EQ(LoggedMessages(), (std::vector<UINT>{WM_MOUSEMOVE}));
}

TEST_F(FrameTest, DraggingTheBorderSizesTheWindowWithAMinimum) {
    Screen().Drag(POINT{398, 298}, POINT{448, 318}, 2);
    RECT R;
    GetWindowRect(Form, R);
    EXPECT_EQ(R, (RECT{100, 100, 450, 320}));
    RECT C;
    GetClientRect(Form, C);
    EXPECT_EQ(C, (RECT{0, 0, 342, 193}));               // frame 4, caption 19
    Screen().Drag(POINT{101, 200}, POINT{500, 200}, 1); // far past the right edge
    GetWindowRect(Form, R);
    // The pointer went 399 to the right, which would put the left edge at 499, beyond the right
    // edge at 450. The width stops at its minimum instead of turning negative.
    EXPECT_EQ(R.right - R.left, 112);
}

TEST_F(FrameTest, TheCloseBoxClosesOnlyWhenReleasedOverIt) {
    Watch({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    Screen().Drag(POINT{389, 110}, POINT{300, 200}, 1); // pressed, then left
    EXPECT_TRUE(Log().empty());
    // Released on the box, the click becomes SC_CLOSE, whose default handling sends WM_CLOSE,
    // which in turn destroys the window.
    Screen().Click(POINT{389, 110});
    ExpectLog({{Form, WM_SYSCOMMAND, SC_CLOSE}, {Form, WM_CLOSE}, {Form, WM_DESTROY}});
    EXPECT_FALSE(IsWindow(Form));
}

// Alt pressed and released with nothing else pressed in between, or F10
// without Shift and Ctrl, asks the top-level window for its menu (SC_KEYMENU),
// also from a focused child.
TEST_F(FrameTest, AltOrF10AloneAsksTheTopLevelWindowForItsMenu) {
    // The keys go to this focused child, yet the log must name Form as the receiver of
    // WM_SYSCOMMAND.
    HWND Child = MakeChild(Form, RECT{10, 10, 100, 50});
    SetFocus(Child);
    Pump();
    Watch({WM_SYSCOMMAND});
    ClearLog();
    const auto Chord = [&](std::initializer_list<UINT> Held, UINT Key) {
        Screen().HoldKeys(Held);
        Screen().KeyPress(Key);
        Screen().ReleaseKeys();
    };
    Screen().KeyPress(VK_MENU);
    ExpectLog({{Form, WM_SYSCOMMAND, SC_KEYMENU, 0}});
    ClearLog();
    Screen().KeyPress(VK_F10);
    ExpectLog({{Form, WM_SYSCOMMAND, SC_KEYMENU, 0}});
    ClearLog();
    // From here on nothing may ask for the menu, so the one check at the end covers the chords,
    // the click made under Alt and the reported move.
    Chord({VK_MENU}, 'X');
    Chord({VK_SHIFT}, VK_F10);
    Chord({VK_CONTROL}, VK_F10);
    Screen().KeyDown(VK_MENU);
    Screen().Click(ClientPoint(Child, 5, 5));
    Screen().KeyUp(VK_MENU);
    // A window manager's Alt+drag: the press never reaches us, the move does.
    Screen().KeyDown(VK_MENU);
    InputTopLevelMoved(Form, RECT{40, 30, 440, 330});
    Screen().KeyUp(VK_MENU);
    EXPECT_TRUE(Log().empty());
}

TEST_F(FrameTest, ActivationSendsTheWin32SequenceAndRedrawsCaptions) {
    HWND Other = MakeTop(RECT{500, 100, 700, 300});
    Pump();
    Watch({WM_NCACTIVATE, WM_ACTIVATE, WM_ACTIVATEAPP, WM_SETFOCUS, WM_KILLFOCUS});
    ClearLog();
    EXPECT_EQ(SetActiveWindow(Form), Other);
    // The old window is told first, then the new one, and the focus changes last; the lParam of
    // WM_ACTIVATE names the opposite window. WM_ACTIVATEAPP is watched but absent, since both
    // windows belong to this application.
    ExpectLog({{Other, WM_NCACTIVATE, 0u},
               {Other, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(Form.Value)},
               {Form, WM_NCACTIVATE, 1u},
               {Form, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(Other.Value)},
               {Other, WM_KILLFOCUS, Form.Value},
               {Form, WM_SETFOCUS, Other.Value}});
    EXPECT_EQ(Screen().ScreenPixel(200, 110), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(Screen().ScreenPixel(600, 110), GetSysColor(COLOR_INACTIVECAPTION));
    ClearLog();
    // With the application's focus gone, no window of it stays active or focused. WM_ACTIVATEAPP
    // is logged twice, matching the two top-level windows.
    InputApplicationFocus(false);
    EXPECT_EQ(GetActiveWindow(), HWND());
    EXPECT_EQ(GetFocus(), HWND());
    std::vector<UINT> M = LoggedMessages();
    EXPECT_EQ(std::count(M.begin(), M.end(), WM_ACTIVATEAPP), 2);
}

TEST_F(FrameTest, HidingOrDestroyingTheActiveWindowActivatesAnother) {
    HWND Other = MakeTop(RECT{500, 100, 700, 300});
    ASSERT_EQ(GetActiveWindow(), Other);
    ShowWindow(Other, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), Form);
    ShowWindow(Other, SW_SHOW);
    EXPECT_EQ(GetActiveWindow(), Other);
    DestroyWindow(Other);
    EXPECT_EQ(GetActiveWindow(), Form);
    // Neither SW_SHOWNA nor a new window with WS_EX_NOACTIVATE may take the activation from Form,
    // though the new one is visible.
    ShowWindow(Form, SW_SHOWNA);
    HWND Tip = MakeTop(RECT{0, 0, 40, 20}, WS_POPUP | WS_BORDER, WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    EXPECT_EQ(GetActiveWindow(), Form);
    EXPECT_TRUE(IsWindowVisible(Tip));
}

TEST_F(FrameTest, SettingTheTextRedrawsTheCaption) {
    SetWindowText(Form, "Renamed");
    RECT R;
    GetWindowRect(Form, R);
    // Some caption pixels are now text-coloured.
    int TextPixels = 0;
    // Scans 76 columns by 18 rows just inside the frame. A lower bound instead of an exact count
    // leaves room for other glyph shapes.
    for (int X = R.left + 4; X < R.left + 80; ++X)
        for (int Y = R.top + 4; Y < R.top + 22; ++Y)
            TextPixels += Screen().ScreenPixel(X, Y) == GetSysColor(COLOR_CAPTIONTEXT);
    EXPECT_GT(TextPixels, 20);
    EXPECT_EQ(GetWindowText(Form), "Renamed");
}

// The caption's minimise and maximise boxes, left of the close box.
class StateBoxTest : public FrameTest {
protected:
    RECT Screen_() {
        RECT R;
        GetWindowRect(GetDesktopWindow(), R);
        return R;
    }
    RECT Bounds() {
        RECT R;
        GetWindowRect(Form, R);
        return R;
    }
    // The centre of a box of a window whose right edge is at Right.
    static POINT MaxBox(LONG Right, LONG Top) { return POINT{Right - 32, Top + 13}; }
    // Lies 16 pixels left of MaxBox: a right edge at 400 and a top at 100 give (352, 113) here and
    // (368, 113) there.
    static POINT MinBox(LONG Right, LONG Top) { return POINT{Right - 48, Top + 13}; }
};

TEST_F(StateBoxTest, HitTestFindsTheBoxes) {
    EXPECT_EQ(HitAt(368, 110), HTMAXBUTTON);
    EXPECT_EQ(HitAt(352, 110), HTMINBUTTON);
    EXPECT_EQ(HitAt(340, 110), HTCAPTION);
    HWND Plain = MakeTop(RECT{500, 100, 700, 200}, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(SendMessage(Plain, WM_NCHITTEST, 0, MAKELPARAM(668, 110)), HTCAPTION);
}

TEST_F(StateBoxTest, TheMaximiseBoxFillsTheScreenAndRestoresTheBounds) {
    Watch({WM_SYSCOMMAND, WM_SIZE});
    Screen().Click(MaxBox(400, 100));
    EXPECT_TRUE(IsZoomed(Form));
    EXPECT_EQ(Bounds(), Screen_());
    ExpectLog({{Form, WM_SYSCOMMAND, SC_MAXIMIZE}, {Form, WM_SIZE, SIZE_MAXIMIZED}});
    ClearLog();
    // Maximised, the window ends at the screen's right edge and starts at y 0, so the box is
    // looked for there.
    Screen().Click(MaxBox(Screen_().right, 0)); // the restore box now
    EXPECT_FALSE(IsZoomed(Form));
    EXPECT_EQ(Bounds(), (RECT{100, 100, 400, 300}));
    ExpectLog({{Form, WM_SYSCOMMAND, SC_RESTORE}, {Form, WM_SIZE, SIZE_RESTORED}});
}

TEST_F(StateBoxTest, TheMinimiseBoxLeavesTheCaptionAtTheBottomLeftAndItsRestoreBoxBringsItBack) {
    // Gives the activation somewhere to go when Form is minimised. Form must be activated again
    // first, because a new window takes over.
    HWND Other = MakeTop(RECT{500, 100, 700, 300});
    SetActiveWindow(Form);
    Pump();
    Watch({WM_SIZE});
    ClearLog();
    Screen().Click(MinBox(400, 100));
    EXPECT_TRUE(IsIconic(Form));
    const RECT S = Screen_();
    // The height of 27 is the caption of 19 plus a frame of 4 above and below.
    EXPECT_EQ(Bounds(), (RECT{S.left, S.bottom - 27, S.left + 160, S.bottom}));
    EXPECT_EQ(GetActiveWindow(), Other); // the next window took over
    ExpectLog({{Form, WM_SIZE, SIZE_MINIMIZED}});
    ClearLog();
    Screen().Click(MinBox(S.left + 160, S.bottom - 27));
    EXPECT_FALSE(IsIconic(Form));
    EXPECT_EQ(Bounds(), (RECT{100, 100, 400, 300}));
    EXPECT_EQ(GetActiveWindow(), Form);
    ExpectLog({{Form, WM_SIZE, SIZE_RESTORED}});
}

TEST_F(StateBoxTest, ABoxWithoutItsStyleDoesNothing) {
    HWND Fixed =
        MakeTop(RECT{500, 100, 700, 300}, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    Pump();
    // One of the two styles is enough for both boxes to take up their places, whereas a window
    // with neither answers HTCAPTION here. The maximise box is hit but its click must do nothing.
    EXPECT_EQ(SendMessage(Fixed, WM_NCHITTEST, 0, MAKELPARAM(668, 110)), HTMAXBUTTON);
    Screen().Click(MaxBox(700, 100));
    EXPECT_FALSE(IsZoomed(Fixed));
    Screen().Click(MinBox(700, 100));
    EXPECT_TRUE(IsIconic(Fixed));
}

TEST_F(StateBoxTest, AWindowManagersStateChangeBecomesTheSystemCommand) {
    Watch({WM_SYSCOMMAND});
    // The change arrives as a posted WM_SYSCOMMAND, so the window is maximised only once Pump has
    // handled it.
    InputTopLevelState(Form, SIZE_MAXIMIZED);
    Pump();
    EXPECT_TRUE(IsZoomed(Form));
    InputTopLevelState(Form, SIZE_MAXIMIZED); // no change: nothing posted
    Pump();
    InputTopLevelState(Form, SIZE_RESTORED);
    Pump();
    EXPECT_FALSE(IsZoomed(Form));
    ExpectLog({{Form, WM_SYSCOMMAND, SC_MAXIMIZE}, {Form, WM_SYSCOMMAND, SC_RESTORE}});
}

} // namespace
} // namespace wintest
