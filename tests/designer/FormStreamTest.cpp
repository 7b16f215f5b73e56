// Form streams: the three representations to and from files, streams and
// FormData, read back into the same form and into a new one; the naming rule;
// OnReadError; ClearForm; and loads that check their input before clearing.

#include "PersistFixture.h"
#include "classes/ObjectConversions.h"
#include "designer/FDReader.h"
#include "rtl/Streams.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// The fixture form carries a button nested in a panel, an edit directly on the form and a timer
// without a window, so a round trip has to keep parents, sibling order and components that are not
// controls.
class FormStreamTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        Panel = Make<TPanel>("Panel1", {10, 20, 210, 120});
        Button = Make<TButton>("Button1", {5, 6, 80, 31}, Panel);
        Make<TEdit>("Edit1", {10, 150, 130, 171});
        Timer = new TTimer(Form);
        Timer->SetName("Timer1");
        Timer->SetInterval(250);
        // The round-trip test changes this to 32 before it loads, so the starting value has to be
        // a different one.
        Designer->SetGridStep(16);
    }
    // A second form with a designer of its own.
    TForm* MakeOtherForm(TFormDesigner** OtherDesigner = nullptr) {
        // Application owns the form, but the tests delete it themselves; the designer is owned by
        // the form and goes with it.
        auto* Other = new TForm(Application);
        Other->SetName("Other");
        auto* D = new TFormDesigner(Other);
        D->SetName("OtherDesigner");
        if (OtherDesigner != nullptr) *OtherDesigner = D;
        return Other;
    }
    // Picture separates its entries by blanks. A control reads like
    // Button1:TButton@Panel1(5,6,75,25), with parent and bounds, while the timer is just
    // Timer1:TTimer, so the '@' tells them apart.
    std::string Controls() const { // the picture's controls only
        std::istringstream All(Picture());
        std::string Out;
        for (std::string Entry; All >> Entry;)
            if (Entry.find('@') != std::string::npos) Out += (Out.empty() ? "" : " ") + Entry;
        return Out;
    }
    // Panel and Button dangle once a load has cleared the form, because the controls are destroyed
    // and read anew. Timer stays valid: a clear leaves it alone and the load reads into the
    // existing object.
    TPanel* Panel;
    TButton* Button;
    TTimer* Timer;
};

// Each way out and back in, in one representation.
struct TWay {
    const char* What;
    // The string argument is a path, which the file ways write to and the others ignore. Whatever
    // the way, the result is the bytes saved, so the callers can compare two saves.
    std::function<std::string(TCustomFormDesigner*, const std::string&)> Save; // the bytes
    // Takes the bytes first and then the path. Streams and FormData use the bytes; the file ways
    // read the path, so a Save to the same path must have come before.
    std::function<void(TCustomFormDesigner*, const std::string&, const std::string&)> Load;
};

std::vector<TWay> Ways() {
    // The inner lambda outlives the call that makes it, so it captures the format by value; a
    // reference to F would dangle by the time a test runs it.
    auto StreamSave = [](TDFMFormat F) {
        return [F](TCustomFormDesigner* D, const std::string&) {
            TStringStream S;
            D->SaveToStream(S, F);
            return S.DataString();
        };
    };
    auto StreamLoad = [](TDFMFormat F) {
        return [F](TCustomFormDesigner* D, const std::string& Bytes, const std::string&) {
            TStringStream S(Bytes);
            D->LoadFromStream(S, F);
        };
    };
    auto FileSave = [](TDFMFormat F) {
        return [F](TCustomFormDesigner* D, const std::string& Path) {
            D->SaveToDFM(Path, F);
            // Read back from the disk, so that the comparison covers what the file really holds,
            // resource wrapping included.
            return ReadFile(Path);
        };
    };
    auto FileLoad = [](TDFMFormat F) {
        return [F](TCustomFormDesigner* D, const std::string&, const std::string& Path) {
            D->LoadFromDFM(Path, F);
        };
    };
    return {
        {"binary stream", StreamSave(dfmBinary), StreamLoad(dfmBinary)},
        {"text stream", StreamSave(dfmText), StreamLoad(dfmText)},
        {"binary form file", FileSave(dfmBinary), FileLoad(dfmBinary)},
        {"text form file", FileSave(dfmText), FileLoad(dfmText)},
        {"FormData", [](TCustomFormDesigner* D, const std::string&) { return D->FormData(); },
         [](TCustomFormDesigner* D, const std::string& Bytes, const std::string&) {
             D->SetFormData(Bytes);
         }},
    };
}

