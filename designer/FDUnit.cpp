// Unit-level state of FDMain: the list of active designers, the shared
// message hook and its procedure, the unit's initialization and finalization,
// and the registration of TFormDesigner for creation by name.

#include <algorithm>
#include <vector>

#include "classes/ClassRegistry.h"
#include "designer/FDMain.h"
#include "vcl/Application.h"
#include "win/Queue.h"

namespace fd {

vcl::TListOf<TCustomFormDesigner>* DesignerList = nullptr;
win::HHOOK DesignerHook;

bool Designing() {
    return DesignerList != nullptr && DesignerList->Count() > 0;
}

namespace {

// MessageProc for the hook. The hook runs inside the retrieval of the message,
// outside the application's handling of it: an exception goes to the
// application here, as it would from Application.OnMessage, and the message
// that raised is not dispatched.
void HookMessageProc(TCustomFormDesigner* Designer, win::MSG& Msg) {
    try {
        Designer->MessageProc(Msg);
    } catch (...) {
        Msg.message = win::WM_NULL;
        if (vcl::Application == nullptr) throw;
        vcl::Application->HandleException(Designer);
    }
}

} // namespace

win::LRESULT DesignerHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
    auto* Msg = reinterpret_cast<win::MSG*>(LParam);
    // A peeked message that stays in the queue passes the designers when it is taken.
    const bool Removed = (WParam & win::PM_REMOVE) != 0;
    if (DesignerList != nullptr && Msg != nullptr && Removed) {
        // A designer may leave (or be freed) while an earlier one handles the
        // message: only those still in the list are called.
        std::vector<TCustomFormDesigner*> Designers;
        for (int I = 0; I < DesignerList->Count(); ++I)
            Designers.push_back(DesignerList->Items(I));
        for (TCustomFormDesigner* Designer : Designers)
            if (DesignerList != nullptr && DesignerList->Contains(Designer))
                HookMessageProc(Designer, *Msg);
    }
    return win::CallNextHookEx(DesignerHook, Code, WParam, LParam);
}

void InitializeDesignerUnit() {
    if (DesignerList == nullptr) DesignerList = new vcl::TListOf<TCustomFormDesigner>();
}

void FinalizeDesignerUnit() {
    // A hook left installed would walk the freed list with the next message.
    if (DesignerHook) {
        win::UnhookWindowsHookEx(DesignerHook);
        DesignerHook = win::HHOOK();
    }
    delete DesignerList;
    DesignerList = nullptr;
}

namespace {

struct TDesignerUnit {
    TDesignerUnit() {
        InitializeDesignerUnit();
        vcl::RegisterClass(TFormDesigner::StaticClass());
    }
    ~TDesignerUnit() { FinalizeDesignerUnit(); }
};

const TDesignerUnit DesignerUnit;

} // namespace

} // namespace fd
