// Clipping among many overlapping siblings (enough for the window system to
// keep their rectangles aside) while they move, restack, hide, appear and go:
// every DC's clip must equal a plain model that subtracts each visible window
// above, one by one.

#include "WinTestBase.h"

#include "win/gdi/Dc.h"

namespace wintest {
namespace {

class ManySiblingsClipTest : public TWinTest {
protected:
    void SetUp() override {
        Form = MakeTop(RECT{50, 40, 450, 340});
        for (int I = 0; I < 60; ++I)
            Kids.push_back(MakeChild(Form, RandomRect(), WS_CLIPSIBLINGS));
        Pump();
    }

    int Next(int Mod) {
        Seed = Seed * 1664525u + 1013904223u;
        return static_cast<int>((Seed >> 8) % static_cast<std::uint32_t>(Mod));
    }
    // Partly outside the client area now and then, overlapping often.
    RECT RandomRect() {
        const int L = Next(400) - 20, T = Next(300) - 20;
        return RECT{L, T, L + 5 + Next(80), T + 5 + Next(60)};
    }

    RECT OnSurface(RECT R) { return OnSurfaceOf(Form, R); }

    // What a DC of Wnd may touch: its client area within the form's, less
    // the visible siblings above it (with Siblings) or the form less its
    // visible children.
    Region Model(HWND Wnd, bool Siblings) {
        Region R(OnSurface(ClientOnScreen(Wnd)));
        if (Wnd == Form) {
            for (HWND C = GetWindow(Form, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT)) {
                RECT Box;
                GetWindowRect(C, Box);
                if (IsWindowVisible(C)) R.Subtract(OnSurface(Box));
            }
            return R;
        }
        R.Intersect(OnSurface(ClientOnScreen(Form)));
        if (Siblings)
            for (HWND S = GetWindow(Wnd, GW_HWNDPREV); S; S = GetWindow(S, GW_HWNDPREV)) {
                RECT Box;
                GetWindowRect(S, Box);
                if (IsWindowVisible(S)) R.Subtract(OnSurface(Box));
            }
        return R;
    }

    void ExpectClip(HWND Wnd, DWORD Flags, const char* What) {
        const HDC Dc = GetDCEx(Wnd, HRGN(), DCX_CACHE | Flags);
        EXPECT_EQ(GetDCClipRegion(Dc), Model(Wnd, (Flags & DCX_CLIPSIBLINGS) != 0)) << What;
        ReleaseDC(Wnd, Dc);
    }
    // The same through a screen region the DC is limited to (as BeginPaint
    // limits its DC to the update region): only windows inside it count.
    void ExpectClipWithin(HWND Wnd, DWORD Flags, RECT Screen, const char* What) {
        const HRGN Limit = CreateRectRgn(Screen.left, Screen.top, Screen.right, Screen.bottom);
        const HDC Dc = GetDCEx(Wnd, Limit, DCX_CACHE | DCX_INTERSECTRGN | Flags);
        Region Want = Model(Wnd, (Flags & DCX_CLIPSIBLINGS) != 0);
        Want.Intersect(OnSurface(Screen));
        EXPECT_EQ(GetDCClipRegion(Dc), Want) << What;
        ReleaseDC(Wnd, Dc);
        DeleteObject(Limit);
    }