TEST_F(FormStreamTest, ReadBackIntoTheSameFormGivesTheSameBytesOnTheSecondSave) {
    Designer->SetClearBeforeLoad(true);
    Designer->SetActive(true);
    // A selected button means the first load has to clear a form with a live selection and grab
    // handles on it. Button must not be used after that load.
    Designer->SetControl(Button);
    // Taken once, before the loop: since loading must reproduce names, parents and bounds, the
    // same text holds after all the ways.
    const std::string Placed = Controls();
    for (const TWay& Way : Ways()) {
        SCOPED_TRACE(Way.What);
        const std::string Path = PathOf("form.dfm");
        const std::string First = Way.Save(Designer, Path);
        Designer->SetGridStep(32); // the loading designer keeps its own state
        Way.Load(Designer, First, Path);
        // Nothing doubled and no second designer: the controls come again after the timer.
        EXPECT_EQ(Picture(), "FormDesigner1:TFormDesigner Timer1:TTimer " + Placed);
        // Comparing addresses shows that the timer was read into, not replaced by another one of
        // the same name.
        EXPECT_EQ(Form->FindComponent("Timer1"), Timer);
        EXPECT_EQ(Timer->Interval(), 250);
        EXPECT_TRUE(Designer->Active());
        EXPECT_EQ(Designer->GridStep(), 32);
        // The second save must start from the same designer state as the first, or the bytes could
        // differ for a reason that has nothing to do with the load.
        Designer->SetGridStep(16);
        EXPECT_EQ(Way.Save(Designer, Path), First);
    }
}

TEST_F(FormStreamTest, ReadIntoANewFormRecreatesEverythingUnderTheSameNames) {
    std::string Expected = Controls();
    // Controls placed directly on the form name it as their parent, and the form will be renamed
    // by the load. The loop ends because "@Form1_1(" no longer contains the seven characters
    // searched for.
    for (std::size_t At; (At = Expected.find("@Form1(")) != std::string::npos;)
        Expected.replace(At, 7, "@Form1_1(");
    for (const TWay& Way : Ways()) {
        SCOPED_TRACE(Way.What);
        const std::string Path = PathOf("form.dfm");
        TFormDesigner* OtherDesigner = nullptr;
        TForm* Other = MakeOtherForm(&OtherDesigner);
        // Save runs while the arguments are evaluated, so the file exists by the time Load opens
        // it.
        Way.Load(OtherDesigner, Way.Save(Designer, Path), Path);
        const std::string Got = Picture(Other);
        // The new form takes the stream's name, made unique among the application's forms.
        EXPECT_EQ(Other->Name(), "Form1_1");
        // In a new form the timer is created after the controls, so it comes last here; when
        // reading into the same form it keeps its old place ahead of them.
        EXPECT_EQ(Got.substr(Got.find("Panel1")), Expected + " Timer1:TTimer");
        // Nothing stands before Panel1 but the loading designer under its own name: the saved
        // FormDesigner1 neither renames it nor appears beside it.
        EXPECT_EQ(Got.substr(0, Got.find(" Panel1")), "OtherDesigner:TFormDesigner");
        EXPECT_EQ(dynamic_cast<TTimer*>(Other->FindComponent("Timer1"))->Interval(), 250);
        // Has to go before the next round, which expects the name Form1_1 to be free again.
        delete Other;
    }
}

TEST_F(FormStreamTest, LoadingWithoutClearingAddsControlsUnderReplacementNames) {
    // Nothing is cleared here, so the old controls still hold their names and the copies get new
    // ones. Parents follow the copies: the second button lands on TPanel1, not on Panel1. The
    // timer is reused, so there is still one.
    Designer->SetFormData(Designer->FormData());
    EXPECT_EQ(Picture(),
              "FormDesigner1:TFormDesigner Panel1:TPanel@Form1(10,20,200,100) "
              "Button1:TButton@Panel1(5,6,75,25) Edit1:TEdit@Form1(10,150,120,21) Timer1:TTimer "
              "TPanel1:TPanel@Form1(10,20,200,100) TButton1:TButton@TPanel1(5,6,75,25) "
              "TEdit1:TEdit@Form1(10,150,120,21)");
}

