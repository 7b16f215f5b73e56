// SDL events to window system messages, on SDL's window-less offscreen driver
// (events pushed into SDL's queue stand in for a display's).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "backend/sdl/SdlBackend.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/WindowPos.h"
#include "win/WindowSystem.h"

namespace {

using namespace win;

std::vector<MSG> GSeen;

LRESULT RecordProc(HWND Wnd, UINT Msg, WPARAM W, LPARAM L) {
    if ((Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST) || Msg == WM_CHAR || Msg == WM_KEYDOWN)
        GSeen.push_back(MSG{Wnd, Msg, W, L, 0, POINT{}});
    return DefWindowProc(Wnd, Msg, W, L);
}

class SdlOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ResetWindowSystem();
        if (!sdl::DisplayAvailable()) GTEST_SKIP() << "this SDL has no offscreen driver";
        sdl::Install();
        WNDCLASS C;
        C.lpfnWndProc = &RecordProc;
        C.lpszClassName = "SdlOffscreenTest";
        RegisterClass(C);
        FWnd = CreateWindowEx(0, "SdlOffscreenTest", "Offscreen", WS_POPUP | WS_VISIBLE, 50, 60,
                              200, 100, HWND());
        GSeen.clear();
    }
    void TearDown() override {
        ResetWindowSystem();
        sdl::Uninstall();
        unsetenv("SDL_VIDEODRIVER");
    }

    // The SDL window with our title.
    static Uint32 NativeId() {
        for (Uint32 Id = 1; Id < 256; ++Id)
            if (SDL_Window* W = SDL_GetWindowFromID(Id);
                W && std::strcmp(SDL_GetWindowTitle(W), "Offscreen") == 0)
                return Id;
        return 0;
    }
    static void Pump() {
        MSG M;
        while (PeekMessage(M, HWND(), 0, 0, PM_REMOVE)) {
            TranslateMessage(M);
            DispatchMessage(M);
        }
    }
    static void Push(SDL_Event E) { SDL_PushEvent(&E); }

    HWND FWnd;
};

TEST_F(SdlOffscreen, PointerEventsArriveAtTheWindowPositionPlusTheEventPosition) {
    ASSERT_TRUE(FWnd);
    Uint32 Id = NativeId();
    ASSERT_NE(Id, 0u);
    SDL_Event E{};
    E.type = SDL_MOUSEBUTTONDOWN;
    E.button.windowID = Id;
    E.button.button = SDL_BUTTON_LEFT;
    E.button.state = SDL_PRESSED;
    E.button.x = 10;
    E.button.y = 20;
    Push(E);
    Pump();
    POINT P;
    GetCursorPos(P);
    EXPECT_EQ(P, (POINT{60, 80}));
    ASSERT_FALSE(GSeen.empty());
    const MSG& Down = GSeen.back();
    EXPECT_EQ(Down.message, WM_LBUTTONDOWN);
    EXPECT_EQ(PointFromLParam(Down.lParam), (POINT{10, 20}));
    EXPECT_EQ(Down.wParam & MK_LBUTTON, MK_LBUTTON);
}

TEST_F(SdlOffscreen, KeysTypeOnceAndTextNoKeyTypedArrivesAsCharacters) {
    ASSERT_TRUE(FWnd);
    SDL_Event Key{};
    Key.type = SDL_KEYDOWN;
    Key.key.keysym.sym = SDLK_a;
    Key.key.keysym.scancode = SDL_SCANCODE_A;
    Push(Key);
    SDL_Event Text{};
    Text.type = SDL_TEXTINPUT;
    std::strcpy(Text.text.text, "a");
    Push(Text); // SDL's text of the same key: the window system types it already
    std::strcpy(Text.text.text, "\xC3\xA9"); // é: no key of the US layout
    Push(Text);
    Pump();
    std::vector<WPARAM> Chars;
    for (const MSG& M : GSeen)
        if (M.message == WM_CHAR) Chars.push_back(M.wParam);
    EXPECT_EQ(Chars, (std::vector<WPARAM>{'a', 0xE9}));
}

// What the display reports of a window's place: a change nobody asked for
// (a window manager's) is taken, echoes of our own requests are not, and a
// report equal to the last one (a size report carrying the position from
// before our move) changes nothing.
TEST_F(SdlOffscreen, ForeignMovesAreTakenEchoesAndStaleReportsAreNot) {
    ASSERT_TRUE(FWnd);
    const Uint32 Id = NativeId();
    ASSERT_NE(Id, 0u);
    const auto Report = [&](Uint8 Event, int A, int B) {
        SDL_Event E{};
        E.type = SDL_WINDOWEVENT;
        E.window.windowID = Id;
        E.window.event = Event;
        E.window.data1 = A;
        E.window.data2 = B;
        Push(E);
        Pump();
    };
    const auto Bounds = [&] {
        RECT R;
        GetWindowRect(FWnd, R);
        return R;
    };
    Report(SDL_WINDOWEVENT_MOVED, 300, 200);
    EXPECT_EQ(Bounds(), (RECT{300, 200, 500, 300}));
    SetWindowPos(FWnd, HWND(), 400, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Report(SDL_WINDOWEVENT_MOVED, 300, 200); // nothing changed there yet
    EXPECT_EQ(Bounds(), (RECT{400, 250, 600, 350}));
    Report(SDL_WINDOWEVENT_MOVED, 400, 250); // the echo
    EXPECT_EQ(Bounds(), (RECT{400, 250, 600, 350}));
    Report(SDL_WINDOWEVENT_SIZE_CHANGED, 260, 140);
    EXPECT_EQ(Bounds(), (RECT{400, 250, 660, 390}));
}

TEST_F(SdlOffscreen, AWindowManagersMinimiseAndRestoreComeBack) {
    ASSERT_TRUE(FWnd);
    const Uint32 Id = NativeId();
    ASSERT_NE(Id, 0u);
    for (Uint8 Event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event E{};
        E.type = SDL_WINDOWEVENT;
        E.window.windowID = Id;
        E.window.event = Event;
        Push(E);
        Pump();
        EXPECT_EQ(IsIconic(FWnd), Event == SDL_WINDOWEVENT_MINIMIZED);
    }
    RECT R;
    GetWindowRect(FWnd, R);
    EXPECT_EQ(R, (RECT{50, 60, 250, 160}));
}

} // namespace
