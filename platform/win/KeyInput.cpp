// Keyboard input: raw key events, key messages, the key state and TranslateMessage.

#include "win/Input.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Window.h"
#include "win/WindowSystem.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// The side-neutral key that key messages carry for a left/right key.
UINT NeutralKey(UINT Vk) {
    switch (Vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return Vk;
    }
}

// Sets or clears a key in a state table; a press (not a repeat) flips the toggle bit.
void SetKey(std::array<BYTE, 256>& Keys, UINT Vk, bool Down) {
    Vk &= 0xFF;
    bool WasDown = (Keys[Vk] & 0x80) != 0;
    BYTE Toggle = Keys[Vk] & 0x01;
    // Starting from 0x00, a press gives 0x81, a repeat keeps 0x81, the release leaves 0x01 and the
    // next press gives 0x80.
    if (Down && !WasDown) Toggle ^= 0x01;
    Keys[Vk] = static_cast<BYTE>((Down ? 0x80 : 0) | Toggle);
}

// Keeps VK_SHIFT, VK_CONTROL and VK_MENU in step with their left and right keys. With both Shift
// keys held, releasing the left one leaves VK_SHIFT down, because VK_RSHIFT still has bit 0x80.
// Given a neutral key itself, it changes that entry alone.
void SetKeyAndNeutral(std::array<BYTE, 256>& Keys, UINT Vk, bool Down) {
    SetKey(Keys, Vk, Down);
    UINT N = NeutralKey(Vk);
    if (N != Vk) {
        // The neutral key is down while either side is.
        UINT Other = Vk == VK_LSHIFT     ? VK_RSHIFT
                     : Vk == VK_RSHIFT   ? VK_LSHIFT
                     : Vk == VK_LCONTROL ? VK_RCONTROL
                     : Vk == VK_RCONTROL ? VK_LCONTROL
                     : Vk == VK_LMENU    ? VK_RMENU
                                         : VK_LMENU;
        SetKey(Keys, N, Down || (Keys[Other] & 0x80));
    }
}

bool IsDown(const std::array<BYTE, 256>& Keys, UINT Vk) {
    return (Keys[Vk & 0xFF] & 0x80) != 0;
}

bool IsExtendedKey(UINT Vk) {
    switch (Vk) {
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DIVIDE:
    case VK_NUMLOCK:
        return true;
    default:
        return false;
    }
}

// Falls back to the active window when no window has the focus. HasFocus tells the caller which
// case it got, since keys sent without a focus become system keys.
HWND KeyboardTarget(bool& HasFocus) {
    TWindowSystem& S = Sys();
    HasFocus = IsWindow(S.Focus);
    if (HasFocus) return S.Focus;
    return IsWindow(S.Active) ? S.Active : HWND();
}

} // namespace

void InputKey(UINT VirtualKey, bool Down) {
    VirtualKey &= 0xFF;
    if (VirtualKey == 0) return;
    auto& Async = Sys().Input.AsyncKeys;
    bool WasDown = IsDown(Async, VirtualKey);
    // Because of this check a release that gets further always has WasDown set, and so carries
    // KF_REPEAT_BIT below.
    if (!Down && !WasDown) return; // a release of a key that is not down
    // The table is updated before the event is filled in, so a press of Ctrl already counts as
    // CtrlDown in its own event.
    SetKeyAndNeutral(Async, VirtualKey, Down);
    TRawInput E;
    E.Kind = TRawInput::rkKey;
    E.Vk = VirtualKey;
    E.Down = Down;
    // When Alt is released the table may already show VK_MENU up; the second test still marks the
    // event, so that it can become WM_SYSKEYUP.
    E.AltDown = IsDown(Async, VK_MENU) || NeutralKey(VirtualKey) == VK_MENU;
    E.CtrlDown = IsDown(Async, VK_CONTROL);
    UINT Scan = MapVirtualKey(VirtualKey, MAPVK_VK_TO_VSC);
    // Repeat count 1 in the low word, scan code in bits 16 to 23: VK_RIGHT has scan code 0x4D,
    // which gives 0x4D0001 before the flags are added.
    LPARAM Data = 1 | (static_cast<LPARAM>(Scan & 0xFF) << 16);
    if (IsExtendedKey(VirtualKey)) Data |= KF_EXTENDED_BIT;
    if (E.AltDown && (Down || NeutralKey(VirtualKey) != VK_MENU)) Data |= KF_ALTDOWN_BIT;
    if (WasDown) Data |= KF_REPEAT_BIT;
    if (!Down) Data |= KF_UP_BIT;
    E.KeyData = Data;
    PushInput(E);
}

