// TTimer: the hidden window and the window system's timer.

#include "vcl/Timer.h"

#include "classes/ClassBuilder.h"
#include "rtl/Exceptions.h"
#include "win/Messages.h"
#include "win/Queue.h"
#include "win/Window.h"

namespace vcl {

namespace {
// Runs a periodic callback on a hidden popup window that is made at the first start and kept until
// the destructor. The setters and Loaded leave the decision to UpdateTimer, which stops a running
// timer and starts it again if the conditions hold. Each WM_TIMER then reaches the static WndProc,
// which finds the object through the window's user data and calls Timer.
constexpr const char* TimerClassName = "FDTimerWindow";
constexpr win::UINT_PTR TimerId = 1;
} // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {}

TTimer::~TTimer() {
    // There is a window only if a start was attempted. Its user data is cleared before
    // DestroyWindow, so WndProc finds no object for a message that still comes in.
    if (win::IsWindow(FWindow)) {
        win::KillTimer(FWindow, TimerId);
        win::SetWindowLongPtr(FWindow, win::GWLP_USERDATA, 0);
        win::DestroyWindow(FWindow);
    }
}

void TTimer::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(std::uint32_t Value) {
    if (FInterval == Value) return;
    FInterval = Value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
    FOnTimer = std::move(Value);
    UpdateTimer();
}

void TTimer::Loaded() {
    inherited::Loaded();
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // Stopping first means that an accepted change begins a full new period: going from 1000 to
    // 250 halfway through fires about 250 ms after the change. FRunning goes false here so that it
    // stays false if a step below throws.
    if (FRunning && win::IsWindow(FWindow)) win::KillTimer(FWindow, TimerId);
    FRunning = false;
    if (!FEnabled || FInterval == 0 || !FOnTimer || ComponentState().Contains(csLoading)) return;
    if (!win::IsWindow(FWindow)) {
        win::WNDCLASS Existing;
        if (!win::GetClassInfo(nullptr, TimerClassName, Existing)) {
            win::WNDCLASS Class;
            Class.lpfnWndProc = &TTimer::WndProc;
            Class.lpszClassName = TimerClassName;
            if (win::RegisterClass(Class) == 0)
                throw EOutOfResources("Cannot register the timer window class");
        }
        FWindow = win::CreateWindowEx(win::WS_EX_TOOLWINDOW | win::WS_EX_NOACTIVATE, TimerClassName,
                                      "", win::WS_POPUP, 0, 0, 0, 0, nullptr, 0, nullptr, nullptr);
        if (!FWindow) throw EOutOfResources("Not enough timers available");
        win::SetWindowLongPtr(FWindow, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    }
    if (win::SetTimer(FWindow, TimerId, FInterval) == 0)
        throw EOutOfResources("Not enough timers available");
    FRunning = true;
}

win::LRESULT TTimer::WndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam) {
    if (Msg == win::WM_TIMER) {
        if (auto* Self = reinterpret_cast<TTimer*>(win::GetWindowLongPtr(Wnd, win::GWLP_USERDATA)))
            Self->Timer();
        return 0;
    }
    return win::DefWindowProc(Wnd, Msg, WParam, LParam);
}

void TTimer::DeclarePublished(TClassBuilder<TTimer>& c) {
    c.Prop("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    c.Prop("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000);
    c.Prop("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer);
}

} // namespace vcl
