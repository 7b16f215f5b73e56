// Activation and deactivation of the designer, and the two ways it
// intercepts the messages of the GUI thread: chaining Application.OnMessage
// (mpEvent) or the thread's WH_GETMESSAGE hook shared by all designers
// (mpHook).

#include "designer/FDShared.h"
#include "dialogs/FDAlPal.h"
#include "vcl/Application.h"
#include "vcl/Brush.h"
#include "vcl/Forms.h"
#include "win/Paint.h"
#include "win/Queue.h"

namespace fd {

using namespace vcl;

namespace {

// SetControl(nil), finished even when an event handler raises: each attempt
// removes at least one control before the handler runs.
void ClearSelectionKeeping(TCustomFormDesigner& Designer, std::exception_ptr& Pending) {
    for (;;) {
        try {
            Designer.SetControl(nullptr);
            return;
        } catch (...) {
            if (!Pending) Pending = std::current_exception();
            if (Designer.ControlCount() == 0) return;
        }
    }
}

void RedrawForm(TCustomForm* Form) {
    if (Form != nullptr && Form->HandleAllocated())
        win::RedrawWindow(Form->Handle(), nullptr, win::HRGN(),
                          win::RDW_INVALIDATE | win::RDW_ERASE);
}

} // namespace

void TCustomFormDesigner::SetActive(bool Value) {
    if (Value == FActive) return;
    // An exception from a selection event does not stop the state change
    // half-way: it goes on once the change is complete.
    std::exception_ptr Pending;
    if (Value)
        Activate(Pending);
    else
        Deactivate(Pending);
    FActive = Value;
    RedrawForm(GetParentForm());
    if (FActive)
        FOnActivate(this);
    else
        FOnDeactivate(this);
    if (Pending) std::rethrow_exception(Pending);
}

void TCustomFormDesigner::Activate(std::exception_ptr& Pending) {
    if (Owner() == nullptr) throw EFormDesigner("TFormDesigner has no parent window.");
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr)
        throw EFormDesigner("Owner of TFormDesigner must be TCustomForm descendant.");

    FGrabHandles = new TGrabHandles(this);
    ClearSelectionKeeping(*this, Pending);
    UpdateGrabs();
    if (!IsProtected(Form->ActiveControl())) Form->SetActiveControl(nullptr);
    InitializeDesignerUnit();
    if (!DesignerList->Contains(this)) DesignerList->Add(this);
    InstallInterception();
    WatchForm();
    FSavedBrush->Assign(Form->Brush());
    Form->Brush()->SetBitmap(FGridBitmap.get());
    FGridInstalled = true;
    Update();
    if (FAlignmentPalette.Contains(apAutoShow)) ShowAlignmentPalette();
}

void TCustomFormDesigner::Deactivate(std::exception_ptr& Pending) {
    HideAlignmentPalette();
    SetTabOrderMode(false);
    LeaveMouseAction();
    HideHint();
    if (TCustomForm* Form = GetParentForm()) {
        Form->Brush()->Assign(FSavedBrush.get());
        // A colour given to the form while it was designed stays.
        Form->Brush()->SetColor(Form->Color());
    }
    FGridInstalled = false;
    if (DesignerList != nullptr) DesignerList->Remove(this);
    ClearSelectionKeeping(*this, Pending);
    RemoveInterception();
    UnwatchForm();
    delete FGrabHandles;
    FGrabHandles = nullptr;
}

struct TCustomFormDesigner::TFormWatch {
    TCustomFormDesigner* Designer = nullptr;
    TWndMethod Previous;
};

// The form's window procedure while it is designed: the form's own first.
struct TCustomFormDesigner::TFormWatchProc {
    std::shared_ptr<TFormWatch> Link;
    void operator()(TMessage& Message) const {
        const std::shared_ptr<TFormWatch> Keep = Link; // the procedure may be replaced meanwhile
        Keep->Previous(Message);
        if (Keep->Designer != nullptr) Keep->Designer->FormWindowMessage(Message);
    }
};

void TCustomFormDesigner::WatchForm() {
    TCustomForm* Form = GetParentForm();
    FFormWatch = std::make_shared<TFormWatch>();
    FFormWatch->Designer = this;
    FFormWatch->Previous = Form->WindowProc();
    Form->SetWindowProc(TFormWatchProc{FFormWatch});
}

// Our procedure is taken out when it is still the form's; under another one
// installed since, it stays and only passes messages on.
void TCustomFormDesigner::UnwatchForm() {
    if (!FFormWatch) return;
    FFormWatch->Designer = nullptr;
    if (TCustomForm* Form = GetParentForm()) {
        const TWndMethod Current = Form->WindowProc();
        const auto* Ours = Current.target<TFormWatchProc>();
        if (Ours != nullptr && Ours->Link == FFormWatch) Form->SetWindowProc(FFormWatch->Previous);
    }
    FFormWatch.reset();
}

