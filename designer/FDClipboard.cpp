// Cut, copy and paste of controls through the system clipboard's plain text:
// one text form object per copied control (with the controls inside it), one
// after another, so that any program can read what is copied and text that
// any program put there pastes.
//
// - Copy and cut with nothing left to copy (locked controls and controls of
//   another parent leave the selection first) leave the clipboard alone.
// - Cut takes each control out of the selection before destroying it,
//   whoever owns it.
// - Paste goes into a container that accepts controls: the current control
//   when it does, otherwise its parent. The text is converted whole before
//   anything is created, so text that does not parse adds nothing; the names
//   given are unique within the paste as well as in the form.

#include <memory>
#include <string>
#include <vector>

#include "classes/ObjectConversions.h"
#include "designer/FDMain.h"
#include "designer/FDReader.h"
#include "designer/FDUndo.h"
#include "designer/FDWriting.h"
#include "rtl/Streams.h"
#include "rtl/SysUtils.h"
#include "vcl/Clipbrd.h"
#include "vcl/Forms.h"

namespace fd {

using namespace vcl;

namespace {

// Appends Control (with what the form owns inside it) as one text object.
void AppendAsText(const TCustomFormDesigner& Designer, TCustomForm* Form, TControl* Control,
                  TStream& Text) {
    TMemoryStream Binary;
    detail::WriteControlBinary(Designer, Form, Control, Binary);
    ObjectBinaryToText(Binary, Text);
}

// Each text object of Text as a binary form stream of its own.
std::vector<std::unique_ptr<TMemoryStream>> ConvertPastedText(const std::string& Text) {
    std::vector<std::unique_ptr<TMemoryStream>> Objects;
    TStringStream Input(Text);
    while (Input.Position() < Input.Size()) {
        auto Binary = std::make_unique<TMemoryStream>();
        ObjectTextToBinary(Input, *Binary);
        Binary->SetPosition(0);
        Objects.push_back(std::move(Binary));
    }
    return Objects;
}

// Makes the form the owner of Control and of the controls inside it; a
// control the form owns already is left alone with what is inside it.
void GiveToForm(TCustomForm* Form, TControl* Control) {
    if (Control->Owner() == Form) return;
    if (Control->Owner() != nullptr) Control->Owner()->RemoveComponent(Control);
    Form->InsertComponent(Control);
    if (auto* Container = dynamic_cast<TWinControl*>(Control))
        for (int I = 0; I < Container->ControlCount(); ++I)
            GiveToForm(Form, Container->Controls(I));
}

bool IsBlank(const std::string& Text) {
    return Text.find_first_not_of(" \t\r\n") == std::string::npos;
}

} // namespace

void TCustomFormDesigner::CopyToClipboard() {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr || ControlCount() == 0) return;
    CheckParent();
    if (ControlCount() == 0) return;
    TStringStream Text;
    for (int I = 0; I < ControlCount(); ++I)
        AppendAsText(*this, Form, Controls(I), Text);
    Clipboard()->SetAsText(Text.DataString());
}

void TCustomFormDesigner::CutToClipboard() {
    CopyToClipboard();
    const TUndoScope UndoStep(*this, "Cut");
    while (ControlCount() > 0) {
        TControl* Control = Controls(0);
        if (UndoStep.History() != nullptr) UndoStep.History()->RecordRemoval(Control);
        DeleteControl(Control);
        delete Control;
    }
}

void TCustomFormDesigner::PasteFromClipboard() {
    TCustomForm* Form = GetParentForm();
    if (Form == nullptr) return;
    const std::string Text = Clipboard()->AsText();
    if (IsBlank(Text)) return;
    const std::vector<std::unique_ptr<TMemoryStream>> Objects = ConvertPastedText(Text);

    TWinControl* Target = Form;
    if (TControl* Current = GetControl()) {
        auto* Container = dynamic_cast<TWinControl*>(Current);
        if (Container != nullptr && Container->ControlStyle().Contains(csAcceptsControls))
            Target = Container;
        else if (Current->Parent() != nullptr)
            Target = Current->Parent();
    }

    const TUndoScope UndoStep(*this, "Paste");
    TGivenNames Given;
    for (const auto& Binary : Objects) {
        TFDReader Reader(*Binary, this);
        Reader.SetGivenNames(&Given);
        Reader.SetMethodRoot(Form);
        Reader.SetOwner(Form);
        Reader.SetParent(Target);
        TComponent* Pasted = Reader.ReadRootComponent(nullptr);
        auto* Control = dynamic_cast<TControl*>(Pasted);
        try {
            if (Control == nullptr) {
                delete Pasted;
                continue;
            }
            const std::string Name = FreeComponentName(Form, Control, Control->Name(), &Given);
            Control->SetName(Name);
            Given.insert(LowerCase(Name));
            GiveToForm(Form, Control);
            if (UndoStep.History() != nullptr) UndoStep.History()->RecordAddition(Control);
        } catch (...) {
            if (Control->Owner() == nullptr) delete Control;
            throw;
        }
    }
}

} // namespace fd
