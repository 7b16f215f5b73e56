#pragma once
// Unit FDReg: the designer component in an IDE. Register puts TFormDesigner
// on the palette page "Tolvane", with its picture (the bitmap resource
// TFORMDESIGNER), and gives TCustomFormDesigner and every descendant the
// component editor TFormDesignerEditor, whose one command opens the control
// lists editor on the locked list.

#include <string>

#include "ide/DesignIntf.h"

namespace vcl {
class TBitmap;
}

namespace fd {

// Called by the IDE host once when it loads the package.
void Register();

class TFormDesignerEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;

    // Runs the lists editor on the edited designer (EInvalidCast for any other
    // component, whatever Index); OK tells the IDE the form was modified.
    void ExecuteVerb(int Index) override;
    // "Control &lists editor...", whatever Index.
    std::string GetVerb(int Index) override;
    int GetVerbCount() override;
};

// Draws the palette picture: 24 x 24 pixels in the sixteen standard colours,
// the bottom-left pixel the transparent background.
void DrawFormDesignerBitmap(vcl::TBitmap* Bitmap);

} // namespace fd
