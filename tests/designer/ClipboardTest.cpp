// Cut, copy and paste: the clipboard text, the paste target, the names given,
// what copy and cut leave out, and pastes that add nothing.

#include "PersistFixture.h"
#include "classes/StringList.h"
#include "vcl/Clipbrd.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Runs copy, cut and paste through the real clipboard object and judges them by the clipboard
// text, the logged designer events and Picture, a one-line description of a form's components.
// SetUp builds a form with a panel holding a button, an edit and a shape, so the names Panel1,
// Button1, Edit1 and Shape1 are taken when a paste arrives. Tests choose controls with Select,
// call the designer, and then compare. The clipboard keeps its text between calls, and several
// tests paste the same text more than once.
class ClipboardTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        Panel = Make<TPanel>("Panel1", {10, 20, 210, 120});
        Button = Make<TButton>("Button1", {5, 6, 80, 31}, Panel);
        Edit = Make<TEdit>("Edit1", {10, 150, 130, 171});
        Shape = Make<TShape>("Shape1", {220, 20, 260, 60});
        Designer->SetActive(true);
    }
    // The control added last becomes the current one, so the list is added backwards:
    // Select({Edit, Panel}) adds Panel, then Edit. An empty list just clears the selection.
    void Select(std::initializer_list<TControl*> Members) { // the first one current
        Designer->SetControl(nullptr);
        for (auto It = std::rbegin(Members); It != std::rend(Members); ++It)
            Designer->AddControl(*It);
    }
    static std::string Clip() { return Clipboard()->AsText(); }
    TPanel* Panel;
    TButton* Button;
    TEdit* Edit;
    TShape* Shape;
};

TEST_F(ClipboardTest, CopyWritesOneTextObjectPerControlInSelectionOrder) {
    Select({Edit, Panel});
    Designer->CopyToClipboard();
    const std::string Text = Clip();
    // Position 0 means that nothing comes before the current control's object.
    EXPECT_EQ(Text.find("object Edit1: TEdit\n"), 0u);
    const std::size_t PanelAt = Text.find("object Panel1: TPanel\n");
    ASSERT_NE(PanelAt, std::string::npos);
    // Searched from the panel's position on and with its indentation, so that only a button nested
    // in the panel's object matches.
    EXPECT_NE(Text.find("  object Button1: TButton\n", PanelAt), std::string::npos);
    EXPECT_EQ(Text.substr(Text.size() - 4), "end\n");
    EXPECT_EQ(Designer->ControlCount(), 2);
}

TEST_F(ClipboardTest, TwoControlsWithANestedOnePasteIntoAnotherFormWithItsOwnDesigner) {
    Select({Edit, Panel});
    Designer->CopyToClipboard();
    auto* Other = new TForm(Application);
    Other->SetName("Other");
    auto* OtherDesigner = new TFormDesigner(Other);
    OtherDesigner->SetName("OtherDesigner");
    // Nothing here activates this designer; pasting works without it. The names are free in the
    // new form, so they stay as they were copied.
    OtherDesigner->PasteFromClipboard();
    EXPECT_EQ(Picture(Other),
              "OtherDesigner:TFormDesigner Edit1:TEdit@Other(10,150,120,21) "
              "Panel1:TPanel@Other(10,20,200,100) Button1:TButton@Panel1(5,6,75,25)");
    // The form owns its designer and the pasted controls and destroys them too.
    delete Other;
}

TEST_F(ClipboardTest, PasteGoesIntoAContainerThatAcceptsControls) {
    auto* Inner = Make<TEdit>("Inner", {5, 40, 60, 61}, Panel);
    struct TCase {
        const char* What;
        TControl* Current;
        std::string Parent;
    };
    // The current control is the target if it accepts controls, otherwise its parent is: Button
    // sits in Panel1, so the paste lands in Panel1, while Edit leads to Form1.
    const TCase Cases[] = {
        {"nothing selected", nullptr, "Form1"},  {"a panel", Panel, "Panel1"},
        {"a button", Button, "Panel1"},          {"an edit on the form", Edit, "Form1"},
        {"an edit in a panel", Inner, "Panel1"}, {"a graphic control", Shape, "Form1"},
    };
    Clipboard()->SetAsText("object Pasted: TButton\n  Left = 1\nend\n");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Select({});
        if (Case.Current != nullptr) Select({Case.Current});
        Designer->PasteFromClipboard();
        auto* Pasted = dynamic_cast<TControl*>(Form->FindComponent("Pasted"));
        ASSERT_NE(Pasted, nullptr);
        EXPECT_EQ(Pasted->Parent()->Name(), Case.Parent);
        EXPECT_EQ(Pasted->Owner(), Form);
        EXPECT_EQ(Designer->GetControl(), Case.Current); // paste leaves the selection alone
        // Frees the name, or the next round would find this control instead of its own.
        delete Pasted;
    }
}

