#pragma once
// The queue of the GUI thread: posted messages, the quit request and raw input
// waiting to become messages.

#include <deque>

#include "win/WindowSystem.h"

namespace win::detail {

// One raw event from the backend. Messages are made from it when it is first
// looked at by GetMessage/PeekMessage; the result is kept (Converted), so a
// PM_NOREMOVE peek and the later removal see the same message and the side
// effects of the conversion (activation, WM_SETCURSOR) happen once.
struct TRawInput {
    enum class TKind : std::uint8_t { rkMove, rkButton, rkWheel, rkKey, rkChar };
    using enum TKind;
    TKind Kind = rkMove;
    POINT Pt; // cursor position at the event (screen)
    DWORD Time = 0;
    TMouseButton Button = mbLeft;
    bool Down = false;
    int Delta = 0;
    UINT Vk = 0;
    LPARAM KeyData = 0; // key messages' lParam, fixed at the event
    bool AltDown = false;
    bool CtrlDown = false;
    char32_t Char = 0;

    std::uint64_t Seq = 0;   // identifies the event across queue changes
    bool Converting = false; // its conversion is sending messages now
    bool Converted = false;
    bool Eaten = false; // the conversion produced no message
    MSG Msg;
};

struct TMessageQueue {
    std::deque<MSG> Posted;
    std::deque<TRawInput> Input;
    std::uint64_t NextSeq = 1;
    bool QuitPosted = false;
    int QuitCode = 0;
    DWORD LastTime = 0;
    POINT LastPos;
};

} // namespace win::detail
