/*
 * Connects the designer component to an IDE host: registration supplies a factory for the editor,
 * and the editor made from it runs the lists dialog when its verb is executed.
 */
#include "ide/FDReg.h"

#include "classes/Object.h"
#include "designer/FDMain.h"
#include "dialogs/FDEditor.h"
#include "ide/DesignRegistry.h"

namespace fd {

using namespace vcl;

void Register() {
    RegisterComponents("Tolvane", {TFormDesigner::StaticClass()});
    RegisterComponentEditor(TCustomFormDesigner::StaticClass(), EditorClass<TFormDesignerEditor>());
    RegisterBitmapResource("TFORMDESIGNER", &DrawFormDesignerBitmap);
}

void TFormDesignerEditor::ExecuteVerb(int) {
    auto* Designer = As<TCustomFormDesigner>(Component());
    // False covers a cancelled dialog and a designer freed while it was open, so neither marks the
    // form modified.
    if (!EditLists(Designer, ltLocked)) return;
    // Held for this call only, released also when Modified raises.
    const TDesignerRef FormDesigner = GetDesigner();
    if (FormDesigner) FormDesigner->Modified();
}

std::string TFormDesignerEditor::GetVerb(int) {
    return "Control &lists editor...";
}

int TFormDesignerEditor::GetVerbCount() {
    return 1;
}

} // namespace fd
