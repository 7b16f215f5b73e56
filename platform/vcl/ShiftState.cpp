// Shift states from key data, key state arrays and mouse key flags.

#include "vcl/ControlTypes.h"
#include "win/Input.h"
#include "win/Messages.h"

namespace vcl {

namespace {
// Bit 0 of a key state is the toggle flag, so a plain nonzero test would also count released keys
// that are toggled on.
bool Down(win::SHORT State) {
    return (State & 0x80) != 0;
}
} // namespace

// Alt comes from the key message itself, while Shift and Ctrl are looked up in the current key
// state. Mouse buttons are not reported here.
TShiftState KeyDataToShiftState(win::LPARAM KeyData) {
    TShiftState Result;
    if (Down(win::GetKeyState(int(win::VK_SHIFT)))) Result.Include(ssShift);
    if (Down(win::GetKeyState(int(win::VK_CONTROL)))) Result.Include(ssCtrl);
    if ((KeyData & win::KF_ALTDOWN_BIT) != 0) Result.Include(ssAlt);
    return Result;
}

TShiftState KeyboardStateToShiftState(const win::BYTE* KeyboardState) {
    TShiftState Result;
    if ((KeyboardState[win::VK_SHIFT] & 0x80) != 0) Result.Include(ssShift);
    if ((KeyboardState[win::VK_CONTROL] & 0x80) != 0) Result.Include(ssCtrl);
    if ((KeyboardState[win::VK_MENU] & 0x80) != 0) Result.Include(ssAlt);
    if ((KeyboardState[win::VK_LBUTTON] & 0x80) != 0) Result.Include(ssLeft);
    if ((KeyboardState[win::VK_RBUTTON] & 0x80) != 0) Result.Include(ssRight);
    if ((KeyboardState[win::VK_MBUTTON] & 0x80) != 0) Result.Include(ssMiddle);
    return Result;
}

// The array starts zeroed, so if the call leaves it unfilled the result is an empty set.
TShiftState KeyboardStateToShiftState() {
    win::BYTE State[256] = {};
    win::GetKeyboardState(State);
    return KeyboardStateToShiftState(State);
}

// The flags of a mouse message have no bit for Alt, so that key is looked up separately.
// MK_LBUTTON with MK_SHIFT gives ssLeft and ssShift, plus ssAlt if Alt is held.
TShiftState KeysToShiftState(win::WPARAM Keys) {
    TShiftState Result;
    if ((Keys & win::MK_SHIFT) != 0) Result.Include(ssShift);
    if ((Keys & win::MK_CONTROL) != 0) Result.Include(ssCtrl);
    if ((Keys & win::MK_LBUTTON) != 0) Result.Include(ssLeft);
    if ((Keys & win::MK_RBUTTON) != 0) Result.Include(ssRight);
    if ((Keys & win::MK_MBUTTON) != 0) Result.Include(ssMiddle);
    if (Down(win::GetKeyState(int(win::VK_MENU)))) Result.Include(ssAlt);
    return Result;
}

} // namespace vcl
