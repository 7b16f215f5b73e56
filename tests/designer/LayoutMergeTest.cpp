// Layouts that survive: a layout saved by the previous version of the
// application merged into a form that has gained, lost and renamed controls;
// the controls keeping who they are; the layout version; hidden controls
// hidden by the end user, saved, loaded after a restart and restored; and a
// file with all of it read by a plain load as if none of it were there.

#include "PersistFixture.h"
#include "classes/IniFiles.h"
#include "classes/StringList.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// What the previous version saved: no Edit1, its own Old1.
const std::string Version1 = "[Panel1]\nClass=TPanel\nParent=Form1\nLeft=30\nTop=40\nWidth=150\n"
                             "Height=90\n\n[Button1]\nClass=TButton\nParent=Panel1\nLeft=7\n"
                             "Top=8\nWidth=60\nHeight=20\n\n[Shape1]\nClass=TShape\nParent=Form1\n"
                             "Left=0\nTop=150\nWidth=20\nHeight=20\n\n[FormDesigner.Layout]\n"
                             "Version=1\n";

// Sets up a form as the current version, 2, builds it and logs merge reports, hidings and
// restorings in one list, so tests can check their order and that nothing else was reported. A
// merge moves the existing controls instead of replacing them, so Panel, Button, Shape and Edit
// stay valid after it; a plain load or Restart frees what they pointed to.
class LayoutMergeTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        BuildVersion2();
        File = PathOf("layout.ini");
        Designer->SetLayoutVersion("2");
        Designer->SetOnLayoutMerged([this](TObject* Sender, TStrings* New, TStrings* Gone,
                                           const std::string& FileVersion,
                                           const std::string& FormVersion) {
            EXPECT_EQ(Sender, Designer);
            // Lists the names with commas and puts a star after each that has an object attached.
            // "gone=Old1" is an entry for which no control exists, "gone=Old1*" one for which a
            // control was made.
            auto Names = [](const TStrings* List) {
                std::string Out;
                for (int I = 0; I < List->Count(); ++I)
                    Out += (I > 0 ? "," : "") + List->Strings(I) +
                           (List->Objects(I) != nullptr ? "*" : "");
                return Out;
            };
            Log.push_back("new=" + Names(New) + " gone=" + Names(Gone) +
                          " versions=" + FileVersion + "/" + FormVersion);
        });
        Designer->SetOnHideControl(
            [this](TObject*, TControl* C) { Log.push_back("Hide:" + C->Name()); });
        Designer->SetOnRestoreControl(
            [this](TObject*, TControl* C) { Log.push_back("Restore:" + C->Name()); });
    }

    // The form as the application's current version makes it: Edit1 is new.
    void BuildVersion2() {
        Panel = Make<TPanel>("Panel1", {10, 20, 210, 120});
        Button = Make<TButton>("Button1", {5, 6, 80, 31}, Panel);
        Shape = Make<TShape>("Shape1", {-4, 130, 36, 160});
        Edit = Make<TEdit>("Edit1", {220, 10, 290, 31});
    }
    // The application quits and starts again with a new form of the same version.
    void Restart() {
        for (int I = Form->ComponentCount() - 1; I >= 0; --I)
            if (I < Form->ComponentCount() && Form->Components(I) != Designer)
                delete Form->Components(I);
        // Points the fixture's members at the new controls; the old ones have just been freed.
        BuildVersion2();
    }
    // Sets the complete options each time, so an Extra given in one call does not linger into the
    // next. Exceptions from the load pass through to the caller.
    void Merge(TLayoutOptions Extra = {}) {
        Designer->SetLayoutOptions(TLayoutOptions{loMergeControls} + Extra);
        Designer->LoadFromFile(File);
    }

    TPanel* Panel;
    TButton* Button;
    TShape* Shape;
    TEdit* Edit;
    std::string File;
};

