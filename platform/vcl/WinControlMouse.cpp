// TWinControl: mouse messages for graphic children, the control under the
// mouse (CM_MOUSEENTER / CM_MOUSELEAVE) and the cursor.

#include "vcl/ControlGlobals.h"
#include "vcl/Screen.h"
#include "vcl/WinControl.h"
#include "win/Input.h"

namespace vcl {

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
    TControl* Target = nullptr;
    TControl* Capture = Detail::GCaptureControl;
    if (Capture != nullptr) {
        // Only a graphic child takes its parent window's captured messages.
        if (Capture->FParent == this && dynamic_cast<TWinControl*>(Capture) == nullptr)
            Target = Capture;
    } else {
        Target = ControlAtPos(Message.Pos(), false);
    }
    if (Target == nullptr) return false;
    const win::POINT P = Message.Pos();
    TMessage Forwarded{Message.Msg, Message.WParam,
                       win::MAKELPARAM(P.x - Target->FLeft, P.y - Target->FTop), 0};
    Target->CallWindowProc(Forwarded);
    Message.Result = Forwarded.Result;
    return true;
}

void TWinControl::TrackMouseControl(TMessage& Message) {
    TControl* Target = this;
    if (Detail::GCaptureControl == nullptr)
        if (TControl* Child = ControlAtPos(Message.Pos(), false)) Target = Child;
    if (HandleAllocated()) {
        win::TRACKMOUSEEVENT Track;
        Track.dwFlags = win::TME_LEAVE;
        Track.hwndTrack = FHandle;
        win::TrackMouseEvent(Track);
    }
    Detail::SetMouseControl(Target);
}

void TWinControl::WMMouseLeave(TMessage& Message) {
    TControl* Current = Detail::GMouseControl;
    if (Current == this || (Current != nullptr && Current->FParent == this &&
                            dynamic_cast<TWinControl*>(Current) == nullptr))
        Detail::SetMouseControl(nullptr);
    DefaultHandler(Message);
}

void TWinControl::WMSetCursor(TMessage& Message) {
    // The window system asks the parents first, with the child's handle in
    // WParam: a control decides only its own window's cursor.
    if (win::HWND(std::uint32_t(Message.WParam)) != FHandle) {
        Message.Result = 0;
        return;
    }
    if (win::LOWORD(win::WPARAM(Message.LParam)) == win::HTCLIENT) {
        TCursor Cursor = Screen != nullptr ? Screen->Cursor() : crDefault;
        if (Cursor == crDefault) {
            win::POINT P;
            win::GetCursorPos(P);
            P = ScreenToClient(P);
            if (TControl* Child = ControlAtPos(P, false)) Cursor = Child->FCursor;
            if (Cursor == crDefault) Cursor = FCursor;
        }
        if (Cursor != crDefault) {
            win::SetCursor(Screen != nullptr ? Screen->Cursors(Cursor) : CursorHandle(Cursor));
            Message.Result = 1;
            return;
        }
    }
    DefaultHandler(Message);
}

} // namespace vcl
