/*
 * Default bodies for component editors: with a verb count of zero Edit does nothing, while a
 * descendant that reports a verb has Edit run its own ExecuteVerb with 0.
 */
#include "ide/DesignIntf.h"

namespace fd {

TComponentEditor::TComponentEditor(vcl::TComponent* AComponent, IDesigner* ADesigner)
    : FComponent(AComponent), FDesigner(ADesigner) {}

TComponentEditor::~TComponentEditor() = default;

void TComponentEditor::Edit() {
    if (GetVerbCount() > 0) ExecuteVerb(0);
}

void TComponentEditor::ExecuteVerb(int) {}

std::string TComponentEditor::GetVerb(int) {
    return {};
}

int TComponentEditor::GetVerbCount() {
    return 0;
}

void TComponentEditor::PrepareItem(int, vcl::TMenuItem*) {}

void TComponentEditor::Copy() {}

} // namespace fd