// A free name is kept as it is. Otherwise the class name gets the smallest number not in use,
// ignoring case: with BUTTON1, tbutton1 and TButton2 taken, button1 becomes TButton3. An empty
// name stays empty, even when another component has none either.
TEST_F(FormStreamTest, TheNamingRuleTakesTheClassNameAndTheSmallestFreeNumber) {
    struct TCase {
        const char* What;
        std::vector<std::string> Taken; // names of other buttons the form owns
        std::string Name;
        std::string Expected;
    };
    const TCase Cases[] = {
        {"free", {}, "Button1", "Button1"},
        {"taken", {"Button1"}, "Button1", "TButton1"},
        {"taken, and TButton1 too", {"Button1", "TButton1"}, "Button1", "TButton2"},
        {"taken in another case", {"BUTTON1", "tbutton1", "TButton2"}, "button1", "TButton3"},
        {"only the replacement is taken", {"TButton1"}, "Button1", "Button1"},
        {"an empty name", {""}, "", ""},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        TForm* Other = MakeOtherForm();
        for (const std::string& Name : Case.Taken)
            (new TButton(Other))->SetName(Name);
        // Has no owner and no name, so it cannot clash with anything itself; it supplies the class
        // name for the replacement.
        TButton Read(nullptr);
        EXPECT_EQ(FreeComponentName(Other, &Read, Case.Name), Case.Expected);
        delete Other;
    }
    // Names already given out count as taken although no component bears them yet. Button1 exists
    // on the fixture's form and tbutton1 is in the set, which leaves TButton2.
    TGivenNames Given{"tbutton1"};
    TButton Read(nullptr);
    EXPECT_EQ(FreeComponentName(Form, &Read, "Button1", &Given), "TButton2");
    // Without an owner there is nothing to clash with, so the name passes through.
    EXPECT_EQ(FreeComponentName(nullptr, &Read, "Button1"), "Button1");

    TStringStream Empty;
    // A reader without a designer must still work: names stay unchanged and Error answers true,
    // with no handler to ask.
    TFDReader Unbound(Empty, nullptr);
    std::string Name = "Button1";
    Unbound.SetName(&Read, Name);
    EXPECT_EQ(Name, "Button1");
    EXPECT_TRUE(Unbound.Error("anything"));
}

TEST_F(FormStreamTest, OnReadErrorDecidesWhetherAFaultIsSkippedOrRaised) {
    // Two faults: an unknown property, followed by a good one in the same object, and an unknown
    // class with a child inside. Skipping them must still read Left = 3 and Good1, while Inner1 is
    // dropped along with its parent.
    const std::string Text = "object Form1: TForm\n"
                             "  object Bad1: TButton\n    Foo = 1\n    Left = 3\n  end\n"
                             "  object Odd1: TNoSuchClass\n    object Inner1: TButton\n    end\n"
                             "  end\n"
                             "  object Good1: TButton\n    Left = 9\n  end\n"
                             "end\n";
    struct TCase {
        const char* What;
        bool Assign;
        bool Handled;
        std::string Picture; // of the new form's controls
        bool Raises;
    };
    const TCase Cases[] = {
        {"no handler", false, false, "Bad1@3 Good1@9", false},
        {"a handler that skips", true, true, "Bad1@3 Good1@9", false},
        {"a handler that stops", true, false, "", true}, // the control being read goes too
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        TFormDesigner* D = nullptr;
        TForm* Other = MakeOtherForm(&D);
        std::vector<std::string> Seen;
        if (Case.Assign)
            D->SetOnReadError([&](TReader* Reader, const std::string& Message, bool& Handled) {
                auto* Own = dynamic_cast<TFDReader*>(Reader);
                EXPECT_TRUE(Own != nullptr && Own->Designer() == D);
                // Handled comes in as true, so a handler that leaves it alone skips the fault;
                // setting it to false stops the load.
                EXPECT_TRUE(Handled);
                Seen.push_back(Message);
                Handled = Case.Handled;
            });
        bool Raised = false;
        try {
            D->SetFormData(Text);
        } catch (const EFilerError&) {
            Raised = true;
        }
        EXPECT_EQ(Raised, Case.Raises);
        std::string Got;
        for (int I = 0; I < Other->ComponentCount(); ++I)
            if (auto* C = dynamic_cast<TControl*>(Other->Components(I)))
                Got += (Got.empty() ? "" : " ") + C->Name() + "@" + std::to_string(C->Left());
        EXPECT_EQ(Got, Case.Picture);
        if (Case.Assign) {
            ASSERT_FALSE(Seen.empty());
            EXPECT_NE(Seen[0].find("Foo"), std::string::npos);
            // Skipping lets the load reach both faults, Foo and the unknown class. Stopping ends
            // it at Foo, so the second one is never reported.
            EXPECT_EQ(Seen.size(), Case.Handled ? 2u : 1u);
        }
        delete Other;
    }
}

