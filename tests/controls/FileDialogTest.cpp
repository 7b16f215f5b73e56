// The open and save dialogs: what the folder list shows for each type, how
// keys and the mouse choose a file or open a folder, and what each dialog
// accepts.

#include <filesystem>
#include <fstream>
#include <memory>

#include "ControlsFixture.h"
#include "vcl/Dialogs.h"
#include "vcl/Edit.h"
#include "vcl/Forms.h"
#include "vcl/ListBox.h"

namespace fdtest {
namespace {

using namespace vcl;
namespace fs = std::filesystem;

class FileDialogTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // The folder carries the name of the running test, so tests do not see each other's files.
        Dir = fs::path(FD_TEST_TMP_DIR) / "dialogs" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind, which would otherwise show up in the lists; a
        // missing folder is no error. Sub must exist before inner.dfm is written, because a file
        // stream does not create folders.
        fs::remove_all(Dir);
        fs::create_directories(Dir / "Sub");
        for (const char* Name : {"b.dfm", "A.DFM", "notes.txt", "Sub/inner.dfm"})
            std::ofstream(Dir / Name) << "x";
        MakeForm();
    }
    // Gives null when the name is absent or belongs to another type. D.Dialog() can itself be null
    // when no dialog is up, so call this from a step that runs during Execute.
    template <class T> T* Find(TOpenDialog& D, const char* Name) {
        return dynamic_cast<T*>(D.Dialog()->FindComponent(Name));
    }
    // Returns a copy, so a result stays as it was when the list is filled again for another type.
    std::vector<std::string> Listed(TOpenDialog& D) {
        std::vector<std::string> Items;
        TStrings* S = Find<TListBox>(D, "lsbFiles")->Items();
        for (int I = 0; I < S->Count(); ++I)
            Items.push_back(S->Strings(I));
        return Items;
    }
    // The screen centre of item Index of the dialog's file list.
    win::POINT ItemPoint(TOpenDialog& D, int Index) {
        TListBox* List = Find<TListBox>(D, "lsbFiles");
        const win::RECT R = List->ItemRect(Index);
        // ItemRect is relative to the list, while the mouse input needs screen coordinates.
        return TVclTestSession::ScreenPoint(List, {(R.left + R.right) / 2, (R.top + R.bottom) / 2});
    }
    fs::path Dir;
};

TEST_F(FileDialogTest, TheListShowsFoldersThenTheFilesOfTheChosenType) {
    TOpenDialog D(nullptr);
    D.SetInitialDir(Dir.string());
    D.SetFilter("Form files (*.dfm)|*.dfm|Text files|*.txt;*.TXT|All files (*.*)|*.*");
    std::vector<std::vector<std::string>> Seen;
    // Queued before Execute, which does not return while the dialog is open; the steps run once
    // its message loop is idle.
    Backend().WhenIdle([&] {
        Seen.push_back(Listed(D));
        Find<TListBox>(D, "lsbTypes")->SetItemIndex(1);
        // Selecting an item from code is not a click, so the handler is called directly to make
        // the dialog refill its list.
        Find<TListBox>(D, "lsbTypes")->OnClick()(nullptr);
        Seen.push_back(Listed(D));
        Find<TListBox>(D, "lsbTypes")->SetItemIndex(2);
        Find<TListBox>(D, "lsbTypes")->OnClick()(nullptr);
        Seen.push_back(Listed(D));
        // Closes the dialog; without it Execute would go on waiting.
        Backend().KeyPress(win::VK_ESCAPE);
    });
    EXPECT_FALSE(D.Execute());
    ASSERT_EQ(Seen.size(), 3u);
    EXPECT_EQ(Seen[0], (std::vector<std::string>{"[..]", "[Sub]", "A.DFM", "b.dfm"}));
    // notes.txt fits both *.txt and *.TXT but is listed once.
    EXPECT_EQ(Seen[1], (std::vector<std::string>{"[..]", "[Sub]", "notes.txt"}));
    EXPECT_EQ(Seen[2], (std::vector<std::string>{"[..]", "[Sub]", "A.DFM", "b.dfm", "notes.txt"}));
    // FilterIndex counts from 1, unlike the list's ItemIndex, where 1 above meant the second type.
    EXPECT_EQ(D.FilterIndex(), 1); // a cancelled dialog changes nothing
    EXPECT_EQ(D.FileName(), "");
}

