// Windows: handles, creation and destruction sequences, the tree, placement,
// coordinates and focus.

#include "WinTestBase.h"

namespace wintest {
namespace {

using WindowTest = TWinTest;

// Handle values must not be recycled: A stays dead even after another window of the same size has
// been created in its place, so code holding an old handle cannot reach a new window by accident.
TEST_F(WindowTest, HandlesOfDestroyedWindowsStayDeadWhenTheSlotIsReused) {
    HWND A = MakeTop(RECT{0, 0, 100, 100});
    ASSERT_TRUE(IsWindow(A));
    DestroyWindow(A);
    EXPECT_FALSE(IsWindow(A));
    HWND B = MakeTop(RECT{0, 0, 100, 100});
    EXPECT_NE(A, B);
    // These checks repeat after B exists, because only then could a reused slot bring A back to
    // life. Calls on the dead handle fail softly: the boolean ones return false and GetParent
    // returns the null handle.
    EXPECT_FALSE(IsWindow(A));
    EXPECT_FALSE(DestroyWindow(A));
    EXPECT_FALSE(SetWindowPos(A, HWND(), 0, 0, 1, 1, 0));
    RECT R;
    EXPECT_FALSE(GetWindowRect(A, R));
    EXPECT_EQ(GetParent(A), HWND());
}

TEST_F(WindowTest, CreationSendsTheWin32Sequence) {
    HWND Parent = MakeTop(RECT{0, 0, 300, 300});
    Pump();
    ClearLog();
    // The log is filtered before the child is created because the expected messages arrive while
    // MakeChild is still running. Pumping and clearing first keeps the parent's own messages out.
    Watch({WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW, WM_WINDOWPOSCHANGING,
           WM_WINDOWPOSCHANGED});
    HWND Child = MakeChild(Parent, RECT{10, 20, 60, 50});
    // The child spans 10..60 by 20..50 and has no border, so WM_SIZE carries 60 - 10 = 50 and 50 -
    // 20 = 30, and WM_MOVE carries its parent-relative origin 10, 20. Entries without parameters
    // are matched by window and message only.
    ExpectLog({{Child, WM_NCCREATE},
               {Child, WM_CREATE},
               {Child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 30)},
               {Child, WM_MOVE, 0u, MAKELPARAM(10, 20)},
               {Child, WM_SHOWWINDOW, 1u},
               {Child, WM_WINDOWPOSCHANGING},
               {Child, WM_WINDOWPOSCHANGED}});
}

TEST_F(WindowTest, CreateFailsWhenTheProcedureRefuses) {
    HWND Parent = MakeTop(RECT{0, 0, 300, 300});
    // The count already includes Parent, so comparing against it later shows that a refused
    // creation leaves no half-made window behind.
    int Before = static_cast<int>(WindowCount());
    Handle(HWND(), nullptr);
    WNDCLASS C;
    C.lpszClassName = "Refuser";
    C.lpfnWndProc = [](HWND W, UINT M, WPARAM Wp, LPARAM Lp) -> LRESULT {
        // Returning -1 from WM_CREATE aborts the creation, and CreateWindowEx then returns the
        // null handle. Everything else takes the default path, so the window gets as far as
        // WM_CREATE.
        return M == WM_CREATE ? -1 : DefWindowProc(W, M, Wp, Lp);
    };
    ASSERT_TRUE(RegisterClass(C));
    EXPECT_FALSE(RegisterClass(C)); // the name is taken
    // Win32 class names ignore case, so the lower-case spelling names the class registered above.
    EXPECT_EQ(CreateWindowEx(0, "refuser", "", WS_CHILD, 0, 0, 10, 10, Parent), HWND());
    EXPECT_EQ(static_cast<int>(WindowCount()), Before);
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_CHILD, 0, 0, 10, 10, Parent), HWND());
    // The class exists here; the call fails because a WS_CHILD window needs a parent.
    EXPECT_EQ(CreateWindowEx(0, "Recorder", "", WS_CHILD, 0, 0, 10, 10, HWND()), HWND());
}

