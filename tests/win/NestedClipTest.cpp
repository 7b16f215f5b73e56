// Clipping of windows nested three deep, whose ancestors' areas the window
// system keeps between DCs: after any change to an ancestor, a sibling of
// one, or the top-level window, every DC's clip must equal a plain model that
// walks the ancestors and subtracts the visible siblings above each.

#include "WinTestBase.h"

#include "win/gdi/Dc.h"

namespace wintest {
namespace {

class NestedClipTest : public TWinTest {
protected:
    // Three overlapping panels on a form, each holding a panel with three
    // overlapping controls; every window clips its siblings.
    void Build() {
        Form = MakeTop(RECT{50, 40, 450, 340});
        Panels.clear();
        Inners.clear();
        Leaves.clear();
        const RECT PanelBoxes[] = {{10, 10, 210, 160}, {60, 40, 260, 190}, {120, 80, 320, 230}};
        for (const RECT& Box : PanelBoxes) {
            const HWND Panel = MakeChild(Form, Box, WS_CLIPSIBLINGS);
            const HWND Inner = MakeChild(Panel, RECT{10, 10, 180, 130}, WS_CLIPSIBLINGS);
            for (const RECT& Leaf :
                 {RECT{5, 5, 60, 40}, RECT{40, 20, 120, 70}, RECT{100, 50, 160, 110}})
                Leaves.push_back(MakeChild(Inner, Leaf, WS_CLIPSIBLINGS));
            Panels.push_back(Panel);
            Inners.push_back(Inner);
        }
        Pump();
    }

    RECT OnSurface(RECT R) { return OnSurfaceOf(Form, R); }
    void SubtractSiblingsAbove(HWND Wnd, Region& R) {
        for (HWND S = GetWindow(Wnd, GW_HWNDPREV); S; S = GetWindow(S, GW_HWNDPREV)) {
            RECT Box;
            GetWindowRect(S, Box);
            if (GetWindowLongPtr(S, GWL_STYLE) & WS_VISIBLE) R.Subtract(OnSurface(Box));
        }
    }
    // Wnd's client area, less the siblings above it (with Siblings), within
    // each ancestor's client area less the siblings above that ancestor when
    // it has WS_CLIPSIBLINGS.
    Region Model(HWND Wnd, bool Siblings) {
        Region R(OnSurface(ClientOnScreen(Wnd)));
        if (Siblings) SubtractSiblingsAbove(Wnd, R);
        for (HWND A = Wnd; A != Form; A = GetParent(A)) {
            const HWND P = GetParent(A);
            R.Intersect(OnSurface(ClientOnScreen(P)));
            if (A != Wnd && (GetWindowLongPtr(A, GWL_STYLE) & WS_CLIPSIBLINGS))
                SubtractSiblingsAbove(A, R);
        }
        RECT Top;
        GetWindowRect(Form, Top);
        R.Intersect(OnSurface(Top));
        return R;
    }

    // Every panel's and control's DC, with and without its siblings.
    void ExpectClips(const char* When) {
        std::vector<HWND> All = Leaves;
        All.insert(All.end(), Inners.begin(), Inners.end());
        All.insert(All.end(), Panels.begin(), Panels.end());
        for (HWND Wnd : All) {
            if (!IsWindow(Wnd) || !IsWindowVisible(Wnd)) continue;
            for (DWORD Flags : {DWORD(DCX_CLIPSIBLINGS), DWORD(0)}) {
                const HDC Dc = GetDCEx(Wnd, HRGN(), DCX_CACHE | Flags);
                EXPECT_EQ(GetDCClipRegion(Dc), Model(Wnd, Flags != 0))
                    << When << ", window " << Wnd.Value << ", flags " << Flags;
                ReleaseDC(Wnd, Dc);
            }
        }
    }

