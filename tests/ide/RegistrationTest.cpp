// The designer component in an IDE host: what Register puts on the palette,
// which components get the designer's component editor, and what its one
// command does with the IDE's form designer (a counted interface that every
// call releases again, also when an exception passes).

#include <gtest/gtest.h>

#include <string>

#include "backend/headless/HeadlessBackend.h"
#include "classes/ClassRegistry.h"
#include "designer/FDMain.h"
#include "dialogs/FDEditor.h"
#include "ide/DesignRegistry.h"
#include "ide/FDReg.h"
#include "rtl/Exceptions.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"
#include "vcl/Button.h"
#include "vcl/Canvas.h"
#include "vcl/Forms.h"
#include "vcl/ListBox.h"
#include "vcl/RadioGroup.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// The IDE's form designer as a host gives it to an editor.
class TFakeDesigner : public IDesigner {
public:
    int Refs = 0;
    int Modifications = 0;
    int RefsWhenModified = 0;
    bool Refuse = false;
    int AddRef() override { return ++Refs; }
    int Release() override { return --Refs; }
    void Modified() override {
        ++Modifications;
        RefsWhenModified = Refs;
        if (Refuse) throw EInvalidOperation("the IDE refuses");
    }
};

// A designer of the application's own, derived from the base class.
class TMyDesigner : public TCustomFormDesigner {
    FD_CLASS(TMyDesigner, TCustomFormDesigner)
public:
    explicit TMyDesigner(TComponent* AOwner) : TCustomFormDesigner(AOwner) {}
};

class TMyFormDesigner : public TFormDesigner {
    FD_CLASS(TMyFormDesigner, TFormDesigner)
public:
    explicit TMyFormDesigner(TComponent* AOwner) : TFormDesigner(AOwner) {}
};

// An editor that asks for the IDE's designer and then fails.
class TFailingEditor : public TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
    void ExecuteVerb(int) override {
        const TDesignerRef Held = GetDesigner();
        throw EInvalidOperation("the editor fails");
    }
    int GetVerbCount() override { return 1; }
};

class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session.SetUp();
        ClearDesignRegistry();
        Register();
        Form = new TForm(Application);
        Form->SetName("Form1");
        Form->Show();
        Designer = new TFormDesigner(Form);
        Designer->SetName("FormDesigner1");
        auto* Button = new TButton(Form);
        Button->SetName("Button1");
        Button->SetParent(Form);
        Session.Pump();
    }
    void TearDown() override {
        ClearDesignRegistry();
        Session.TearDown();
    }
    // Steps run one per wait of the lists editor's modal loop.
    void During(std::initializer_list<std::function<void(TfrmFDEditor*)>> Steps) {
        for (const auto& Step : Steps)
            Session.Backend().WhenIdle([Step] {
                auto* Editor =
                    dynamic_cast<TfrmFDEditor*>(Application->FindComponent("frmFDEditor"));
                ASSERT_NE(Editor, nullptr);
                Step(Editor);
            });
    }
    void ClickOn(const TControl* Control) {
        Session.Backend().AdvanceTime(1000);
        Session.Backend().Click(
            TVclTestSession::ScreenPoint(Control, TVclTestSession::Center(Control)));
    }

    TVclTestSession Session;
    TForm* Form = nullptr;
    TFormDesigner* Designer = nullptr;
    TFakeDesigner Ide;
};

TEST_F(RegistrationTest, RegisterPutsTheDesignerOnTolvaneWithItsPicture) {
    const auto& Pages = PalettePages();
    ASSERT_EQ(Pages.size(), 1u);
    EXPECT_EQ(Pages[0].Name, "Tolvane");
    EXPECT_EQ(Pages[0].Classes, (std::vector<TClass>{TFormDesigner::StaticClass()}));
    EXPECT_EQ(GetClass("TFormDesigner"), TFormDesigner::StaticClass()); // forms holding it read
    const auto Picture = LoadComponentBitmap(TFormDesigner::StaticClass());
    ASSERT_NE(Picture, nullptr);
    EXPECT_EQ(Picture->Width(), 24);
    EXPECT_EQ(Picture->Height(), 24);
    EXPECT_EQ(Picture->PixelFormat(), pf4bit);
    // The bottom-left pixel is the transparent background, drawn nowhere inside.
    const TColor Background = Picture->Canvas()->Pixels(0, 23);
    EXPECT_NE(Picture->Canvas()->Pixels(12, 12), Background);
    EXPECT_EQ(LoadComponentBitmap(TCustomFormDesigner::StaticClass()), nullptr);
}