TEST_F(WindowTest, DestroySendsDestroyTopDownAndNcDestroyBottomUp) {
    HWND Top = MakeTop(RECT{0, 0, 300, 300});
    HWND A = MakeChild(Top, RECT{0, 0, 50, 50});
    HWND A1 = MakeChild(A, RECT{0, 0, 10, 10});
    HWND B = MakeChild(Top, RECT{60, 0, 100, 50});
    // Focus and capture are put on two different descendants so that the log shows both being
    // released when their common ancestor goes.
    SetFocus(A1);
    SetCapture(B);
    Pump();
    Watch({WM_DESTROY, WM_NCDESTROY, WM_CAPTURECHANGED, WM_KILLFOCUS});
    ClearLog();
    EXPECT_TRUE(DestroyWindow(Top));
    // Focus and capture are given up before the first WM_DESTROY. WM_DESTROY then visits parents
    // before children (Top, A, A1, B), while WM_NCDESTROY visits children before parents (A1, A,
    // B, Top), so a parent still exists when its children get their last message.
    ExpectLog({{A1, WM_KILLFOCUS},
               {B, WM_CAPTURECHANGED},
               {Top, WM_DESTROY},
               {A, WM_DESTROY},
               {A1, WM_DESTROY},
               {B, WM_DESTROY},
               {A1, WM_NCDESTROY},
               {A, WM_NCDESTROY},
               {B, WM_NCDESTROY},
               {Top, WM_NCDESTROY}});
    EXPECT_EQ(WindowCount(), 0u);
    EXPECT_EQ(GetFocus(), HWND());
    EXPECT_EQ(GetCapture(), HWND());
}

TEST_F(WindowTest, ProceduresMayDestroyWindowsWhileTheyAreBeingDestroyed) {
    HWND Top = MakeTop(RECT{0, 0, 300, 300});
    HWND A = MakeChild(Top, RECT{0, 0, 50, 50});
    HWND B = MakeChild(Top, RECT{60, 0, 100, 50});
    // The handler re-enters DestroyWindow in the middle of the outer call. The outer walk must
    // cope with B vanishing before its turn, and the two refused calls must not recurse without
    // end. Success is judged by the outer result and a window count of zero.
    Handle(A, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_DESTROY) {
            DestroyWindow(B);   // a sibling not yet reached
            DestroyWindow(Top); // the window being destroyed: refused
            DestroyWindow(W);   // itself: refused
        }
        return DefWindowProc(W, M, Wp, Lp);
    });
    EXPECT_TRUE(DestroyWindow(Top));
    EXPECT_EQ(WindowCount(), 0u);

    // A window destroying itself from a mouse handler.
    HWND Top2 = MakeTop(RECT{0, 0, 300, 300});
    HWND C = MakeChild(Top2, RECT{0, 0, 50, 50});
    Handle(C, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        if (M == WM_LBUTTONDOWN) {
            // W is gone once this returns, so the handler answers 0 itself instead of passing a
            // dead handle to DefWindowProc. The rest of the click must then do without its target,
            // and the parent must survive.
            DestroyWindow(W);
            return LRESULT(0);
        }
        return DefWindowProc(W, M, Wp, Lp);
    });
    Pump();
    Screen().Click(ClientPoint(C, 5, 5));
    EXPECT_FALSE(IsWindow(C));
    EXPECT_TRUE(IsWindow(Top2));
}

