#pragma once
// The one state object of the window system (per GUI thread; there is one).

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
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

    // Moves on at every change that can alter where a window may draw: a
    // window's rectangles, WS_VISIBLE, WS_CLIPSIBLINGS or WS_CHILD, the
    // z-order, the tree, creation and destruction.
    std::uint64_t LayoutGeneration = 0;
    // Per window: where on the screen its children can show, and where it
    // may draw among its siblings (VisibleRegion.cpp). Kept here rather than
    // in the window records, which thousands of controls each have; an entry
    // holds while LayoutGeneration is the one it was made in.
    struct TClipArea {
        std::uint64_t Generation = 0;
        Region Area;
    };
    std::unordered_map<std::uint64_t, TClipArea> ClipAreas;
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
// Something that decides where windows may draw changed (see LayoutGeneration).
inline void LayoutChanged() {
    ++Sys().LayoutGeneration;
}
// The record of a live window, or null.
inline TWnd* Find(HWND Wnd) {
    return Sys().Windows.Find(Wnd);
}

} // namespace win::detail
