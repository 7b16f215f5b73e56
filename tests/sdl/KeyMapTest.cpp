// The SDL key table, the text gate and the native window kinds.

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include "backend/sdl/EchoFilter.h"
#include "backend/sdl/KeyMap.h"
#include "backend/sdl/SdlBackendImpl.h"
#include "win/Messages.h"
#include "win/Window.h"
#include "win/WindowSystem.h"

namespace {

using namespace win;
using namespace win::sdl;

// Calls the SDL backend's translation helpers directly, with no SDL events pushed and no window
// created, and compares their answers with fixed expectations. The key map and the window kinds
// are plain lookups, checked from tables with one row per case. The text gate and the echo filter
// keep state between calls, so in their tests each expectation depends on the calls before it. A
// TKeyCase row pairs the keycode and scancode of one key with the virtual key expected, 0 meaning
// none.
struct TKeyCase {
    SDL_Keycode Key;
    SDL_Scancode Scan;
    UINT Vk;
};

// Both codes go in because the scancode decides when the keycode's character has no virtual key.
// That fallback has limits: 0xE9 at the place of 2 gives '2', but 0xFC at the left bracket gives
// 0, so such a key can only type through SDL's text.
TEST(SdlKeyMap, MapsEveryKeyKindToItsVirtualKey) {
    const TKeyCase Cases[] = {
        {SDLK_a, SDL_SCANCODE_A, 'A'},
        {SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {SDLK_0, SDL_SCANCODE_0, '0'},
        {SDLK_9, SDL_SCANCODE_9, '9'},
        {SDLK_F1, SDL_SCANCODE_F1, VK_F1},
        {SDLK_F12, SDL_SCANCODE_F12, VK_F12},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, VK_LEFT},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, VK_DOWN},
        {SDLK_HOME, SDL_SCANCODE_HOME, VK_HOME},
        {SDLK_END, SDL_SCANCODE_END, VK_END},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, VK_PRIOR},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, VK_NEXT},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, VK_INSERT},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, VK_DELETE},
        {SDLK_TAB, SDL_SCANCODE_TAB, VK_TAB},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, VK_RETURN},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VK_ESCAPE},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, VK_SPACE},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, VK_LSHIFT},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, VK_RSHIFT},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, VK_LCONTROL},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, VK_RCONTROL},
        {SDLK_LALT, SDL_SCANCODE_LALT, VK_LMENU},
        {SDLK_RALT, SDL_SCANCODE_RALT, VK_RMENU},
        {SDLK_KP_7, SDL_SCANCODE_KP_7, VK_NUMPAD0 + 7},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, VK_OEM_COMMA},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, VK_OEM_2},
        // A national layout's character falls back to the US key at its place...
        {0xE9 /* é, AZERTY's 2 */, SDL_SCANCODE_2, '2'},
        {'&', SDL_SCANCODE_1, '1'},
        // ...and a key with neither is none, AltGr included (it is no Alt).
        {0xFC /* ü */, SDL_SCANCODE_LEFTBRACKET, 0},
        {0xE4 /* ä */, SDL_SCANCODE_APOSTROPHE, 0},
        {SDLK_MODE, SDL_SCANCODE_MODE, 0},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const TKeyCase& C : Cases)
        EXPECT_EQ(VirtualKeyFromSdl(C.Key, C.Scan), C.Vk) << "SDL key 0x" << std::hex << C.Key;
}

TEST(SdlKeyMap, KnowsWhichKeysTheWindowSystemTypes) {
    ResetWindowSystem();
    EXPECT_TRUE(KeyMakesCharacter('A'));
    EXPECT_TRUE(KeyMakesCharacter(VK_OEM_1));
    EXPECT_FALSE(KeyMakesCharacter(VK_LEFT));
    EXPECT_FALSE(KeyMakesCharacter(VK_F5));
    EXPECT_FALSE(KeyMakesCharacter(VK_LSHIFT));
}

// One key press can reach the program both as a key and as SDL text, and taking both would double
// the character. KeyDown(true) therefore arms a single refusal, which the next Accept uses up.
TEST(SdlTextGate, LetsThroughOnlyTextNoKeyTyped) {
    TTextGate Gate;
    Gate.KeyDown(true); // 'a': the window system types it
    EXPECT_FALSE(Gate.Accept(false));
    EXPECT_TRUE(Gate.Accept(false)) << "only the text right after the key is its own";
    Gate.KeyDown(false); // a key the window system does not know (ü on the US map)
    EXPECT_TRUE(Gate.Accept(false));
    // KeyDown(false) arms no refusal, so the one that follows can come only from the true passed
    // to Accept.
    Gate.KeyDown(false);
    EXPECT_FALSE(Gate.Accept(true)) << "a Ctrl or Alt chord types nothing";
    EXPECT_TRUE(Gate.Accept(false)) << "text with no key before it (an input method)";
}

TEST(SdlEchoFilter, SettlesOwnRequestsInOrderAndSpotsOthers) {
    sdl::detail::TEchoFilter<POINT> Moves;
    Moves.Expect({10, 10});
    Moves.Expect({20, 20});
    Moves.Expect({30, 30});
    // The match at {20, 20} also drops the older {10, 10}, leaving only {30, 30} pending. The
    // unknown {99, 99} must not disturb that entry, or the last echo would be taken for a foreign
    // move.
    EXPECT_TRUE(Moves.IsEcho({20, 20}));
    EXPECT_FALSE(Moves.IsEcho({10, 10})) << "settled by the later echo";
    EXPECT_FALSE(Moves.IsEcho({99, 99})) << "nobody asked: the window manager did it";
    EXPECT_TRUE(Moves.IsEcho({30, 30}));
    EXPECT_EQ(Moves.PendingCount(), 0u);
}

TEST(SdlNativeKind, FollowsStylesAndClass) {
    using namespace win::sdl::detail;
    struct TKindCase {
        DWORD Style, ExStyle;
        const char* Class;
        TNativeKind Kind;
    };
    // The class name can outweigh the styles: THintWindow and #32768 have identical styles but
    // differ in kind, and so do TPopupMenuWindow and TSplash.
    const TKindCase Cases[] = {
        {WS_OVERLAPPEDWINDOW, 0, "TForm1", nkNormal},
        {WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, "TfrmAlignPalette", nkUtility},
        {WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "THintWindow", nkTooltip},
        {WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "#32768", nkPopupMenu},
        {WS_POPUP, 0, "TPopupMenuWindow", nkPopupMenu},
        {WS_POPUP, 0, "TSplash", nkNormal},
    };
    for (const TKindCase& C : Cases)
        EXPECT_EQ(NativeKindOf(C.Style, C.ExStyle, C.Class), C.Kind) << C.Class;
}

} // namespace
