// The keyboard in menus, as a person types: a table of key sequences over a
// form's menu bar (a sub-menu, a disabled item, a separator, items sharing a
// letter, a disabled caption, a caption without items) and over a popup
// menu, run through the real queue. The first key of a bar sequence goes to
// the focused memo, as typed; the menu loop takes the others. Each row checks
// the item whose OnClick ran (the menus already gone by then), the menus open
// after the last key, and that no key of the menu reached the memo.

#include <cctype>
#include <map>
#include <sstream>

#include "StdCtrlsFixture.h"
#include "vcl/ControlDraw.h"
#include "vcl/MenuTracker.h"

namespace fdtest {
namespace {

using namespace vcl;

struct TKeyCase {
    const char* Keys;   // "Alt+F Down Enter": key names, letters, Alt+chords
    const char* Chosen; // the caption of the item clicked; "" for none
    // The menu mode after the last key: "closed", or the highlighted caption
    // ("v": its menu dropped down, "-": only the bar selected) and each open
    // menu's highlighted item ("()" for none): "File v > Recent > 1 alpha".
    const char* Open;
};

void PrintTo(const TKeyCase& Case, std::ostream* Out) {
    *Out << Case.Keys;
}

std::string CaseName(const ::testing::TestParamInfo<TKeyCase>& Info) {
    std::string Name;
    for (const char C : std::string(Info.param.Keys))
        if (std::isalnum(static_cast<unsigned char>(C)))
            Name += C;
        else if (C == ' ')
            Name += '_';
    return Name;
}

// One key of a sequence: a press, with Alt held for a chord.
struct TKey {
    win::UINT Vk;
    bool Alt;
};

std::vector<TKey> ParseKeys(const std::string& Keys) {
    static const std::map<std::string, win::UINT> Names{
        {"Up", win::VK_UP},       {"Down", win::VK_DOWN},    {"Left", win::VK_LEFT},
        {"Right", win::VK_RIGHT}, {"Enter", win::VK_RETURN}, {"Esc", win::VK_ESCAPE},
        {"Alt", win::VK_MENU},    {"F10", win::VK_F10},
    };
    std::vector<TKey> Result;
    std::istringstream In(Keys);
    std::string Word;
    while (In >> Word) {
        const bool Alt = Word.starts_with("Alt+");
        if (Alt) Word = Word.substr(4);
        const auto Named = Names.find(Word);
        Result.push_back({Named != Names.end() ? Named->second : win::UINT(Word[0]), Alt});
    }
    return Result;
}

class MenuKeysTest : public StdCtrlsTest, public ::testing::WithParamInterface<TKeyCase> {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        Form = MakeForm();
        Memo = Put<TMemo>(Form, 10, 10, 200, 100);
        Memo->SetFocus();
        Session.Pump();
    }

    TMenuItem* Add(TMenuItem* Parent, const std::string& Caption, bool Enabled = true) {
        auto* Item = new TMenuItem(Form);
        Item->SetCaption(Caption);
        Item->SetEnabled(Enabled);
        Item->SetOnClick([this](TObject* Sender) {
            Chosen.push_back(StripHotkey(static_cast<TMenuItem*>(Sender)->Caption()));
            MenusGoneAtClick = TMenuTracker::OpenMenus().empty() &&
                               (Menu == nullptr || Menu->MenuBar()->Highlighted() < 0);
        });
        Parent->Add(Item);
        return Item;
    }

    // The bar: File (a sub-menu, a separator, a disabled item sharing its
    // letter with an enabled one), Edit (two enabled items sharing a
    // letter), a disabled Window and a Help without items.
    void MakeMainMenu() {
        Menu = new TMainMenu(Form);
        TMenuItem* File = Add(Menu->Items(), "&File");
        Add(File, "&New");
        Add(File, "&Open");
        TMenuItem* Recent = Add(File, "&Recent");
        Add(Recent, "&1 alpha");
        Add(Recent, "&2 beta");
        Add(File, "-");
        Add(File, "&Print", false);
        Add(File, "&Properties");
        Add(File, "E&xit");
        TMenuItem* Edit = Add(Menu->Items(), "&Edit");
        Add(Edit, "&Undo");
        Add(Edit, "-");
        Add(Edit, "Cu&t");
        Add(Edit, "&Copy");
        Add(Edit, "&Paste", false);
        Add(Edit, "C&lear");
        Add(Edit, "&Cancel");
        TMenuItem* Window = Add(Menu->Items(), "&Window", false);
        Add(Window, "&Tile");
        Add(Menu->Items(), "&Help");
        Form->SetMenu(Menu);
        Session.Pump();
    }

