// The message queue: retrieval order, hooks, quit, timers.

#include "WinTestBase.h"

namespace wintest {
namespace {

class QueueTest : public TWinTest {
protected:
    void SetUp() override {
        Wnd = MakeTop(RECT{100, 100, 300, 250});
        Pump();
        ClearLog();
    }
    HWND Wnd;
};

// Hook state: plain functions can't capture.
struct THookScript {
    HHOOK Hook;
    std::function<void(MSG&)> OnMessage;
    // Copies in order of retrieval, taken before OnMessage can alter the record. TickProc adds its
    // calls here too.
    std::vector<MSG> Seen;
};
// One record shared by the hook procedure, the timer callback and the tests. It outlives each
// test, so whoever uses it must reset it first.
THookScript& Script() {
    static THookScript S;
    return S;
}
LRESULT ScriptHook(int Code, WPARAM W, LPARAM L) {
    // A reference, not a copy: what OnMessage writes here is what the retrieving call hands out.
    MSG& M = *reinterpret_cast<MSG*>(L);
    // A message looked at with PM_NOREMOVE and removed later passes the hook twice; only the
    // removal is counted.
    if (W == PM_REMOVE) {
        Script().Seen.push_back(M);
        if (Script().OnMessage) Script().OnMessage(M);
    }
    return CallNextHookEx(Script().Hook, Code, W, L);
}

class HookTest : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        // The reset comes before the hook is stored, since the assignment would wipe the handle.
        // The base SetUp has already pumped, so creation messages never reach Seen.
        Script() = THookScript{};
        Script().Hook = SetWindowsHookEx(WH_GETMESSAGE, &ScriptHook, nullptr, GetCurrentThreadId());
        ASSERT_TRUE(Script().Hook);
    }
    void TearDown() override { Script() = THookScript{}; }
};

TEST_F(QueueTest, SentMessagesBypassTheQueueAndPostedOnesKeepTheirOrder) {
    Watch({WM_USER, WM_USER + 1, WM_USER + 2});
    PostMessage(Wnd, WM_USER, 1, 0);
    PostMessage(Wnd, WM_USER + 1, 2, 0);
    // Called last but logged first: sending runs the window procedure at once, while the two
    // posted messages wait for Pump.
    SendMessage(Wnd, WM_USER + 2, 3, 0);
    Pump();
    ExpectLog({{Wnd, WM_USER + 2, 3u}, {Wnd, WM_USER, 1u}, {Wnd, WM_USER + 1, 2u}});
}

TEST_F(QueueTest, PaintComesAfterPostedMessagesAndInputAndBeforeTimers) {
    Watch({WM_USER, WM_PAINT, WM_TIMER, WM_MOUSEMOVE});
    // The four sources are set up in the reverse of the expected order, timer first and posted
    // message last, so the log proves priority and not order of arrival. The clock moves 20, past
    // the period of 10, so the timer is already due.
    SetTimer(Wnd, 7, 10);
    Screen().AdvanceTime(20);
    InvalidateRect(Wnd, nullptr, true);
    Screen().BeginBurst();
    Screen().MouseMove(ClientPoint(Wnd, 5, 5));
    PostMessage(Wnd, WM_USER, 0, 0);
    Screen().EndBurst();
    KillTimer(Wnd, 7);
    ExpectLog({{Wnd, WM_USER}, {Wnd, WM_MOUSEMOVE}, {Wnd, WM_PAINT}, {Wnd, WM_TIMER, 7u}});
}

