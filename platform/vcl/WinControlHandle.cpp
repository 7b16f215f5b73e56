// TWinControl: making and destroying the window, and the bridge from the
// window system's procedure to the control's WindowProc (its handlers are in
// WinControlMessages.cpp).

#include <algorithm>
#include <exception>

#include "rtl/FindNearEnd.h"
#include "vcl/Application.h"
#include "vcl/ControlCanvas.h"
#include "vcl/Forms.h"
#include "vcl/WinControl.h"
#include "win/Input.h"
#include "win/WindowPos.h"

namespace vcl {

bool TWinControl::Departing() const {
    for (const TControl* Control = this; Control != nullptr; Control = Control->Parent())
        if (Control->ComponentState().Contains(csDestroying)) return true;
    return false;
}

win::HWND TWinControl::Handle() {
    // A control being freed, or inside a container being freed, makes no
    // window: it answers that it has none (a destructor must not raise, and a
    // new window would only be destroyed again).
    if (!HandleAllocated() && !Departing()) CreateHandle();
    return FHandle;
}

void TWinControl::CreateParams(TCreateParams& Params) {
    Params.Caption = FText;
    Params.Style = win::WS_CHILD | win::WS_CLIPSIBLINGS;
    if (FControlStyle.Contains(csAcceptsControls)) Params.Style |= win::WS_CLIPCHILDREN;
    if (FTabStop) Params.Style |= win::WS_TABSTOP;
    if (!FEnabled) Params.Style |= win::WS_DISABLED;
    Params.X = FLeft;
    Params.Y = FTop;
    Params.Width = FWidth;
    Params.Height = FHeight;
    Params.WindowClassStyle = win::CS_VREDRAW | win::CS_HREDRAW;
    if (FControlStyle.Contains(csDoubleClicks)) Params.WindowClassStyle |= win::CS_DBLCLKS;
    Params.WindowClassCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
    Params.WinClassName = ClassName();
}

void TWinControl::RegisterWindowClass(const TCreateParams& Params) {
    win::WNDCLASS Existing;
    if (win::GetClassInfo(nullptr, Params.WinClassName.c_str(), Existing)) return;
    win::WNDCLASS Class;
    Class.style = Params.WindowClassStyle;
    Class.lpfnWndProc = &TWinControl::StdWndProc;
    Class.hCursor = Params.WindowClassCursor;
    Class.lpszClassName = Params.WinClassName.c_str();
    if (win::RegisterClass(Class) == 0)
        throw EOutOfResources("Cannot register the window class " + Params.WinClassName);
}

void TWinControl::CreateWnd() {
    TCreateParams Params;
    CreateParams(Params);
    const bool Child = (Params.Style & win::WS_CHILD) != 0;
    if (FParent != nullptr) {
        Params.WndParent = FParent->Handle();
        if (!Params.WndParent) return; // the parent is going and has no window
    } else if (FParentWindow)
        Params.WndParent = FParentWindow;
    else if (Child)
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    // A child shows with its own Visible, once it is loaded; a top-level window
    // is shown by UpdateShowing.
    Params.Style &= ~win::WS_VISIBLE;
    if (Child && FVisible && !ShowWithheld()) Params.Style |= win::WS_VISIBLE;
    RegisterWindowClass(Params);
    const win::HWND Wnd = win::CreateWindowEx(
        Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style, Params.X,
        Params.Y, Params.Width, Params.Height, Params.WndParent, 0, nullptr, this);
    if (!Wnd) throw EOutOfResources("Error creating window for " + ClassName());
    FHandle = Wnd;
}

void TWinControl::CreateHandle() {
    if (HandleAllocated()) return;
    // The parent's window first: making it makes the windows of its visible
    // children, this one's among them, and a control has one window only.
    if (FParent != nullptr) FParent->HandleNeeded();
    if (HandleAllocated()) return;
    CreateWnd();
    if (!HandleAllocated()) return;
    UpdateZOrder();
    CreateChildHandles();
}

void TWinControl::CreateChildHandles() {
    for (std::size_t I = std::size_t(FGraphicCount); I < FControls.size(); ++I) {
        auto* Child = static_cast<TWinControl*>(FControls[I]);
        if (Child->FVisible && !Child->HandleAllocated()) Child->CreateHandle();
    }
}

void TWinControl::UpdateZOrder() {
    if (!HandleAllocated() || FParent == nullptr) return;
    // The window goes just below the nearest sibling above it that has a window.
    win::HWND InsertAfter = win::HWND_TOP;
    auto& Siblings = FParent->FControls;
    auto It = FindNearEnd(Siblings, this);
    for (++It; It != Siblings.end(); ++It) {
        auto* Above = static_cast<TWinControl*>(*It);
        if (Above->HandleAllocated()) {
            InsertAfter = Above->FHandle;
            break;
        }
    }
    win::SetWindowPos(FHandle, InsertAfter, 0, 0, 0, 0,
                      win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

void TWinControl::DestroyWnd() {
    const win::HWND Wnd = FHandle;
    TControlCanvas::FreeDeviceContextsOf(Wnd);
    win::DestroyWindow(Wnd);
    FHandle = nullptr;
}

void TWinControl::DestroyHandle() {
    if (!HandleAllocated()) return;
    FControlState.Include(csDestroyingHandle);
    for (std::size_t I = std::size_t(FGraphicCount); I < FControls.size(); ++I)
        static_cast<TWinControl*>(FControls[I])->DestroyHandle();
    if (ParentWindowGoing()) HideWithoutRedraw();
    DestroyWnd();
    FControlState.Exclude(csDestroyingHandle);
}

bool TWinControl::ParentWindowGoing() const {
    return FParent != nullptr &&
           (FParent->Departing() || FParent->FControlState.Contains(csDestroyingHandle));
}

// The parent's area this window leaves is never painted again when the
// parent's window goes too, and telling it (and each sibling below this one)
// would cost a pass over the siblings for each child of a closing form.
void TWinControl::HideWithoutRedraw() {
    if (!(win::GetWindowLongPtr(FHandle, win::GWL_STYLE) & win::WS_VISIBLE)) return;
    win::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                      win::SWP_HIDEWINDOW | win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOZORDER |
                          win::SWP_NOACTIVATE | win::SWP_NOREDRAW);
}

void TWinControl::RecreateWnd() {
    if (!HandleAllocated()) return;
    const bool WasShowing = FShowing;
    FControlState.Include(csRecreating);
    TControlGuard Guard(this);
    DestroyHandle();
    FShowing = false;
    if (WasShowing) UpdateShowing();
    if (Guard.Alive()) FControlState.Exclude(csRecreating);
}

TWinControl* TWinControl::FindControl(win::HWND Wnd) {
    if (!Wnd || win::GetWindowProc(Wnd) != &TWinControl::StdWndProc) return nullptr;
    return reinterpret_cast<TWinControl*>(win::GetWindowLongPtr(Wnd, win::GWLP_USERDATA));
}

win::LRESULT TWinControl::StdWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                     win::LPARAM LParam) {
    auto* Control = reinterpret_cast<TWinControl*>(win::GetWindowLongPtr(Wnd, win::GWLP_USERDATA));
    if (Control == nullptr && Msg == win::WM_NCCREATE) {
        const auto* Create = reinterpret_cast<const win::CREATESTRUCT*>(LParam);
        Control = static_cast<TWinControl*>(Create->lpCreateParams);
        if (Control != nullptr) {
            win::SetWindowLongPtr(Wnd, win::GWLP_USERDATA,
                                  reinterpret_cast<win::LONG_PTR>(Control));
            Control->FHandle = Wnd;
        }
    }
    if (Control == nullptr) return win::DefWindowProc(Wnd, Msg, WParam, LParam);
    TMessage Message{Msg, WParam, LParam, 0};
    try {
        Control->CallWindowProc(Message);
    } catch (...) {
        // An exception must not unwind through the window system; the
        // application reports it, as the class library's main window procedure does.
        // Without one it would leave the destructor freeing the window: dropped.
        if (Application != nullptr)
            Application->HandleException(Control);
        else if (!Control->Departing() && !Control->FControlState.Contains(csDestroyingHandle))
            throw;
    }
    return Message.Result;
}

void TWinControl::WMNCDestroy(TMessage& Message) {
    DefaultHandler(Message);
    if (HandleAllocated()) {
        win::SetWindowLongPtr(FHandle, win::GWLP_USERDATA, 0);
        FHandle = nullptr;
    }
    FShowing = false;
}

void TWinControl::DefaultHandler(TMessage& Message) {
    if (HandleAllocated()) {
        Message.Result = win::DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
        return;
    }
    TControl::DefaultHandler(Message);
}

} // namespace vcl
