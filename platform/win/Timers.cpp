// Timers: the list and SetTimer/KillTimer.

#include "win/Queue.h"
#include "win/Window.h"
#include "win/detail/Internals.h"

namespace win {

namespace detail {

UINT_PTR TTimerList::Set(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc, DWORD Now) {
    Elapse = std::max<UINT>(Elapse, 10); // Win32's USER_TIMER_MINIMUM
    // A thread timer ignores the caller's Id; the one returned here is what KillTimer needs, with
    // a null window.
    if (!Wnd) Id = FNextThreadId++;
    for (TTimer& T : FTimers)
        if (T.Wnd == Wnd && T.Id == Id) {
            T.Elapse = Elapse;
            T.Proc = Proc;
            // A restart counts a whole new period from Now and drops what was left of the old one.
            T.Due = Now + Elapse;
            return Id;
        }
    FTimers.push_back(TTimer{Wnd, Id, Elapse, Proc, Now + Elapse});
    return Id;
}

bool TTimerList::Kill(HWND Wnd, UINT_PTR Id) {
    for (auto It = FTimers.begin(); It != FTimers.end(); ++It)
        if (It->Wnd == Wnd && It->Id == Id) {
            FTimers.erase(It);
            return true;
        }
    return false;
}

void TTimerList::KillAllOf(HWND Wnd) {
    std::erase_if(FTimers, [&](const TTimer& T) { return T.Wnd == Wnd; });
}

bool TTimerList::IsRegistered(HWND Wnd, UINT_PTR Id, TIMERPROC Proc) const {
    for (const TTimer& T : FTimers)
        if (T.Wnd == Wnd && T.Id == Id && T.Proc == Proc) return true;
    return false;
}

// -1 means there are no timers, 0 that one is already due.
int TTimerList::MsUntilNext(DWORD Now) const {
    int Best = -1;
    for (const TTimer& T : FTimers) {
        // The unsigned difference read as signed survives the clock's wrap: Due 5 with Now
        // 0xFFFFFFFB gives 10. An overdue timer comes out negative and is raised to 0.
        int Left = std::max(0, static_cast<int>(static_cast<std::int32_t>(T.Due - Now)));
        if (Best < 0 || Left < Best) Best = Left;
    }
    return Best;
}

} // namespace detail

using namespace detail;

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc) {
    if (Wnd && !IsWindow(Wnd)) return 0;
    UINT_PTR Result = Sys().Timers.Set(Wnd, Id, Elapse, Proc, CurrentBackend().Now());
    // Since 0 reports failure, a window timer with Id 0 answers 1, yet it stays stored, and is
    // killed, under 0.
    return Wnd && Id == 0 ? 1 : Result;
}

bool KillTimer(HWND Wnd, UINT_PTR Id) {
    return Sys().Timers.Kill(Wnd, Id);
}

} // namespace win
