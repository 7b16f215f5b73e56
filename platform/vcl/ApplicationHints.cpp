// TApplication: hints for the control under the mouse.

#include <algorithm>

#include "vcl/Application.h"
#include "vcl/Control.h"
#include "vcl/HintWindow.h"
#include "vcl/Screen.h"
#include "win/Input.h"
#include "win/Queue.h"

namespace vcl {

namespace {
// Shows, times and hides one hint for the control the mouse rests on. HintMouseMessage picks the
// control and starts the show timer; when that fires, HintTimer calls ActivateHint, which asks the
// control, places the window and starts the hide timer. FHintControl links these steps: it stays
// set after the hide timer fires, so resting on the same control does not bring the hint back.
constexpr win::UINT_PTR HintShowTimer = 1;
constexpr win::UINT_PTR HintHideTimer = 2;
// The hint sits this far below the cursor's hot spot.
constexpr int HintOffsetY = 20;
} // namespace

void TApplication::SetShowHint(bool Value) {
    if (FShowHint == Value) return;
    FShowHint = Value;
    if (!Value) CancelHint();
}

void TApplication::HideHint() {
    win::KillTimer(FHandle, HintShowTimer);
    win::KillTimer(FHandle, HintHideTimer);
    if (FHintWindow != nullptr && FHintWindow->HandleAllocated()) FHintWindow->ReleaseHandle();
}

void TApplication::CancelHint() {
    HideHint();
    FHintControl = nullptr;
}

void TApplication::ControlDestroyed(TControl* Control) {
    if (FHintControl == Control) CancelHint();
}

void TApplication::HintMouseMessage(TControl* Control) {
    TControl* HintControl = Control;
    while (HintControl != nullptr && !HintControl->ShowHint())
        HintControl = HintControl->Parent();
    if (HintControl == FHintControl) return;
    // The old hint goes even when the new control has none to show; FHintControl is then left
    // null.
    CancelHint();
    if (!FShowHint || HintControl == nullptr || HintControl->Hint().empty()) return;
    FHintControl = HintControl;
    // A pause of zero or less becomes 1 ms; a negative one cast to UINT would be a huge delay.
    win::SetTimer(FHandle, HintShowTimer, win::UINT(std::max(FHintPause, 1)));
}

void TApplication::HintTimer(win::WPARAM Id) {
    if (Id == HintShowTimer)
        ActivateHint();
    else if (Id == HintHideTimer)
        HideHint();
}

void TApplication::ActivateHint() {
    // A window timer repeats until killed, so it is stopped before any return below.
    win::KillTimer(FHandle, HintShowTimer);
    if (FHintControl == nullptr) return;
    THintInfo Info;
    Info.HintControl = FHintControl;
    Info.HintStr = FHintControl->Hint();
    win::GetCursorPos(Info.CursorPos);
    Info.HintPos = {Info.CursorPos.x, Info.CursorPos.y + HintOffsetY};
    Info.HideTimeout = FHintHidePause;
    if (FHintControl->Perform(CM_HINTSHOW, 0, win::LPARAM(&Info)) != 0 || Info.HintStr.empty())
        return;
    if (FHintWindow == nullptr) FHintWindow = std::make_unique<THintWindow>(nullptr);
    FHintWindow->SetColor(FHintColor);
    const int ScreenWidth = Screen != nullptr ? Screen->Width() : 1024;
    const int ScreenHeight = Screen != nullptr ? Screen->Height() : 768;
    win::RECT R = FHintWindow->CalcHintRect(ScreenWidth / 2, Info.HintStr);
    const int W = R.right - R.left;
    const int H = R.bottom - R.top;
    // The inner max keeps the upper bound from falling below 0, which std::clamp forbids. On a
    // 1024 pixel wide screen, a 200 pixel hint wanted at 1000 goes to 824.
    const int X = std::clamp(Info.HintPos.x, 0, std::max(0, ScreenWidth - W));
    const int Y = std::clamp(Info.HintPos.y, 0, std::max(0, ScreenHeight - H));
    FHintWindow->ActivateHint({X, Y, X + W, Y + H}, Info.HintStr);
    if (Info.HideTimeout > 0) win::SetTimer(FHandle, HintHideTimer, win::UINT(Info.HideTimeout));
}

} // namespace vcl
