#pragma once
// TMainMenu: a form's menu bar. The bar is part of the form's window frame
// (its non-client area), between the caption and the client area, as in
// Win32: ClientHeight leaves it out, Height includes it, and a control at
// Top = 0 sits just below it. A form shows the bar of the menu it is given
// (TCustomForm::SetMenu, or Menu = ... in a form stream) while the menu has
// visible first-level items; the bar itself (TMenuBar) lays out, paints and
// hit-tests the captions and drops their menus down. A change of a
// first-level item (caption, visibility, Enabled, added or taken out)
// repaints the bar or, when the bar comes or goes, recalculates the frame.

#include "vcl/MenuBar.h"
#include "vcl/MenuItem.h"

namespace vcl {

class TCustomForm;

class TMainMenu : public TMenu {
    FD_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // Makes this the menu of Form (Form->SetMenu(this)), whose frame then shows the bar.
    void AttachTo(TCustomForm* Form);
    // The form whose menu this is; null when none.
    TCustomForm* Form() const { return FForm; }
    // The bar on that form; null when the menu is no form's menu.
    TMenuBar* MenuBar() { return FForm != nullptr ? &FBar : nullptr; }

    void MenuChanged() override;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TCustomForm;
    // Called by the form's SetMenu.
    void SetForm(TCustomForm* Value);

    TCustomForm* FForm = nullptr;
    TMenuBar FBar{this};
};

} // namespace vcl
