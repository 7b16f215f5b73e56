// The US keyboard layout: characters of keys, keys of characters, scan codes.

#include "win/Input.h"
#include "win/Messages.h"

namespace win {

namespace {

// One key with its character without and with Shift. VkKeyScan takes the first match in the table,
// so the main keys must stay ahead of the keypad keys that type the same characters.
struct TKeyChars {
    UINT Vk;
    char Plain;
    char Shifted;
};

// Keys other than letters that type characters.
constexpr TKeyChars CharKeys[] = {
    {'0', '0', ')'},          {'1', '1', '!'},
    {'2', '2', '@'},          {'3', '3', '#'},
    {'4', '4', '$'},          {'5', '5', '%'},
    {'6', '6', '^'},          {'7', '7', '&'},
    {'8', '8', '*'},          {'9', '9', '('},
    {VK_SPACE, ' ', ' '},     {VK_OEM_1, ';', ':'},
    {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'},
    {VK_OEM_2, '/', '?'},     {VK_OEM_3, '`', '~'},
    {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
    {VK_RETURN, '\r', '\r'},  {VK_BACK, '\b', '\b'},
    {VK_TAB, '\t', '\t'},     {VK_ESCAPE, '\x1b', '\x1b'},
    {VK_MULTIPLY, '*', '*'},  {VK_ADD, '+', '+'},
    {VK_SUBTRACT, '-', '-'},  {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
};

struct TScan {
    UINT Vk;
    UINT Scan;
};

// Searched in both directions, first match first. The neutral VK_SHIFT, VK_CONTROL and VK_MENU
// must stay ahead of their left keys, which share their scan codes: 0x2A then maps back to
// VK_SHIFT, while VK_LSHIFT still finds 0x2A.
constexpr TScan ScanCodes[] = {
    {VK_ESCAPE, 0x01},   {'1', 0x02},         {'2', 0x03},          {'3', 0x04},
    {'4', 0x05},         {'5', 0x06},         {'6', 0x07},          {'7', 0x08},
    {'8', 0x09},         {'9', 0x0A},         {'0', 0x0B},          {VK_OEM_MINUS, 0x0C},
    {VK_OEM_PLUS, 0x0D}, {VK_BACK, 0x0E},     {VK_TAB, 0x0F},       {'Q', 0x10},
    {'W', 0x11},         {'E', 0x12},         {'R', 0x13},          {'T', 0x14},
    {'Y', 0x15},         {'U', 0x16},         {'I', 0x17},          {'O', 0x18},
    {'P', 0x19},         {VK_OEM_4, 0x1A},    {VK_OEM_6, 0x1B},     {VK_RETURN, 0x1C},
    {VK_CONTROL, 0x1D},  {'A', 0x1E},         {'S', 0x1F},          {'D', 0x20},
    {'F', 0x21},         {'G', 0x22},         {'H', 0x23},          {'J', 0x24},
    {'K', 0x25},         {'L', 0x26},         {VK_OEM_1, 0x27},     {VK_OEM_7, 0x28},
    {VK_OEM_3, 0x29},    {VK_SHIFT, 0x2A},    {VK_OEM_5, 0x2B},     {'Z', 0x2C},
    {'X', 0x2D},         {'C', 0x2E},         {'V', 0x2F},          {'B', 0x30},
    {'N', 0x31},         {'M', 0x32},         {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34},
    {VK_OEM_2, 0x35},    {VK_RSHIFT, 0x36},   {VK_MULTIPLY, 0x37},  {VK_MENU, 0x38},
    {VK_SPACE, 0x39},    {VK_CAPITAL, 0x3A},  {VK_F1, 0x3B},        {VK_F2, 0x3C},
    {VK_F3, 0x3D},       {VK_F4, 0x3E},       {VK_F5, 0x3F},        {VK_F6, 0x40},
    {VK_F7, 0x41},       {VK_F8, 0x42},       {VK_F9, 0x43},        {VK_F10, 0x44},
    {VK_NUMLOCK, 0x45},  {VK_SCROLL, 0x46},   {VK_HOME, 0x47},      {VK_UP, 0x48},
    {VK_PRIOR, 0x49},    {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},      {VK_RIGHT, 0x4D},
    {VK_ADD, 0x4E},      {VK_END, 0x4F},      {VK_DOWN, 0x50},      {VK_NEXT, 0x51},
    {VK_INSERT, 0x52},   {VK_DELETE, 0x53},   {VK_F11, 0x57},       {VK_F12, 0x58},
    {VK_LSHIFT, 0x2A},   {VK_LCONTROL, 0x1D}, {VK_LMENU, 0x38},
};

// Vk is not masked here, so it must be below 256.
bool Down(const BYTE* Keys, UINT Vk) {
    return (Keys[Vk] & 0x80) != 0;
}

} // namespace

// Keys must point to a full table of 256 states, since VK_CAPITAL is read whatever the key. Alt
// plays no part in the result. Keys that type nothing, such as the arrows, end in 0, and
// TranslateMessage then posts no character.
char32_t CharFromKey(UINT Vk, const BYTE* Keys) {
    bool Shift = Down(Keys, VK_SHIFT);
    bool Ctrl = Down(Keys, VK_CONTROL);
    bool Caps = (Keys[VK_CAPITAL] & 0x01) != 0;
    if (Vk >= 'A' && Vk <= 'Z') {
        // Ctrl+A to Ctrl+Z give 1 to 26, whatever Shift and Caps Lock are: Ctrl+C is 'C' - 'A' + 1
        // = 3.
        if (Ctrl) return static_cast<char32_t>(Vk - 'A' + 1);
        // Shift and Caps Lock cancel each other out, so with both on the Q key types 'q'. Caps
        // Lock matters for letters alone; the other keys look only at Shift.
        bool Upper = Shift != Caps;
        return static_cast<char32_t>(Upper ? Vk : Vk - 'A' + 'a');
    }
    if (Vk >= VK_NUMPAD0 && Vk <= VK_NUMPAD9)
        return Ctrl ? 0 : static_cast<char32_t>('0' + (Vk - VK_NUMPAD0));
    if (Ctrl) {
        // The control characters of the classic layout.
        switch (Vk) {
        case VK_OEM_4:
            return 0x1B;
        case VK_OEM_5:
            return 0x1C;
        case VK_OEM_6:
            return 0x1D;
        case VK_RETURN:
            return '\n';
        case VK_BACK:
            return 0x7F;
        case VK_ESCAPE:
            return 0x1B;
        case VK_SPACE:
            return ' ';
        // Ctrl with any other key, digits included, types nothing and must not fall through to the
        // table below.
        default:
            return 0;
        }
    }
    for (const TKeyChars& K : CharKeys)
        if (K.Vk == Vk)
            return static_cast<char32_t>(static_cast<unsigned char>(Shift ? K.Shifted : K.Plain));
    return 0;
}

SHORT VkKeyScan(char32_t Ch) {
    // Virtual keys of letters equal their capitals: 'a' gives 0x41 and 'A' gives 0x141, the added
    // 0x100 standing for Shift.
    if (Ch >= 'a' && Ch <= 'z') return static_cast<SHORT>(Ch - 'a' + 'A');
    if (Ch >= 'A' && Ch <= 'Z') return static_cast<SHORT>(0x100 | Ch);
    // CharFromKey makes '\n' from Ctrl+Enter, but here it maps to plain Enter; the table has only
    // '\r'.
    if (Ch == '\n') return static_cast<SHORT>(VK_RETURN);
    for (const TKeyChars& K : CharKeys) {
        // Plain is tested before Shifted, so a key with the same character in both columns, such
        // as Space, is reported without Shift. '*' is found at the '8' key first and gives 0x138,
        // not VK_MULTIPLY.
        if (static_cast<unsigned char>(K.Plain) == Ch) return static_cast<SHORT>(K.Vk);
        if (static_cast<unsigned char>(K.Shifted) == Ch) return static_cast<SHORT>(0x100 | K.Vk);
    }
    return -1;
}

UINT MapVirtualKey(UINT Code, UINT MapType) {
    switch (MapType) {
    case MAPVK_VK_TO_VSC:
        for (const TScan& S : ScanCodes)
            if (S.Vk == Code) return S.Scan;
        return 0;
    case MAPVK_VSC_TO_VK:
        for (const TScan& S : ScanCodes)
            if (S.Scan == Code) return S.Vk;
        return 0;
    case MAPVK_VK_TO_CHAR: {
        // A table of zeros means no Shift, Ctrl or Caps Lock. CharFromKey then returns small
        // letters, which are turned back into capitals: 'A' comes back as 'a' and leaves as 65.
        BYTE None[256] = {};
        char32_t C = CharFromKey(Code, None);
        return C >= 'a' && C <= 'z' ? static_cast<UINT>(C - 'a' + 'A') : static_cast<UINT>(C);
    }
    default:
        return 0;
    }
}

} // namespace win