    HWND Form;
    std::vector<HWND> Kids;
    std::uint32_t Seed = 2024;
};

TEST_F(ManySiblingsClipTest, ClipsFollowEveryChangeOfTheSiblings) {
    for (int Round = 0; Round < 200; ++Round) {
        HWND& Victim = Kids[static_cast<std::size_t>(Next(static_cast<int>(Kids.size())))];
        const char* What = "";
        switch (Next(7)) {
        case 0: {
            What = "moved and sized";
            const RECT R = RandomRect();
            SetWindowPos(Victim, HWND(), R.left, R.top, R.right - R.left, R.bottom - R.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case 5: {
            // To the row of another sibling, whose top it then shares.
            What = "moved level with a sibling";
            RECT Other;
            GetWindowRect(Kids[static_cast<std::size_t>(Next(static_cast<int>(Kids.size())))],
                          Other);
            POINT O{0, 0};
            ClientToScreen(Form, O);
            // Now and then taller than any sibling, as the search by rows must know.
            SetWindowPos(Victim, HWND(), Next(400) - 20, Other.top - O.y, 20,
                         Next(4) == 0 ? 150 : 20, SWP_NOZORDER | SWP_NOACTIVATE);
            break;
        }
        case 6: {
            What = "sized to nothing or back";
            RECT Box;
            GetWindowRect(Victim, Box);
            const bool Empty = IsRectEmpty(Box);
            SetWindowPos(Victim, HWND(), 0, 0, Empty ? 30 : 0, Empty ? 30 : 0,
                         SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
            break;
        }
        case 1:
            What = "brought to the top";
            SetWindowPos(Victim, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        case 2:
            What = "sent to the bottom";
            SetWindowPos(Victim, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        case 3:
            What = "shown or hidden";
            ShowWindow(Victim, IsWindowVisible(Victim) ? SW_HIDE : SW_SHOWNA);
            break;
        default:
            What = "destroyed and made again";
            DestroyWindow(Victim);
            Victim = MakeChild(Form, RandomRect(), WS_CLIPSIBLINGS);
            break;
        }
        SCOPED_TRACE(::testing::Message() << "round " << Round << ": " << What);
        // Several DCs between two changes, as painting and feedback make them.
        for (int Check = 0; Check < 4; ++Check) {
            const HWND Wnd = Kids[static_cast<std::size_t>(Next(static_cast<int>(Kids.size())))];
            if (!IsWindowVisible(Wnd)) continue;
            ExpectClip(Wnd, DCX_CLIPSIBLINGS, "siblings above cut away");
            ExpectClip(Wnd, 0, "siblings ignored");
        }
        ExpectClip(Form, DCX_CLIPCHILDREN, "the form less its children");
        ExpectClip(Form, DCX_CLIPCHILDREN, "the form less its children, asked again");
        RECT Part = RandomRect();
        OffsetRect(Part, 50, 40); // the form's top left on the screen
        ExpectClipWithin(Form, DCX_CLIPCHILDREN, Part, "part of the form less its children");
        if (IsWindowVisible(Victim))
            ExpectClipWithin(Victim, DCX_CLIPSIBLINGS, Part,
                             "part of a child less the siblings above");
        ASSERT_FALSE(HasFailure());
    }
}

// The siblings' rectangles are kept sorted by their tops once DCs have been
// made twice; a child moved then is moved among them, and one that becomes
// taller than any before still cuts a sibling far below its top.
TEST_F(ManySiblingsClipTest, AChildGrownTallerThanAnyStillCutsTheSiblingsBelowIt) {
    const HWND High = GetWindow(Form, GW_CHILD);
    const HWND Low = GetWindow(High, GW_HWNDLAST);
    SetWindowPos(Low, HWND(), 10, 230, 50, 20, SWP_NOZORDER | SWP_NOACTIVATE);
    ExpectClip(Low, DCX_CLIPSIBLINGS, "before the move");
    ExpectClip(Low, DCX_CLIPSIBLINGS, "before the move, asked again");
    SetWindowPos(High, HWND(), 0, 10, 60, 260, SWP_NOZORDER | SWP_NOACTIVATE);
    ExpectClip(Low, DCX_CLIPSIBLINGS, "after the move");
    const HDC Dc = GetDCEx(Low, HRGN(), DCX_CACHE | DCX_CLIPSIBLINGS);
    EXPECT_FALSE(PtVisible(Dc, 5, 5)); // under the tall one
    ReleaseDC(Low, Dc);
}

} // namespace
} // namespace wintest
