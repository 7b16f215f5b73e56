// Mouse messages of every control: press, release, double click, moves,
// click on release inside the control, and the mouse capture.

#include "vcl/Application.h"
#include "vcl/Control.h"
#include "vcl/ControlGlobals.h"
#include "vcl/WinControl.h"
#include "win/Input.h"
#include "win/Queue.h"

namespace vcl {

namespace Detail {
// Neither pointer owns its control. The capture control may be a graphic control, in which case
// the system capture is held by its parent's window.
TControl* GCaptureControl = nullptr;
TControl* GMouseControl = nullptr;

// The new control is stored before the messages go out, so code run by them already sees it. A
// leave handler may free the new control or move the mouse control on again. CM_MOUSEENTER is
// therefore sent only if the control is still alive and still current.
void SetMouseControl(TControl* Control) {
    if (GMouseControl == Control) return;
    TControl* Old = GMouseControl;
    GMouseControl = Control;
    TControlGuard Guard(Control);
    if (Application != nullptr) Application->HintMouseMessage(Control);
    if (Old != nullptr) Old->Perform(CM_MOUSELEAVE, 0, 0);
    if (Guard.Alive() && Control != nullptr && GMouseControl == Control)
        Control->Perform(CM_MOUSEENTER, 0, 0);
}

// Drops the references to a control by comparing addresses and sends it no messages, so no global
// is left pointing at a destroyed control.
void ForgetMouseControl(TControl* Control) {
    if (Application != nullptr) Application->ControlDestroyed(Control);
    if (GMouseControl == Control) GMouseControl = nullptr;
    if (GCaptureControl == Control) GCaptureControl = nullptr;
}
} // namespace Detail

TControl* GetCaptureControl() {
    return Detail::GCaptureControl;
}

TControl* GetMouseControl() {
    return Detail::GMouseControl;
}

// The old capture is given up first, so a null Control, or one with neither a window nor a parent,
// ends with nothing captured.
void SetCaptureControl(TControl* Control) {
    Detail::GCaptureControl = nullptr;
    win::ReleaseCapture();
    if (Control == nullptr) return;
    if (auto* Win = dynamic_cast<TWinControl*>(Control)) {
        win::SetCapture(Win->Handle());
    } else if (Control->Parent() != nullptr) {
        win::SetCapture(Control->Parent()->Handle());
    } else {
        return;
    }
    Detail::GCaptureControl = Control;
}

bool TControl::MouseCapture() const {
    return Detail::GCaptureControl == this;
}

void TControl::SetMouseCapture(bool Value) {
    // A control that doesn't hold the capture changes nothing by passing false, so it can't take
    // the capture from another control.
    if (MouseCapture() != Value) SetCaptureControl(Value ? this : nullptr);
}

void TControl::WMMouseButton(TMessage& Message, TMouseButton Button, bool Down, bool Double) {
    TShiftState Shift = KeysToShiftState(Message.WParam);
    if (Double) Shift.Include(ssDouble);
    const win::POINT P = Message.Pos();
    // DblClick and Click may run handlers that free this control, so Alive is tested before
    // members are used again.
    TControlGuard Guard(this);
    if (Button == mbLeft) {
        if (Down) {
            if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
            // A click needs both halves: the press sets csClicked here, and the release must find
            // it set and lie inside the client area.
            if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
            if (Double && FControlStyle.Contains(csClickEvents)) {
                DblClick();
                if (!Guard.Alive()) return;
            }
        } else {
            if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
            if (FControlState.Contains(csClicked)) {
                // The flag goes even when the release is outside, so one press gives at most one
                // click. The right and bottom edges are exclusive: with R.right at 80, x = 79
                // clicks and x = 80 doesn't.
                FControlState.Exclude(csClicked);
                const win::RECT R = ClientRect();
                if (P.x >= R.left && P.x < R.right && P.y >= R.top && P.y < R.bottom) {
                    Click();
                    if (!Guard.Alive()) return;
                }
            }
        }
    }
    // csNoStdEvents holds back only MouseDown and MouseUp; the capture and click handling above
    // has already run.
    if (FControlStyle.Contains(csNoStdEvents)) return;
    if (Down)
        MouseDown(Button, Shift, P.x, P.y);
    else
        MouseUp(Button, Shift, P.x, P.y);
}

void TControl::WMRButtonUp(TMessage& Message) {
    TControlGuard Guard(this);
    WMMouseButton(Message, mbRight, false, false);
    if (!Guard.Alive()) return;
    // A window's default handling turns the release into WM_CONTEXTMENU; a
    // graphic control has no window, so it asks its parent's, whose handling
    // finds it under the point and opens its menu.
    if (dynamic_cast<TWinControl*>(this) != nullptr) return DefaultHandler(Message);
    if (FParent == nullptr || !FParent->HandleAllocated()) return;
    // WM_CONTEXTMENU carries screen coordinates, while the button message carries client ones.
    const win::POINT Screen = ClientToScreen(Message.Pos());
    Message.Result = win::SendMessage(FParent->Handle(), win::WM_CONTEXTMENU,
                                      FParent->Handle().Value, win::MAKELPARAM(Screen.x, Screen.y));
}

void TControl::WMMouseMove(TMessage& Message) {
    if (FControlStyle.Contains(csNoStdEvents)) return;
    MouseMove(KeysToShiftState(Message.WParam), Message.XPos(), Message.YPos());
}

void TControl::WMCancelMode(TMessage& Message) {
    // With csClicked gone, a button release that still arrives can't become a click.
    FControlState.Exclude(csClicked);
    if (MouseCapture()) SetMouseCapture(false);
    DefaultHandler(Message);
}

} // namespace vcl
