#pragma once
// The one state object of the window system (per GUI thread; there is one).

#include <map>
#include <memory>
#include <vector>

#include "win/Backend.h"
#include "win/detail/HookChain.h"
#include "win/detail/InputState.h"
#include "win/detail/MessageQueue.h"
#include "win/detail/TimerList.h"
#include "win/detail/WindowTable.h"

namespace win::detail {

struct TWindowSystem {
    TWindowSystem();
    ~TWindowSystem();
    TWindowSystem(const TWindowSystem&) = delete;
    TWindowSystem& operator=(const TWindowSystem&) = delete;

    TWindowTable Windows;
    std::vector<std::unique_ptr<TWndClass>> Classes;
    ATOM NextAtom = 0xC000;
    HWND Desktop;
    HWND AppWindow;

    TMessageQueue Queue;
    TInputState Input;
    THookChain Hooks;
    TTimerList Timers;

    HWND Focus;
    HWND Active;
    HWND ActiveBeforeAppLeft; // reactivated when the backend gives the focus back
    bool AppActive = false;

    std::map<std::uint32_t, HWND> WindowDcs; // HDC value -> window
    Surface DeadSurface;                     // DCs of destroyed windows point here
};

// The current state, null until first used (and after a reset). Sys() is
// inline because every call of the interface starts with it.
extern TWindowSystem* GCurrentSystem;
// Makes the state on first use.
TWindowSystem& MakeSystem();
// The current state (made on first use).
inline TWindowSystem& Sys() {
    return GCurrentSystem ? *GCurrentSystem : MakeSystem();
}
// The record of a live window, or null.
inline TWnd* Find(HWND Wnd) {
    return Sys().Windows.Find(Wnd);
}

} // namespace win::detail
