#include "vcl/ControlCanvas.h"

#include <algorithm>
#include <vector>

#include "vcl/WinControl.h"
#include "win/Paint.h"
#include "win/gdi/Gdi.h"

namespace vcl {

namespace {
// The canvases holding a DC borrowed from a window.
std::vector<TControlCanvas*>& CanvasList() {
    static std::vector<TControlCanvas*> List;
    return List;
}
// The canvases bound to a control.
std::vector<TControlCanvas*>& BoundList() {
    static std::vector<TControlCanvas*> List;
    return List;
}
} // namespace

TControlCanvas::~TControlCanvas() { SetControl(nullptr); }

void TControlCanvas::SetControl(TControl* Value) {
    if (FControl == Value) return;
    FreeHandle();
    if (FControl != nullptr) std::erase(BoundList(), this);
    FControl = Value;
    if (Value != nullptr) BoundList().push_back(this);
}

void TControlCanvas::ControlDestroyed(TControl* Control) {
    const std::vector<TControlCanvas*> List = BoundList();
    for (TControlCanvas* Canvas : List)
        if (Canvas->FControl == Control) Canvas->SetControl(nullptr);
}

void TControlCanvas::CreateHandle() {
    if (FControl == nullptr || FDeviceContext) return;
    if (auto* Win = dynamic_cast<TWinControl*>(FControl)) {
        FWindowHandle = Win->Handle();
        FDeviceContext = win::GetDC(FWindowHandle);
    } else {
        TWinControl* Parent = FControl->Parent();
        if (Parent == nullptr)
            throw EInvalidOperation("Control '" + FControl->Name() + "' has no parent window");
        FWindowHandle = Parent->Handle();
        FDeviceContext = win::GetDC(FWindowHandle);
        win::SetViewportOrgEx(FDeviceContext, FControl->Left(), FControl->Top());
        win::IntersectClipRect(FDeviceContext, 0, 0, FControl->Width(), FControl->Height());
    }
    if (!FDeviceContext) throw EOutOfResources("Out of system resources");
    CanvasList().push_back(this);
    SetHandle(FDeviceContext);
}

void TControlCanvas::FreeHandle() {
    if (!FDeviceContext) return;
    SetHandle(nullptr);
    win::ReleaseDC(FWindowHandle, FDeviceContext);
    FDeviceContext = nullptr;
    FWindowHandle = nullptr;
    std::erase(CanvasList(), this);
}

void TControlCanvas::FreeDeviceContexts() {
    const std::vector<TControlCanvas*> List = CanvasList();
    for (TControlCanvas* Canvas : List)
        if (Canvas->LockCount() == 0) Canvas->FreeHandle();
}

void TControlCanvas::FreeDeviceContextsOf(win::HWND Wnd) {
    const std::vector<TControlCanvas*> List = CanvasList();
    for (TControlCanvas* Canvas : List)
        if (Canvas->FWindowHandle == Wnd) Canvas->FreeHandle();
}

} // namespace vcl