TEST_F(RegistrationTest, EveryDesignerClassGetsTheOneVerb) {
    auto* Mine = new TMyDesigner(Form);
    auto* MineToo = new TMyFormDesigner(Form);
    for (TComponent* Component : std::initializer_list<TComponent*>{Designer, Mine, MineToo}) {
        const auto Editor = GetComponentEditor(Component, &Ide);
        ASSERT_NE(dynamic_cast<TFormDesignerEditor*>(Editor.get()), nullptr)
            << Component->ClassName();
        EXPECT_EQ(Editor->Component(), Component);
        EXPECT_EQ(Editor->GetVerbCount(), 1);
        for (int Index : {0, 1, -1, 7})
            EXPECT_EQ(Editor->GetVerb(Index), "Control &lists editor...") << Index;
    }
    // Other components get the base editor, with no verbs.
    const auto Plain = GetComponentEditor(Form, &Ide);
    EXPECT_EQ(dynamic_cast<TFormDesignerEditor*>(Plain.get()), nullptr);
    EXPECT_EQ(Plain->GetVerbCount(), 0);
    EXPECT_EQ(Ide.Refs, 1); // held by the editor alive
}

TEST_F(RegistrationTest, OkMarksTheFormModifiedOnceCancelNever) {
    {
        const auto Editor = GetComponentEditor(Designer, &Ide);
        During({[this](TfrmFDEditor* D) {
                    EXPECT_EQ(D->rgrControls->ItemIndex(), 0); // the locked list, always
                    ClickOn(D->btnClear);                      // an edit, then Cancel
                },
                [this](TfrmFDEditor* D) { ClickOn(D->btnCancel); }});
        Designer->LockedControls()->Add("Button1");
        Editor->ExecuteVerb(0);
        EXPECT_EQ(Ide.Modifications, 0);
        EXPECT_EQ(Designer->LockedControls()->Count(), 1);
        During({[this](TfrmFDEditor* D) { ClickOn(D->btnClear); },
                [this](TfrmFDEditor* D) { ClickOn(D->btnOk); }});
        Editor->ExecuteVerb(5);
        EXPECT_EQ(Ide.Modifications, 1);
        EXPECT_EQ(Designer->LockedControls()->Count(), 0);
        EXPECT_EQ(Ide.RefsWhenModified, 2); // the editor's own and the call's
        EXPECT_EQ(Ide.Refs, 1);
    }
    EXPECT_EQ(Ide.Refs, 0);
}

TEST_F(RegistrationTest, ErrorsReachTheHostWithTheDesignerReleased) {
    // The verb on a component that is no designer: the cast fails.
    {
        TFormDesignerEditor Editor(Form, &Ide);
        EXPECT_THROW(Editor.ExecuteVerb(0), EInvalidCast);
        EXPECT_EQ(Ide.Refs, 1);
    }
    // The IDE refuses the modification.
    Ide.Refuse = true;
    {
        const auto Editor = GetComponentEditor(Designer, &Ide);
        During({[this](TfrmFDEditor* D) { ClickOn(D->btnOk); }});
        EXPECT_THROW(Editor->ExecuteVerb(0), EInvalidOperation);
        EXPECT_EQ(Ide.Modifications, 1);
        EXPECT_EQ(Ide.Refs, 1);
    }
    // An editor of the host's own that fails while holding the designer.
    RegisterComponentEditor(TButton::StaticClass(), EditorClass<TFailingEditor>());
    {
        const auto Editor = GetComponentEditor(Form->FindComponent("Button1"), &Ide);
        EXPECT_THROW(Editor->Edit(), EInvalidOperation);
        EXPECT_EQ(Ide.Refs, 1);
    }
    EXPECT_EQ(Ide.Refs, 0);
    EXPECT_EQ(Application->FindComponent("frmFDEditor"), nullptr);
}

} // namespace
} // namespace fdtest
