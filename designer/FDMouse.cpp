// The designer's mouse: the copies of the left button and the mouse moves
// that MessageProc posted come back here. A press selects (click, Shift-click)
// and starts a drag or a rubber band, a move makes the feedback follow or sets
// the hover cursor, a release applies the drag or selects what the band
// covers. The drag itself is in FDDrag.cpp, the band in FDRubberBand.cpp.

#include "designer/FDShared.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "vcl/Screen.h"
#include "win/Input.h"

namespace fd {

using namespace vcl;
using detail::CopyOf;
using detail::KeyIsDown;
using detail::PumpMessages;

namespace {

// A Shift-press: an unselected control joins the selection, a member of a
// larger selection leaves it; the grab handles follow the current control.
void ToggleMember(TCustomFormDesigner& Designer, TControl* Target, const TControlGuard& Guard) {
    if (Designer.ControlIndex(Target) == -1) {
        if (Designer.ControlCount() == 1) Designer.DrawMultiSelect(Designer.GetControl());
        if (Guard.Alive()) Designer.AddControl(Target);
    } else if (Designer.ControlCount() > 1) {
        Designer.DeleteControl(Target);
        if (Guard.Alive()) Target->Repaint();
        if (Designer.ControlCount() == 1) Designer.GetControl()->Repaint();
    }
    if (TGrabHandles* Grabs = Designer.GrabHandles()) Grabs->SetControl(Designer.GetControl());
    PumpMessages();
}

// A press on a protected control: it has had the click itself; with
// pmUnselect the selection goes and a windowed control takes the focus.
void ClickProtected(TCustomFormDesigner& Designer, TControl* Target, const TControlGuard& Guard) {
    if (Designer.ProtectMode() != pmUnselect) return;
    Designer.SetControl(nullptr);
    if (auto* Win = dynamic_cast<TWinControl*>(Target); Win != nullptr && Guard.Alive())
        Win->SetFocus();
}

} // namespace

void TCustomFormDesigner::ButtonDownCopy(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    const win::HWND FormWnd = Form->Handle();
    // A press on the form's caption or border.
    if (Msg.message == CopyOf(win::WM_NCLBUTTONDOWN) && Msg.hwnd == FormWnd) return;
    FLastDownParam = static_cast<std::int32_t>(Msg.lParam);
    if (FTabOrderMode) {
        TabOrderClick(Msg);
        return;
    }
    TControl* Target = FindTargetControl(Msg.hwnd, Msg.lParam);
    if (KeyIsDown(win::VK_CONTROL) || (Msg.hwnd == FormWnd && Target == nullptr)) {
        StartRubberBand(Msg);
        return;
    }
    const unsigned UpsBefore = FButtonUps;
    BeginPress(Msg, Target);
    TControlGuard TargetGuard(Target);
    PumpMessages();
    if (Target != nullptr && !TargetGuard.Alive()) return; // freed meanwhile: nothing to act on

    const TPressDecision Decision = DecidePress(Msg, Target, TargetGuard);
    if (Decision == TPressDecision::pdIgnore) return;
    if (Decision == TPressDecision::pdSwallow) {
        Msg.message = win::WM_NULL;
        return;
    }
    PumpMessages();
    // A quick click: the release was handled while the press was decided.
    // A drag now would hold the capture and the clip with the button up.
    if (FButtonUps != UpsBefore) {
        detail::EnableGrabs(*this);
        return;
    }
    if (Decision == TPressDecision::pdDrag && CanDrag(Target, TargetGuard)) BeginDrag(Msg);
}

// Where the drag would start and which handle was pressed; the handles hide
// unless the press is for a protected control.
void TCustomFormDesigner::BeginPress(const win::MSG& Msg, TControl* Target) {
    win::GetCursorPos(FDragStart);
    if (FGrabHandles != nullptr) {
        FGrabPosition = FGrabHandles->FindHandle(Msg.hwnd);
        if (!IsProtected(Target)) FGrabHandles->SetEnabled(false);
    } else {
        FGrabPosition = gpNone;
    }
}

// Updates the selection for a press and says what comes of it.
TCustomFormDesigner::TPressDecision TCustomFormDesigner::DecidePress(const win::MSG& Msg,
                                                                     TControl* Target,
                                                                     const TControlGuard& Guard) {
    TCustomForm* Form = GetParentForm();
    if (FGrabPosition != gpNone) return TPressDecision::pdDrag;
    if (Target == nullptr) {
        // Nothing designable under the press: the selection goes.
        if (GetRootWindow(Msg.hwnd) == Form->Handle()) {
            SetControl(nullptr);
            Form->SetActiveControl(nullptr);
        }
        return TPressDecision::pdSelect;
    }
    if (IsProtected(Target)) {
        ClickProtected(*this, Target, Guard);
        return TPressDecision::pdIgnore;
    }
    Form->SetActiveControl(nullptr);
    if (KeyIsDown(win::VK_SHIFT)) {
        ToggleMember(*this, Target, Guard);
        return TPressDecision::pdSwallow;
    }
    if (ControlIndex(Target) != -1 && ControlCount() > 1) {
        // A member of a larger selection: it leads, the others follow.
        AddControl(Target);
        return CheckParent() ? TPressDecision::pdSwallow : TPressDecision::pdDrag;
    }
    SetControl(Target);
    return IsLocked(Target) ? TPressDecision::pdSwallow : TPressDecision::pdDrag;
}

// A handle drags the current control, a press on a control drags the selection.
bool TCustomFormDesigner::CanDrag(TControl* Target, const TControlGuard& Guard) const {
    if (FGrabPosition != gpNone) {
        TControl* Primary = GetControl();
        return Primary != nullptr && !IsLocked(Primary);
    }
    return Target != nullptr && Guard.Alive() && !IsLocked(Target);
}

void TCustomFormDesigner::BeginDrag(win::MSG& Msg) {
    StartDrag();
    Msg.message = win::WM_NULL;
    FMouseAction = maDragging;
    if (TControl* P = GetControl()) {
        if (FGrabPosition != gpNone)
            ShowHint(detail::HintText(hmSize, {P->Width(), P->Height()}), hmSize);
        else
            ShowHint(detail::HintText(hmMove, {P->Left(), P->Top()}), hmMove);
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
        // Locked handles do not size: the arrow, as over the locked control.
        const TGrabHandle* Grab = FGrabHandles->FindHandleControl(Msg.hwnd);
        if (Grab != nullptr ? Grab->Locked() : !IsProtected(Target))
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
    if (Msg.message == CopyOf(win::WM_NCLBUTTONUP) && Msg.hwnd == Form->Handle()) return;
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
            if (!FGrabHandles->Enabled()) detail::EnableGrabs(*this);
        }
        break;
    }
    PumpMessages();
}

} // namespace fd
