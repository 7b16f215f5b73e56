// TCustomForm and its main menu: the bar's rows in the frame (WM_NCCALCSIZE),
// its painting after the frame (WM_NCPAINT), HTMENU over it, a press on a
// caption, Alt+letter, Alt or F10 alone, and keeping the frame in step with
// the menu.

#include <algorithm>

#include "vcl/Forms.h"
#include "vcl/MainMenu.h"
#include "win/Input.h"
#include "win/Messages.h"
#include "win/Rects.h"
#include "win/WindowPos.h"

namespace vcl {

void TCustomForm::SetMenu(TMainMenu* Value) {
    if (FMenu == Value) return;
    if (FMenu != nullptr) FMenu->SetForm(nullptr);
    // A menu shows its bar on one form at a time.
    if (Value != nullptr && Value->Form() != nullptr && Value->Form() != this)
        Value->Form()->SetMenu(nullptr);
    FMenu = Value;
    if (FMenu != nullptr) {
        FMenu->FreeNotification(this);
        FMenu->SetForm(this);
    }
    MenuChanged();
}

bool TCustomForm::WantsMenuBar() const {
    if (FMenu == nullptr || FParent != nullptr || FParentWindow || FBorderStyle == bsNone)
        return false;
    return !FMenu->MenuBar()->VisibleItems().empty();
}

void TCustomForm::MenuChanged() {
    if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
    const bool Wanted = WantsMenuBar();
    if (!HandleAllocated()) {
        // The client area the window will have changes with the bar.
        if (Wanted != FMenuBarShown) {
            FMenuBarShown = Wanted;
            Realign();
        }
        return;
    }
    if (Wanted != FMenuBarShown)
        win::SetWindowPos(FHandle, nullptr, 0, 0, 0, 0,
                          win::SWP_FRAMECHANGED | win::SWP_NOMOVE | win::SWP_NOSIZE |
                              win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    else if (FMenuBarShown)
        FMenu->MenuBar()->Paint();
}

win::RECT TCustomForm::MenuBarRect() const {
    if (!HandleAllocated() || !FMenuBarShown) return {};
    win::RECT Window;
    win::RECT Client;
    win::POINT Origin{0, 0};
    win::GetWindowRect(FHandle, Window);
    win::GetClientRect(FHandle, Client);
    win::ClientToScreen(FHandle, Origin);
    const int Left = Origin.x - Window.left;
    const int Top = Origin.y - Window.top;
    // The bar may have fewer rows than it asked for in a very low window.
    const int Rows = std::min(vcl::TMenuBar::Height(), Top);
    return {Left, Top - Rows, Left + Client.right, Top};
}

win::RECT TCustomForm::ClientRect() const {
    win::RECT R = TCustomControl::ClientRect();
    if (!HandleAllocated() && WantsMenuBar()) R.bottom = std::max(0, R.bottom - TMenuBar::Height());
    return R;
}

win::POINT TCustomForm::ClientOrigin() const {
    win::POINT P = TCustomControl::ClientOrigin();
    if (!HandleAllocated() && WantsMenuBar()) P.y += TMenuBar::Height();
    return P;
}

void TCustomForm::SetClientWidth(int Value) {
    if (ComponentState().Contains(csLoading)) FLoadedClientWidth = Value;
    TControl::SetClientWidth(Value);
}

void TCustomForm::SetClientHeight(int Value) {
    if (ComponentState().Contains(csLoading)) FLoadedClientHeight = Value;
    TControl::SetClientHeight(Value);
}

// --- Messages ------------------------------------------------------------------------------------

bool TCustomForm::MenuMessage(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_NCCALCSIZE:
        WMNCCalcSize(Message);
        return true;
    case win::WM_NCPAINT:
        DefaultHandler(Message);
        if (FMenuBarShown && FMenu != nullptr) FMenu->MenuBar()->Paint();
        return true;
    case win::WM_NCHITTEST:
        WMNCHitTest(Message);
        return true;
    // A quick second press on the bar is a press too, not a double click.
    case win::WM_NCLBUTTONDOWN:
    case win::WM_NCLBUTTONDBLCLK:
        WMNCLButtonDown(Message);
        return true;
    // Alt or F10 alone (DefWindowProc asks with SC_KEYMENU) selects the bar;
    // SC_KEYMENU with a character opens the caption it underlines.
    case win::WM_SYSCOMMAND:
        if ((Message.WParam & 0xFFF0) != win::SC_KEYMENU || !FMenuBarShown || FMenu == nullptr)
            return false;
        if (Message.LParam == 0)
            FMenu->MenuBar()->SelectFromKeyboard();
        else if (!FMenu->MenuBar()->DropDownAccel(win::WPARAM(Message.LParam)))
            return false;
        return true;
    default:
        return false;
    }
}

// The default frame, then the bar's rows off the top of the client area.
void TCustomForm::WMNCCalcSize(TMessage& Message) {
    DefaultHandler(Message);
    // A minimised window is its caption alone.
    FMenuBarShown = WantsMenuBar() && !win::IsIconic(FHandle);
    if (!FMenuBarShown || Message.LParam == 0) return;
    win::RECT* R = Message.WParam != 0
                       ? &reinterpret_cast<win::NCCALCSIZE_PARAMS*>(Message.LParam)->rgrc[0]
                       : reinterpret_cast<win::RECT*>(Message.LParam);
    R->top = std::min(R->top + TMenuBar::Height(), R->bottom);
}

void TCustomForm::WMNCHitTest(TMessage& Message) {
    win::RECT Bar = MenuBarRect();
    if (!win::IsRectEmpty(Bar)) {
        win::RECT Window;
        win::GetWindowRect(FHandle, Window);
        win::OffsetRect(Bar, Window.left, Window.top);
        if (win::PtInRect(Bar, win::PointFromLParam(Message.LParam))) {
            Message.Result = win::HTMENU;
            return;
        }
    }
    DefaultHandler(Message);
}

void TCustomForm::WMNCLButtonDown(TMessage& Message) {
    if (Message.WParam != win::WPARAM(win::HTMENU) || FMenu == nullptr || !FMenuBarShown) {
        DefaultHandler(Message);
        return;
    }
    win::RECT Window;
    win::GetWindowRect(FHandle, Window);
    const win::POINT At = win::PointFromLParam(Message.LParam);
    TMenuBar* Bar = FMenu->MenuBar();
    const int Index = Bar->ItemAtPos({At.x - Window.left, At.y - Window.top});
    if (Index >= 0) Bar->DropDown(Index, false);
}

void TCustomForm::CMDialogChar(TMessage& Message) {
    TCustomControl::CMDialogChar(Message);
    if (Message.Result != 0 || (Message.LParam & win::KF_ALTDOWN_BIT) == 0 || !FMenuBarShown ||
        FMenu == nullptr)
        return;
    if (FMenu->MenuBar()->DropDownAccel(Message.WParam)) Message.Result = 1;
}

} // namespace vcl