TEST_F(QueueTest, PeekFiltersByRangeAndWindowAndNoRemoveLeavesTheMessage) {
    HWND Other = MakeTop(RECT{400, 100, 500, 200});
    Pump();
    PostMessage(Other, WM_USER + 5, 0, 0);
    PostMessage(Wnd, WM_USER + 9, 0, 0);
    MSG M;
    // The window filter passes over the older message for Other. As nothing is removed, the next
    // call, filtered by number only, finds WM_USER + 9 again. That leaves WM_USER + 5 for the
    // unfiltered call, and then an empty queue.
    ASSERT_TRUE(PeekMessage(M, Wnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(M.message, WM_USER + 9);
    ASSERT_TRUE(PeekMessage(M, HWND(), WM_USER + 9, WM_USER + 9, PM_REMOVE));
    EXPECT_EQ(M.hwnd, Wnd);
    ASSERT_TRUE(PeekMessage(M, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(M.message, WM_USER + 5);
    EXPECT_FALSE(PeekMessage(M, HWND(), 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, MessagesForDestroyedWindowsAreDropped) {
    PostMessage(Wnd, WM_USER, 0, 0);
    DestroyWindow(Wnd);
    MSG M;
    EXPECT_FALSE(PeekMessage(M, HWND(), WM_USER, WM_USER, PM_REMOVE));
    EXPECT_FALSE(PostMessage(Wnd, WM_USER, 0, 0));
    EXPECT_EQ(SendMessage(Wnd, WM_USER, 0, 0), 0);
}

TEST_F(QueueTest, QuitArrivesAfterThePostedMessages) {
    // Asked for before the post, yet delivered after it: GetMessage returns false only at WM_QUIT,
    // with the exit code 3 in wParam.
    PostQuitMessage(3);
    PostMessage(Wnd, WM_USER, 0, 0);
    MSG M;
    EXPECT_TRUE(GetMessage(M, HWND(), 0, 0));
    EXPECT_EQ(M.message, WM_USER);
    EXPECT_FALSE(GetMessage(M, HWND(), 0, 0));
    EXPECT_EQ(M.message, WM_QUIT);
    EXPECT_EQ(M.wParam, 3u);
}

TEST_F(QueueTest, GetMessageWithNothingToComeRaisesInsteadOfHanging) {
    Pump();
    MSG M;
    EXPECT_FALSE(WaitMessage()); // returns at once
    SetTimer(Wnd, 1, 100);       // the virtual clock will not move by itself
    EXPECT_THROW(GetMessage(M, HWND(), 0, 0), vcl::EInvalidOperation);
    KillTimer(Wnd, 1);
    // The idle callback gives GetMessage something to return, so this time it does not raise.
    Screen().WhenIdle([&] { PostMessage(Wnd, WM_USER + 3, 0, 0); });
    EXPECT_TRUE(GetMessage(M, HWND(), 0, 0));
    EXPECT_EQ(M.message, WM_USER + 3);
}

TEST_F(QueueTest, TimersFireByTheVirtualClockOncePerRetrieval) {
    Watch({WM_TIMER});
    SetTimer(Wnd, 1, 100);
    // One short of the period of 100, so nothing fires. The next step reaches 1099, by which ten
    // periods have ended, yet one WM_TIMER arrives.
    Screen().AdvanceTime(99);
    Pump();
    EXPECT_TRUE(Log().empty());
    Screen().AdvanceTime(1000); // missed periods are not made up
    Pump();
    ExpectLog({{Wnd, WM_TIMER, 1u}});
    EXPECT_TRUE(KillTimer(Wnd, 1));
    EXPECT_FALSE(KillTimer(Wnd, 1));
}

// Fills in only the message and the timer's id, which is all the test below compares.
void TickProc(HWND, UINT, UINT_PTR Id, DWORD) {
    MSG M;
    M.message = WM_TIMER;
    M.wParam = Id;
    Script().Seen.push_back(M);
}

TEST_F(QueueTest, TimerCallbacksRunInsteadOfTheWindowProcedure) {
    Watch({WM_TIMER});
    // This test runs on QueueTest, which does not reset the script, so entries from an earlier
    // test could spoil the count.
    Script() = THookScript{};
    // Without a window the system picks the id, so the returned value is needed both for the
    // comparison and for KillTimer.
    UINT_PTR Id = SetTimer(HWND(), 0, 50, &TickProc);
    ASSERT_NE(Id, 0u);
    Screen().AdvanceTime(50);
    Pump();
    ASSERT_EQ(Script().Seen.size(), 1u);
    EXPECT_EQ(Script().Seen[0].wParam, Id);
    // A forged WM_TIMER naming an unregistered callback is not called.
    MSG Forged;
    Forged.hwnd = Wnd;
    Forged.message = WM_TIMER;
    Forged.wParam = 99;
    // WM_TIMER carries its callback address in lParam. The count staying at 1 shows that the
    // address alone does not get it called.
    Forged.lParam = reinterpret_cast<LPARAM>(&TickProc);
    DispatchMessage(Forged);
    EXPECT_EQ(Script().Seen.size(), 1u);
    KillTimer(HWND(), Id);
}

TEST_F(HookTest, HookSeesPostedInputAndPaintButNotSentMessages) {
    PostMessage(Wnd, WM_USER, 0, 0);
    SendMessage(Wnd, WM_USER + 1, 0, 0);
    InvalidateRect(Wnd, nullptr, false);
    Screen().MouseMove(ClientPoint(Wnd, 10, 10));
    std::vector<UINT> Seen;
    for (const MSG& M : Script().Seen)
        Seen.push_back(M.message);
    // WM_USER + 1 is missing because a sent message is never retrieved from the queue.
    EXPECT_EQ(Seen, (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_PAINT}));
}

TEST_F(HookTest, ChangedRecordIsWhatIsDispatchedAndZeroArrivesAsNull) {
    Watch({WM_NULL, WM_USER, WM_USER + 1, WM_LBUTTONDOWN});
    Script().OnMessage = [](MSG& M) {
        if (M.message == WM_USER)
            M.message = WM_USER + 1;
        else if (M.message == WM_LBUTTONDOWN)
            M.message = 0; // swallowed
    };
    PostMessage(Wnd, WM_USER, 0, 0);
    Pump();
    Screen().MouseMove(ClientPoint(Wnd, 20, 20));
    Screen().MouseDown();
    ExpectLog({{Wnd, WM_USER + 1}, {Wnd, WM_NULL}});
    Screen().MouseUp();
}

TEST_F(HookTest, CopyPostedFromTheHookArrivesAfterTheOriginalBeforeTheNextInput) {
    Watch({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_USER + WM_LBUTTONDOWN, WM_USER + WM_LBUTTONUP});
    // The copy is posted while the press is being retrieved and the release is already waiting as
    // input; posted messages go first, so it gets in between. The copies pass through this hook
    // too, but their numbers match neither test, so they are not copied again.
    Script().OnMessage = [](MSG& M) {
        if (M.message == WM_LBUTTONDOWN || M.message == WM_LBUTTONUP)
            PostMessage(M.hwnd, M.message + WM_USER, M.wParam, M.lParam);
    };
    POINT P = ClientPoint(Wnd, 30, 40);
    Screen().MouseMove(P);
    Screen().BeginBurst(); // press and release queued together
    Screen().MouseDown();
    Screen().MouseUp();
    Screen().EndBurst();
    // Mouse messages carry client coordinates, x in the low word and y in the high word, matching
    // the point that P was converted from.
    LPARAM At = MAKELPARAM(30, 40);
    ExpectLog({{Wnd, WM_LBUTTONDOWN, MK_LBUTTON, At},
               {Wnd, WM_USER + WM_LBUTTONDOWN, MK_LBUTTON, At},
               {Wnd, WM_LBUTTONUP, 0u, At},
               {Wnd, WM_USER + WM_LBUTTONUP, 0u, At}});
}

HHOOK SecondHook;
int SecondCalls = 0;
LRESULT SecondHookProc(int Code, WPARAM W, LPARAM L) {
    ++SecondCalls;
    return CallNextHookEx(SecondHook, Code, W, L);
}

TEST_F(HookTest, HooksInstalledOrRemovedWhileTheChainRunsTakeEffectSafely) {
    SecondCalls = 0;
    Script().OnMessage = [](MSG& M) {
        if (M.message == WM_USER)
            SecondHook = SetWindowsHookEx(WH_GETMESSAGE, &SecondHookProc, nullptr, 0);
        if (M.message == WM_USER + 1) {
            // SecondHookProc is still on the stack here, having called this hook through
            // CallNextHookEx, so both hooks are removed in the middle of their own calls.
            UnhookWindowsHookEx(SecondHook);
            UnhookWindowsHookEx(Script().Hook);
        }
    };
    PostMessage(Wnd, WM_USER, 0, 0);
    Pump();
    EXPECT_EQ(SecondCalls, 0); // installed during the chain: from the next message on
    PostMessage(Wnd, WM_USER + 1, 0, 0);
    Pump();
    EXPECT_EQ(SecondCalls, 1); // the newer hook runs first and unhooks both afterwards
    // With both hooks gone, one more message must leave both this count and SecondCalls unchanged.
    std::size_t Seen = Script().Seen.size();
    PostMessage(Wnd, WM_USER + 2, 0, 0);
    Pump();
    EXPECT_EQ(SecondCalls, 1);
    EXPECT_EQ(Script().Seen.size(), Seen);
    EXPECT_FALSE(
        SetWindowsHookEx(WH_GETMESSAGE, &SecondHookProc, nullptr, GetCurrentThreadId() + 2));
}

} // namespace
} // namespace wintest
