// Layout files: the six keys per section and what is left out, the moments and
// arguments of OnSaveControl and OnLoadControl, the two passes of a load, the
// sections that yield nothing, and saves and loads that fail without losing
// the old file or the form.

#include <sys/stat.h>
#include <unistd.h>

#include "PersistFixture.h"
#include "classes/IniFiles.h"
#include "classes/StringList.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Puts Panel1 with Button1 inside it, Shape1 and a timer on the form the designer works on. A load
// without merging removes the form's controls and makes new ones, so after a successful load
// Panel, Button and Shape no longer point at live controls; the tests then check the form through
// Picture, which describes it by names and bounds.
class LayoutFileTest : public PersistTest {
protected:
    void SetUp() override {
        PersistTest::SetUp();
        // The four numbers are left, top, right and bottom, while the file and Picture hold width
        // and height: 10 to 210 becomes Width=200, and 20 to 120 becomes Height=100.
        Panel = Make<TPanel>("Panel1", {10, 20, 210, 120});
        Button = Make<TButton>("Button1", {5, 6, 80, 31}, Panel);
        Shape = Make<TShape>("Shape1", {-4, 130, 36, 160});
        // The form owns the timer, but it is no control: it gets no section on a save and survives
        // a load.
        Timer = new TTimer(Form);
        Timer->SetName("Timer1");
        File = PathOf("layout.ini");
    }
    TPanel* Panel;
    TButton* Button;
    TShape* Shape;
    TTimer* Timer;
    std::string File;
};

TEST_F(LayoutFileTest, SaveWritesSixKeysPerSavedControlInOwnershipOrder) {
    new TButton(Form);               // no name
    auto* Loose = new TButton(Form); // no parent
    Loose->SetName("Loose");
    // Other owns Foreign, and the null parent passed to Make puts it on the form. It is left out
    // of the file because only controls the form itself owns are saved.
    TComponent Other(nullptr); // owned elsewhere, standing on the form
    Make<TButton>("Foreign", {0, 0, 10, 10}, nullptr, &Other);
    // Old and Stale must both vanish: a save replaces the whole file instead of updating the
    // sections it finds.
    WriteFile(File, "[Old]\nKey=1\n\n[Panel1]\nStale=yes\n");

    Designer->SaveToFile(File);

    // The full text is compared, so an extra section, key or blank line fails the test. Neither
    // the form, the designer, the timer nor the three buttons made above may appear.
    EXPECT_EQ(ReadFile(File), "[Panel1]\nClass=TPanel\nParent=Form1\nLeft=10\nTop=20\nWidth=200\n"
                              "Height=100\n\n[Button1]\nClass=TButton\nParent=Panel1\nLeft=5\n"
                              "Top=6\nWidth=75\nHeight=25\n\n[Shape1]\nClass=TShape\nParent=Form1\n"
                              "Left=-4\nTop=130\nWidth=40\nHeight=30\n");
    Designer->SaveToFile(File);
    EXPECT_EQ(ReadFile(File).find("[Old]"), std::string::npos);
}

TEST_F(LayoutFileTest, OnSaveControlSeesTheFormFirstThenEachControlBeforeItsKeys) {
    WriteFile(File, "[Old]\nKey=1\n");
    // The file object passed here is the one being filled, so the section count shows how far the
    // save has come when each call is made.
    Designer->SetOnSaveControl([&](TObject* Sender, TControl* C, TIniFile* Ini) {
        EXPECT_EQ(Sender, Designer);
        TStringList Sections;
        Ini->ReadSections(Sections);
        Log.push_back(C->Name() + " sections=" + std::to_string(Sections.Count()) +
                      " class=" + Ini->ReadString(C->Name(), "Class", "-"));
        // The form's call is the place for the application's own settings. Its section App counts
        // from then on, which is why Panel1 already sees one section and Button1 sees two.
        if (C == Form) {
            Ini->WriteString("App", "Theme", "dark");
            return;
        }
        Ini->WriteString(C->Name(), "Caption", "by the application");
        Ini->WriteInteger(C->Name(), "Left", 999); // the designer's value wins
    });

    Designer->SaveToFile(File);

    // The form sees no sections although Old is on disk, so the save starts from an empty layout.
    // Each class reads "-" because the call comes before the designer writes that control's keys.
    EXPECT_EQ(TakeLog(), (TLog{"Form1 sections=0 class=-", "Panel1 sections=1 class=-",
                               "Button1 sections=2 class=-", "Shape1 sections=3 class=-"}));
    TIniFile Ini(File);
    TStringList Keys;
    Ini.ReadSection("Button1", Keys);
    // What the handler wrote stands first, where it wrote it.
    EXPECT_EQ(Keys.Text(), "Caption\nLeft\nClass\nParent\nTop\nWidth\nHeight\n");
    // The handler's 999 is overwritten in place: Left keeps its second position among the keys but
    // holds the designer's 5.
    EXPECT_EQ(Ini.ReadInteger("Button1", "Left", 0), 5);
    EXPECT_EQ(Ini.ReadString("App", "Theme", ""), "dark");
}

