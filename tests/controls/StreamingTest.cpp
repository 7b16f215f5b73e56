// Forms and controls in form streams: what a form file shows of a TForm and
// its controls, and reading it back into a new form.

#include "ControlsFixture.h"
#include "classes/ClassRegistry.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "classes/Writer.h"
#include "rtl/Streams.h"
#include "win/Rects.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

// Writes a form tree as text and reads texts into fresh forms, checking names, bounds, events, tab
// orders and visibility against what the text says. Both directions pass through a binary memory
// stream: the writer fills it and a conversion turns it into text, or a text is turned into binary
// for the reader. Two small classes supply the contents, a panel with a few published properties
// and a form whose handler methods are published by name. The fixture registers both before each
// test and unregisters them afterwards, so that the reader can find a class by the name in the
// text.
class TStreamPanel : public TCustomControl {
    FD_CLASS(TStreamPanel, TCustomControl)
public:
    explicit TStreamPanel(TComponent* AOwner) : TCustomControl(AOwner) {
        FControlStyle.Include(csAcceptsControls);
    }
    static void DeclarePublished(TClassBuilder<TStreamPanel>& c) {
        Publish::Align(c);
        Publish::Caption(c);
        Publish::Color(c, clBtnFace);
        Publish::TabOrder(c);
        Publish::Visible(c);
        Publish::OnClick(c);
    }
};

class TStreamForm : public TForm {
    FD_CLASS(TStreamForm, TForm)
public:
    explicit TStreamForm(TComponent* AOwner) : TForm(AOwner) {}
    void FormCreate(TObject*) {}
    void PanelClick(TObject*) { ++Clicks; }
    int Clicks = 0;
    static void DeclarePublished(TClassBuilder<TStreamForm>& c) {
        // A form file refers to a handler by its name, as in OnClick = PanelClick. These entries
        // link name and method, for writing as well as for reading.
        c.Method("FormCreate", &TStreamForm::FormCreate);
        c.Method("PanelClick", &TStreamForm::PanelClick);
    }
};

std::string WriteAsText(TComponent* Root) {
    TMemoryStream Binary;
    {
        // The writer has a scope of its own so that its destructor has run before the stream is
        // rewound; until then it may still hold back its last bytes.
        TWriter Writer(Binary, 2048);
        Writer.WriteRootComponent(Root);
    }
    // Writing leaves the position at the end, and the conversion reads from where the stream
    // stands.
    Binary.SetPosition(0);
    TStringStream Text;
    ObjectBinaryToText(Binary, Text);
    return Text.DataString();
}

// Reads into a Root the caller has made: the outer object sets Root's name and properties, and the
// nested ones become new components. An exception from the reader goes on to the caller, and what
// was read before it stays in Root.
void ReadFromText(const std::string& Text, TComponent* Root) {
    TStringStream Input(Text);
    TMemoryStream Binary;
    ObjectTextToBinary(Input, Binary);
    Binary.SetPosition(0);
    TReader Reader(Binary, 2048);
    Reader.ReadRootComponent(Root);
}

class StreamingTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Done after the base class has set up, and undone in TearDown before the base class takes
        // its part down.
        RegisterClasses({TStreamPanel::StaticClass(), TStreamForm::StaticClass()});
    }
    void TearDown() override {
        UnRegisterClasses({TStreamPanel::StaticClass(), TStreamForm::StaticClass()});
        ControlsTest::TearDown();
    }
};

