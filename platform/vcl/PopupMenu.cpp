// TPopupMenu: showing the menu, and opening menus on right clicks.

#include "vcl/PopupMenu.h"

#include "classes/ClassBuilder.h"
#include "vcl/MenuTracker.h"
#include "vcl/MenuWindow.h"
#include "vcl/WinControl.h"
#include "win/Messages.h"

namespace vcl {

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

void TPopupMenu::SetPopupComponent(TComponent* Value) {
    if (FPopupComponent == Value) return;
    // The old component's notification is withdrawn before the new one is requested, leaving the
    // menu registered with the component it holds.
    if (FPopupComponent != nullptr) FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (Value != nullptr) Value->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Without this the menu would keep a dangling pointer once the component is freed.
    if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::Popup(int X, int Y) {
    FPopupPoint = {X, Y};
    // Runs after PopupPoint is stored and before anything is measured or shown, so a handler can
    // read the point and still change the items.
    DoPopup(this);
    TMenuTracker Tracker;
    win::POINT At{X, Y};
    if (FAlignment != paLeft) {
        // The width is known once the window is laid out: measure with a
        // throw-away level only when the alignment needs it.
        TMenuWindow Probe(Items(), {-10000, -10000});
        const int Width = Probe.ScreenRect().right - Probe.ScreenRect().left;
        // With X 500 and a menu 120 wide, paRight starts at 380 and paCenter at 440.
        At.x -= FAlignment == paRight ? Width : Width / 2;
    }
    TMenuItem* Chosen = Tracker.Track(Items(), At);
    // Null means the menu closed without a choice.
    if (Chosen != nullptr) Chosen->Click();
}

void TPopupMenu::DeclarePublished(TClassBuilder<TPopupMenu>& c) {
    c.Prop("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
    c.Prop("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup).Default(true);
    c.Prop("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::SetOnPopup);
}

bool ShowContextPopup(TWinControl* Control, TMessage& Message) {
    win::POINT Screen = win::PointFromLParam(Message.LParam);
    const bool FromKeyboard = Message.LParam == -1;
    // The keyboard's -1 holds no position, so the control's client origin stands in for it.
    if (FromKeyboard) Screen = Control->ClientToScreen({0, 0});
    TControl* Target = nullptr;
    // A child is chosen only if it has a menu of its own; otherwise the control's menu is used.
    // Once chosen, a child whose AutoPopup is off ends the search with false, and the control's
    // menu is not tried.
    if (!FromKeyboard)
        if (TControl* Child = Control->ControlAtPos(Control->ScreenToClient(Screen), false);
            Child != nullptr && Child->PopupMenu() != nullptr)
            Target = Child;
    if (Target == nullptr) Target = Control;
    TPopupMenu* Menu = Target->PopupMenu();
    if (Menu == nullptr || !Menu->AutoPopup()) return false;
    // Ends a mouse capture or similar mode in the control before the menu loop takes over the
    // input.
    Control->Perform(win::WM_CANCELMODE, 0, 0);
    // Set before Popup, so that an OnPopup handler can already ask which control was clicked.
    Menu->SetPopupComponent(Target);
    Menu->Popup(Screen.x, Screen.y);
    Message.Result = 1;
    return true;
}

} // namespace vcl
