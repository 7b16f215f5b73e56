// TMainMenu: the link between a main menu and the form that shows its bar.

#include "vcl/MainMenu.h"

#include "vcl/Forms.h"

namespace vcl {

// Forwards menu changes to the one form it is linked to, and once more after loading; the form is
// not owned, and its removal clears the pointer.
TMainMenu::TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}

TMainMenu::~TMainMenu() = default;

void TMainMenu::AttachTo(TCustomForm* Form) {
    if (Form != nullptr) Form->SetMenu(this);
}

void TMainMenu::SetForm(TCustomForm* Value) {
    if (FForm == Value) return;
    FForm = Value;
    if (FForm != nullptr) FForm->FreeNotification(this);
}

void TMainMenu::MenuChanged() {
    // A menu being destroyed stays silent, so the form is not told to use it.
    if (FForm != nullptr && !ComponentState().Contains(csDestroying)) FForm->MenuChanged();
}

void TMainMenu::Loaded() {
    inherited::Loaded();
    MenuChanged();
}

void TMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FForm) FForm = nullptr;
}

} // namespace vcl