TEST_F(FormStreamTest, EachLoadReadsWhatItsOwnSaveWrites) {
    TStringStream Stream;
    Designer->SaveToStream(Stream, dfmBinary);
    // A binary stream starts with the component signature itself, while a binary form file puts a
    // resource header in front of it. That is why neither loader accepts the other's bytes.
    EXPECT_EQ(Stream.DataString().substr(0, 4), "TPF0");
    const std::string StreamPath = PathOf("stream.bin");
    WriteFile(StreamPath, Stream.DataString());
    const std::string FilePath = PathOf("form.dfm");
    Designer->SaveToDFM(FilePath, dfmBinary);
    // The length is given because the header contains a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(ReadFile(FilePath).substr(0, 3), std::string("\xFF\x0A\x00", 3));

    Designer->SetClearBeforeLoad(true);
    const std::string Before = Picture();
    EXPECT_THROW(Designer->LoadFromDFM(StreamPath, dfmBinary), EReadError);
    TStringStream Resource(ReadFile(FilePath));
    EXPECT_THROW(Designer->LoadFromStream(Resource, dfmBinary), EReadError);
    // ClearBeforeLoad is on, so an unchanged form shows that the format was checked before
    // anything was destroyed.
    EXPECT_EQ(Picture(), Before);

    // Text from either save loads through either load.
    Designer->SaveToDFM(FilePath, dfmText);
    TStringStream Text;
    Designer->SaveToStream(Text, dfmText);
    EXPECT_EQ(Text.DataString(), ReadFile(FilePath));
    const std::string Placed = Controls();
    Designer->LoadFromDFM(FilePath, dfmText);
    EXPECT_EQ(Controls(), Placed);
}

TEST_F(FormStreamTest, SavesAppendAtTheStreamsPosition) {
    TStringStream Stream;
    Designer->SaveToStream(Stream, dfmBinary);
    const std::int64_t One = Stream.Size();
    Designer->SaveToStream(Stream, dfmBinary);
    // Saving neither rewinds nor truncates: the second form follows the first one, and the
    // position is left at the end.
    EXPECT_EQ(Stream.Size(), 2 * One);
    EXPECT_EQ(Stream.Position(), 2 * One);
    Stream.SetPosition(0);
    TFormDesigner* D = nullptr;
    TForm* Other = MakeOtherForm(&D);
    D->LoadFromStream(Stream, dfmBinary);
    // A load takes exactly one form and stops at the start of the next, so several can be read
    // from one stream in turn.
    EXPECT_EQ(Stream.Position(), One);
    D->LoadFromStream(Stream, dfmBinary);
    // The second load finds Button1 in place from the first and does not clear, hence the
    // replacement name.
    EXPECT_NE(Other->FindComponent("TButton1"), nullptr);
    delete Other;
}

TEST_F(FormStreamTest, ALoadWhoseInputIsBadLeavesTheFormAsItWas) {
    Designer->SetClearBeforeLoad(true);
    TStringStream Binary;
    Designer->SaveToStream(Binary, dfmBinary);
    const std::string Cut = Binary.DataString().substr(0, Binary.DataString().size() / 2);
    // Left has no value, which is a parse error and not a fault that reading could skip.
    const std::string BadText = "object Form1: TForm\n  object B: TButton\n    Left = \nend\n";
    WriteFile(PathOf("bad.dfm"), BadText);
    struct TCase {
        const char* What;
        std::function<void()> Load;
        // Runs Load and tells whether the expected exception came out of it.
        TRaises Check;
    };
    const TCase Cases[] = {
        {"a missing file", [&] { Designer->LoadFromDFM(PathOf("none.dfm"), dfmText); },
         Raises<EFOpenError>},
        {"a text file that does not parse",
         [&] { Designer->LoadFromDFM(PathOf("bad.dfm"), dfmText); }, Raises<EParserError>},
        {"a binary file without the resource wrapping",
         [&] { Designer->LoadFromDFM(PathOf("bad.dfm"), dfmBinary); }, Raises<EReadError>},
        {"FormData that does not parse", [&] { Designer->SetFormData(BadText); },
         Raises<EParserError>},
        {"a binary stream that breaks off",
         [&] {
             TStringStream S(Cut);
             Designer->LoadFromStream(S, dfmBinary);
         },
         Raises<EReadError>},
    };
    // Clearing an active designer raises Deactivate and Activate, so with the log on, even a clear
    // that left the same picture would show.
    Designer->SetActive(true);
    LogEvents();
    const std::string Before = Picture();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        EXPECT_TRUE(Case.Check(Case.Load));
        EXPECT_EQ(Picture(), Before);
        EXPECT_EQ(TakeLog(), TLog{}); // not even cleared and activated again
    }
}

