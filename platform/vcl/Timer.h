#pragma once
// TTimer: fires OnTimer every Interval milliseconds while Enabled, through
// the window system's SetTimer on a hidden window of its own (WM_TIMER comes
// through the message loop, when nothing else is queued). The timer runs only
// while it is enabled, has an interval above 0 and has a handler; it is not
// started while the component is read from a stream (Loaded starts it).

#include <cstdint>

#include "classes/Component.h"
#include "classes/Events.h"
#include "win/WinTypes.h"

namespace vcl {

class TTimer : public TComponent {
    FD_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t Value);
    const TNotifyEvent& OnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent Value);

    // Whether the window system's timer is running now.
    bool Running() const { return FRunning; }

    static void DeclarePublished(TClassBuilder<TTimer>& c);

protected:
    virtual void Timer() { FOnTimer(this); }
    void Loaded() override;

private:
    void UpdateTimer();
    static win::LRESULT WndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                win::LPARAM LParam);

    win::HWND FWindow;
    std::uint32_t FInterval = 1000;
    bool FEnabled = true;
    bool FRunning = false;
    TNotifyEvent FOnTimer;
};

} // namespace vcl