TEST_F(StreamingTest, AFormIsWrittenAsTheClassLibrarysFormFilesShowIt) {
    auto* Form = new TStreamForm(Application);
    Form->SetName("Form1");
    Form->SetBounds(192, 107, 320, 240);
    Form->SetBorderStyle(bsDialog);
    Form->SetCaption("Settings");
    Form->SetPosition(poScreenCenter);
    Form->SetOnCreate(Bind(Form, &TStreamForm::FormCreate));
    auto* Panel = new TStreamPanel(Form);
    Panel->SetName("Panel1");
    Panel->SetParent(Form);
    Panel->SetBounds(0, 0, 100, 41);
    // Aligning to the top stretches the panel to the client width, so the 100 set above never
    // reaches the text, while the height of 41 stays.
    Panel->SetAlign(alTop);
    // An empty caption is left out of the text. Inner gets no caption call, so its caption is its
    // name and is written as Caption = 'Inner'.
    Panel->SetCaption("");
    Panel->SetOnClick(Bind(Form, &TStreamForm::PanelClick));
    auto* Inner = new TStreamPanel(Form);
    Inner->SetName("Inner");
    Inner->SetParent(Panel);
    Inner->SetBounds(8, 8, 20, 20);

    // Taken from the form because the frame of the border style decides how much of the 320 is
    // client area; the expected text uses it as the width of the aligned panel.
    const int W = Form->ClientWidth();
    // The form has its own font (ParentFont is false): its values are written
    // in its place; which of them the font writes is the font's business.
    std::string Text = WriteAsText(Form);
    const std::size_t FontAt = Text.find("  Font.");
    ASSERT_NE(FontAt, std::string::npos);
    EXPECT_NE(Text.find("  Font.Name = 'MS Sans Serif'\n"), std::string::npos);
    const std::size_t FontEnd = Text.find("  OldCreateOrder");
    ASSERT_NE(FontEnd, std::string::npos);
    // Everything from the first font line up to OldCreateOrder shrinks to one fixed line, so the
    // comparison below can still cover the whole text, order included.
    Text.replace(FontAt, FontEnd - FontAt, "  Font...\n");
    // What is absent counts as well: neither panel shows a Color, which it takes from its parent.
    // TabOrder is 0 for both panels because each is numbered among the children of its own parent.
    EXPECT_EQ(Text, "object Form1: TStreamForm\n"
                    "  Left = 192\n"
                    "  Top = 107\n"
                    "  Width = 320\n"
                    "  Height = 240\n"
                    "  BorderStyle = bsDialog\n"
                    "  Caption = 'Settings'\n"
                    "  Font...\n"
                    "  OldCreateOrder = False\n"
                    "  Position = poScreenCenter\n"
                    "  OnCreate = FormCreate\n"
                    "  PixelsPerInch = 96\n"
                    "  TextHeight = 13\n"
                    "  object Panel1: TStreamPanel\n"
                    "    Left = 0\n"
                    "    Top = 0\n"
                    "    Width = " +
                        std::to_string(W) +
                        "\n"
                        "    Height = 41\n"
                        "    Align = alTop\n"
                        "    TabOrder = 0\n"
                        "    OnClick = PanelClick\n"
                        "    object Inner: TStreamPanel\n"
                        "      Left = 8\n"
                        "      Top = 8\n"
                        "      Width = 20\n"
                        "      Height = 20\n"
                        "      Caption = 'Inner'\n"
                        "      TabOrder = 0\n"
                        "    end\n"
                        "  end\n"
                        "end\n");
}

TEST_F(StreamingTest, ReadingAFormFileBuildsTheControls) {
    auto* Form = new TStreamForm(Application);
    ReadFromText("object Form1: TStreamForm\n"
                 "  Left = 10\n"
                 "  Top = 20\n"
                 "  BorderStyle = bsToolWindow\n"
                 "  Caption = 'Palette'\n"
                 "  ClientHeight = 100\n"
                 "  ClientWidth = 200\n"
                 "  Color = clWindow\n"
                 "  FormStyle = fsStayOnTop\n"
                 "  PixelsPerInch = 120\n"
                 "  TextHeight = 16\n"
                 "  object Panel1: TStreamPanel\n"
                 "    Left = 0\n"
                 "    Top = 0\n"
                 "    Width = 50\n"
                 "    Height = 30\n"
                 "    Align = alClient\n"
                 "    OnClick = PanelClick\n"
                 "  end\n"
                 "end\n",
                 Form);
    EXPECT_EQ(Form->Name(), "Form1");
    EXPECT_EQ(Form->Caption(), "Palette");
    EXPECT_EQ(Form->BorderStyle(), bsToolWindow);
    EXPECT_EQ(Form->FormStyle(), fsStayOnTop);
    // The text gives the client size and not the outer one, so the result is 200 by 100 whatever
    // the frame adds, and the PixelsPerInch of 120 does not scale it.
    EXPECT_EQ(Form->ClientRect(), (win::RECT{0, 0, 200, 100}));
    EXPECT_EQ(Form->Color(), clWindow);
    EXPECT_EQ(Form->PixelsPerInch(), 120);
    EXPECT_EQ(Form->TextHeight(), 16);
    ASSERT_EQ(Form->ControlCount(), 1);
    // The reader makes the panel from the class name in the text; the cast checks that it came out
    // as that class.
    auto* Panel = dynamic_cast<TStreamPanel*>(Form->Controls(0));
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->Owner(), Form);
    EXPECT_EQ(Panel->Caption(), "");     // not its name: the stream gives the caption
    EXPECT_EQ(Panel->Color(), clWindow); // ParentColor
    EXPECT_EQ(Panel->BoundsRect(), (win::RECT{0, 0, 200, 100})); // aligned once loaded
    Form->Show();
    Session.Click(Panel);
    // The counter is a field of this form, so it shows that the name PanelClick was resolved to a
    // method bound to the instance being read.
    EXPECT_EQ(Form->Clicks, 1);
}

