// An application on the installed FormDesigner package: a form of its own with
// a few controls and a TFormDesigner on it. It activates the designer, drags
// one control by scripted input on the headless backend (through the real
// message queue, as a user's mouse would), and prints the resulting layout.
//
//   consumer [LAYOUT.ini]   (the layout file; layout.ini when not given)

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "designer/FDMain.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// A control of the form: name, parent and bounds, then shown.
template <class T>
T* Place(vcl::TForm* Form, vcl::TWinControl* Parent, const char* Name, win::RECT Bounds) {
    auto* Control = new T(Form); // the form owns it, so a layout saves it
    Control->SetName(Name);
    Control->SetBoundsRect(Bounds);
    Control->SetParent(Parent);
    return Control;
}

// The customer form: a label and an edit for the name, a check box, and a
// panel holding two buttons.
vcl::TForm* MakeCustomerForm() {
    auto* Form = new vcl::TForm(vcl::Application);
    Form->SetName("CustomerForm");
    Form->SetCaption("Customer");
    Form->SetBounds(100, 100, 400, 260);
    auto* Label = Place<vcl::TLabel>(Form, Form, "lblName", {16, 20, 76, 36});
    Label->SetCaption("Name:");
    Place<vcl::TEdit>(Form, Form, "edtName", {80, 16, 280, 40});
    Place<vcl::TCheckBox>(Form, Form, "chkRegular", {80, 56, 240, 76})->SetCaption("Regular");
    auto* Buttons = Place<vcl::TPanel>(Form, Form, "pnlButtons", {16, 160, 368, 204});
    Place<vcl::TButton>(Form, Buttons, "btnSave", {184, 8, 264, 36})->SetCaption("Save");
    Place<vcl::TButton>(Form, Buttons, "btnCancel", {272, 8, 344, 36})->SetCaption("Cancel");
    return Form;
}

std::string NameOf(const vcl::TControl* Control) {
    return Control != nullptr ? Control->Name() : "nil";
}

} // namespace

int main(int Argc, char** Argv) {
    const std::string LayoutPath = Argc > 1 ? Argv[1] : "layout.ini";
    try {
        // Application and Screen on a fresh headless window system; a real
        // application runs on the SDL backend instead (docs/GUIDE.md).
        vcl::TVclTestSession Session;
        Session.SetUp({800, 600});
        vcl::TForm* Form = MakeCustomerForm();
        Form->Show();
        Session.Pump();

        // The designer is a component the form owns. The label may be
        // selected but not moved; the check box keeps working while designing.
        auto* Designer = new fd::TFormDesigner(Form);
        Designer->SetName("FormDesigner1");
        Designer->LockedControls()->Add("lblName");
        Designer->ProtectedControls()->Add("chkRegular");
        Designer->SetOnSelectControl([](vcl::TObject*, vcl::TControl* Control) {
            std::printf("selected %s\n", NameOf(Control).c_str());
        });
        Designer->SetOnMoveSizeControl([](vcl::TObject*, vcl::TControl* Control) {
            std::printf("moved %s to (%d, %d)\n", NameOf(Control).c_str(), Control->Left(),
                        Control->Top());
        });
        Designer->SetActive(true);
        Session.Pump();

        // A user drags the edit 40 pixels right and 24 down.
        auto* Edit = vcl::As<vcl::TControl>(Form->FindComponent("edtName"));
        const win::POINT From = vcl::TVclTestSession::ScreenPoint(Edit, {10, 10});
        Session.Backend().Drag(From, {From.x + 40, From.y + 24});

        Designer->SetActive(false);
        // One section per control the form owns: its class, parent and bounds.
        Designer->SaveToFile(LayoutPath);
        std::ifstream Layout(LayoutPath);
        std::cout << Layout.rdbuf();
        return 0;
    } catch (const vcl::Exception& E) {
        std::fprintf(stderr, "consumer: %s\n", E.Message().c_str());
        return 1;
    }
}