TEST_F(LayoutFileTest, LoadRebuildsNestedControlsInTwoPassesWithOnLoadControlAfterPlacing) {
    // The container's section comes after the control it holds.
    WriteFile(File, "[app]\nmode=1\n\n[Button1]\nClass=TButton\nParent=panel1\nLeft=7\nTop=8\n"
                    "Width=60\nHeight=20\n\n[Panel1]\nclass=TPanel\nParent=Form1\nLeft=30\n"
                    "Top=40\nWidth=150\nHeight=90\n\n[Edit1]\nClass=TEdit\nParent=Nowhere\n"
                    "Left=x\nTop=50\n");
    // Counted before the load, to compare with the two components left when the handler is called
    // for the form.
    const int Before = Form->ComponentCount();
    Designer->SetOnLoadControl([&](TObject*, TControl* C, TIniFile* Ini) {
        // Tells three states apart: "none" for a control not made yet, "-" for one made but not
        // placed, and otherwise the parent's name.
        auto ParentOf = [&](const std::string& Name) {
            auto* Control = dynamic_cast<TControl*>(Form->FindComponent(Name));
            if (Control == nullptr) return std::string("none");
            return Control->Parent() != nullptr ? Control->Parent()->Name() : std::string("-");
        };
        std::string Line = C->Name();
        // The form's call comes after the old controls are gone and before new ones are made, so
        // only the designer and the timer are counted. Reading App/Mode from "[app]" and "mode"
        // also shows that case does not matter.
        if (C == Form)
            Line += " components=" + std::to_string(Form->ComponentCount()) +
                    " mode=" + Ini->ReadString("App", "Mode", "");
        else
            Line += " in " + ParentOf(C->Name()) + ", Panel1 in " + ParentOf("Panel1") +
                    ", Edit1 in " + ParentOf("Edit1");
        Log.push_back(Line);
    });

    Designer->LoadFromFile(File);

    EXPECT_EQ(Before, 5); // Panel1, Button1, Shape1, Timer1, the designer
    // No "none" appears: the first pass has made all three controls before the second places any.
    // That lets Button1 go into Panel1 although Panel1's section comes later and Panel1 itself has
    // no parent yet. Each call follows the placing of its own control.
    EXPECT_EQ(TakeLog(),
              (TLog{"Form1 components=2 mode=1", "Button1 in Panel1, Panel1 in -, Edit1 in -",
                    "Panel1 in Form1, Panel1 in Form1, Edit1 in -",
                    "Edit1 in Form1, Panel1 in Form1, Edit1 in Form1"}));
    // Supplies the default bounds. Edit1's Left is no number and its Width and Height are absent,
    // so those three keep the values of a new TEdit and only Top comes from the file. Its unknown
    // parent sends it to the form.
    const TEdit Fresh(nullptr);
    EXPECT_EQ(Picture(), "FormDesigner1:TFormDesigner Timer1:TTimer "
                         "Button1:TButton@Panel1(7,8,60,20) Panel1:TPanel@Form1(30,40,150,90) "
                         "Edit1:TEdit@Form1(" +
                             std::to_string(Fresh.Left()) + ",50," + std::to_string(Fresh.Width()) +
                             "," + std::to_string(Fresh.Height()) + ")");
}

