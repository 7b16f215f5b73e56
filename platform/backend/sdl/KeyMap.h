#pragma once
// SDL keys to the window system's virtual keys, and the gate that keeps SDL's
// text events from doubling the characters the window system makes of key
// presses itself.

#include <cstdint>

#include "win/WinTypes.h"

namespace win::sdl {

// The virtual key of an SDL key (its SDL_Keycode and SDL_Scancode values); 0
// when it has none. The key code decides; a letter or digit key whose code the
// table does not know (a national layout's character) falls back to the US key
// at the same scan code, as Windows' layouts keep VK_A.. and VK_0.. there.
// Both Shift, Ctrl and Alt keys give their left/right codes (VK_LSHIFT, ...);
// the window system derives VK_SHIFT & co. from them.
UINT VirtualKeyFromSdl(std::int32_t Keycode, int Scancode);

// Does the window system make a character of this key (TranslateMessage) with
// the keys held now?
bool KeyMakesCharacter(UINT VirtualKey);

// SDL reports a key press and then, separately, the text it typed. The window
// system makes WM_CHAR of a key press itself, so the text of such a key must
// not arrive a second time; the text of a Ctrl or Alt chord is dropped too
// (Ctrl+C is a command, not a "c"). What is left (a character that no key of
// the US layout types, an input method's text) goes to InputText.
class TTextGate {
public:
    // A key went down; MakesCharacter: the window system types it itself.
    void KeyDown(bool MakesCharacter) { FSwallowNext = MakesCharacter; }
    // Decides about one text event; ChordHeld: Ctrl or Alt is down.
    bool Accept(bool ChordHeld) {
        bool Swallow = FSwallowNext || ChordHeld;
        FSwallowNext = false;
        return !Swallow;
    }

private:
    bool FSwallowNext = false;
};

} // namespace win::sdl
