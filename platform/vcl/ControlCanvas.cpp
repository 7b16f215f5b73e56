#include "vcl/ControlCanvas.h"

#include <algorithm>
#include <unordered_map>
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
// The canvases bound to each control (every control that has painted has its
// own), found by control: a form frees thousands of controls at a time.
std::unordered_multimap<TControl*, TControlCanvas*>& BoundCanvases() {
    static std::unordered_multimap<TControl*, TControlCanvas*> Map;
    return Map;
}
} // namespace

TControlCanvas::~TControlCanvas() {
    SetControl(nullptr);
}

void TControlCanvas::SetControl(TControl* Value) {
    if (FControl == Value) return;
    FreeHandle();
    if (FControl != nullptr) {
        auto [First, Last] = BoundCanvases().equal_range(FControl);
        for (auto It = First; It != Last; ++It)
            if (It->second == this) {
                BoundCanvases().erase(It);
                break;
            }
    }
    FControl = Value;
    if (Value != nullptr) BoundCanvases().emplace(Value, this);
}

void TControlCanvas::ControlDestroyed(TControl* Control) {
    std::vector<TControlCanvas*> Bound;
    auto [First, Last] = BoundCanvases().equal_range(Control);
    for (auto It = First; It != Last; ++It)
        Bound.push_back(It->second);
    for (TControlCanvas* Canvas : Bound)
        Canvas->SetControl(nullptr);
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
    // A control being freed has no window and makes none: its canvas draws
    // nowhere (a DC of no window would be the screen's).
    if (!FWindowHandle && FDeviceContext) win::IntersectClipRect(FDeviceContext, 0, 0, 0, 0);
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