// The window of a control read into a shown form moves once, when the
// control is loaded, and shows then; a read that fails on a later control
// still leaves the earlier ones' windows where their bounds say, shown.
TEST_F(StreamingTest, TheWindowsOfControlsReadIntoAShownFormLieAtTheirBounds) {
    const std::string Panel1 = "  object Panel1: TStreamPanel\n"
                               "    Left = 30\n    Top = 40\n    Width = 50\n    Height = 20\n"
                               "  end\n"
                               "  object Hidden: TStreamPanel\n"
                               "    Visible = False\n"
                               "  end\n";
    // The reader gives up at the unknown property Nonsense. By then Panel1 and Hidden are complete
    // and Panel2 has only its Left.
    const std::string Failing = "  object Panel2: TStreamPanel\n"
                                "    Left = 5\n    Nonsense = 1\n"
                                "  end\n";
    for (bool Fails : {false, true}) {
        SCOPED_TRACE(Fails ? "a failed read" : "a read");
        auto* Form = new TStreamForm(Application);
        // Shown before the read, so a panel may get its window as soon as it has a parent, before
        // its four bounds properties have all been read.
        Form->Show();
        const std::string Text =
            "object Form1: TStreamForm\n" + Panel1 + (Fails ? Failing : "") + "end\n";
        if (Fails)
            EXPECT_THROW(ReadFromText(Text, Form), EReadError);
        else
            ReadFromText(Text, Form);
        auto* Panel = dynamic_cast<TWinControl*>(Form->FindComponent("Panel1"));
        ASSERT_NE(Panel, nullptr);
        ASSERT_TRUE(Panel->HandleAllocated());
        win::RECT Window;
        win::GetWindowRect(Panel->Handle(), Window);
        win::POINT Origin{0, 0};
        win::ClientToScreen(Form->Handle(), Origin);
        // GetWindowRect gives screen coordinates; taking off the screen position of the form's
        // client origin makes them comparable with the bounds: 30 + 50 = 80 to the right, 40 + 20
        // = 60 at the bottom.
        win::OffsetRect(Window, -Origin.x, -Origin.y);
        EXPECT_EQ(Window, (win::RECT{30, 40, 80, 60}));
        EXPECT_EQ(Panel->BoundsRect(), (win::RECT{30, 40, 80, 60}));
        EXPECT_TRUE(win::IsWindowVisible(Panel->Handle()));
        auto* Hidden = dynamic_cast<TWinControl*>(Form->FindComponent("Hidden"));
        ASSERT_NE(Hidden, nullptr);
        // Either state will do for a hidden control: no window yet, or a window that is not
        // visible.
        EXPECT_FALSE(Hidden->HandleAllocated() && win::IsWindowVisible(Hidden->Handle()));
        // Freed before the next turn, which reads another form named Form1 under the same owner.
        delete Form;
    }
}

TEST_F(StreamingTest, ChildrenTakeTheTabOrdersTheyWereReadWith) {
    // Listed in creation order; the first one read goes last in the tab order.
    auto* Form = new TStreamForm(Application);
    // C asks for position 2 while it is still the only child of the form, and Inner2 asks for 1
    // before Inner1 exists. Applied at once, these orders would have no such place to go to, so
    // they must wait until the siblings have been read.
    ReadFromText("object Form1: TStreamForm\n"
                 "  object C: TStreamPanel\n"
                 "    TabOrder = 2\n"
                 "  end\n"
                 "  object A: TStreamPanel\n"
                 "    TabOrder = 0\n"
                 "    object Inner2: TStreamPanel\n"
                 "      TabOrder = 1\n"
                 "    end\n"
                 "    object Inner1: TStreamPanel\n"
                 "      TabOrder = 0\n"
                 "    end\n"
                 "  end\n"
                 "  object B: TStreamPanel\n"
                 "    TabOrder = 1\n"
                 "  end\n"
                 "end\n",
                 Form);
    std::string Order;
    for (const TWinControl* Control : Form->GetTabOrderList())
        Order += Control->Name() + " ";
    // The list goes into depth first: the children of A follow A before B comes, and Inner1
    // precedes Inner2 although it was read after it.
    EXPECT_EQ(Order, "A Inner1 Inner2 B C ");
    // Once loaded, a tab order is applied at once again.
    auto* C = dynamic_cast<TWinControl*>(Form->FindComponent("C"));
    C->SetTabOrder(0);
    EXPECT_EQ(C->TabOrder(), 0);
}

TEST_F(StreamingTest, AVisibleFormShowsOnceReadCompletelyWithItsActiveControl) {
    auto* Form = new TStreamForm(Application);
    // The -1 tells a form that was never shown from one shown without children.
    int ChildrenWhenShown = -1;
    Form->SetOnShow([&](TObject*) { ChildrenWhenShown = Form->ControlCount(); });
    ReadFromText("object Form1: TStreamForm\n"
                 "  ActiveControl = Second\n"
                 "  Visible = True\n"
                 "  object First: TStreamPanel\n"
                 "    TabOrder = 0\n"
                 "  end\n"
                 "  object Second: TStreamPanel\n"
                 "    Left = 60\n"
                 "    TabOrder = 1\n"
                 "  end\n"
                 "end\n",
                 Form);
    // Visible stands before both panels in the text, yet OnShow finds the two of them in place:
    // showing waits for the end of the read.
    EXPECT_EQ(ChildrenWhenShown, 2);
    EXPECT_TRUE(win::IsWindowVisible(Form->Handle()));
    ASSERT_NE(Form->ActiveControl(), nullptr);
    // The text names Second before it describes it, so the reference can only be resolved once the
    // panel exists.
    EXPECT_EQ(Form->ActiveControl()->Name(), "Second");
    EXPECT_TRUE(Form->ActiveControl()->Focused());
}

} // namespace
} // namespace fdtest
