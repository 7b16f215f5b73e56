// The form's main menu while the form is designed: its bar is part of the
// frame, so the designer passes its messages on (they are aimed at the form's
// own window) and the menu works without being protected.

#include "InteractionFixture.h"
#include "vcl/MenuTracker.h"
#include "vcl/Menus.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

class MainMenuTest : public InteractionTest {};
FD_INTERACTION_SUITE(MainMenuTest);

TEST_P(MainMenuTest, AMenuItemClickedOnTheDesignedFormRunsAndSelectsNothing) {
    TBox* Box = MakeBox("Box1", {10, 10, 60, 40});
    auto* Menu = new TMainMenu(Form);
    auto* File = new TMenuItem(Form);
    File->SetCaption("&File");
    Menu->Items()->Add(File);
    auto* Open = new TMenuItem(Form);
    Open->SetCaption("&Open");
    File->Add(Open);
    int Clicks = 0;
    Open->SetOnClick([&](TObject*) { ++Clicks; });
    Form->SetMenu(Menu);
    Activate();
    Designer->SetControl(Box);
    int Selections = 0;
    Designer->SetOnSelectControl([&](TObject*, TControl*) { ++Selections; });

    const win::RECT Caption = Menu->MenuBar()->ItemScreenRect(0);
    Input().WhenIdle([&] {
        Input().MouseUp();
        const auto Windows = TMenuTracker::OpenMenuWindows();
        ASSERT_EQ(Windows.size(), 1u);
        win::RECT R;
        win::GetWindowRect(Windows[0], R);
        Input().MouseMove(R.left + 20, R.top + 3 + 9);
    });
    Input().WhenIdle([&] { Input().Click(); });
    Input().MouseMove((Caption.left + Caption.right) / 2, (Caption.top + Caption.bottom) / 2);
    Input().MouseDown();
    Input().MouseUp();
    Session.Pump();

    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(TMenuTracker::OpenMenuWindows().empty());
    EXPECT_EQ(Selections, 0);
    EXPECT_EQ(Designer->GetControl(), Box);
    EXPECT_EQ(Designer->ControlCount(), 1);
}

} // namespace
} // namespace fdtest