void TCustomFormDesigner::FormWindowMessage(const TMessage& Message) {
    if (FMouseAction == maNone) return;
    TCustomForm* Form = GetParentForm();
    // Released to no window at the button-up (the form's own capture ends
    // there): the button-up copy that follows ends the action.
    const win::HWND Taker(std::uint32_t(Message.LParam));
    const bool Lost = Message.Msg == win::WM_CAPTURECHANGED &&
                      (Form == nullptr || !Form->HandleAllocated() || Taker != Form->Handle()) &&
                      (Taker || detail::KeyIsDown(win::VK_LBUTTON));
    const bool Deactivated =
        (Message.Msg == win::WM_ACTIVATE && (Message.WParam & 0xFFFF) == win::WA_INACTIVE) ||
        Message.Msg == win::WM_CANCELMODE;
    if (Lost || Deactivated) LeaveMouseAction();
}

void TCustomFormDesigner::InstallInterception() {
    if (FMessageProcessor == mpHook) {
        // One hook for the thread; a later designer shares it.
        if (!DesignerHook)
            DesignerHook = win::SetWindowsHookEx(win::WH_GETMESSAGE, &DesignerHookProc, nullptr,
                                                 win::GetCurrentThreadId());
        return;
    }
    if (Application == nullptr) return;
    FOldOnMessage = Application->OnMessage();
    FMessageLink = std::make_shared<TMessageLink>();
    FMessageLink->Designer = this;
    FInstalledOnMessage = [Link = FMessageLink](win::MSG& Msg, bool& Handled) {
        if (TCustomFormDesigner* Designer = Link->Designer) Designer->MessageProc(Msg);
        // The designer may have left while it handled the message; its link
        // then holds the handler it had saved.
        TMessageEvent Next = Link->Designer != nullptr ? Link->Designer->FOldOnMessage : Link->Next;
        Next(Msg, Handled);
    };
    Application->SetOnMessage(FInstalledOnMessage);
}

void TCustomFormDesigner::RemoveInterception() {
    if (FMessageProcessor == mpHook) {
        if (!Designing() && DesignerHook) {
            win::UnhookWindowsHookEx(DesignerHook);
            DesignerHook = win::HHOOK();
        }
        return;
    }
    if (!FMessageLink) return;
    if (Application != nullptr && Application->OnMessage() == FInstalledOnMessage) {
        Application->SetOnMessage(FOldOnMessage);
    } else if (DesignerList != nullptr) {
        // Leaving from the middle of the chain: the designer that saved our
        // handler takes over the one we saved.
        for (int I = 0; I < DesignerList->Count(); ++I) {
            TCustomFormDesigner* Other = DesignerList->Items(I);
            if (Other->FOldOnMessage == FInstalledOnMessage) Other->FOldOnMessage = FOldOnMessage;
        }
    }
    // Whoever else still holds our handler reaches the saved one through it.
    FMessageLink->Next = FOldOnMessage;
    FMessageLink->Designer = nullptr;
    FMessageLink.reset();
    FInstalledOnMessage = nullptr;
    FOldOnMessage = nullptr;
}

void TCustomFormDesigner::ApplicationMessage(win::MSG& Msg, bool& Handled) {
    MessageProc(Msg);
    if (FOldOnMessage) {
        TMessageEvent Old = FOldOnMessage;
        Old(Msg, Handled);
    }
}

void TCustomFormDesigner::SetMessageProcessor(TMessageProcessor Value) {
    if (FActive)
        throw EFormDesigner("Cannot change message processor when TFormDesigner is activated");
    FMessageProcessor = Value;
}

void TCustomFormDesigner::SetAlignmentPalette(TAlignmentPaletteOptions Value) {
    FAlignmentPalette = Value;
    if (FPaletteForm == nullptr) return;
    FPaletteForm->SetFormStyle(Value.Contains(apStayOnTop) ? fsStayOnTop : fsNormal);
    FPaletteForm->SetShowHint(Value.Contains(apShowHints));
    FPaletteForm->SetFlatButtons(Value.Contains(apFlatButtons));
}

void TCustomFormDesigner::ShowAlignmentPalette() {
    if (FPaletteForm != nullptr) FPaletteForm->Show();
}

void TCustomFormDesigner::HideAlignmentPalette() {
    if (FPaletteForm != nullptr) FPaletteForm->Hide();
}

} // namespace fd