TEST_F(LayoutFileTest, SectionsThatMakeNoControlAndParentsThatAreNoContainer) {
    struct TCase {
        const char* What;
        std::string Section;
        std::string Expected; // the picture of what the section adds
    };
    // The first four sections yield nothing and raise nothing. In the last three the control is
    // still made, with the form standing in for a parent that is missing or cannot hold controls.
    // S1 has no bounds in the file and keeps the 65 by 65 of a new TShape.
    const TCase Cases[] = {
        {"no class", "[X1]\nLeft=1\n", ""},
        {"a class nobody registered", "[X1]\nClass=TNoSuchControl\n", ""},
        {"a component class that is not a control", "[X1]\nClass=TTimer\n", ""},
        {"a form class", "[X1]\nClass=TForm\n", ""},
        {"a graphic control as parent",
         "[S1]\nClass=TShape\nParent=Form1\n[X1]\nClass=TButton\nParent=S1\nLeft=1\nTop=2\n"
         "Width=3\nHeight=4\n",
         "S1:TShape@Form1(0,0,65,65) X1:TButton@Form1(1,2,3,4)"},
        {"a component that is not a control as parent",
         "[X1]\nClass=TButton\nParent=Timer1\nLeft=1\nTop=2\nWidth=3\nHeight=4\n",
         "X1:TButton@Form1(1,2,3,4)"},
        {"an empty parent", "[X1]\nClass=TButton\nLeft=1\nTop=2\nWidth=3\nHeight=4\n",
         "X1:TButton@Form1(1,2,3,4)"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        WriteFile(File, Case.Section);
        Designer->LoadFromFile(File);
        // Even a layout that makes nothing clears the form's controls, so what one case added is
        // gone before the next is checked.
        const std::string Survivors = "FormDesigner1:TFormDesigner Timer1:TTimer";
        EXPECT_EQ(Picture(), Case.Expected.empty() ? Survivors : Survivors + " " + Case.Expected);
    }
}

TEST_F(LayoutFileTest, SaveThenLoadRestoresEveryControlAndSavesTheSameFile) {
    Designer->SaveToFile(File);
    const std::string Saved = ReadFile(File);
    const std::string Controls =
        "Panel1:TPanel@Form1(10,20,200,100) "
        "Button1:TButton@Panel1(5,6,75,25) Shape1:TShape@Form1(-4,130,40,30)";
    EXPECT_EQ(Picture(), "FormDesigner1:TFormDesigner " + Controls + " Timer1:TTimer");
    // Every control is made anew, which moves it behind Timer1 in the form's order. The order
    // among the controls stays the same, so the second save can match the first exactly.
    Designer->LoadFromFile(File);
    // The loaded controls come after the survivors in the form's order.
    EXPECT_EQ(Picture(), "FormDesigner1:TFormDesigner Timer1:TTimer " + Controls);
    Designer->SaveToFile(File);
    EXPECT_EQ(ReadFile(File), Saved);
}

TEST_F(LayoutFileTest, LoadWhileActiveEmptiesTheSelectionAndStaysActive) {
    Designer->SaveToFile(File);
    Designer->SetActive(true);
    // Both controls are selected so that the load has to drop them from the selection while it
    // frees them.
    Designer->SetControl(Button);
    Designer->AddControl(Shape);
    LogEvents();
    Designer->LoadFromFile(File);
    EXPECT_TRUE(Designer->Active());
    EXPECT_EQ(Designer->ControlCount(), 0);
    const TLog Events = TakeLog();
    // Counting instead of comparing the whole log leaves the order and other events open; what
    // matters is that each deletion is reported exactly once.
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "Delete:Shape1"), 1);
    EXPECT_EQ(std::count(Events.begin(), Events.end(), "Delete:Button1"), 1);
}

TEST_F(LayoutFileTest, WithoutAParentFormNothingIsTouched) {
    TComponent NotAForm(nullptr);
    // The designer's owner is no form, so it has nothing to save or fill. Both calls must return
    // quietly: no exception, no event, no file created and an existing one left alone.
    auto* Orphan = new TFormDesigner(&NotAForm);
    int Events = 0;
    Orphan->SetOnSaveControl([&](TObject*, TControl*, TIniFile*) { ++Events; });
    Orphan->SetOnLoadControl([&](TObject*, TControl*, TIniFile*) { ++Events; });
    Orphan->SaveToFile(File);
    EXPECT_FALSE(std::filesystem::exists(File));
    WriteFile(File, "[A]\nKey=1\n");
    Orphan->SaveToFile(File);
    Orphan->LoadFromFile(File);
    EXPECT_EQ(ReadFile(File), "[A]\nKey=1\n");
    EXPECT_EQ(Events, 0);
}