    // A popup: three items sharing "c", a separator, a disabled item and a sub-menu.
    TPopupMenu* MakePopupMenu() {
        auto* Popup = new TPopupMenu(Form);
        Add(Popup->Items(), "&Cut");
        Add(Popup->Items(), "&Copy");
        Add(Popup->Items(), "-");
        Add(Popup->Items(), "&Paste", false);
        TMenuItem* Send = Add(Popup->Items(), "&Send to");
        Add(Send, "&Mail");
        Add(Send, "&Disk");
        Add(Popup->Items(), "C&lose all");
        Add(Popup->Items(), "&Close");
        return Popup;
    }

    std::string State() const {
        std::string S;
        if (Menu != nullptr) {
            TMenuBar* Bar = Menu->MenuBar();
            const int Caption = Bar->Highlighted();
            if (Caption >= 0)
                S = StripHotkey(Bar->VisibleItems()[std::size_t(Caption)]->Caption()) +
                    (Bar->HighlightDropped() ? " v" : " -");
        }
        for (const TMenuTracker::TOpenMenu& Open : TMenuTracker::OpenMenus())
            S += std::string(S.empty() ? "" : " ") + "> " +
                 (Open.Highlighted != nullptr ? StripHotkey(Open.Highlighted->Caption()) : "()");
        return S.empty() ? "closed" : S;
    }

    // A key pressed and released (a chord's Alt too) before the loop sees any of it.
    void Press(const TKey& Key) {
        Backend().BeginBurst();
        if (Key.Alt) Backend().HoldKeys({win::VK_MENU});
        Backend().KeyPress(Key.Vk);
        if (Key.Alt) Backend().ReleaseKeys();
        Backend().EndBurst();
    }

    // Each key from From on is given to the menu loop when it waits; after
    // the last one the state is recorded (the loop then finds nothing more
    // and closes, unless a key closed it before).
    void KeysForTheLoop(const std::vector<TKey>& Keys, std::size_t From) {
        for (std::size_t I = From; I < Keys.size(); ++I)
            Backend().WhenIdle([this, Key = Keys[I]] {
                ++Delivered;
                Press(Key);
            });
        Backend().WhenIdle([this] { Recorded = State(); });
    }

    void Check(const TKeyCase& Case, std::size_t LoopKeys) {
        // The loop ran until the last key: it took every key given to it.
        EXPECT_EQ(Delivered, LoopKeys);
        EXPECT_EQ(Recorded.empty() ? State() : Recorded, Case.Open);
        const std::vector<std::string> Expected =
            *Case.Chosen != 0 ? std::vector<std::string>{Case.Chosen} : std::vector<std::string>{};
        EXPECT_EQ(Chosen, Expected);
        if (!Chosen.empty()) {
            EXPECT_TRUE(MenusGoneAtClick);
        }
        EXPECT_EQ(State(), "closed");
        EXPECT_EQ(Memo->Text(), "");
    }