TEST_F(ClipboardTest, PastedNamesAreUniqueInTheFormAndWithinThePaste) {
    struct TCase {
        const char* What;
        std::string Text;
        std::string Added; // the picture of what the paste adds
    };
    const std::string PanelText = "object Panel1: TPanel\n  object Button1: TButton\n  end\nend\n";
    // A name that is taken gives way to the class name with the first free number. The form also
    // holds a TButton1, made below, so in the second case the first Button1 becomes TButton2 and
    // the one in the second copy TButton3. The text gives no bounds, so the sizes are those a new
    // control of the class has.
    const TCase Cases[] = {
        {"a free name stays", "object Free1: TButton\nend\n", "Free1:TButton@Form1(0,0,75,25)"},
        {"two copies of a panel holding Button1", PanelText + PanelText,
         "TPanel1:TPanel@Form1(0,0,185,41) TButton2:TButton@TPanel1(0,0,75,25) "
         "TPanel2:TPanel@Form1(0,0,185,41) TButton3:TButton@TPanel2(0,0,75,25)"},
        {"two nested controls whose names are both taken",
         "object Box: TPanel\n  object Button1: TButton\n  end\n  object TButton1: TButton\n"
         "  end\nend\n",
         "Box:TPanel@Form1(0,0,185,41) TButton2:TButton@Box(0,0,75,25) "
         "TButton3:TButton@Box(0,0,75,25)"},
        {"the pasted control's name given inside it",
         "object Button1: TButton\n  object Edit1: TEdit\n  end\nend\n",
         "TButton2:TButton@Form1(0,0,75,25) TEdit1:TEdit@TButton2(0,0,121,21)"},
    };
    (new TButton(Form))->SetName("TButton1");
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const std::string Before = Picture();
        Clipboard()->SetAsText(Case.Text);
        Designer->PasteFromClipboard();
        // New components are listed after the existing ones, so the old picture must come through
        // unchanged as a prefix.
        EXPECT_EQ(Picture(), Before + " " + Case.Added);
        // Goes backwards so that the remaining indexes stay valid and a nested control is deleted
        // before the panel that holds it. The colon keeps a name from matching a longer one that
        // begins with it.
        for (int I = Form->ComponentCount() - 1; I >= 0; --I)
            if (Before.find(Form->Components(I)->Name() + ":") == std::string::npos)
                delete Form->Components(I);
    }
}

TEST_F(ClipboardTest, CopyAndCutLeaveOutLockedControlsAndThoseOfAnotherParent) {
    Designer->LockedControls()->Add("Shape1");
    LogEvents();
    Select({Edit, Shape, Button});
    // Throws away the events caused by selecting, so that the log below holds those of the cut
    // alone.
    TakeLog();
    Designer->CutToClipboard();
    // Delete is reported for leaving the selection as well as for destruction. Shape1 is locked
    // and Button1 has another parent than the current Edit1, so both are dropped first and live
    // on; only Edit1 is destroyed.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:Shape1", "Delete:Button1", "Delete:Edit1"}));
    EXPECT_EQ(Clip(), "object Edit1: TEdit\n  Left = 10\n  Top = 150\n  Width = 120\n"
                      "  Height = 21\n  Cursor = crIBeam\n  TabOrder = 1\n  Text = 'Edit1'\nend\n");
    EXPECT_EQ(Form->FindComponent("Edit1"), nullptr);
    EXPECT_NE(Form->FindComponent("Shape1"), nullptr);
    EXPECT_NE(Form->FindComponent("Button1"), nullptr);
}

TEST_F(ClipboardTest, WithNothingLeftToCopyTheUsersClipboardStays) {
    Designer->LockedControls()->Add("Shape1");
    Designer->LockedControls()->Add("Edit1");
    for (bool Cut : {false, true}) {
        SCOPED_TRACE(Cut ? "cut" : "copy");
        Clipboard()->SetAsText("the user's text");
        Select({Shape, Edit});
        Cut ? Designer->CutToClipboard() : Designer->CopyToClipboard();
        EXPECT_EQ(Clip(), "the user's text");
        // The locked controls leave the selection even though nothing is copied, so each round has
        // to select them again.
        EXPECT_EQ(Designer->ControlCount(), 0);
        EXPECT_NE(Form->FindComponent("Shape1"), nullptr);
        EXPECT_NE(Form->FindComponent("Edit1"), nullptr);
    }
    Select({});
    Designer->CutToClipboard();
    EXPECT_EQ(Clip(), "the user's text");
}

TEST_F(ClipboardTest, CutDestroysSelectedControlsThatTheFormDoesNotOwn) {
    // Owns the two buttons in place of the form. The cut has to destroy them all the same, which
    // takes them off this owner's list, so the count below is 0.
    TComponent Other(nullptr);
    auto* A = Make<TButton>("A", {0, 0, 10, 10}, nullptr, &Other);
    auto* B = Make<TButton>("B", {20, 0, 30, 10}, nullptr, &Other);
    LogEvents();
    Select({A, B});
    TakeLog();
    Designer->CutToClipboard();
    EXPECT_EQ(TakeLog(), (TLog{"Delete:A", "Delete:B"}));
    EXPECT_EQ(Other.ComponentCount(), 0);
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_NE(Clip().find("object B: TButton"), std::string::npos);
}

