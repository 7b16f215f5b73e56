// TButtonControl: pressing and clicking with the mouse and with Space.

#include "vcl/ButtonControl.h"

#include "vcl/PopupMenu.h"
#include "win/Messages.h"
#include "win/Rects.h"

namespace vcl {

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
    // Clicks are the control's own (Clicked); a quick second press is a press.
    FControlStyle = {csCaptureMouse, csSetCaption};
    FTabStop = true;
}

void TButtonControl::CreateParams(TCreateParams& Params) {
    inherited::CreateParams(Params);
    // Others see the double click (a designer opens the button's OnClick on it).
    Params.WindowClassStyle |= win::CS_DBLCLKS;
}

void TButtonControl::SetPressed(bool Value) {
    // Mouse moves and repeated key downs call this with an unchanged value; returning early avoids
    // a repaint for each.
    if (FPressed == Value) return;
    FPressed = Value;
    Invalidate();
}

void TButtonControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_LBUTTONDOWN:
        LButtonDown(Message);
        break;
    case win::WM_LBUTTONUP:
        LButtonUp(Message);
        break;
    case win::WM_MOUSEMOVE:
        TrackMouse(Message);
        inherited::Dispatch(Message);
        break;
    case win::WM_CANCELMODE:
        FTracking = false;
        SetPressed(false);
        inherited::Dispatch(Message);
        break;
    case win::WM_CAPTURECHANGED:
        // LParam names the window that gains the capture. If it is this control's own window the
        // press goes on; otherwise the button-up may never arrive here, so the press is dropped
        // without a click.
        if (FTracking && win::HWND(std::uint32_t(Message.LParam)) != FHandle) {
            FTracking = false;
            SetPressed(false);
        }
        inherited::Dispatch(Message);
        break;
    case win::WM_CONTEXTMENU:
        if (!ShowContextPopup(this, Message)) inherited::Dispatch(Message);
        break;
    default:
        inherited::Dispatch(Message);
        break;
    }
}

void TButtonControl::LButtonDown(TMessage& Message) {
    // The inherited dispatch and the focus change can run code that destroys the control, so no
    // member is touched afterwards until the guard has been asked.
    TControlGuard Guard(this);
    inherited::Dispatch(Message);
    if (!Guard.Alive()) return;
    if (!Focused() && CanFocus()) {
        SetFocus();
        if (!Guard.Alive()) return;
    }
    // Set last, so that a capture change during the steps above does not end a press that has not
    // begun.
    FTracking = true;
    SetPressed(true);
}

void TButtonControl::LButtonUp(TMessage& Message) {
    // Read before both flags are reset. Press, drag off and release gives FPressed false and no
    // click; dragging back before the release makes it true again.
    const bool Click = FTracking && FPressed;
    // Cleared before the inherited dispatch, so a capture change caused by the release is not
    // taken for an interrupted press.
    FTracking = false;
    SetPressed(false);
    TControlGuard Guard(this);
    inherited::Dispatch(Message);
    if (Click && Guard.Alive()) Clicked();
}

void TButtonControl::TrackMouse(TMessage& Message) {
    if (!FTracking) return;
    SetPressed(win::PtInRect(ClientRect(), Message.Pos()));
}

void TButtonControl::KeyDown(std::uint16_t& Key, TShiftState Shift) {
    // Runs first because Key is a reference: a handler that changes it keeps Space from pressing
    // the control.
    inherited::KeyDown(Key, Shift);
    if (Key == win::VK_SPACE && !FTracking) {
        FSpaceDown = true;
        SetPressed(true);
    }
}

void TButtonControl::KeyUp(std::uint16_t& Key, TShiftState Shift) {
    inherited::KeyUp(Key, Shift);
    // FSpaceDown demands that the key also went down here, so a Space pressed in another control
    // and released in this one does not click.
    if (Key == win::VK_SPACE && FSpaceDown) {
        FSpaceDown = false;
        SetPressed(false);
        Clicked();
    }
}

void TButtonControl::WMSetFocus(TMessage& Message) {
    inherited::WMSetFocus(Message);
    Invalidate();
}

void TButtonControl::WMKillFocus(TMessage& Message) {
    // Space held while the focus leaves no longer clicks on release. A mouse press in progress
    // keeps its pressed look.
    FSpaceDown = false;
    if (!FTracking) SetPressed(false);
    inherited::WMKillFocus(Message);
    Invalidate();
}

} // namespace vcl