// Decodes UTF-8 and queues one rkChar event per character; no key event is made and the key tables
// stay as they are.
void InputText(std::string_view Utf8) {
    std::size_t I = 0;
    while (I < Utf8.size()) {
        auto B = static_cast<unsigned char>(Utf8[I]);
        // The lead byte gives the number of bytes that follow it; -1 marks a byte that cannot
        // start a character, such as a stray continuation byte.
        int Extra = B < 0x80 ? 0 : (B >> 5) == 6 ? 1 : (B >> 4) == 14 ? 2 : (B >> 3) == 30 ? 3 : -1;
        if (Extra < 0 || I + static_cast<std::size_t>(Extra) >= Utf8.size()) {
            ++I; // not UTF-8: skipped
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9, Extra is 1 and the mask
        // 0x1F, so C starts as 3 and the loop makes it (3 << 6) | 0x29 = 0xE9.
        char32_t C = Extra == 0 ? B : B & (0x3F >> Extra);
        bool Valid = true;
        for (int K = 1; K <= Extra; ++K) {
            auto N = static_cast<unsigned char>(Utf8[I + static_cast<std::size_t>(K)]);
            if ((N & 0xC0) != 0x80) Valid = false;
            C = (C << 6) | (N & 0x3F);
        }
        I += static_cast<std::size_t>(Extra) + 1;
        if (!Valid) continue;
        TRawInput E;
        E.Kind = TRawInput::rkChar;
        E.Char = C;
        PushInput(E);
    }
}

namespace detail {

// Stamps the event with its order, time and cursor position on entry, so later cursor moves do not
// change the point its message reports.
void PushInput(TRawInput E) {
    TMessageQueue& Q = Sys().Queue;
    E.Seq = Q.NextSeq++;
    E.Time = CurrentBackend().Now();
    E.Pt = Sys().Input.Cursor;
    Q.Input.push_back(E);
}

bool ConvertInput(TRawInput& E) {
    if (E.Kind == TRawInput::rkKey || E.Kind == TRawInput::rkChar) return ConvertKeyInput(E);
    return ConvertMouseInput(E);
}

// Fills E.Msg for the window that has the focus at the time of conversion, not when the key was
// pressed. False means there is no message: no target, or the target or its top-level window is
// disabled.
bool ConvertKeyInput(TRawInput& E) {
    bool HasFocus = false;
    HWND Target = KeyboardTarget(HasFocus);
    TWnd* W = Find(Target);
    if (!W || !W->Enabled()) return false;
    if (TWnd* Top = TopLevelOf(*W); Top && !Top->Enabled()) return false;
    MSG& M = E.Msg;
    M.hwnd = Target;
    M.time = E.Time;
    M.pt = E.Pt;
    if (E.Kind == TRawInput::rkChar) {
        M.message = WM_CHAR;
        M.wParam = E.Char;
        M.lParam = 1;
        return true;
    }
    // Alt together with Ctrl counts as an ordinary key press; Alt alone, F10 or a missing focus
    // makes it a system key.
    bool System = (E.AltDown && !E.CtrlDown) || E.Vk == VK_F10 || !HasFocus;
    M.message = E.Down ? (System ? WM_SYSKEYDOWN : WM_KEYDOWN) : (System ? WM_SYSKEYUP : WM_KEYUP);
    // The message carries the neutral key, while E.Vk keeps the side for ApplyToSyncKeys.
    M.wParam = NeutralKey(E.Vk);
    M.lParam = E.KeyData;
    return true;
}

void ApplyToSyncKeys(const TRawInput& E) {
    TInputState& In = Sys().Input;
    auto& Sync = In.SyncKeys;
    if (E.Kind == TRawInput::rkKey) {
        SetKeyAndNeutral(Sync, E.Vk, E.Down);
        // Stays true only while Alt is the last key pressed: a press of another key or of a mouse
        // button clears it, and releases leave it alone.
        if (E.Down) In.MenuKeyAlone = NeutralKey(E.Vk) == VK_MENU;
    } else if (E.Kind == TRawInput::rkButton) {
        UINT Vk = E.Button == mbLeft ? VK_LBUTTON : E.Button == mbRight ? VK_RBUTTON : VK_MBUTTON;
        SetKey(Sync, Vk, E.Down);
        if (E.Down) In.MenuKeyAlone = false;
    }
}

WPARAM MouseKeyFlags(const std::array<BYTE, 256>& Keys) {
    WPARAM F = 0;
    if (IsDown(Keys, VK_LBUTTON)) F |= MK_LBUTTON;
    if (IsDown(Keys, VK_RBUTTON)) F |= MK_RBUTTON;
    if (IsDown(Keys, VK_MBUTTON)) F |= MK_MBUTTON;
    if (IsDown(Keys, VK_SHIFT)) F |= MK_SHIFT;
    if (IsDown(Keys, VK_CONTROL)) F |= MK_CONTROL;
    return F;
}

} // namespace detail

SHORT GetKeyState(int VirtualKey) {
    // The state byte sign-extended, as Win32: down gives 0xFF80 (| 1 when toggled).
    BYTE B = Sys().Input.SyncKeys[static_cast<std::size_t>(VirtualKey) & 0xFF];
    // For example 0x81 becomes 0xFF81, which is -127 as a SHORT.
    return static_cast<SHORT>((B & 0x80) ? (0xFF00 | B) : B);
}

SHORT GetAsyncKeyState(int VirtualKey) {
    BYTE B = Sys().Input.AsyncKeys[static_cast<std::size_t>(VirtualKey) & 0xFF];
    return static_cast<SHORT>((B & 0x80) ? 0x8000 : 0);
}

bool GetKeyboardState(BYTE* KeyState256) {
    if (!KeyState256) return false;
    const auto& Sync = Sys().Input.SyncKeys;
    std::copy(Sync.begin(), Sync.end(), KeyState256);
    return true;
}

// Returns true for every key message, but only a key press that types something posts a character.
// Alt+F arrives as WM_SYSKEYDOWN and, without Shift or Caps Lock, posts WM_SYSCHAR with 'f'.
bool TranslateMessage(const MSG& Msg) {
    bool Down = Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN;
    bool Up = Msg.message == WM_KEYUP || Msg.message == WM_SYSKEYUP;
    if (!Down) return Up;
    char32_t C = CharFromKey(static_cast<UINT>(Msg.wParam), Sys().Input.SyncKeys.data());
    if (C) PostMessage(Msg.hwnd, Msg.message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, C, Msg.lParam);
    return true;
}

} // namespace win