TEST_F(LayoutMergeTest, AnOlderLayoutPlacesTheControlsItNamesAndReportsTheRest) {
    // The bounds from BuildVersion2 as Picture gives them: 290 - 220 = 70 wide and 31 - 10 = 21
    // high.
    const std::string Edit1 = " Edit1:TEdit@Form1(220,10,70,21)"; // where version 2 put it
    struct TCase {
        const char* What;
        std::string Layout;
        TLayoutOptions Extra;
        std::string Controls; // the picture after the designer
        std::string Report;
    };
    // A control without a usable entry counts as new, and an entry without a control as gone, even
    // when loCreateGone makes one for it. In the renamed case Button1 has an entry, but its parent
    // Box1 does not exist, so it is reported new and keeps (5,6,75,25) instead of taking a
    // position meant for another container. The last three layouts have no version section, hence
    // the empty part before "/2".
    const TCase Cases[] = {
        {"a new control keeps its designed place",
         Version1,
         {},
         "Panel1:TPanel@Form1(30,40,150,90) Button1:TButton@Panel1(7,8,60,20) "
         "Shape1:TShape@Form1(0,150,20,20)" +
             Edit1,
         "new=Edit1* gone= versions=1/2"},
        {"a removed control is reported gone",
         Version1 + "[Old1]\nClass=TButton\nParent=Panel1\nLeft=1\nTop=2\nWidth=3\nHeight=4\n",
         {},
         "Panel1:TPanel@Form1(30,40,150,90) Button1:TButton@Panel1(7,8,60,20) "
         "Shape1:TShape@Form1(0,150,20,20)" +
             Edit1,
         "new=Edit1* gone=Old1 versions=1/2"},
        {"a removed control made from its class when asked",
         Version1 + "[Old1]\nClass=TButton\nParent=Panel1\nLeft=1\nTop=2\nWidth=3\nHeight=4\n",
         {loCreateGone},
         "Panel1:TPanel@Form1(30,40,150,90) Button1:TButton@Panel1(7,8,60,20) "
         "Shape1:TShape@Form1(0,150,20,20)" +
             Edit1 + " Old1:TButton@Panel1(1,2,3,4)",
         "new=Edit1* gone=Old1* versions=1/2"},
        {"a renamed parent leaves its children where they were designed",
         "[Box1]\nClass=TPanel\nParent=Form1\nLeft=0\nTop=0\nWidth=50\nHeight=50\n[Button1]\n"
         "Class=TButton\nParent=Box1\nLeft=7\nTop=8\nWidth=60\nHeight=20\n[Panel1]\nClass=TPanel\n"
         "Parent=Form1\nLeft=30\nTop=40\nWidth=150\nHeight=90\n",
         {},
         "Panel1:TPanel@Form1(30,40,150,90) Button1:TButton@Panel1(5,6,75,25) "
         "Shape1:TShape@Form1(-4,130,40,30)" +
             Edit1,
         "new=Button1*,Shape1*,Edit1* gone=Box1 versions=/2"},
        {"a control moved into another container, named before it",
         "[Shape1]\nClass=TShape\nParent=Panel1\nLeft=1\nTop=2\nWidth=3\nHeight=4\n[Panel1]\n"
         "Class=TPanel\nParent=Form1\nLeft=30\nTop=40\nWidth=150\nHeight=90\n",
         {},
         "Panel1:TPanel@Form1(30,40,150,90) Button1:TButton@Panel1(5,6,75,25) "
         "Shape1:TShape@Panel1(1,2,3,4)" +
             Edit1,
         "new=Button1*,Edit1* gone= versions=/2"},
        {"a container moved into a control made for its entry",
         "[Panel1]\nClass=TPanel\nParent=Old1\nLeft=1\nTop=2\nWidth=100\nHeight=80\n[Old1]\n"
         "Class=TPanel\nParent=Form1\nLeft=0\nTop=0\nWidth=120\nHeight=100\n",
         {loCreateGone},
         "Panel1:TPanel@Old1(1,2,100,80) Button1:TButton@Panel1(5,6,75,25) "
         "Shape1:TShape@Form1(-4,130,40,30)" +
             Edit1 + " Old1:TPanel@Form1(0,0,120,100)",
         "new=Button1*,Shape1*,Edit1* gone=Old1* versions=/2"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // A merge changes the form, so each case needs the designed one back, without controls
        // made by the case before.
        Restart();
        WriteFile(File, Case.Layout);
        Merge(Case.Extra);
        // Picture follows the form's order, not the file's: existing controls keep their places in
        // it and a made one comes last.
        EXPECT_EQ(Picture(), "FormDesigner1:TFormDesigner " + Case.Controls);
        // Comparing the whole log also proves that each merge reports exactly once.
        EXPECT_EQ(TakeLog(), TLog{Case.Report});
    }
}

TEST_F(LayoutMergeTest, MergedControlsKeepTheirHandlersAndData) {
    int Clicks = 0;
    Button->SetOnClick([&](TObject*) { ++Clicks; });
    Edit->SetText("typed by the user");
    // Shares the log with the merge report, so the order between the two can be checked.
    Designer->SetOnLoadControl(
        [&](TObject*, TControl* C, TIniFile*) { Log.push_back("Load:" + C->Name()); });
    WriteFile(File, Version1);

    Merge();

    // The calls follow the file's order after the form's. Edit1 has no entry and gets no call, and
    // the report comes last, when everything is in place.
    EXPECT_EQ(TakeLog(), (TLog{"Load:Form1", "Load:Panel1", "Load:Button1", "Load:Shape1",
                               "new=Edit1* gone= versions=1/2"}));
    // The same object, not merely the same name: handlers and data held by the application survive
    // only because nothing is made anew.
    EXPECT_EQ(Form->FindComponent("Button1"), Button);
    EXPECT_EQ(Button->Parent(), Panel);
    EXPECT_EQ(Edit->Text(), "typed by the user");
    // The click goes to the button at its merged position and must still reach the handler set
    // before the load.
    Session.Click(Button);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(LayoutMergeTest, AMergeThatCannotSucceedLeavesTheFormAsItWas) {
    // Gives Panel1 a container of its own, so that a layout can ask for Panel1 to be moved into
    // its own child.
    Make<TPanel>("Inner", {0, 0, 20, 20}, Panel);
    struct TCase {
        const char* What;
        std::string Layout; // empty: no file at all
        TRaises Check;
    };
    const TCase Cases[] = {
        {"a missing file", "", Raises<EFOpenError>},
        {"a container inside a control it holds", "[Panel1]\nClass=TPanel\nParent=Inner\n",
         Raises<EInvalidOperation>},
        {"a container inside itself", "[Panel1]\nClass=TPanel\nParent=Panel1\n",
         Raises<EInvalidOperation>},
        {"a container and a made one inside each other",
         "[Panel1]\nClass=TPanel\nParent=P9\n[P9]\nClass=TPanel\nParent=Panel1\n",
         Raises<EInvalidOperation>},
    };
    const std::string Before = Picture();
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove(File);
        if (!Case.Layout.empty()) WriteFile(File, Case.Layout);
        // loCreateGone is needed for the last case: without it P9 would not be made and there
        // would be no circle.
        EXPECT_TRUE(Case.Check([&] { Merge({loCreateGone}); }));
        EXPECT_EQ(Picture(), Before);
        // A failed merge must not be reported either, or the application would act on changes that
        // never took place.
        EXPECT_EQ(TakeLog(), TLog{});
    }
}

TEST_F(LayoutMergeTest, TheVersionIsSavedInASectionOfItsOwnAndReportedBack) {
    Designer->SetLayoutVersion("1");
    Designer->SaveToFile(File);
    const std::string Saved = ReadFile(File);
    // Taking everything from the section's name to the end also checks that it stands last and
    // holds nothing else.
    EXPECT_EQ(Saved.substr(Saved.find("[FormDesigner.Layout]")),
              "[FormDesigner.Layout]\nVersion=1\n");

    // Only the form's version moves on; the file still says 1. All four controls are in it, so
    // nothing is new or gone.
    Designer->SetLayoutVersion("2");
    Merge();
    EXPECT_EQ(TakeLog(), TLog{"new= gone= versions=1/2"});
    Designer->SaveToFile(File);
    // Cuts off the final "1" and line break and puts "2" there: apart from the version, the file
    // saved after the merge is identical.
    EXPECT_EQ(ReadFile(File), Saved.substr(0, Saved.size() - 2) + "2\n");
}

TEST_F(LayoutMergeTest, APlainLoadReadsAFileWithTheExtrasAsIfTheyWereNotThere) {
    const std::string Hidden = "[Shape1]\nHidden=1\n";
    WriteFile(File, Version1);
    // A plain load of the layout without the extra key gives the picture the other loads are
    // measured against.
    Designer->LoadFromFile(File);
    const std::string Plain = Picture();
    Restart();
    WriteFile(File, Version1 + Hidden);
    // Neither set contains loMergeControls. loCreateGone on its own must change nothing, since it
    // only matters to a merge.
    for (const TLayoutOptions Options : {TLayoutOptions{}, TLayoutOptions{loCreateGone}}) {
        Designer->SetLayoutOptions(Options);
        Designer->LoadFromFile(File);
        EXPECT_EQ(Picture(), Plain);
        // Looked up by name because the plain load has replaced the control that Shape pointed to.
        EXPECT_TRUE(dynamic_cast<TControl*>(Form->FindComponent("Shape1"))->Visible());
        EXPECT_EQ(Designer->HiddenControlCount(), 0);
    }
    EXPECT_EQ(TakeLog(), TLog{}); // no merge to report
}

TEST_F(LayoutMergeTest, HiddenByTheUserSavedRestartedAndRestored) {
    // Locking does not stop the end user from selecting Button1, only from hiding it.
    Designer->LockedControls()->Add("Button1");
    Designer->SetActive(true);
    Session.Click(Shape);
    EXPECT_EQ(Designer->Control(), Shape);
    Designer->HideSelection();
    Session.Click(Button); // locked: selected, never hidden
    Designer->HideSelection();
    Designer->HideControl(Panel); // the application's own
    Designer->HideControl(Panel); // already hidden
    // One entry per control that really changed: the locked button and the second call for Panel1
    // add none.
    EXPECT_EQ(TakeLog(), (TLog{"Hide:Shape1", "Hide:Panel1"}));
    EXPECT_FALSE(Shape->Visible());
    EXPECT_EQ(Designer->ControlCount(), 0); // Button1 went with its panel
    EXPECT_EQ(Designer->HiddenControlCount(), 2);
    // The hidden controls are listed in the form's order, not in the order of hiding: Shape1 was
    // hidden first but comes second. An index past the end gives null.
    EXPECT_EQ(Designer->HiddenControls(0), Panel);
    EXPECT_EQ(Designer->HiddenControls(1), Shape);
    EXPECT_EQ(Designer->HiddenControls(2), nullptr);

    Designer->SaveToFile(File); // without the option the file does not know
    EXPECT_EQ(ReadFile(File).find("Hidden"), std::string::npos);
    Designer->SetLayoutOptions({loHiddenControls});
    Designer->SaveToFile(File);
    TIniFile Saved(File);
    EXPECT_TRUE(Saved.ReadBool("Shape1", "Hidden", false));
    EXPECT_TRUE(Saved.ReadBool("Panel1", "Hidden", false));
    // Button1 is out of sight only because its panel is hidden. It is not hidden itself, so it
    // gets no key.
    EXPECT_FALSE(Saved.ValueExists("Button1", "Hidden"));

    Designer->SetActive(false);
    Restart();
    Merge({loHiddenControls});
    // Hiding done by the file is not announced through OnHideControl; the merge report is the only
    // entry.
    EXPECT_EQ(TakeLog(), TLog{"new= gone= versions=2/2"});
    EXPECT_FALSE(Shape->Visible());
    EXPECT_FALSE(Panel->Visible());
    Designer->SetActive(true);
    // With Shape1 hidden, a click where it stands reaches the form and selects nothing.
    Session.Click(Form, {Shape->Left() + 8, Shape->Top() + 8}); // nothing there now
    EXPECT_EQ(Designer->Control(), nullptr);

    // Index 1 is Shape1 again, as Panel1 precedes it in the form.
    Designer->RestoreControl(Designer->HiddenControls(1));
    Designer->RestoreControl(Edit); // not hidden
    EXPECT_EQ(TakeLog(), TLog{"Restore:Shape1"});
    EXPECT_TRUE(Shape->Visible());
    // Moved 20 and 14 pixels from the earlier click so the two do not pair up, but still inside
    // the shape, which is 40 wide and 30 high.
    Session.Click(Form, {Shape->Left() + 28, Shape->Top() + 22}); // no double click
    EXPECT_EQ(Designer->Control(), Shape);
    EXPECT_EQ(Designer->HiddenControlCount(), 1);

    // A merge shows again what the file no longer hides.
    Designer->SaveToFile(File);
    // Turns both states round against the file just saved, where Panel1 is hidden and Edit1 is
    // not. The merge has to correct both, hiding one and showing the other.
    Designer->RestoreControl(Panel);
    Designer->HideControl(Edit);
    Merge({loHiddenControls});
    EXPECT_FALSE(Panel->Visible());
    EXPECT_TRUE(Edit->Visible());
}

TEST_F(LayoutMergeTest, AFormStreamKeepsAHiddenControlAsItsVisibility) {
    Designer->HideControl(Shape);
    const std::string Data = Designer->FormData();
    EXPECT_NE(Data.find("Visible = False"), std::string::npos);
    // The existing controls are cleared before the stream is read, so the Shape1 found afterwards
    // is a new object and is compared by name.
    Designer->SetClearBeforeLoad(true);
    Designer->SetFormData(Data);
    // Must stop the test on failure: with nothing hidden, HiddenControls(0) would be null and the
    // next line would call a method on it.
    ASSERT_EQ(Designer->HiddenControlCount(), 1);
    EXPECT_EQ(Designer->HiddenControls(0)->Name(), "Shape1");
}

TEST_F(LayoutMergeTest, ProtectedAndLockedControlsAreNeitherHiddenNorShownByTheFile) {
    Designer->ProtectedControls()->Add("Edit1");
    Designer->LockedControls()->Add("Shape1");
    Designer->HideControl(Edit);
    Designer->HideControl(Shape);
    EXPECT_TRUE(Edit->Visible());
    EXPECT_TRUE(Shape->Visible());
    // Edit1 is now invisible without the designer having hidden it. Its entry has no Hidden key,
    // which would make a merge show an ordinary control.
    Edit->SetVisible(false); // the application's own business
    WriteFile(File, "[Shape1]\nClass=TShape\nHidden=1\n[Edit1]\nClass=TEdit\n");
    Merge({loHiddenControls});
    EXPECT_TRUE(Shape->Visible());
    EXPECT_FALSE(Edit->Visible());
    // The protected Edit1 is invisible but does not count as hidden, so the designer would not
    // offer it for restoring.
    EXPECT_EQ(Designer->HiddenControlCount(), 0);
}

} // namespace
} // namespace fdtest
