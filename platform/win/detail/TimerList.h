#pragma once
// Timers of the GUI thread, due by the backend's clock.

#include <optional>
#include <vector>

#include "win/WinTypes.h"

namespace win::detail {

struct TTimer {
    HWND Wnd;
    UINT_PTR Id = 0;
    UINT Elapse = 0;
    TIMERPROC Proc = nullptr;
    DWORD Due = 0;
};

class TTimerList {
public:
    UINT_PTR Set(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc, DWORD Now);
    bool Kill(HWND Wnd, UINT_PTR Id);
    void KillAllOf(HWND Wnd);
    // The first due timer that passes the window filter (Accept); with
    // Reschedule it is next due one period after Now (missed periods are not
    // made up, as in Win32). nullopt when none is due.
    template <class F> std::optional<TTimer> TakeDue(DWORD Now, bool Reschedule, F&& Accept) {
        for (TTimer& T : FTimers)
            if (static_cast<std::int32_t>(Now - T.Due) >= 0 && Accept(T.Wnd)) {
                TTimer Found = T;
                if (Reschedule) T.Due = Now + T.Elapse;
                return Found;
            }
        return std::nullopt;
    }
    bool IsRegistered(HWND Wnd, UINT_PTR Id, TIMERPROC Proc) const;
    // Milliseconds until the next timer is due (0: one is due), -1 without timers.
    int MsUntilNext(DWORD Now) const;
    void Clear() { FTimers.clear(); }

private:
    std::vector<TTimer> FTimers;
    UINT_PTR FNextThreadId = 1;
};

} // namespace win::detail