TEST_F(FileDialogTest, KeysAndTheMouseChooseAFileOrOpenAFolder) {
    struct TCase {
        const char* What;
        bool Save;
        std::vector<std::function<void(TOpenDialog&)>> Steps;
        bool Chosen;
        fs::path Expected; // relative to Dir
    };
    // Builds a step to be run later. The text is kept as a pointer, which suits the string
    // literals in the table because they outlive every step.
    auto Type = [this](const char* Text) {
        return [this, Text](TOpenDialog&) {
            Backend().TypeText(Text);
            Backend().KeyPress(win::VK_RETURN);
        };
    };
    // Index refers to the list at the time the step runs. In Dir, 0 is [..], 1 is [Sub], 2 is
    // A.DFM and 3 is b.dfm; inside Sub, 1 is inner.dfm.
    auto DoubleClickItem = [this](int Index) {
        return [this, Index](TOpenDialog& D) { Backend().DoubleClick(ItemPoint(D, Index)); };
    };
    auto Key = [this](win::UINT Vk) {
        return [this, Vk](TOpenDialog&) { Backend().KeyPress(Vk); };
    };
    auto ClickItem = [this](int Index) {
        return [this, Index](TOpenDialog& D) {
            Backend().Click(ItemPoint(D, Index));
            // Moves the clock on, so that a following click is not joined with this one into a
            // double click.
            Backend().AdvanceTime(1000);
        };
    };
    auto ClickOk = [this] {
        return [this](TOpenDialog& D) {
            auto* Ok = Find<TControl>(D, "btnOk");
            Backend().Click(TVclTestSession::ScreenPoint(Ok, TVclTestSession::Center(Ok)));
        };
    };
    // A bare "new" receives the default extension and becomes new.dfm, while x.txt keeps its own.
    // Typing "Sub" chooses nothing but opens the folder, so "there" ends as Sub/there.dfm.
    const TCase Cases[] = {
        {"a typed name and Enter", true, {Type("new")}, true, "new.dfm"},
        {"a typed name with its extension", true, {Type("x.txt")}, true, "x.txt"},
        {"Escape", true, {Key(win::VK_ESCAPE)}, false, ""},
        {"a typed folder name opens it", true, {Type("Sub"), Type("there")}, true, "Sub/there.dfm"},
        {"a double click on a folder, then on a file",
         false,
         {DoubleClickItem(1), DoubleClickItem(1)},
         true,
         "Sub/inner.dfm"},
        {"a click on a file and Enter", false, {ClickItem(3), Key(win::VK_RETURN)}, true, "b.dfm"},
        {"a click on a file and on OK", false, {ClickItem(2), ClickOk()}, true, "A.DFM"},
        {"the open dialog keeps asking for a file that is not there",
         false,
         {Type("missing"), Key(win::VK_ESCAPE)},
         false,
         ""},
        {"Backspace in the list goes up",
         false,
         {DoubleClickItem(1),
          [this](TOpenDialog& D) {
              // A single click on [..] gives the list the focus without opening the folder, so it
              // is the Backspace that leads from Sub back to Dir, where A.DFM is found.
              Backend().Click(ItemPoint(D, 0));
              Backend().AdvanceTime(1000);
              Backend().KeyPress(win::VK_BACK);
          },
          Type("A.DFM")},
         true,
         "A.DFM"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        TSaveDialog SaveDialog(nullptr);
        TOpenDialog OpenDialog(nullptr);
        // Both dialogs are driven through the base class, so the same steps serve either one.
        TOpenDialog& D = Case.Save ? SaveDialog : OpenDialog;
        D.SetInitialDir(Dir.string());
        D.SetFilter("Form files (*.dfm)|*.dfm|All files|*");
        D.SetDefaultExt("dfm");
        for (const auto& Step : Case.Steps)
            Backend().WhenIdle([&D, Step] { Step(D); });
        // A dialog still open when the steps are done is closed, and the case fails.
        auto Done = std::make_shared<bool>(false);
        bool Stuck = false;
        // Queued after the steps, so it runs last. It may also run when Execute has already
        // returned, and then Done or the null dialog makes it leave at once. Done is shared
        // because the callback keeps its own hold on it.
        Backend().WhenIdle([&D, &Stuck, Done] {
            if (*Done || D.Dialog() == nullptr) return;
            Stuck = true;
            D.Dialog()->SetModalResult(mrCancel);
        });
        const bool Chosen = D.Execute();
        *Done = true;
        EXPECT_FALSE(Stuck);
        EXPECT_EQ(Chosen, Case.Chosen);
        // Dir may contain links or relative parts, so it is resolved before it is compared with
        // the dialog's file name.
        if (Case.Chosen)
            EXPECT_EQ(fs::path(D.FileName()), fs::weakly_canonical(Dir) / Case.Expected);
        // Runs callbacks that are still queued while D and Stuck exist, since they hold references
        // to both.
        Backend().PumpUntilIdle();
    }
}

TEST_F(FileDialogTest, FiltersAndPatterns) {
    EXPECT_EQ(TOpenDialog::ParseFilter("Forms|*.dfm|All|*"),
              (std::vector<std::pair<std::string, std::string>>{{"Forms", "*.dfm"}, {"All", "*"}}));
    EXPECT_EQ(TOpenDialog::ParseFilter(""), (std::vector<std::pair<std::string, std::string>>{}));
    struct TCase {
        const char* Name;
        const char* Patterns;
        bool Matches;
    };
    // Matching ignores case. "*.*" also accepts a name without a dot, a leading "*" does not
    // accept a name that starts with a dot, and an empty pattern list matches nothing.
    const TCase Cases[] = {
        {"a.dfm", "*.dfm", true},       {"A.DFM", "*.dfm", true}, {"a.txt", "*.dfm", false},
        {"a.txt", "*.dfm;*.txt", true}, {"noext", "*.*", true},   {".hidden.dfm", "*.dfm", false},
        {"a.dfm", "", false},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(TOpenDialog::MatchesPatterns(Case.Name, Case.Patterns), Case.Matches)
            << Case.Name << " " << Case.Patterns;
}

} // namespace
} // namespace fdtest