    HWND Form;
    std::vector<HWND> Panels, Inners, Leaves;
};

struct TChange {
    const char* What;
    std::function<void()> Apply;
};

constexpr UINT Quiet = SWP_NOACTIVATE;

TEST_F(NestedClipTest, ClipsFollowEveryChangeOfAnAncestorOrItsSiblings) {
    // Panels[1] is the middle one: panels lie above and below it.
    const TChange Changes[] = {
        {"a sibling of the panel moved",
         [this] {
             SetWindowPos(Panels[0], HWND(), 30, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | Quiet);
         }},
        {"a sibling of the panel sized",
         [this] {
             SetWindowPos(Panels[2], HWND(), 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | Quiet);
         }},
        {"a sibling of the panel hidden", [this] { ShowWindow(Panels[0], SW_HIDE); }},
        {"a sibling of the panel hidden, then shown",
         [this] {
             ShowWindow(Panels[0], SW_HIDE);
             ExpectClips("hidden");
             ShowWindow(Panels[0], SW_SHOWNA);
         }},
        {"a sibling of the panel raised above it",
         [this] {
             SetWindowPos(Panels[2], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | Quiet);
             SetWindowPos(Panels[0], HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | Quiet);
         }},
        {"the panel raised above its siblings",
         [this] {
             SetWindowPos(Panels[1], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | Quiet);
         }},
        {"the panel moved",
         [this] {
             SetWindowPos(Panels[1], HWND(), 150, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | Quiet);
         }},
        {"the inner panel moved",
         [this] {
             SetWindowPos(Inners[1], HWND(), 60, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | Quiet);
         }},
        {"the panel's client area shrunk by a new frame",
         [this] {
             SetWindowLongPtr(Panels[1], GWL_EXSTYLE, WS_EX_CLIENTEDGE);
             SetWindowPos(Panels[1], HWND(), 0, 0, 0, 0,
                          SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED | Quiet);
         }},
        {"the top-level window moved",
         [this] { SetWindowPos(Form, HWND(), 90, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | Quiet); }},
        {"the panel's siblings no longer clipped",
         [this] {
             SetWindowLongPtr(Panels[1], GWL_STYLE,
                              GetWindowLongPtr(Panels[1], GWL_STYLE) & ~WS_CLIPSIBLINGS);
         }},
        {"a sibling of the panel hidden by its style",
         [this] {
             SetWindowLongPtr(Panels[0], GWL_STYLE,
                              GetWindowLongPtr(Panels[0], GWL_STYLE) & ~WS_VISIBLE);
         }},
        {"a sibling of the panel told not to redraw",
         [this] { SendMessage(Panels[0], WM_SETREDRAW, 0, 0); }},
        {"a sibling made above the panel",
         [this] {
             const HWND New = MakeChild(Form, RECT{0, 0, 300, 100}, WS_CLIPSIBLINGS);
             SetWindowPos(New, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | Quiet);
         }},
        {"a sibling of the panel destroyed", [this] { DestroyWindow(Panels[0]); }},
        {"the inner panel moved to another panel", [this] { SetParent(Inners[1], Panels[2]); }},
    };
    for (const TChange& Change : Changes) {
        SCOPED_TRACE(Change.What);
        Build();
        ExpectClips("before");
        Change.Apply();
        ExpectClips("after");
        Pump();
        ExpectClips("after painting");
        DestroyWindow(Form);
        ASSERT_FALSE(HasFailure());
    }
}

// A handler run in the middle of a change (WM_NCCALCSIZE, between the new
// window rectangle and the new client area) may take DCs; the areas kept
// then are not those of the finished change.
TEST_F(NestedClipTest, ADcTakenWhileAPanelIsSizedLeavesNothingStale) {
    Build();
    const HWND Panel = Panels[1];
    bool InCalcSize = false;
    Handle(Panel, [&](HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
        if (Msg == WM_NCCALCSIZE && !InCalcSize) {
            InCalcSize = true;
            ExpectClips("while the panel is sized");
            InCalcSize = false;
        }
        return DefWindowProc(Wnd, Msg, W, L);
    });
    SetWindowPos(Panel, HWND(), 40, 30, 150, 120, SWP_NOZORDER | Quiet);
    ExpectClips("after the panel is sized");
}

} // namespace
} // namespace wintest
