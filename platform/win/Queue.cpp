// Posting, sending, retrieving and dispatching messages.

#include "win/Queue.h"

#include <thread>

#include "rtl/Exceptions.h"
#include "win/Messages.h"
#include "win/Paint.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

using namespace detail;

namespace {

// What a retrieval accepts: a null Wnd takes messages of any window, otherwise that window and its
// children. Min and Max both 0 mean no limit on the number; else both ends are included.
struct TFilter {
    HWND Wnd;
    UINT Min = 0;
    UINT Max = 0;

    bool AcceptsWindow(HWND H) const { return !Wnd || H == Wnd || IsChild(Wnd, H); }
    bool AcceptsNumber(UINT M) const { return (Min == 0 && Max == 0) || (Min <= M && M <= Max); }
    bool Accepts(const MSG& M) const { return AcceptsWindow(M.hwnd) && AcceptsNumber(M.message); }
};

// Time and cursor position are those of this moment, so a posted message carries the state at
// posting, not at retrieval.
MSG MakeMsg(HWND Wnd, UINT Message, WPARAM WParam, LPARAM LParam) {
    MSG M;
    M.hwnd = Wnd;
    M.message = Message;
    M.wParam = WParam;
    M.lParam = LParam;
    M.time = CurrentBackend().Now();
    M.pt = Sys().Input.Cursor;
    return M;
}

bool TakePosted(MSG& Out, const TFilter& F, bool Remove) {
    auto& Posted = Sys().Queue.Posted;
    for (auto It = Posted.begin(); It != Posted.end();) {
        // Messages of destroyed windows are dropped even by a peek that removes nothing. Those
        // with a null window, posted to the thread, are kept.
        if (It->hwnd && !IsWindow(It->hwnd)) {
            It = Posted.erase(It); // its window is gone
            continue;
        }
        if (F.Accepts(*It)) {
            Out = *It;
            if (Remove) Posted.erase(It);
            return true;
        }
        ++It;
    }
    return false;
}

// Events are found by sequence number because converting one may run window procedures that change
// the queue, after which an old pointer or index may be wrong.
TRawInput* FindInput(std::uint64_t Seq, std::size_t& Index) {
    auto& In = Sys().Queue.Input;
    for (Index = 0; Index < In.size(); ++Index)
        if (In[Index].Seq == Seq) return &In[Index];
    return nullptr;
}

// Converts the event with sequence Seq (its conversion may send messages that
// change the queue). False when the event vanished meanwhile.
bool ConvertQueued(std::uint64_t Seq) {
    std::size_t Index;
    TRawInput* E = FindInput(Seq, Index);
    if (!E) return false;
    // Conversion works on a copy, since the queued event may move or vanish meanwhile. Converting
    // stops a nested retrieval at this event and keeps later mouse moves from merging into it.
    TRawInput Work = *E;
    E->Converting = true;
    bool Made = ConvertInput(Work);
    if (!(E = FindInput(Seq, Index))) return false;
    E->Converting = false;
    E->Converted = true;
    // An event that makes no message stays queued, marked as eaten, until TakeInput removes it.
    E->Eaten = !Made;
    E->Msg = Work.Msg;
    return true;
}

// tkNone: no input message for this filter now; tkGot: Out is filled; tkRetry: look at the posted
// messages again first.
enum class TTake : std::uint8_t { tkNone, tkGot, tkRetry };
using enum TTake;

// Messages posted while an event was converted (WM_MOUSELEAVE, or by the
// procedures that WM_SETCURSOR & co. reached) go before it: tkRetry.
TTake TakeInput(MSG& Out, const TFilter& F, bool Remove) {
    auto& In = Sys().Queue.Input;
    for (std::size_t I = 0; I < In.size();) {
        if (In[I].Converting)
            return tkNone; // an outer retrieval is making this message: keep the order
        std::uint64_t Seq = In[I].Seq;
        // Each event is converted once; a peek leaves the result in the queue and the next
        // retrieval uses it again.
        if (!In[I].Converted) {
            std::size_t PostedBefore = Sys().Queue.Posted.size();
            if (!ConvertQueued(Seq)) {
                I = 0; // the queue changed under us
                continue;
            }
            // If the queue of posted messages grew from 0 to 1 by a WM_MOUSELEAVE, that one is
            // delivered first. The event is already converted, so the next round takes it without
            // sending its messages again.
            if (Sys().Queue.Posted.size() > PostedBefore) return tkRetry;
        }
        std::size_t Index;
        TRawInput* E = FindInput(Seq, Index);
        if (!E) {
            I = 0;
            continue;
        }
        if (E->Eaten || !IsWindow(E->Msg.hwnd)) {
            // No message, or its window went since the conversion.
            ApplyToSyncKeys(*E);
            In.erase(In.begin() + static_cast<std::ptrdiff_t>(Index));
            // The erase moved the following event to this index, so the scan must not step
            // forward.
            I = Index;
            continue;
        }
        if (F.Accepts(E->Msg)) {
            Out = E->Msg;
            if (Remove) {
                // The key state follows the messages actually taken; a peek leaves it alone, or
                // the same event would be applied again on removal.
                ApplyToSyncKeys(*E);
                In.erase(In.begin() + static_cast<std::ptrdiff_t>(Index));
            }
            return tkGot;
        }
        // An event the filter refuses stays queued in its place, and later ones are still
        // considered.
        I = Index + 1;
    }
    return tkNone;
}

// WM_PAINT is made from the window's state and not stored, so there is nothing to remove: it comes
// again until the window is validated, normally by BeginPaint.
bool TakePaint(MSG& Out, const TFilter& F) {
    if (!F.AcceptsNumber(WM_PAINT)) return false;
    HWND Wnd = FindWindowToPaint(F.Wnd);
    if (!Wnd) return false;
    Out = MakeMsg(Wnd, WM_PAINT, 0, 0);
    return true;
}

bool TakeTimer(MSG& Out, const TFilter& F, bool Remove) {
    if (!F.AcceptsNumber(WM_TIMER)) return false;
    DWORD Now = CurrentBackend().Now();
    auto Due = Sys().Timers.TakeDue(Now, Remove,
                                    [&](HWND Wnd) { return F.Wnd ? F.AcceptsWindow(Wnd) : true; });
    if (!Due) return false;
    // The callback travels in lParam; DispatchMessage calls it in place of the window procedure.
    Out = MakeMsg(Due->Wnd, WM_TIMER, Due->Id, reinterpret_cast<LPARAM>(Due->Proc));
    return true;
}

// The order is posted messages, quit, input, paint, then timers, so painting and timers wait until
// no accepted message of the earlier kinds is left.
bool Retrieve(MSG& Out, const TFilter& F, bool Remove) {
    for (;;) {
        if (TakePosted(Out, F, Remove)) return true;
        TMessageQueue& Q = Sys().Queue;
        // WM_QUIT ignores the filter and comes once the accepted posted messages are gone. It is a
        // flag, so two PostQuitMessage calls before retrieval give one message with the later
        // code.
        if (Q.QuitPosted) {
            Out = MakeMsg(HWND(), WM_QUIT, static_cast<WPARAM>(Q.QuitCode), 0);
            if (Remove) Q.QuitPosted = false;
            return true;
        }
        TTake Input = TakeInput(Out, F, Remove);
        if (Input == tkGot) return true;
        if (Input == tkNone) return TakePaint(Out, F) || TakeTimer(Out, F, Remove);
    }
}

} // namespace

