/*
 * Translates SDL key events into virtual keys and predicts whether a key press will yield a
 * character by itself. Translation tries letters and digits by arithmetic, then a table of the
 * other keys, and finally the physical position of the key. The prediction reads the window
 * system's current key state, so its answer holds only for the moment of the call. The translation
 * keeps no state and depends on its arguments alone.
 */
#include "backend/sdl/KeyMap.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <array>

#include "win/Input.h"
#include "win/Messages.h"

namespace win::sdl {

namespace {

// One row of the lookup table. Several SDL keys may share a virtual key, as Return and keypad
// Enter do, but a key code listed twice would only ever find its first row.
struct TKeyPair {
    SDL_Keycode Key;
    UINT Vk;
};

// Keys that are not letters or digits (those map by their character).
constexpr TKeyPair KeyTable[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_LSHIFT, VK_LSHIFT},
    {SDLK_RSHIFT, VK_RSHIFT},
    {SDLK_LCTRL, VK_LCONTROL},
    {SDLK_RCTRL, VK_RCONTROL},
    {SDLK_LALT, VK_LMENU},
    {SDLK_RALT, VK_RMENU},
    {SDLK_LGUI, VK_LWIN},
    {SDLK_RGUI, VK_RWIN},
    {SDLK_APPLICATION, VK_APPS},
    {SDLK_PAUSE, VK_PAUSE},
    {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDLK_SCROLLLOCK, VK_SCROLL},
    {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_F1, VK_F1},
    {SDLK_F2, VK_F2},
    {SDLK_F3, VK_F3},
    {SDLK_F4, VK_F4},
    {SDLK_F5, VK_F5},
    {SDLK_F6, VK_F6},
    {SDLK_F7, VK_F7},
    {SDLK_F8, VK_F8},
    {SDLK_F9, VK_F9},
    {SDLK_F10, VK_F10},
    {SDLK_F11, VK_F11},
    {SDLK_F12, VK_F12},
    {SDLK_KP_0, VK_NUMPAD0},
    {SDLK_KP_1, VK_NUMPAD0 + 1},
    {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3},
    {SDLK_KP_4, VK_NUMPAD0 + 4},
    {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6},
    {SDLK_KP_7, VK_NUMPAD0 + 7},
    {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD9},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},
    {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_PERIOD, VK_DECIMAL},
    {SDLK_KP_DIVIDE, VK_DIVIDE},
    {SDLK_SEMICOLON, VK_OEM_1},
    {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},
    {SDLK_MINUS, VK_OEM_MINUS},
    {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},
    {SDLK_BACKQUOTE, VK_OEM_3},
    {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},
    {SDLK_RIGHTBRACKET, VK_OEM_6},
    {SDLK_QUOTE, VK_OEM_7},
};

// Handles only letter and digit positions. SDL numbers the digit row 1 to 9 and then 0, so 0 needs
// its own test. On a French layout the key typing '&' sits at SDL_SCANCODE_1 and becomes '1'.
UINT FromScancode(int Scancode) {
    if (Scancode >= SDL_SCANCODE_A && Scancode <= SDL_SCANCODE_Z)
        return 'A' + static_cast<UINT>(Scancode - SDL_SCANCODE_A);
    if (Scancode >= SDL_SCANCODE_1 && Scancode <= SDL_SCANCODE_9)
        return '1' + static_cast<UINT>(Scancode - SDL_SCANCODE_1);
    if (Scancode == SDL_SCANCODE_0) return '0';
    return 0;
}

} // namespace

UINT VirtualKeyFromSdl(std::int32_t Keycode, int Scancode) {
    // SDL letter codes are lower-case ASCII while virtual keys are upper-case: SDLK_c is 2 past
    // SDLK_a and gives 'C'. Digits have the same value in both, so a cast is enough.
    if (Keycode >= SDLK_a && Keycode <= SDLK_z) return 'A' + static_cast<UINT>(Keycode - SDLK_a);
    if (Keycode >= SDLK_0 && Keycode <= SDLK_9) return static_cast<UINT>(Keycode);
    auto It = std::find_if(std::begin(KeyTable), std::end(KeyTable),
                           [Keycode](const TKeyPair& P) { return P.Key == Keycode; });
    if (It != std::end(KeyTable)) return It->Vk;
    // Must stay last: on a German layout the key at the US Y position reports SDLK_z and has to
    // become 'Z', which a scan code tried first would turn into 'Y'.
    return FromScancode(Scancode);
}

bool KeyMakesCharacter(UINT VirtualKey) {
    // A private key-state array in the Windows format, where 0x80 means held and 0x01 toggled.
    // Keys not copied below count as up, so only Shift, Ctrl, Alt and Caps Lock influence the
    // answer.
    std::array<BYTE, 256> Keys{};
    for (UINT Vk : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (GetAsyncKeyState(static_cast<int>(Vk)) & 0x8000) Keys[Vk] = 0x80;
    // Caps Lock matters by its toggle bit, not by being held, so it is read with GetKeyState and
    // masked to the low bit.
    Keys[VK_CAPITAL] = static_cast<BYTE>(GetKeyState(VK_CAPITAL) & 0x01);
    return CharFromKey(VirtualKey, Keys.data()) != 0;
}

} // namespace win::sdl
