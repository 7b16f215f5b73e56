// MessageProc, the designer's message procedure, as far as the designer core
// needs it: the gate (a locked designer, or one whose form is not live, only
// shows the message to OnMessage), and the messages that keep the design
// surface up to date: the form's size and paint messages, the redraw of the
// multi-select marks, and the application's activation. The mouse and the
// keyboard are handled by the interaction, which adds its rows here; until
// then their messages pass on unchanged.

#include "designer/FDMain.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "win/Queue.h"

namespace fd {

using namespace vcl;

bool TCustomFormDesigner::IsFormLive() const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return false;
    if (Form->Active()) return true;
    // Embedded in another control's window (not the application's). There
    // are no ActiveX forms on this platform.
    TWinControl* Parent = Form->Parent();
    return Parent != nullptr && (Application == nullptr || Parent->Handle() != Application->Handle());
}

void TCustomFormDesigner::MessageProc(win::MSG& Msg) {
    TCustomForm* Form = GetParentForm();
    if (Locked() || Form == nullptr || !IsFormLive()) {
        FOnMessage(this, Msg);
        return;
    }
    const bool ForForm = Form->HandleAllocated() && Msg.hwnd == Form->Handle();
    switch (Msg.message) {
    case win::WM_SIZE:
        if (ForForm) UpdateGrabs();
        break;
    case win::WM_PAINT:
        if (ForForm) {
            if (ControlCount() > 1) win::PostMessage(Form->Handle(), DM_REDRAWMARKS, 0, 0);
            // Keeps the tile in step with the form's colour and font colour.
            if (FDisplayGrid) UpdateGrid();
        }
        break;
    case DM_REDRAWMARKS:
        if (ControlCount() > 1) {
            const int Count = ControlCount();
            for (int I = 0; I < Count; ++I) DrawMultiSelect(Controls(I));
        }
        break;
    case CM_ACTIVATE:
        if (!IsProtected(Form->ActiveControl())) Form->SetActiveControl(nullptr);
        break;
    case CM_DEACTIVATE:
        LeaveMouseAction();
        break;
    default:
        break;
    }
}

} // namespace fd
