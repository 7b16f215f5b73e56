#pragma once
// TMainMenu: a form's menu bar. The bar is a strip at the top of the form's
// client area (a TMenuBar aligned alTop), not a part of the window frame: it
// needs nothing of the window system's frame code, and the form's own
// alignment keeps the other controls below it. The bar is made by
// AttachTo(Form) (or when the menu is loaded into a form) and has no owner, so
// form streams do not carry it. Clicking a caption drops its items down with
// the popup menu's loop; Left and Right inside a drop-down move to the
// neighbouring menu.

#include "vcl/CustomControl.h"
#include "vcl/MenuItem.h"

namespace vcl {

class TCustomForm;
class TMainMenu;

class TMenuBar : public TCustomControl {
    FD_CLASS(TMenuBar, TCustomControl)
public:
    TMenuBar(TMainMenu* Menu);

    // The index of the top-level item under a client point; -1 for none.
    int ItemAtPos(win::POINT Pos) const;
    win::RECT ItemRect(int Index) const;
    // Drops the menu of a top-level item down and runs it until it closes.
    void DropDown(int Index, bool FromKeyboard);
    int Highlighted() const { return FHighlighted; }

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;

private:
    std::vector<TMenuItem*> VisibleItems() const;

    TMainMenu* FMenu;
    int FHighlighted = -1;
};

class TMainMenu : public TMenu {
    FD_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // Shows the menu bar on Form (once); the bar goes with the menu or the form.
    void AttachTo(TCustomForm* Form);
    TMenuBar* MenuBar() const { return FBar; }

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TMenuBar;
    TMenuBar* FBar = nullptr;
};

} // namespace vcl