    TForm* Form = nullptr;
    TMemo* Memo = nullptr;
    TMainMenu* Menu = nullptr;
    std::vector<std::string> Chosen;
    bool MenusGoneAtClick = false;
    std::size_t Delivered = 0;
    std::string Recorded;
};

class MenuBarKeysTest : public MenuKeysTest {};
class PopupMenuKeysTest : public MenuKeysTest {};

TEST_P(MenuBarKeysTest, KeySequence) {
    MakeMainMenu();
    const std::vector<TKey> Keys = ParseKeys(GetParam().Keys);
    KeysForTheLoop(Keys, 1);
    Press(Keys.front());
    Check(GetParam(), Keys.size() - 1);
}

TEST_P(PopupMenuKeysTest, KeySequence) {
    TPopupMenu* Popup = MakePopupMenu();
    const std::vector<TKey> Keys = ParseKeys(GetParam().Keys);
    KeysForTheLoop(Keys, 0);
    Popup->Popup(300, 300);
    Session.Pump();
    Check(GetParam(), Keys.size());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuBarKeysTest,
    ::testing::Values(
        // Alt+letter drops the caption's menu down with its first item highlighted.
        TKeyCase{"Alt+F", "", "File v > New"}, TKeyCase{"Alt+H", "Help", "closed"},
        // The underlined letter chooses an enabled item; a disabled one sharing it does not count.
        TKeyCase{"Alt+F X", "Exit", "closed"}, TKeyCase{"Alt+F P", "Properties", "closed"},
        // Items sharing a letter: each press moves on, wrapping, and none is chosen.
        TKeyCase{"Alt+E C", "", "Edit v > Copy"}, TKeyCase{"Alt+E C C", "", "Edit v > Cancel"},
        TKeyCase{"Alt+E C C C", "", "Edit v > Copy"}, TKeyCase{"Alt+E C Enter", "Copy", "closed"},
        // A letter opens a sub-menu; the letters then work in it.
        TKeyCase{"Alt+F R", "", "File v > Recent > 1 alpha"},
        TKeyCase{"Alt+F R 2", "2 beta", "closed"},
        // Up and Down wrap and skip separators and disabled items.
        TKeyCase{"Alt+F Down Down", "", "File v > Recent"},
        TKeyCase{"Alt+F Down Down Down", "", "File v > Properties"},
        TKeyCase{"Alt+F Up", "", "File v > Exit"},
        TKeyCase{"Alt+F Up Up Up", "", "File v > Recent"},
        TKeyCase{"Alt+F Down Down Down Down Down", "", "File v > New"},
        // Right opens a sub-menu, Left and Escape close it.
        TKeyCase{"Alt+F Down Down Right", "", "File v > Recent > 1 alpha"},
        TKeyCase{"Alt+F Down Down Right Left", "", "File v > Recent"},
        TKeyCase{"Alt+F Down Down Right Esc", "", "File v > Recent"},
        TKeyCase{"Alt+F Down Down Right Down Enter", "2 beta", "closed"},
        // Right and Left move along the bar past the disabled caption, also
        // from a sub-menu; a caption without items is only highlighted.
        TKeyCase{"Alt+F Right", "", "Edit v > Undo"}, TKeyCase{"Alt+F Right Right", "", "Help v"},
        TKeyCase{"Alt+F Right Right Right", "", "File v > New"},
        TKeyCase{"Alt+F Right Right Enter", "Help", "closed"}, TKeyCase{"Alt+F Left", "", "Help v"},
        TKeyCase{"Alt+F Left Left", "", "Edit v > Undo"},
        TKeyCase{"Alt+F Down Down Right Right", "", "Edit v > Undo"},
        // Escape closes one level: the caption stays highlighted, then the bar closes.
        TKeyCase{"Alt+F Esc", "", "File -"}, TKeyCase{"Alt+F Esc Esc", "", "closed"},
        TKeyCase{"Alt+F Esc Right Down", "", "Edit v > Undo"},
        TKeyCase{"Alt+F Enter", "New", "closed"},
        // Alt or F10 alone select the bar and close it again; Alt closes open menus too.
        TKeyCase{"Alt", "", "File -"}, TKeyCase{"Alt Alt", "", "closed"},
        TKeyCase{"F10", "", "File -"}, TKeyCase{"F10 F10", "", "closed"},
        TKeyCase{"Alt+F Alt", "", "closed"}, TKeyCase{"Alt+F Down Down Right F10", "", "closed"},
        // On the selected bar: arrows, letters without Alt, Enter.
        TKeyCase{"Alt Right", "", "Edit -"}, TKeyCase{"Alt Left", "", "Help -"},
        TKeyCase{"Alt Right Down", "", "Edit v > Undo"},
        TKeyCase{"Alt Down Enter", "New", "closed"}, TKeyCase{"Alt E", "", "Edit v > Undo"},
        TKeyCase{"Alt H", "Help", "closed"}, TKeyCase{"Alt W", "", "File -"},
        TKeyCase{"Alt Alt+E U", "Undo", "closed"},
        // Alt with another key is no Alt alone: the bar stays as it was.
        TKeyCase{"Alt+Z", "", "closed"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Keys, PopupMenuKeysTest,
    ::testing::Values(TKeyCase{"Down", "", "> Cut"}, TKeyCase{"Up", "", "> Close"},
                      TKeyCase{"Down Down Down", "", "> Send to"}, TKeyCase{"C", "", "> Cut"},
                      TKeyCase{"C C C", "", "> Close"}, TKeyCase{"C C C C", "", "> Cut"},
                      TKeyCase{"L", "Close all", "closed"}, TKeyCase{"S", "", "> Send to > Mail"},
                      TKeyCase{"S D", "Disk", "closed"}, TKeyCase{"S Left", "", "> Send to"},
                      TKeyCase{"S Esc", "", "> Send to"},
                      // Left and Right have no bar to move along.
                      TKeyCase{"Down Left", "", "> Cut"}, TKeyCase{"Down Right", "", "> Cut"},
                      TKeyCase{"P", "", "> ()"}, TKeyCase{"Down Enter", "Cut", "closed"},
                      TKeyCase{"Esc", "", "closed"}, TKeyCase{"Alt", "", "closed"},
                      TKeyCase{"Alt+L", "Close all", "closed"}),
    CaseName);

} // namespace
} // namespace fdtest
