#pragma once
// The message queue of the GUI thread: posted and sent messages, retrieval,
// translation and dispatch, the WH_GETMESSAGE hook, timers and message time.
//
// Retrieval order (GetMessage, PeekMessage), as in Win32:
//   1. posted messages, first posted first (sent messages go straight to the
//      window procedure: one thread, nothing waits in a sent queue);
//   2. WM_QUIT, once PostQuitMessage was called and no posted message is left;
//   3. input (mouse and keys, made from the backend's raw events when they are
//      retrieved: hit testing, WM_MOUSEACTIVATE, WM_SETCURSOR and double-click
//      detection happen then);
//   4. WM_PAINT for a window with an update region (parents before children,
//      top-level windows in z-order);
//   5. WM_TIMER for a due timer.
// So a message posted while an input message is being handled is retrieved
// before the next input message.

#include "win/WinTypes.h"

namespace win {

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;
inline constexpr UINT PM_NOYIELD = 0x0002;

inline constexpr int WH_GETMESSAGE = 3;
inline constexpr int HC_ACTION = 0;

// Queues a message for Wnd (null: a thread message) and returns at once. The
// record gets the current message time and cursor position. False for a dead
// window.
bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
bool PostThreadMessage(DWORD ThreadId, UINT Msg, WPARAM WParam, LPARAM LParam);
// Asks the next GetMessage to return false with WM_QUIT (wParam ExitCode) once
// the posted messages are retrieved.
void PostQuitMessage(int ExitCode);
// Calls the window procedure of Wnd at once and returns its result (0 for a
// dead handle). Neither the hook nor the queue sees it.
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Is the current code running inside a sent message (as Win32's InSendMessage)?
// One thread: always false.
bool InSendMessage();

// Retrieves the next message (order above) that passes the filter: Wnd null or
// the message's window or one of its descendants, and Min..Max (both 0: all).
// With PM_REMOVE the message leaves the queue (an input message updates the key
// state that GetKeyState answers, and the message time and position); with
// PM_NOREMOVE it stays. Before returning, the WH_GETMESSAGE hooks are called
// with (HC_ACTION, Remove flag, MSG*): a hook may change the record, and the
// changed record is what is returned. False when nothing is there (the
// backend then gets the surface changes not yet presented).
bool PeekMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max, UINT Remove);
// PeekMessage with PM_REMOVE, waiting for input through the backend while
// nothing is there. Returns false for WM_QUIT, true otherwise. Raises
// vcl::EInvalidOperation when it would wait while nothing can ever arrive
// (the headless backend with nothing scripted: its clock does not move either).
bool GetMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max);
// Asks the backend to wait until input may have arrived (or the next timer is
// due); returns at once when something is queued, and with the headless
// backend. False when nothing can come any more (the backend can deliver no
// input).
bool WaitMessage();
// Posts WM_CHAR (or WM_SYSCHAR for WM_SYSKEYDOWN) for a key-down message whose
// key produces a character with the current key state (US layout; Ctrl+letter
// gives the control code). The character is the Unicode code point. True when
// the message was a key message.
bool TranslateMessage(const MSG& Msg);
// Calls the window procedure of Msg.hwnd with the message (number 0 arrives as
// WM_NULL). WM_TIMER with a callback in lParam calls that callback instead
// (only when it is the registered callback of that timer). Returns the
// procedure's result; 0 for a dead or null window.
LRESULT DispatchMessage(const MSG& Msg);

// --- Hooks -----------------------------------------------------------------------------
// Installs Proc at the head of the chain of Kind (only WH_GETMESSAGE). ThreadId
// must be 0 or GetCurrentThreadId(). A hook installed while the chain runs is
// called from the next message on. Null on failure.
HHOOK SetWindowsHookEx(int Kind, HOOKPROC Proc, HINSTANCE Module, DWORD ThreadId);
// Removes a hook; safe while the chain runs (a removed hook is not called again).
bool UnhookWindowsHookEx(HHOOK Hook);
// Calls the next live hook after Hook in its chain; 0 at the end of the chain.
LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam);

// --- Timers ----------------------------------------------------------------------------
// Starts or restarts timer Id of Wnd (Wnd null: a thread timer with a new id,
// returned). WM_TIMER is generated when the backend's clock passes each period
// and nothing else is queued. 0 on failure.
UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc = nullptr);
bool KillTimer(HWND Wnd, UINT_PTR Id);

// --- Time and thread ---------------------------------------------------------------------
DWORD GetCurrentThreadId();
// Time and cursor position (screen) of the last message retrieved.
LONG GetMessageTime();
DWORD GetMessagePos(); // x in the low word, y in the high word
// The backend's clock in milliseconds.
DWORD GetTickCount();

} // namespace win