TEST_F(LayoutFileTest, AFailedSaveLeavesTheOldFileByteForByte) {
    // The comment line and the blanks around the equals sign are not what a save writes, so any
    // rewriting of the file would show.
    const std::string Old = "; kept\n[Old]\nKey = 1\n";
    // A name of 250 characters still fits the usual limit of 255, so the old file itself can be
    // written.
    const std::string LongName = PathOf(std::string(250, 'n')); // the temporary's name is too long
    const std::string ReadOnly = PathOf("ro/layout.ini");
    std::filesystem::create_directory(Dir / "ro");
    struct TCase {
        const char* What;
        std::string Target;
        std::function<void()> Arrange;
        TRaises Check;
    };
    const TCase Cases[] = {
        {"a handler raises", File,
         [&] {
             // Raises at the second control, when the form and Panel1 have already been handled,
             // so the save is broken off halfway.
             Designer->SetOnSaveControl([](TObject*, TControl* C, TIniFile*) {
                 if (C->Name() == "Button1") throw EInvalidOperation("handler failed");
             });
         },
         Raises<EInvalidOperation>},
        {"the temporary file cannot be made", LongName, [] {}, Raises<EFCreateError>},
        {"a read-only folder", ReadOnly, [&] { ::chmod((Dir / "ro").c_str(), 0555); },
         Raises<EFCreateError>},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        WriteFile(Case.Target, Old);
        // Arrange must follow WriteFile: once the folder is read-only, the old file could no
        // longer be created in it.
        Case.Arrange();
        if (Case.Target == ReadOnly && ::access((Dir / "ro").c_str(), W_OK) == 0) {
            // The superuser writes into any folder: nothing to show here.
            ::chmod((Dir / "ro").c_str(), 0755);
            continue;
        }
        EXPECT_TRUE(Case.Check([&] { Designer->SaveToFile(Case.Target); }));
        EXPECT_EQ(ReadFile(Case.Target), Old);
        // A handler left in place would make the next cases fail with its exception instead of
        // EFCreateError.
        Designer->SetOnSaveControl({});
    }
    // The count does not descend into folders: layout.ini, the file with the long name and "ro"
    // make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir),
                            std::filesystem::directory_iterator()),
              3); // the targets and the folder, no temporary left behind
}

TEST_F(LayoutFileTest, ALoadThatCannotSucceedLeavesTheFormAsItWas) {
    struct TCase {
        const char* What;
        std::string Layout; // empty: no file at all
        TRaises Check;
    };
    // The second layout has a good section before the bad one, so a control A left behind would
    // show. The third differs from Timer1 only in case, which still counts as the same name.
    const TCase Cases[] = {
        {"a missing file", "", Raises<EFOpenError>},
        {"a section name that is no component name", "[A]\nClass=TButton\n[1 Bad]\nClass=TButton\n",
         Raises<EComponentError>},
        {"a name a surviving component has", "[timer1]\nClass=TButton\n", Raises<EComponentError>},
        {"containers inside each other",
         "[P1]\nClass=TPanel\nParent=P2\n[P2]\nClass=TPanel\nParent=P1\n",
         Raises<EInvalidOperation>},
        {"a container inside itself", "[P1]\nClass=TPanel\nParent=P1\n", Raises<EInvalidOperation>},
    };
    // One picture serves all cases, because a failed load must leave nothing for the next one to
    // start from.
    const std::string Before = Picture();
    int Loads = 0;
    Designer->SetOnLoadControl([&](TObject*, TControl*, TIniFile*) { ++Loads; });
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove(File);
        if (!Case.Layout.empty()) WriteFile(File, Case.Layout);
        EXPECT_TRUE(Case.Check([&] { Designer->LoadFromFile(File); }));
        EXPECT_EQ(Picture(), Before);
        // Not even the form's call is made, so these errors are found before the application hears
        // of the load.
        EXPECT_EQ(Loads, 0);
    }
}

TEST_F(LayoutFileTest, LoadKeepsAControlOwnedElsewhereUnlessItSitsInsideOneTheFormOwns) {
    TComponent Other(nullptr);
    // Both buttons belong to Other, not to the form; only where they stand differs.
    auto* OnForm = Make<TButton>("OnForm", {0, 0, 10, 10}, nullptr, &Other);
    Make<TButton>("InPanel", {0, 0, 10, 10}, Panel, &Other);
    // An empty file is a valid layout without controls: the load succeeds and clears the form.
    // InPanel is freed along with Panel1, whose child it is, whoever owns it.
    WriteFile(File, "");
    Designer->LoadFromFile(File);
    EXPECT_EQ(Picture(&Other), "OnForm:TButton@Form1(0,0,10,10)");
    EXPECT_EQ(OnForm->Parent(), Form);
}

} // namespace
} // namespace fdtest