// Fails for a dead window; a null window makes a message for the thread itself.
bool PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Wnd && !IsWindow(Wnd)) return false;
    Sys().Queue.Posted.push_back(MakeMsg(Wnd, Msg, WParam, LParam));
    return true;
}

bool PostThreadMessage(DWORD ThreadId, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return ThreadId == GetCurrentThreadId() && PostMessage(HWND(), Msg, WParam, LParam);
}

void PostQuitMessage(int ExitCode) {
    Sys().Queue.QuitPosted = true;
    Sys().Queue.QuitCode = ExitCode;
}

// A direct call on the caller's stack. The procedure may destroy windows or change the queues, so
// callers must look up their TWnd pointers again afterwards. A missing window or procedure answers
// 0.
LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWnd* W = Find(Wnd);
    if (!W || !W->Proc) return 0;
    return W->Proc(Wnd, Msg, WParam, LParam);
}

// Sending is a plain call, so no receiver is ever serving another thread.
bool InSendMessage() {
    return false;
}

bool PeekMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max, UINT Remove) {
    // New backend events are brought in first, so this very call can return them.
    CurrentBackend().PollEvents();
    bool Removing = (Remove & PM_REMOVE) != 0;
    // Filled apart from the caller's Msg, which stays unchanged when nothing is found.
    MSG M;
    if (!Retrieve(M, TFilter{Wnd, Min, Max}, Removing)) {
        // Idle: drawing through DCs still held is shown too.
        for (HWND Top : TopLevelWindows())
            if (TWnd* T = Find(Top)) PresentDirty(*T);
        return false;
    }
    // GetMessageTime and GetMessagePos describe the last message removed, not one merely looked
    // at.
    if (Removing) {
        Sys().Queue.LastTime = M.time;
        Sys().Queue.LastPos = M.pt;
    }
    if (!Sys().Hooks.Empty()) Sys().Hooks.Call(HC_ACTION, Removing ? PM_REMOVE : PM_NOREMOVE, M);
    Msg = M;
    return true;
}

