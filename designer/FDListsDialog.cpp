// The designer opens the control lists editor on itself.

#include "designer/FDMain.h"
#include "dialogs/FDEditor.h"

namespace fd {

bool TCustomFormDesigner::EditControlLists(TListType List) {
    return EditLists(this, List);
}

} // namespace fd
