// Hit testing: which control of the designed form a message's window and
// point word designate. Nothing is cached: every mouse message asks the
// windows and the controls afresh, so controls made, freed or moved
// meanwhile are always seen as they are.

#include "designer/FDMain.h"
#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "win/Rects.h"
#include "win/Window.h"

namespace fd {

using namespace vcl;

namespace {
// The point of a message's lParam, both words read as unsigned numbers.
win::POINT PointOfParam(win::LPARAM LParam) {
    const auto Bits = static_cast<std::uint32_t>(LParam);
    return {static_cast<int>(Bits & 0xFFFF), static_cast<int>((Bits >> 16) & 0xFFFF)};
}

win::HWND ApplicationWindow() {
    return Application != nullptr ? Application->Handle() : win::HWND();
}
} // namespace

// One of the form's components: the form is its owner (what a walk over the
// form's Components would find, without the walk).
bool TCustomFormDesigner::IsFormComponent(const TControl* Control) const {
    TCustomForm* Form = GetParentForm();
    return Form != nullptr && Control != nullptr && Control->Owner() == Form;
}

// The window's control comes from the window itself; it counts when the form
// owns it and it has a parent, as a walk over the form's windowed components
// comparing their handles would find it, and also when it stands directly on
// the form whoever owns it (a control placed there is designed like any
// other). A control without a window cannot own Wnd, so none needs a window
// made to be compared.
TWinControl* TCustomFormDesigner::FindWinControl(win::HWND Wnd) const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr || !Wnd) return nullptr;
    TWinControl* Win = TWinControl::FindControl(Wnd);
    if (Win == nullptr || Win->Parent() == nullptr) return nullptr;
    if (Win->Owner() == Form) return Win;
    const bool OnForm = Win->Parent() == Form && dynamic_cast<TGrabHandle*>(Win) == nullptr;
    return OnForm ? Win : nullptr;
}

TControl* TCustomFormDesigner::ControlAtPos(TWinControl* Parent, const win::POINT& Pos) const {
    if (Parent == nullptr) Parent = GetParentForm();
    if (Parent == nullptr) return nullptr;
    for (int I = 0; I < Parent->ControlCount(); ++I) {
        TControl* Child = Parent->Controls(I);
        if (win::PtInRect(Child->BoundsRect(), Pos)) return Child;
    }
    return nullptr;
}

win::HWND TCustomFormDesigner::GetRootWindow(win::HWND Wnd) const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return Wnd;
    const win::HWND FormWnd = Form->HandleAllocated() ? Form->Handle() : win::HWND();
    const win::HWND AppWnd = ApplicationWindow();
    win::HWND Result = Wnd;
    win::HWND Q = Wnd;
    while (Q && Q != FormWnd && Q != AppWnd) {
        Q = win::GetParent(Q);
        if (Q && Q != AppWnd) Result = Q;
    }
    return Result;
}

TControl* TCustomFormDesigner::FindFormChildAt(win::LPARAM LParam) const {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return nullptr;
    const win::POINT P = PointOfParam(LParam);
    if (TControl* C = Form->ControlAtPos(P, true, false)) return C;
    for (int I = 0; I < Form->ControlCount(); ++I) {
        TControl* Child = Form->Controls(I);
        if (Child->Visible() && win::PtInRect(Child->BoundsRect(), P)) return Child;
    }
    return nullptr;
}

TControl* TCustomFormDesigner::FindTargetControl(win::HWND Wnd, win::LPARAM LParam) const {
    TCustomForm* Form = GetParentForm();
    TControl* Result = nullptr;
    TGrabHandle* Grab = FGrabHandles != nullptr ? FGrabHandles->FindHandleControl(Wnd) : nullptr;
    if (Grab != nullptr) {
        Result = Grab;
    } else {
        TWinControl* Win = FindWinControl(Wnd);
        if (Win != nullptr) {
            TControl* C = Win->ControlAtPos(PointOfParam(LParam), true, false);
            if (C != nullptr && !IsFormComponent(C)) C = nullptr;
            Result = C != nullptr ? C : Win;
        } else {
            while (Wnd && Result == nullptr) {
                Wnd = win::GetParent(Wnd);
                Result = FindWinControl(Wnd);
            }
            if (Result == nullptr) Result = FindFormChildAt(LParam);
        }
    }
    while (Result != nullptr && Result != Form && IsTransparent(Result))
        Result = Result->Parent();
    return Result == Form ? nullptr : Result;
}

} // namespace fd
