// Scripted input of the headless backend.

#include "backend/headless/HeadlessBackend.h"

#include "win/Input.h"
#include "win/Messages.h"

namespace win::headless {

void THeadlessBackend::MouseMove(int X, int Y) {
    InputMouseMove(X, Y);
    AfterInput();
}

void THeadlessBackend::MouseDown(TMouseButton Button) {
    InputMouseButton(Button, true);
    AfterInput();
}

void THeadlessBackend::MouseUp(TMouseButton Button) {
    InputMouseButton(Button, false);
    AfterInput();
}

void THeadlessBackend::Click(TMouseButton Button) {
    MouseDown(Button);
    // Outside a burst the press has been pumped completely before the release is injected, so
    // handlers of the press run while the button is still down.
    MouseUp(Button);
}

void THeadlessBackend::Click(POINT P, TMouseButton Button) {
    MouseMove(P);
    Click(Button);
}

void THeadlessBackend::DoubleClick(POINT P, TMouseButton Button) {
    Click(P, Button);
    AdvanceTime(50);
    // No second move: the pointer stays at P, and only the clock separates the two clicks.
    Click(Button);
}

void THeadlessBackend::Drag(POINT From, POINT To, int Steps, TMouseButton Button) {
    // With zero or negative Steps the loop would not run and the release would happen at From
    // instead of To.
    Steps = std::max(Steps, 1);
    MouseMove(From);
    MouseDown(Button);
    // Multiplying before dividing keeps the integer steps even and ends exactly on To: from 0 to
    // 10 in 4 steps gives 2, 5, 7, 10.
    for (int I = 1; I <= Steps; ++I)
        MouseMove(From.x + (To.x - From.x) * I / Steps, From.y + (To.y - From.y) * I / Steps);
    MouseUp(Button);
}

void THeadlessBackend::Wheel(int Delta) {
    InputMouseWheel(Delta);
    AfterInput();
}

void THeadlessBackend::KeyDown(UINT VirtualKey) {
    InputKey(VirtualKey, true);
    AfterInput();
}

void THeadlessBackend::KeyUp(UINT VirtualKey) {
    InputKey(VirtualKey, false);
    AfterInput();
}

void THeadlessBackend::KeyPress(UINT VirtualKey) {
    KeyDown(VirtualKey);
    KeyUp(VirtualKey);
}

void THeadlessBackend::TypeText(std::string_view Utf8) {
    for (std::size_t I = 0; I < Utf8.size();) {
        auto B = static_cast<unsigned char>(Utf8[I]);
        // The lead byte gives the length of the UTF-8 sequence: 0xC3 >> 5 is 6, so 2 bytes; 0xE2
        // >> 4 is 14, so 3 bytes.
        std::size_t Length = B < 0x80 ? 1 : (B >> 5) == 6 ? 2 : (B >> 4) == 14 ? 3 : 4;
        // A sequence cut off by the end of the text is shortened to the bytes that remain.
        Length = std::min(Length, Utf8.size() - I);
        SHORT Key = Length == 1 ? VkKeyScan(B) : SHORT(-1);
        if (Key < 0) {
            InputText(Utf8.substr(I, Length));
            AfterInput();
        } else {
            // The low byte of the scan result is the virtual key and bit 0x100 means Shift: 'A'
            // gives 0x141, key 0x41 with Shift.
            bool Shift = (Key & 0x100) != 0;
            // A Shift already down, through HoldKeys for instance, is neither pressed again nor
            // released, so it is still held after the text.
            bool ShiftHeld = (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
            if (Shift && !ShiftHeld) KeyDown(VK_SHIFT);
            KeyPress(static_cast<UINT>(Key & 0xFF));
            if (Shift && !ShiftHeld) KeyUp(VK_SHIFT);
        }
        I += Length;
    }
}

void THeadlessBackend::HoldKeys(std::initializer_list<UINT> Keys) {
    for (UINT K : Keys) {
        // Recorded before the press, so ReleaseKeys still lets the key go if pumping the press
        // throws.
        FHeld.push_back(K);
        KeyDown(K);
    }
}

void THeadlessBackend::ReleaseKeys() {
    // Keys are released in reverse order of pressing, across all HoldKeys calls since the last
    // release. Each is removed first, so an exception while pumping cannot make it be released
    // twice.
    while (!FHeld.empty()) {
        UINT K = FHeld.back();
        FHeld.pop_back();
        KeyUp(K);
    }
}

} // namespace win::headless
