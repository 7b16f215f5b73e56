#pragma once
// TPopupMenu: a menu shown at a point. Popup runs the menu loop (see
// vcl/MenuTracker.h) and returns when the menu closes; a chosen item's
// OnClick runs after the menu windows are gone and before Popup returns.
// OnPopup runs first, before the menu shows. A control whose PopupMenu is set
// opens it on a right click (WM_CONTEXTMENU) while AutoPopup is true, with
// PopupComponent set to the control.

#include "vcl/ControlMessages.h"
#include "vcl/MenuItem.h"
#include "win/WinTypes.h"

namespace vcl {

class TWinControl;

FD_ENUM(TPopupAlignment, paLeft, paRight, paCenter);

class TPopupMenu : public TMenu {
    FD_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* AOwner);

    // Shows the menu with its top-left corner (paLeft; paRight: top-right,
    // paCenter: top-centre) at the screen point X, Y.
    virtual void Popup(int X, int Y);

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment Value) { FAlignment = Value; }
    // The control the menu was last opened for (held with free notification).
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    win::POINT PopupPoint() const { return FPopupPoint; }

    const TNotifyEvent& OnPopup() const { return FOnPopup; }
    void SetOnPopup(TNotifyEvent Value) { FOnPopup = std::move(Value); }

    static void DeclarePublished(TClassBuilder<TPopupMenu>& c);

protected:
    virtual void DoPopup(TObject* Sender) { FOnPopup(Sender); }
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool FAutoPopup = true;
    TPopupAlignment FAlignment = paLeft;
    TComponent* FPopupComponent = nullptr;
    win::POINT FPopupPoint;
    TNotifyEvent FOnPopup;
};

// WM_CONTEXTMENU of a windowed control: opens the popup menu of the graphic
// child under the point, or else of the control itself, when its AutoPopup
// is set (lParam -1, from the keyboard, opens it at the control's top-left
// corner). Returns true and sets Message.Result to 1 when a menu was shown;
// false leaves the message to the default handling, which passes it to the
// parent window.
bool ShowContextPopup(TWinControl* Control, TMessage& Message);

} // namespace vcl