TEST_F(FormStreamTest, AFailedSaveToDFMLeavesTheOldFileAndNoParentFormWritesNone) {
    // WriteFile can still create a file with a name this long, but SaveToDFM fails on it, which
    // makes the failure repeatable. The old content has to survive.
    const std::string LongName = PathOf(std::string(250, 'n'));
    WriteFile(LongName, "old");
    EXPECT_THROW(Designer->SaveToDFM(LongName, dfmText), EFCreateError);
    EXPECT_EQ(ReadFile(LongName), "old");

    TComponent NotAForm(nullptr);
    // Its owner is not a form, so there is nothing to save, load or clear. The calls must do
    // nothing quietly, and NotAForm frees the designer at the end of the test.
    auto* Orphan = new TFormDesigner(&NotAForm);
    Orphan->SaveToDFM(PathOf("orphan.dfm"), dfmText);
    EXPECT_FALSE(std::filesystem::exists(PathOf("orphan.dfm")));
    EXPECT_EQ(Orphan->FormData(), "");
    TStringStream S("garbage");
    Orphan->LoadFromStream(S, dfmText);
    Orphan->ClearForm();
    // The garbage was not even read, let alone parsed.
    EXPECT_EQ(S.Position(), 0);
}

TEST_F(FormStreamTest, ClearFormDestroysThePlacedControlsAndKeepsTheDesignerState) {
    TComponent Other(nullptr);
    // Placed on the form but owned by another component. Clearing goes by what sits on the form
    // and not by ownership, so this button must go too.
    Make<TButton>("Foreign", {0, 0, 10, 10}, nullptr, &Other);
    LogEvents();
    Designer->ClearForm();
    // The designer is inactive here, so the clear raises no events; the second half repeats it
    // with an active one.
    EXPECT_EQ(TakeLog(), TLog{});
    EXPECT_FALSE(Designer->Active());
    EXPECT_EQ(Picture(), "FormDesigner1:TFormDesigner Timer1:TTimer");
    EXPECT_EQ(Other.ComponentCount(), 0);

    auto* Edit = Make<TEdit>("Edit2", {0, 0, 50, 20});
    Designer->SetActive(true);
    Designer->SetControl(Edit);
    // Drops the events of activating and selecting, so that the next log holds those of the clear
    // alone.
    TakeLog();
    Designer->ClearForm();
    // The selected control is reported as deleted and the selection as empty before the designer
    // goes off and on again.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:Edit2", "Select:nil", "Deactivate", "Activate"}));
    EXPECT_TRUE(Designer->Active());
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_EQ(Form->FindComponent("Edit2"), nullptr);
}

// The grab handles are windowed children of the current control's parent; what
// is saved must not depend on where they are, nor on a selection at all.
TEST_F(FormStreamTest, TheTabOrderSavedDoesNotDependOnTheSelection) {
    Designer->SetActive(true);
    const std::string Unselected = Designer->FormData();
    Designer->SetControl(Button); // the handles go into the panel
    EXPECT_EQ(Designer->FormData(), Unselected);
    Designer->SetControl(Panel); // and onto the form
    EXPECT_EQ(Designer->FormData(), Unselected);

    // A control the application adds while the handles are on the form.
    Make<TButton>("Added", {300, 10, 375, 35});
    const std::string Selected = Designer->FormData();
    // Panel1 and Edit1 take 0 and 1 on the form, so the new button is 2. Counting the handles,
    // which are siblings at this moment, would give it a higher number.
    EXPECT_NE(Selected.find("Caption = 'Added'\n    TabOrder = 2\n"), std::string::npos);
    Designer->SetControl(nullptr);
    EXPECT_EQ(Designer->FormData(), Selected);
    Designer->SetActive(false);
    // With the designer off as well, the bytes must still be those saved while a control was
    // selected.
    EXPECT_EQ(Designer->FormData(), Selected);
}

} // namespace
} // namespace fdtest
