// Shift states from key state arrays and mouse key flags.

#include <gtest/gtest.h>

#include "vcl/ControlTypes.h"
#include "win/Messages.h"

namespace fdtest {
namespace {

using namespace vcl;

// Checks two conversions into a shift state set, one from a 256-byte keyboard state array and one
// from the key flags of a mouse message, against sets written out by hand.
TEST(ShiftState, FromAKeyStateArray) {
    struct Case {
        std::vector<win::UINT> Down;
        TShiftState Expected;
    };
    const Case Cases[] = {
        {{}, {}},
        {{win::VK_SHIFT}, {ssShift}},
        {{win::VK_CONTROL, win::VK_MENU}, {ssCtrl, ssAlt}},
        {{win::VK_LBUTTON, win::VK_RBUTTON, win::VK_MBUTTON}, {ssLeft, ssRight, ssMiddle}},
        {{win::VK_LSHIFT}, {}}, // only the combined keys count
    };
    for (const Case& C : Cases) {
        win::BYTE State[256] = {};
        for (win::UINT Key : C.Down)
            State[Key] = 0x80;
        // Bit 0x80 marks a key as down, bit 0x01 as toggled. Caps Lock is toggled in each case,
        // even the one with no key down, which still expects an empty set.
        State[win::VK_CAPITAL] = 0x01; // toggled, not down
        EXPECT_EQ(KeyboardStateToShiftState(State), C.Expected) << C.Down.size();
    }
}

TEST(ShiftState, FromMouseKeyFlags) {
    EXPECT_EQ(KeysToShiftState(win::MK_LBUTTON | win::MK_SHIFT), (TShiftState{ssLeft, ssShift}));
    EXPECT_EQ(KeysToShiftState(win::MK_CONTROL | win::MK_RBUTTON | win::MK_MBUTTON),
              (TShiftState{ssCtrl, ssRight, ssMiddle}));
}

} // namespace
} // namespace fdtest
