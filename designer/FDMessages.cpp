// MessageProc, the designer's message procedure: the gate (a locked designer,
// or one whose form is not live, only shows the message to OnMessage), the
// first pass of the left button and mouse moves (a copy numbered WM_USER
// above the message is posted and the message itself swallowed unless a
// protected control or the form is its target), double clicks, the right
// button with the popup menu, the form's size and paint messages, the redraw
// of the multi-select marks and the application's activation. The copies
// are handled by the mouse, the keys by the keyboard handling.

#include "designer/FDShared.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "win/Input.h"
#include "win/Queue.h"

namespace fd {

using namespace vcl;
using detail::CopyOf;

namespace {
// A message the designer posts to the windows of its form (the copies of
// mouse messages, DM_REDRAWMARKS): once handled it is swallowed, so that no
// window procedure sees it.
bool IsDesignerMessage(win::UINT Message) {
    const bool Copy =
        Message >= CopyOf(win::WM_NCMOUSEMOVE) && Message <= CopyOf(win::WM_NCLBUTTONUP);
    const bool ClientCopy =
        Message >= CopyOf(win::WM_MOUSEMOVE) && Message <= CopyOf(win::WM_LBUTTONUP);
    return Copy || ClientCopy || Message == DM_REDRAWMARKS;
}

// While a drag or a rubber band is under way every key but Escape and every
// other mouse button are ignored: they would change the selection or the
// bounds under the action.
bool IgnoredDuringMouseAction(const win::MSG& Msg) {
    switch (Msg.message) {
    case win::WM_KEYDOWN:
    case win::WM_KEYUP:
    case win::WM_CHAR:
        return Msg.wParam != win::VK_ESCAPE;
    case win::WM_RBUTTONDOWN:
    case win::WM_RBUTTONUP:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDOWN:
    case win::WM_MBUTTONUP:
    case win::WM_MBUTTONDBLCLK:
    case win::WM_NCRBUTTONDOWN:
    case win::WM_NCRBUTTONUP:
    case win::WM_NCRBUTTONDBLCLK:
    case win::WM_NCMBUTTONDOWN:
    case win::WM_NCMBUTTONUP:
    case win::WM_NCMBUTTONDBLCLK:
    case win::WM_LBUTTONDBLCLK:
    case win::WM_NCLBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

bool IsClientMouseMessage(win::UINT Message) {
    return Message >= win::WM_MOUSEMOVE && Message <= win::WM_MBUTTONDBLCLK;
}

// The point of a client mouse message's lParam (signed words).
win::POINT ClientPointOf(win::LPARAM LParam) {
    const auto Bits = static_cast<std::uint32_t>(LParam);
    return {static_cast<std::int16_t>(Bits & 0xFFFF), static_cast<std::int16_t>(Bits >> 16)};
}
} // namespace

bool TCustomFormDesigner::IsFormLive() const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return false;
    if (Form->Active()) return true;
    // Embedded in another control's window (not the application's). There
    // are no ActiveX forms on this platform.
    TWinControl* Parent = Form->Parent();
    return Parent != nullptr &&
           (Application == nullptr || Parent->Handle() != Application->Handle());
}

// A mouse action lives only while the form's window holds the capture: when
// the application is deactivated or someone else takes the capture, the
// action is cancelled, whatever the gate says (the form may have stopped
// being live before the notification arrives). The check costs one look at
// the capture per message.
void TCustomFormDesigner::CheckCaptureLost(win::UINT Message) {
    if (FMouseAction == maNone) return;
    // The form releases a capture of its own at its button-up; the copy
    // that follows ends the action anyway.
    if (Message == win::WM_LBUTTONUP || Message == win::WM_NCLBUTTONUP ||
        Message == CopyOf(win::WM_LBUTTONUP) || Message == CopyOf(win::WM_NCLBUTTONUP))
        return;
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr || !Form->HandleAllocated() || win::GetCapture() != Form->Handle())
        LeaveMouseAction();
}

void TCustomFormDesigner::MessageProc(win::MSG& Msg) {
    if (Msg.message == CM_DEACTIVATE) LeaveMouseAction();
    CheckCaptureLost(Msg.message);
    TCustomForm* Form = GetParentForm();
    // An action lives only while the form does: a form that stops being live
    // (another form activated, say) would never send the button-up copy.
    if (FMouseAction != maNone && (Form == nullptr || !IsFormLive())) LeaveMouseAction();
    if (Locked() || Form == nullptr || !IsFormLive()) {
        FOnMessage(this, Msg);
        if (IsDesignerMessage(Msg.message) && IsOwnWindow(Msg.hwnd)) Msg.message = win::WM_NULL;
        return;
    }
    if (FMouseAction != maNone && IgnoredDuringMouseAction(Msg)) {
        Msg.message = win::WM_NULL;
        return;
    }
    const bool ForForm = Form->HandleAllocated() && Msg.hwnd == Form->Handle();
    switch (Msg.message) {
    case win::WM_SIZE:
        if (ForForm) UpdateGrabs();
        break;
    case win::WM_PAINT:
        if (ForForm) {
            if (ControlCount() > 1 || FTabOrderMode) RequestMarks();
            // Keeps the tile in step with the form's colour and font colour.
            UpdateGrid();
        }
        // Whatever moved the current control, its handles go with it.
        if (FGrabHandles != nullptr && IsOwnWindow(Msg.hwnd)) FGrabHandles->Follow();
        if (FTabOrderMode && IsOwnWindow(Msg.hwnd) && !ForForm)
            win::PostMessage(Form->Handle(), DM_REDRAWMARKS, 0, 0);
        break;
    case DM_REDRAWMARKS:
        detail::RedrawMultiSelect(*this);
        DrawTabOrderBadges();
        break;
    case win::WM_NCMOUSEMOVE:
    case win::WM_NCLBUTTONDOWN:
    case win::WM_NCLBUTTONUP:
    case win::WM_MOUSEMOVE:
    case win::WM_LBUTTONDOWN:
    case win::WM_LBUTTONUP:
        FirstPass(Msg);
        break;
    case CopyOf(win::WM_NCMOUSEMOVE):
    case CopyOf(win::WM_MOUSEMOVE):
        MouseMoveCopy(Msg);
        break;
    case CopyOf(win::WM_NCLBUTTONDOWN):
    case CopyOf(win::WM_LBUTTONDOWN):
        ButtonDownCopy(Msg);
        break;
    case CopyOf(win::WM_NCLBUTTONUP):
    case CopyOf(win::WM_LBUTTONUP):
        ButtonUpCopy(Msg);
        break;
    case win::WM_LBUTTONDBLCLK:
    case win::WM_RBUTTONDBLCLK:
    case win::WM_MBUTTONDBLCLK:
    case win::WM_NCLBUTTONDBLCLK:
    case win::WM_NCRBUTTONDBLCLK:
    case win::WM_NCMBUTTONDBLCLK:
        HandleDoubleClick(Msg);
        break;
    case win::WM_RBUTTONDOWN:
    case win::WM_NCRBUTTONDOWN:
        HandleRightButtonDown(Msg);
        break;
    case win::WM_RBUTTONUP:
    case win::WM_NCRBUTTONUP:
        HandleRightButtonUp(Msg);
        break;
    case win::WM_KEYDOWN:
        // Keys aimed at another form (one the designed form is docked in) are its own.
        if (IsOwnWindow(Msg.hwnd)) KeyDown(Msg);
        break;
    case win::WM_KEYUP:
        if (IsOwnWindow(Msg.hwnd)) KeyUp(Msg);
        break;
    case CM_ACTIVATE:
        if (!IsProtected(Form->ActiveControl())) Form->SetActiveControl(nullptr);
        break;
    default:
        break;
    }
    if (IsDesignerMessage(Msg.message) && IsOwnWindow(Msg.hwnd)) Msg.message = win::WM_NULL;
}

void TCustomFormDesigner::RequestMarks() {
    if (FMarksHeld > 0) {
        FMarksWanted = true;
        return;
    }
    TCustomForm* Form = GetParentForm();
    if (Form != nullptr && Form->HandleAllocated())
        win::PostMessage(Form->Handle(), DM_REDRAWMARKS, 0, 0);
}

// A window of the designed form (the form's own or one inside it).
bool TCustomFormDesigner::IsOwnWindow(win::HWND Wnd) const {
    TCustomForm* Form = GetParentForm();
    return Form != nullptr && Form->HandleAllocated() && Wnd &&
           GetRootWindow(Wnd) == Form->Handle();
}

// The form's window passes its client mouse input on to the graphic
// controls under the cursor: those that are designed must not see it.
static TControl* GraphicUnderFormInput(const TCustomFormDesigner& Designer, const win::MSG& Msg) {
    TCustomForm* Form = Designer.ParentForm();
    if (!IsClientMouseMessage(Msg.message)) return nullptr;
    TControl* C = Form->ControlAtPos(ClientPointOf(Msg.lParam), true, false);
    return C != nullptr && !Designer.IsProtected(C) ? C : nullptr;
}

void TCustomFormDesigner::FirstPass(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    const win::HWND FormWnd = Form->Handle();
    if (GetRootWindow(Msg.hwnd) != FormWnd) return;
    win::PostMessage(Msg.hwnd, CopyOf(Msg.message), Msg.wParam, Msg.lParam);
    const bool Release = Msg.message == win::WM_LBUTTONUP || Msg.message == win::WM_NCLBUTTONUP;
    const bool Idle = FMouseAction == maNone;
    if (Msg.hwnd == FormWnd) {
        // The form's own press (a caption drag, say) holds the capture: the
        // release is the form's too, whatever lies under the pointer.
        if (Release && Idle && win::GetCapture() == FormWnd) return;
        TControl* Graphic = GraphicUnderFormInput(*this, Msg);
        if (Graphic == nullptr || !IsFormComponent(Graphic)) return;
    } else if (IsProtected(FindTargetControl(Msg.hwnd, Msg.lParam))) {
        return;
    }
    Msg.message = win::WM_NULL;
    // A control that took the capture at a press it still saw (before the
    // designer was active) never gets this release: the capture ends here.
    if (Release && Idle && win::GetCapture()) win::ReleaseCapture();
}

// A press on a grab handle means the control the handles surround.
static TControl* BeyondGrabHandle(const TGrabHandles* Grabs, TControl* Target) {
    if (Grabs != nullptr && dynamic_cast<TGrabHandle*>(Target) != nullptr) return Grabs->Control();
    return Target;
}

void TCustomFormDesigner::HandleDoubleClick(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    TControl* Target = BeyondGrabHandle(FGrabHandles, FindTargetControl(Msg.hwnd, Msg.lParam));
    // A protected control receives its double clicks wherever the second press lands.
    if (IsProtected(Target)) return;
    if (static_cast<std::int32_t>(Msg.lParam) == FLastDownParam) {
        if (Target == nullptr) return;
        const bool Left =
            Msg.message == win::WM_LBUTTONDBLCLK || Msg.message == win::WM_NCLBUTTONDBLCLK;
        Msg.message = win::WM_NULL;
        if (Left) FOnControlDblClick(this, Target);
        return;
    }
    if (Msg.hwnd != Form->Handle())
        Msg.message = win::WM_NULL;
    else if (GraphicUnderFormInput(*this, Msg) != nullptr)
        Msg.message = win::WM_NULL;
}

void TCustomFormDesigner::HandleRightButtonDown(win::MSG& Msg) {
    TControl* Target = BeyondGrabHandle(FGrabHandles, FindTargetControl(Msg.hwnd, Msg.lParam));
    if (Target == nullptr) return;
    if (IsProtected(Target)) {
        FPopupControl = nullptr;
        return;
    }
    FPopupControl = Target;
    if (ControlIndex(Target) == -1) SetControl(Target);
}

void TCustomFormDesigner::HandleRightButtonUp(win::MSG& Msg) {
    if (FPopupControl == nullptr) return;
    TControl* Target = BeyondGrabHandle(FGrabHandles, FindTargetControl(Msg.hwnd, Msg.lParam));
    if (Target != FPopupControl) return;
    // The control never receives the button-up that opens the menu.
    Msg.message = win::WM_NULL;
    if (FPopupMenu == nullptr) return;
    win::POINT P;
    win::GetCursorPos(P);
    // The menu's own loop goes to OnMessage only.
    const detail::TLockGuard Lock(*this);
    FPopupMenu->Popup(P.x, P.y);
}

} // namespace fd