TEST_F(ClipboardTest, PastesThatAddNothing) {
    const std::string Before = Picture();
    struct TCase {
        const char* What;
        std::string Text;
        TRaises Check; // null: no error
    };
    // Text that fails to parse adds nothing, not even the good object Ok1 before the error.
    const TCase Cases[] = {
        {"an empty clipboard", "", nullptr},
        {"white space", " \n\t\n", nullptr},
        {"a component that is no control", "object Timer9: TTimer\nend\n", nullptr},
        {"text that does not parse, after a good object",
         "object Ok1: TButton\nend\nobject Bad: TButton\n  Left = \n", Raises<EParserError>},
        {"plain text from another program", "hello world", Raises<EParserError>},
        {"a designer", "object FormDesigner2: TFormDesigner\nend\n", Raises<EClassNotFound>},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        Clipboard()->SetAsText(Case.Text);
        // Without a check the paste is called directly, so an unexpected exception fails the test.
        if (Case.Check != nullptr)
            EXPECT_TRUE(Case.Check([&] { Designer->PasteFromClipboard(); }));
        else
            Designer->PasteFromClipboard();
        EXPECT_EQ(Picture(), Before);
    }
    TComponent NotAForm(nullptr);
    auto* Orphan = new TFormDesigner(&NotAForm);
    Clipboard()->SetAsText("object Ok1: TButton\nend\n");
    Orphan->PasteFromClipboard();
    // The one component is the designer itself: with an owner that is no form, the paste does
    // nothing and raises no error.
    EXPECT_EQ(NotAForm.ComponentCount(), 1);

    // An object whose class is not registered stops the paste after the ones before it.
    Clipboard()->SetAsText("object Ok1: TButton\nend\nobject No1: TNoSuchClass\nend\n");
    EXPECT_THROW(Designer->PasteFromClipboard(), EClassNotFound);
    // Unlike a parse error, an unknown class is met only when its object is created, and by then
    // Ok1 is already in the form.
    EXPECT_EQ(Picture(), Before + " Ok1:TButton@Form1(0,0,75,25)");
}

// A form with a handler that pasted buttons are bound to by name.
class TClipForm : public TForm {
    FD_CLASS(TClipForm, TForm)
public:
    explicit TClipForm(TComponent* AOwner) : TForm(AOwner) {}
    int Clicks = 0;
    void GoClick(TObject*) { ++Clicks; }
    // Publishes the method under its name, which is how the text "OnClick = GoClick" finds it when
    // a control is read.
    static void DeclarePublished(TClassBuilder<TClipForm>& c) {
        c.Method("GoClick", &TClipForm::GoClick);
    }
};

TEST_F(ClipboardTest, PastedControlsKeepTheirHandlersOnAFormThatHasThem) {
    auto* Source = new TClipForm(Application);
    Source->SetName("Source");
    auto* SourceDesigner = new TFormDesigner(Source);
    SourceDesigner->SetFormData("object Source: TClipForm\n  object Box: TPanel\n"
                                "    object Go: TButton\n      OnClick = GoClick\n"
                                "    end\n  end\nend\n");
    SourceDesigner->SetActive(true);
    SourceDesigner->SetControl(dynamic_cast<TControl*>(Source->FindComponent("Box")));
    SourceDesigner->CopyToClipboard();
    ASSERT_NE(Clip().find("OnClick = GoClick"), std::string::npos);

    SourceDesigner->PasteFromClipboard(); // beside the original, under new names
    // Box and Go are taken in Source, so the copied button is named TButton1.
    auto* Pasted = dynamic_cast<TButton*>(Source->FindComponent("TButton1"));
    ASSERT_NE(Pasted, nullptr);
    Pasted->Click();
    // Only the copy was clicked, so a count of 1 shows that its handler is bound to Source.
    EXPECT_EQ(Source->Clicks, 1);

    // A form without the method keeps the control and drops the handler
    // (the designer's OnReadError is asked, as for any error of meaning).
    std::vector<std::string> Errors;
    // The handler records the message and leaves the bool as it is; the paste then carries on
    // without the property.
    Designer->SetOnReadError(
        [&Errors](TReader*, const std::string& Message, bool&) { Errors.push_back(Message); });
    Designer->PasteFromClipboard();
    // Go is a free name in Form1, so this copy keeps it.
    auto* Dropped = dynamic_cast<TButton*>(Form->FindComponent("Go"));
    ASSERT_NE(Dropped, nullptr);
    EXPECT_FALSE(Dropped->OnClick());
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_NE(Errors[0].find("GoClick"), std::string::npos);
    delete Source;
}

} // namespace
} // namespace fdtest
