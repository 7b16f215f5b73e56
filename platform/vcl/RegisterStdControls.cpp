// Registration of the standard controls for creation by name.

#include "classes/ClassRegistry.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace vcl {

// Registering a class again does nothing, so this runs in full every time:
// InitApplication restores what a program unregistered.
void RegisterStdControls() {
    RegisterClasses({TButton::StaticClass(), TLabel::StaticClass(), TEdit::StaticClass(),
                     TMemo::StaticClass(), TCheckBox::StaticClass(), TRadioButton::StaticClass(),
                     TListBox::StaticClass(), TGroupBox::StaticClass(), TPanel::StaticClass(),
                     TRadioGroup::StaticClass(), TShape::StaticClass(), TBevel::StaticClass(),
                     TTimer::StaticClass(), TSpeedButton::StaticClass(), TMenuItem::StaticClass(),
                     TPopupMenu::StaticClass(), TMainMenu::StaticClass()});
}

} // namespace vcl