TEST_F(WindowTest, TopLevelWindowsAreOwnedByTheApplicationWindow) {
    // App is created before it is registered as the application window, so it has no owner itself
    // and GetParent(App) is null below.
    HWND App = CreateWindowEx(0, "Recorder", "App", WS_POPUP, 0, 0, 0, 0, HWND());
    SetApplicationWindow(App);
    HWND Form = MakeTop(RECT{0, 0, 200, 200});
    HWND Palette = MakeTop(RECT{300, 0, 400, 100}, WS_POPUP | WS_CAPTION, WS_EX_TOOLWINDOW);
    HWND Child = MakeChild(Form, RECT{0, 0, 10, 10});
    // GetParent gives the owner for a top-level window but the real parent for a child. GA_PARENT
    // ignores ownership and yields the desktop, and IsChild does not count an owned window as a
    // child.
    EXPECT_EQ(GetParent(Form), App);
    EXPECT_EQ(GetParent(Palette), App);
    EXPECT_EQ(GetParent(Child), Form);
    EXPECT_EQ(GetParent(App), HWND());
    EXPECT_EQ(GetAncestor(Child, GA_ROOT), Form);
    EXPECT_EQ(GetAncestor(Form, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(Form, GW_OWNER), App);
    EXPECT_TRUE(IsChild(Form, Child));
    EXPECT_FALSE(IsChild(App, Form));
    DestroyWindow(App); // takes the windows it owns along
    EXPECT_FALSE(IsWindow(Form));
    EXPECT_FALSE(IsWindow(Palette));
    // Destroying the application window also clears its registration, so no stale handle remains
    // there.
    EXPECT_EQ(GetApplicationWindow(), HWND());
}

TEST_F(WindowTest, ChildrenAreStackedInCreationOrderAndRestackedBySetWindowPos) {
    HWND Top = MakeTop(RECT{0, 0, 300, 300});
    HWND A = MakeChild(Top, RECT{0, 0, 10, 10});
    HWND B = MakeChild(Top, RECT{0, 0, 10, 10});
    HWND C = MakeChild(Top, RECT{0, 0, 10, 10});
    auto Order = [&] {
        std::vector<HWND> V;
        // GW_CHILD gives the topmost child and GW_HWNDNEXT steps downwards, so the list runs from
        // top to bottom.
        for (HWND W = GetWindow(Top, GW_CHILD); W; W = GetWindow(W, GW_HWNDNEXT))
            V.push_back(W);
        return V;
    };
    EXPECT_EQ(Order(), (std::vector<HWND>{A, B, C}));
    SetWindowPos(C, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Order(), (std::vector<HWND>{C, A, B}));
    SetWindowPos(C, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Order(), (std::vector<HWND>{A, B, C}));
    // The second argument is the window that A is placed directly behind: A, B, C becomes B, A, C.
    // The zero position and size are ignored because of the two SWP flags.
    SetWindowPos(A, B, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Order(), (std::vector<HWND>{B, A, C}));
    EXPECT_EQ(GetWindow(A, GW_HWNDPREV), B);
    EXPECT_EQ(GetTopWindow(Top), B);
    // Enumeration walks the same order, depth first, and survives destruction.
    HWND A1 = MakeChild(A, RECT{0, 0, 5, 5});
    // The callback has no captures, so it reaches the list through a static, which must be emptied
    // because it outlives a single run of the test.
    static std::vector<HWND> Seen;
    Seen.clear();
    EnumChildWindows(
        Top,
        [](HWND W, LPARAM) {
            Seen.push_back(W);
            // The first window seen is B, whose last sibling is C. The enumeration must skip the
            // destroyed C and still go on to A and A1.
            if (Seen.size() == 1) DestroyWindow(GetWindow(W, GW_HWNDLAST)); // C, not reached yet
            return true;
        },
        0);
    EXPECT_EQ(Seen, (std::vector<HWND>{B, A, A1}));
}

TEST_F(WindowTest, TopmostWindowsStayAboveTheOthers) {
    HWND Hint = MakeTop(RECT{0, 0, 50, 20}, WS_POPUP | WS_BORDER, WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    HWND Form = MakeTop(RECT{0, 0, 300, 300});
    // Hint was created first yet stays above Form, because topmost windows form a band over the
    // ordinary ones.
    EXPECT_EQ(Screen().ZOrder(), (std::vector<HWND>{Hint, Form}));
    // Form joins the topmost band at its top, above Hint. HWND_NOTOPMOST later drops it below that
    // band and clears WS_EX_TOPMOST.
    SetWindowPos(Form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Screen().ZOrder(), (std::vector<HWND>{Form, Hint}));
    SetWindowPos(Form, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(Screen().ZOrder(), (std::vector<HWND>{Hint, Form}));
    EXPECT_FALSE(GetWindowLongPtr(Form, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(WindowTest, SetWindowPosSendsChangingChangedMoveAndSize) {
    HWND Top = MakeTop(RECT{0, 0, 300, 300});
    HWND C = MakeChild(Top, RECT{10, 10, 60, 60});
    Watch({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE});
    Pump();
    ClearLog();
    // C moves from 10, 10 to 20, 30 and grows from 50 by 50 to 100 by 40, so both WM_MOVE and
    // WM_SIZE are due after WM_WINDOWPOSCHANGED.
    SetWindowPos(C, HWND(), 20, 30, 100, 40, SWP_NOZORDER);
    ExpectLog({{C, WM_WINDOWPOSCHANGING},
               {C, WM_WINDOWPOSCHANGED},
               {C, WM_MOVE, 0u, MAKELPARAM(20, 30)},
               {C, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 40)}});
    ClearLog();
    MoveWindow(C, 20, 30, 100, 40, true); // no change: nothing after CHANGING
    ExpectLog({{C, WM_WINDOWPOSCHANGING}});
    // A handler of WM_WINDOWPOSCHANGING may change the request.
    Handle(C, [](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
        // LParam points at the pending request, so writing to it changes the outcome: 10 by 10 is
        // asked for and 77 by 10 results.
        if (M == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(Lp)->cx = 77;
        return DefWindowProc(W, M, Wp, Lp);
    });
    SetWindowPos(C, HWND(), 0, 0, 10, 10, SWP_NOZORDER | SWP_NOMOVE);
    RECT R;
    GetClientRect(C, R);
    EXPECT_EQ(R, (RECT{0, 0, 77, 10}));
}

TEST_F(WindowTest, CoordinatesMapThroughFramesAndParents) {
    HWND Top = MakeTop(RECT{100, 50, 400, 350}); // thick frame 4, caption 19
    HWND C = MakeChild(Top, RECT{10, 20, 110, 80}, WS_BORDER);
    RECT W, Cl;
    GetWindowRect(C, W);
    GetClientRect(C, Cl);
    // Top's client area starts at 100 + 4, 50 + 4 + 19 = 104, 73. Adding the child's 10, 20 gives
    // 114, 93, and its size of 100 by 60 gives the far corner 214, 153. The one-pixel border
    // leaves a client area of 98 by 58 starting at 115, 94.
    EXPECT_EQ(W, (RECT{114, 93, 214, 153}));
    EXPECT_EQ(Cl, (RECT{0, 0, 98, 58}));
    POINT P{0, 0};
    ClientToScreen(C, P);
    EXPECT_EQ(P, (POINT{115, 94}));
    ScreenToClient(Top, P);
    EXPECT_EQ(P, (POINT{11, 21}));
    POINT Q[2] = {{0, 0}, {5, 5}};
    MapWindowPoints(C, HWND(), Q, 2);
    // The null window stands for the screen, so 5, 5 is offset by C's client origin: 5 + 115 = 120
    // and 5 + 94 = 99.
    EXPECT_EQ(Q[1], (POINT{120, 99}));
    RECT Adjusted{0, 0, 100, 100};
    AdjustWindowRectEx(Adjusted, WS_OVERLAPPEDWINDOW, false, 0);
    EXPECT_EQ(Adjusted, (RECT{-4, -23, 104, 104}));
    Adjusted = RECT{0, 0, 100, 100};
    AdjustWindowRectEx(Adjusted, WS_OVERLAPPEDWINDOW, true, 0); // a menu bar row more at the top
    EXPECT_EQ(Adjusted, (RECT{-4, -23 - GetSystemMetrics(SM_CYMENU), 104, 104}));
    EXPECT_EQ(WindowFromPoint(POINT{150, 120}), C);
    EXPECT_EQ(WindowFromPoint(POINT{300, 300}), Top);
    EXPECT_EQ(WindowFromPoint(POINT{5, 5}), GetDesktopWindow());
    // These points are in Top's client coordinates: inside C, inside Top but outside C, and
    // outside the client area altogether, which yields the null handle.
    EXPECT_EQ(ChildWindowFromPoint(Top, POINT{15, 25}), C);
    EXPECT_EQ(ChildWindowFromPoint(Top, POINT{200, 200}), Top);
    EXPECT_EQ(ChildWindowFromPoint(Top, POINT{-5, 0}), HWND());
    ShowWindow(C, SW_HIDE);
    EXPECT_EQ(ChildWindowFromPointEx(Top, POINT{15, 25}, CWP_SKIPINVISIBLE), Top);
    EXPECT_EQ(WindowFromPoint(POINT{150, 120}), Top);
}

TEST_F(WindowTest, FocusMovesWithKillAndSetFocusAndLeavesHiddenWindows) {
    HWND Top = MakeTop(RECT{0, 0, 300, 300});
    HWND A = MakeChild(Top, RECT{0, 0, 50, 50});
    HWND B = MakeChild(Top, RECT{60, 0, 100, 50});
    Pump();
    SetFocus(A);
    Watch({WM_SETFOCUS, WM_KILLFOCUS});
    ClearLog();
    EXPECT_EQ(SetFocus(B), A);
    // Each message names the other party: the loser is told who gains the focus, and the gainer
    // who had it.
    ExpectLog({{A, WM_KILLFOCUS, B.Value}, {B, WM_SETFOCUS, A.Value}});
    ShowWindow(B, SW_HIDE);
    // Hiding the focused child hands the focus to its parent rather than leaving it on an
    // invisible window.
    EXPECT_EQ(GetFocus(), Top);
    EnableWindow(A, false);
    EXPECT_EQ(SetFocus(A), HWND()); // refused
    EXPECT_EQ(GetFocus(), Top);
}

TEST_F(WindowTest, SetParentMovesWindowsBetweenParentsAndLevels) {
    HWND A = MakeTop(RECT{0, 0, 300, 300});
    HWND B = MakeTop(RECT{400, 0, 700, 300});
    HWND C = MakeChild(A, RECT{10, 10, 50, 50});
    EXPECT_EQ(SetParent(C, B), A);
    EXPECT_EQ(GetParent(C), B);
    EXPECT_TRUE(IsWindowVisible(C));
    RECT R;
    GetWindowRect(C, R);
    // C keeps its parent-relative position of 10, 10, so its left edge is compared with that
    // client point of B on the screen.
    POINT O = ClientPoint(B, 10, 10);
    EXPECT_EQ(R.left, O.x); // the same place in the new parent's client area
    // A top-level window becomes a child (a form docked into another) and back.
    HWND F = MakeTop(RECT{50, 50, 150, 150}, WS_POPUP);
    // F had no parent, so the previous parent returned is null even though the call works. The
    // style bit and the backend's list of top-level windows show the change.
    EXPECT_EQ(SetParent(F, A), HWND());
    EXPECT_TRUE(GetWindowLongPtr(F, GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(Screen().IsTopLevelKnown(F));
    SetParent(F, HWND());
    EXPECT_TRUE(Screen().IsTopLevelKnown(F));
    EXPECT_EQ(GetAncestor(F, GA_PARENT), GetDesktopWindow());
    // C is a child of B at this point, so accepting the call would make a cycle in the tree. The
    // unchanged ancestor confirms that nothing moved.
    EXPECT_EQ(SetParent(B, C), HWND()); // into its own descendant: refused
    EXPECT_EQ(GetAncestor(B, GA_PARENT), GetDesktopWindow());
}

TEST_F(WindowTest, TextAndDataSlots) {
    HWND Top = MakeTop(RECT{0, 0, 300, 300});
    EXPECT_TRUE(SetWindowText(Top, "Form1 – äö"));
    EXPECT_EQ(GetWindowText(Top), "Form1 – äö");
    EXPECT_EQ(Screen().IsTopLevelKnown(Top), true);
    SetWindowLongPtr(Top, GWLP_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtr(Top, GWLP_USERDATA), 1234);
    // Subclassing: the new procedure sees the message first and chains.
    static WNDPROC Previous = nullptr;
    static int Seen = 0;
    Seen = 0;
    Previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(
        Top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+[](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
            if (M == WM_USER) ++Seen;
            return CallWindowProc(Previous, W, M, Wp, Lp);
        })));
    Watch({WM_USER});
    ClearLog();
    SendMessage(Top, WM_USER, 0, 0);
    EXPECT_EQ(Seen, 1);
    // One entry in the recorder's log proves that the chained call reached the original procedure.
    EXPECT_EQ(Log().size(), 1u);
    Watch({WM_STYLECHANGING, WM_STYLECHANGED});
    ClearLog();
    LONG_PTR Old =
        SetWindowLongPtr(Top, GWL_STYLE, GetWindowLongPtr(Top, GWL_STYLE) | WS_CLIPCHILDREN);
    EXPECT_FALSE(Old & WS_CLIPCHILDREN);
    EXPECT_EQ(LoggedMessages(), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
    // An unknown index reads as 0.
    EXPECT_EQ(GetWindowLongPtr(Top, -1234), 0);
}

} // namespace
} // namespace wintest
