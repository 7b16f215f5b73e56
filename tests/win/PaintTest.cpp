// Invalidation and WM_PAINT: what moving, hiding and showing invalidates, the
// order of WM_PAINT, BeginPaint's erase, RedrawWindow's flags.

#include "WinTestBase.h"

namespace wintest {
namespace {

// The form's two children do not overlap: Left spans 10 to 60 and Right 100 to 150 across. SetUp
// pumps before it clears the log, so each test starts with nothing invalid and no messages left
// from creation.
class PaintTest : public TWinTest {
protected:
    void SetUp() override {
        Form = MakeTop(RECT{100, 100, 400, 300});
        Left = MakeChild(Form, RECT{10, 10, 60, 60});
        Right = MakeChild(Form, RECT{100, 10, 150, 60});
        Pump();
        ClearLog();
        Watch({WM_PAINT, WM_ERASEBKGND, WM_NCPAINT});
    }
    // With no rectangle and no erase, the call only asks: it validates nothing and sends no
    // WM_ERASEBKGND, so it can stand between steps without changing the outcome.
    bool Invalid(HWND W) { return GetUpdateRect(W, nullptr, false); }
    HWND Form;
    HWND Left;
    HWND Right;
};

TEST_F(PaintTest, PumpingPaintsEveryInvalidWindowParentsFirst) {
    InvalidateRect(Form, nullptr, true); // no WS_CLIPCHILDREN: the children too
    // Replaces the set from SetUp, so the erase and frame messages sent during painting stay out
    // of the log.
    Watch({WM_PAINT});
    Pump();
    ExpectLog({{Form, WM_PAINT}, {Left, WM_PAINT}, {Right, WM_PAINT}});
    EXPECT_FALSE(Invalid(Form));
}

TEST_F(PaintTest, ClipChildrenParentsDoNotPassInvalidationDown) {
    SetWindowLongPtr(Form, GWL_STYLE, GetWindowLongPtr(Form, GWL_STYLE) | WS_CLIPCHILDREN);
    InvalidateRect(Form, nullptr, true);
    EXPECT_FALSE(Invalid(Left));
    // RDW_ALLCHILDREN reaches the children in spite of the parent's WS_CLIPCHILDREN.
    RedrawWindow(Form, nullptr, HRGN(), RDW_INVALIDATE | RDW_ALLCHILDREN);
    EXPECT_TRUE(Invalid(Left));
}

TEST_F(PaintTest, RedrawWithNoChildrenTouchesOnlyTheWindow) {
    RedrawWindow(Form, nullptr, HRGN(), RDW_INVALIDATE | RDW_NOCHILDREN);
    EXPECT_TRUE(Invalid(Form));
    EXPECT_FALSE(Invalid(Left));
    EXPECT_FALSE(Invalid(Right));
}

TEST_F(PaintTest, MovingAChildInvalidatesWhatItUncoversOnParentAndSiblings) {
    // Left slides away from over a sibling below it.
    HWND Below = MakeChild(Form, RECT{20, 20, 40, 40});
    // Below lies wholly inside Left's box, so at the bottom it is fully covered until Left moves.
    SetWindowPos(Below, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    ClearLog();
    // Left keeps its 50 by 50 size and lands on 200,100 to 250,150, clear of Right and of its old
    // place. The form therefore loses cover only at 10,10 to 60,60.
    SetWindowPos(Left, HWND(), 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT U;
    ASSERT_TRUE(GetUpdateRect(Form, &U, false));
    EXPECT_EQ(U, (RECT{10, 10, 60, 60}));
    EXPECT_TRUE(Invalid(Below));
    EXPECT_TRUE(Invalid(Left));
    EXPECT_FALSE(Invalid(Right));
    Watch({WM_PAINT});
    Pump();
    // After the parent, siblings paint from the top down, so Left precedes Below.
    ExpectLog({{Form, WM_PAINT}, {Left, WM_PAINT}, {Below, WM_PAINT}});
}

// Raising a child uncovers only the child's own covered parts; lowering it
// uncovers the siblings that now lie above it.
TEST_F(PaintTest, RestackingInvalidatesOnlyWhatComesToLight) {
    HWND Over = MakeChild(Form, RECT{30, 30, 80, 80}); // over Left, at the bottom
    SetWindowPos(Over, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    // Left covered the part of Over from 30,30 to 60,60; raising Over brings just that corner to
    // light. Nothing of the form or of Left is uncovered, and Right begins at 100, beyond Over's
    // right edge.
    SetWindowPos(Over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(Invalid(Over));
    EXPECT_FALSE(Invalid(Form));
    EXPECT_FALSE(Invalid(Left));
    EXPECT_FALSE(Invalid(Right));
    Pump();

    // The same corner now passes back to Left, which has to paint it.
    SetWindowPos(Over, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_TRUE(Invalid(Left));
    EXPECT_FALSE(Invalid(Right));
}

// A child that hides uncovers its parent and the siblings below it; those
// above it covered it and stay valid.
TEST_F(PaintTest, HidingAChildLeavesTheSiblingsAboveItValid) {
    HWND Middle = MakeChild(Form, RECT{30, 30, 120, 50}); // over Left and Right
    HWND Above = MakeChild(Form, RECT{40, 20, 110, 40});  // over Middle
    SetWindowPos(Above, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The order of these calls matters: Right goes down last, so from the top the stack is Above,
    // Middle, Left, Right.
    SetWindowPos(Left, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(Right, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    // Middle overlapped Left at 30,30 to 60,50 and Right at 100,30 to 120,50, so both have parts
    // to paint.
    ShowWindow(Middle, SW_HIDE);
    EXPECT_TRUE(Invalid(Form));
    EXPECT_TRUE(Invalid(Left));
    EXPECT_TRUE(Invalid(Right));
    EXPECT_FALSE(Invalid(Above));
    Pump();
    DestroyWindow(Right); // at the bottom: only the parent has to paint again
    EXPECT_TRUE(Invalid(Form));
    EXPECT_FALSE(Invalid(Left));
    EXPECT_FALSE(Invalid(Above));
}

TEST_F(PaintTest, HidingInvalidatesTheParentAndShowingTheWindow) {
    ShowWindow(Right, SW_HIDE);
    RECT U;
    ASSERT_TRUE(GetUpdateRect(Form, &U, false));
    EXPECT_EQ(U, (RECT{100, 10, 150, 60}));
    Pump();
    ShowWindow(Right, SW_SHOW);
    EXPECT_TRUE(Invalid(Right));
    EXPECT_FALSE(Invalid(Form));
    // Without SWP_NOREDRAW this would invalidate Left's old place on the form, as hiding Right did
    // above.
    SetWindowPos(Left, HWND(), 0, 0, 0, 0,
                 SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW);
    EXPECT_FALSE(Invalid(Form)); // SWP_NOREDRAW
}

TEST_F(PaintTest, BeginPaintErasesOnlyWhenAskedAndValidates) {
    // Declared outside the loop because the handler fills it by reference and the checks read it
    // after Pump.
    PAINTSTRUCT Ps;
    struct TCase {
        bool Erase;
        std::vector<UINT> Messages;
    } Cases[] = {{false, {WM_PAINT}}, {true, {WM_PAINT, WM_ERASEBKGND}}};
    for (const TCase& C : Cases) {
        ClearLog();
        RECT R{5, 6, 20, 30};
        InvalidateRect(Left, &R, C.Erase);
        Handle(Left, [&](HWND W, UINT M, WPARAM Wp, LPARAM Lp) {
            // Only WM_PAINT is taken over. The WM_ERASEBKGND that BeginPaint sends comes back
            // through this handler and must reach DefWindowProc, which does the erasing. It is
            // logged second because it is sent while WM_PAINT is still being handled.
            if (M != WM_PAINT) return DefWindowProc(W, M, Wp, Lp);
            BeginPaint(W, Ps);
            EndPaint(W, Ps);
            return LRESULT(0);
        });
        Pump();
        EXPECT_EQ(LoggedMessages(), C.Messages);
        EXPECT_EQ(Ps.rcPaint, R);
        EXPECT_FALSE(Ps.fErase); // DefWindowProc erased with the class brush
        EXPECT_FALSE(Invalid(Left));
    }
    // EndPaint has given back the DC of each BeginPaint.
    EXPECT_EQ(WindowDcCount(), 0u);
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndValidateRectCancels) {
    InvalidateRect(Left, nullptr, false);
    UpdateWindow(Left);
    ExpectLog({{Left, WM_PAINT}});
    ClearLog();
    InvalidateRect(Left, nullptr, false);
    ValidateRect(Left, nullptr);
    Pump();
    EXPECT_TRUE(Log().empty());
}

TEST_F(PaintTest, FrameInvalidationSendsNcPaint) {
    RedrawWindow(Form, nullptr, HRGN(), RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
    Pump(); // BeginPaint (in DefWindowProc's WM_PAINT) paints the frame
    EXPECT_EQ(LoggedMessages(), (std::vector<UINT>{WM_PAINT, WM_NCPAINT}));
    ClearLog();
    // RDW_ERASENOW sends the frame and erase messages before the call returns, so the log is
    // checked before Pump. The WM_PAINT still owed comes with the Pump at the end.
    RedrawWindow(Form, nullptr, HRGN(),
                 RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN | RDW_ERASE | RDW_ERASENOW);
    EXPECT_EQ(LoggedMessages(), (std::vector<UINT>{WM_NCPAINT, WM_ERASEBKGND}));
    Pump();
}

TEST_F(PaintTest, HiddenWindowsCollectNoUpdateRegion) {
    ShowWindow(Form, SW_HIDE);
    Pump();
    // Left still has its own WS_VISIBLE bit; the hidden parent is what keeps it from collecting an
    // update region.
    InvalidateRect(Left, nullptr, true);
    EXPECT_FALSE(Invalid(Left));
    MSG M;
    EXPECT_FALSE(PeekMessage(M, HWND(), WM_PAINT, WM_PAINT, PM_REMOVE));
}

} // namespace
} // namespace wintest
