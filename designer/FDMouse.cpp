// The designer's mouse: the copies of the left button and the mouse moves
// that MessageProc posted come back here. A press selects (click, Shift-click)
// and starts a drag or a rubber band, a move makes the feedback follow or sets
// the hover cursor, a release applies the drag or selects what the band
// covers. The drag itself is in FDDrag.cpp, the band in FDRubberBand.cpp.

#include "designer/FDMain.h"
#include "designer/FDShared.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "vcl/Screen.h"
#include "win/Input.h"

namespace fd {

using namespace vcl;
using detail::PumpMessages;

namespace {

bool KeyIsDown(win::UINT Key) {
    return (win::GetKeyState(int(Key)) & 0x80) != 0;
}
} // namespace

void TCustomFormDesigner::EnableGrabs() {
    if (FGrabHandles == nullptr) return;
    FGrabHandles->SetEnabled(true);
    FGrabHandles->Update(true);
}

void TCustomFormDesigner::ReleaseMouse() {
    win::ReleaseCapture();
    win::ClipCursor(nullptr);
}

void TCustomFormDesigner::ButtonDownCopy(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    const win::HWND FormWnd = Form->Handle();
    // A press on the form's caption or border.
    if (Msg.message == win::WM_NCLBUTTONDOWN + win::WM_USER && Msg.hwnd == FormWnd) return;
    FLastDownParam = static_cast<std::int32_t>(Msg.lParam);
    TControl* Target = FindTargetControl(Msg.hwnd, Msg.lParam);
    if (KeyIsDown(win::VK_CONTROL) || (Msg.hwnd == FormWnd && Target == nullptr)) {
        StartRubberBand(Msg);
        return;
    }
    win::GetCursorPos(FDragStart);
    const unsigned UpsBefore = FButtonUps;
    if (FGrabHandles != nullptr) {
        FGrabPosition = FGrabHandles->FindHandle(Msg.hwnd);
        if (!IsProtected(Target)) FGrabHandles->SetEnabled(false);
    } else {
        FGrabPosition = gpNone;
    }
    TControlGuard TargetGuard(Target);
    PumpMessages();
    if (Target != nullptr && !TargetGuard.Alive()) return; // freed meanwhile: nothing to act on

    if (FGrabPosition != gpNone) {
        Target = nullptr;
    } else if (Target == nullptr) {
        if (GetRootWindow(Msg.hwnd) == FormWnd) {
            SetControl(nullptr);
            Form->SetActiveControl(nullptr);
        }
    } else if (IsProtected(Target)) {
        // The control has had the click itself.
        if (FProtectMode == pmUnselect) {
            SetControl(nullptr);
            if (auto* Win = dynamic_cast<TWinControl*>(Target);
                Win != nullptr && TargetGuard.Alive())
                Win->SetFocus();
        }
        return;
    } else {
        Form->SetActiveControl(nullptr);
        if (KeyIsDown(win::VK_SHIFT)) {
            if (ControlIndex(Target) == -1) {
                if (ControlCount() == 1) DrawMultiSelect(GetControl());
                if (TargetGuard.Alive()) AddControl(Target);
            } else if (ControlCount() > 1) {
                DeleteControl(Target);
                if (TargetGuard.Alive()) Target->Repaint();
                if (ControlCount() == 1) GetControl()->Repaint();
            }
            if (FGrabHandles != nullptr) FGrabHandles->SetControl(GetControl());
            PumpMessages();
            Msg.message = win::WM_NULL;
            return;
        }
        if (ControlIndex(Target) != -1 && ControlCount() > 1) {
            AddControl(Target);
            if (CheckParent()) {
                Msg.message = win::WM_NULL;
                return;
            }
        } else {
            SetControl(Target);
            if (IsLocked(Target)) {
                Msg.message = win::WM_NULL;
                return;
            }
        }
    }

    PumpMessages();
    if (Target != nullptr && !TargetGuard.Alive()) Target = nullptr;
    // A quick click: the release was handled while the press was decided.
    // A drag now would hold the capture and the clip with the button up.
    if (FButtonUps != UpsBefore) {
        EnableGrabs();
        return;
    }
    TControl* Primary = GetControl();
    const bool Drags = Target != nullptr
                           ? !IsLocked(Target)
                           : Primary != nullptr && !IsLocked(Primary) && FGrabPosition != gpNone;
    if (!Drags) return;
    StartDrag();
    Msg.message = win::WM_NULL;
    FMouseAction = maDragging;
    if (TControl* P = GetControl()) {
        if (FGrabPosition != gpNone)
            ShowHint(std::to_string(P->Width()) + " x " + std::to_string(P->Height()), hmSize);
        else
            ShowHint(std::to_string(P->Left()) + ", " + std::to_string(P->Top()), hmMove);
    }
}

void TCustomFormDesigner::MouseMoveCopy(win::MSG& Msg) {
    if (GetRootWindow(Msg.hwnd) != GetParentForm()->Handle()) return;
    switch (FMouseAction) {
    case maDragging:
        DragMove();
        break;
    case maSelecting:
        RubberBandMove();
        break;
    case maNone:
        HoverCursor(Msg);
        break;
    }
}

void TCustomFormDesigner::HoverCursor(const win::MSG& Msg) {
    if (win::GetCapture()) return;
    TControl* Target = FindTargetControl(Msg.hwnd, Msg.lParam);
    if (FGrabHandles != nullptr) {
        if (FGrabHandles->FindHandle(Msg.hwnd) == gpNone && !IsProtected(Target))
            SetArrowCursor();
        else if (Target != nullptr && vcl::Screen != nullptr)
            vcl::Screen->SetCursor(Target->Cursor());
    } else if (IsLocked(Target)) {
        SetArrowCursor();
    }
}

void TCustomFormDesigner::ButtonUpCopy(win::MSG& Msg) {
    ++FButtonUps;
    HideHint();
    TCustomForm* Form = GetParentForm();
    if (Msg.message == win::WM_NCLBUTTONUP + win::WM_USER && Msg.hwnd == Form->Handle()) return;
    switch (FMouseAction) {
    case maDragging:
        Drop(Msg);
        break;
    case maSelecting:
        ReleaseRubberBand(Msg);
        break;
    case maNone:
        if (!IsProtected(GetControl()) && FGrabHandles != nullptr) {
            if (FGrabHandles->FindHandle(Msg.hwnd) == gpNone) SetArrowCursor();
            if (!FGrabHandles->Enabled()) EnableGrabs();
        }
        break;
    }
    PumpMessages();
}

} // namespace fd
