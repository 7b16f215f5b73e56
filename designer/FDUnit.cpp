// Unit-level state of FDMain: the list of active designers, the shared
// message hook and its procedure, the unit's initialization and finalization,
// and the registration of TFormDesigner for creation by name.

#include <algorithm>
#include <vector>

#include "classes/ClassRegistry.h"
#include "designer/FDMain.h"
#include "win/Queue.h"

namespace fd {

vcl::TListOf<TCustomFormDesigner>* DesignerList = nullptr;
win::HHOOK DesignerHook;

bool Designing() {
    return DesignerList != nullptr && DesignerList->Count() > 0;
}

win::LRESULT DesignerHookProc(int Code, win::WPARAM WParam, win::LPARAM LParam) {
    auto* Msg = reinterpret_cast<win::MSG*>(LParam);
    if (DesignerList != nullptr && Msg != nullptr) {
        // A designer may leave (or be freed) while an earlier one handles the
        // message: only those still in the list are called.
        std::vector<TCustomFormDesigner*> Designers;
        for (int I = 0; I < DesignerList->Count(); ++I)
            Designers.push_back(DesignerList->Items(I));
        for (TCustomFormDesigner* Designer : Designers)
            if (DesignerList != nullptr && DesignerList->Contains(Designer))
                Designer->MessageProc(*Msg);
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