bool GetMessage(MSG& Msg, HWND Wnd, UINT Min, UINT Max) {
    for (;;) {
        if (PeekMessage(Msg, Wnd, Min, Max, PM_REMOVE)) return Msg.message != WM_QUIT;
        bool MayArrive = WaitMessage();
        // The wait may have let a timer fall due even if no input can come. The peek removes
        // nothing, so a message it finds is taken by the next round; if there is none, throwing
        // replaces an endless loop.
        if (!MayArrive && !PeekMessage(Msg, Wnd, Min, Max, PM_NOREMOVE))
            throw vcl::EInvalidOperation(
                "GetMessage would wait forever: no input can arrive from the backend");
    }
}

bool WaitMessage() {
    TWindowSystem& S = Sys();
    // Work already waiting must return before the backend blocks, or it would lie there until the
    // next event or timer.
    if (!S.Queue.Posted.empty() || !S.Queue.Input.empty() || S.Queue.QuitPosted ||
        FindWindowToPaint(HWND()))
        return true;
    Backend& B = CurrentBackend();
    int Timeout = S.Timers.MsUntilNext(B.Now());
    B.WaitEvents(Timeout);
    // A clock that moves by itself (any backend that can deliver input) lets
    // timers fall due; the headless clock moves only when a test moves it.
    return B.MayDeliverInput() || !Sys().Queue.Input.empty() || !Sys().Queue.Posted.empty();
}

LRESULT DispatchMessage(const MSG& Msg) {
    if (Msg.message == WM_TIMER && Msg.lParam) {
        auto Proc = reinterpret_cast<TIMERPROC>(Msg.lParam);
        // A WM_TIMER may be dispatched after its timer was killed; the callback is called only
        // while that window, id and procedure are still registered together.
        if (!Sys().Timers.IsRegistered(Msg.hwnd, Msg.wParam, Proc)) return 0;
        Proc(Msg.hwnd, WM_TIMER, Msg.wParam, static_cast<DWORD>(GetTickCount()));
        return 0;
    }
    if (!IsWindow(Msg.hwnd)) return 0;
    LRESULT Result = SendMessage(Msg.hwnd, Msg.message, Msg.wParam, Msg.lParam);
    // A WM_PAINT handler that did not call BeginPaint still gets its frame and
    // background (as Win32); its update region stays.
    if (Msg.message == WM_PAINT && IsWindow(Msg.hwnd)) SendPendingErase(Msg.hwnd);
    return Result;
}

DWORD GetCurrentThreadId() {
    // Setting the lowest bit keeps the id from being 0 whatever the hash gives.
    static const DWORD Id =
        static_cast<DWORD>(std::hash<std::thread::id>{}(std::this_thread::get_id())) | 1u;
    return Id;
}

LONG GetMessageTime() {
    return static_cast<LONG>(Sys().Queue.LastTime);
}

DWORD GetMessagePos() {
    POINT P = Sys().Queue.LastPos;
    // The x goes into the low 16 bits and the y into the high ones: (10, 20) gives 0x0014000A.
    return static_cast<DWORD>(MAKELPARAM(P.x, P.y));
}

// The same clock stamps the messages and decides when timers are due, so the values can be
// compared.
DWORD GetTickCount() {
    return CurrentBackend().Now();
}

} // namespace win
