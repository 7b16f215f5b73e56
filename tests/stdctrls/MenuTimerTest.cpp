// Popup menus (the menu loop, its windows, the hook and OnMessage), menu item
// trees, and timers on the virtual clock.

#include "StdCtrlsFixture.h"
#include "vcl/MenuTracker.h"
#include "win/Queue.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

int GHookMessages = 0;
win::HHOOK GHook;
win::LRESULT CountingHook(int Code, win::WPARAM WParam, win::LPARAM LParam) {
    ++GHookMessages;
    return win::CallNextHookEx(GHook, Code, WParam, LParam);
}

TMenuItem* AddItem(TMenuItem* Parent, const std::string& Caption) {
    // Owned by the menu's owner (the form), as a form stream makes them.
    auto* Item = new TMenuItem(Parent->GetParentMenu()->Owner());
    Item->SetCaption(Caption);
    Parent->Add(Item);
    return Item;
}

TEST_F(StdCtrlsTest, APopupMenuItemIsChosenByTheMouse) {
    TForm* Form = MakeForm();
    auto* Menu = new TPopupMenu(Form);
    AddItem(Menu->Items(), "&First");
    AddItem(Menu->Items(), "-");
    TMenuItem* Second = AddItem(Menu->Items(), "&Second");
    bool MenuGoneAtClick = false;
    Second->SetOnClick(
        [&](TObject*) { MenuGoneAtClick = TMenuTracker::OpenMenuWindows().empty(); });
    int Popups = 0;
    Menu->SetOnPopup([&](TObject*) { ++Popups; });
    int OnMessages = 0;
    Application->SetOnMessage([&](win::MSG&, bool&) { ++OnMessages; });
    GHookMessages = 0;
    GHook = win::SetWindowsHookEx(win::WH_GETMESSAGE, &CountingHook, nullptr, 0);

    bool SawWindow = false;
    std::vector<std::function<void()>> Steps{
        [&] {
            const auto Open = TMenuTracker::OpenMenuWindows();
            ASSERT_EQ(Open.size(), 1u);
            SawWindow =
                (win::GetWindowLongPtr(Open[0], win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0;
            win::RECT R;
            win::GetWindowRect(Open[0], R);
            // The third row (after a separator) is "Second".
            Backend().MouseMove(R.left + 20, R.top + 3 + 18 + 8 + 9);
        },
        [&] { Backend().MouseDown(); },
        [&] { Backend().MouseUp(); },
    };
    for (auto& Step : Steps)
        Backend().WhenIdle(Step);
    Menu->Popup(200, 200);
    win::UnhookWindowsHookEx(GHook);
    Application->SetOnMessage(nullptr);

    EXPECT_TRUE(SawWindow);
    EXPECT_TRUE(MenuGoneAtClick);
    EXPECT_EQ(Popups, 1);
    EXPECT_GT(GHookMessages, 0);
    EXPECT_EQ(OnMessages, 0);
}

TEST_F(StdCtrlsTest, APressOutsideOrEscapeCancelsThePopupMenu) {
    TForm* Form = MakeForm();
    auto* Menu = new TPopupMenu(Form);
    int Clicks = 0;
    AddItem(Menu->Items(), "One")->SetOnClick([&](TObject*) { ++Clicks; });
    Backend().WhenIdle([&] { Backend().Click({5, 5}); });
    Menu->Popup(300, 300);
    Backend().WhenIdle([&] { Backend().KeyPress(win::VK_ESCAPE); });
    Menu->Popup(300, 300);
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(TMenuTracker::OpenMenuWindows().empty());
    // The keyboard: Down highlights the first item, Enter chooses it.
    std::vector<std::function<void()>> Keys{[&] { Backend().KeyPress(win::VK_DOWN); },
                                            [&] { Backend().KeyPress(win::VK_RETURN); }};
    for (auto& Key : Keys)
        Backend().WhenIdle(Key);
    Menu->Popup(300, 300);
    EXPECT_EQ(Clicks, 1);
    // With nothing that could ever arrive the menu closes instead of waiting.
    Menu->Popup(300, 300);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(TMenuTracker::OpenMenuWindows().empty());
}

// A timer's handler run by the menu loop may free items on screen, or the
// whole popup menu: the menu closes at once and touches none of them again.
TEST_F(StdCtrlsTest, ItemsFreedWhileTheMenuIsOpenCloseIt) {
    TForm* Form = MakeForm();
    for (const bool WholeMenu : {false, true}) {
        SCOPED_TRACE(WholeMenu ? "the menu" : "a sub-menu's items");
        auto* Menu = new TPopupMenu(Form);
        TMenuItem* Send = AddItem(Menu->Items(), "&Send");
        AddItem(Send, "&Mail");
        TTimer Timer(nullptr);
        Timer.SetInterval(10);
        Timer.SetOnTimer([&](TObject*) {
            Timer.SetEnabled(false);
            if (WholeMenu)
                delete Menu;
            else
                Send->Clear();
        });
        bool OpenAfterTimer = false;
        std::vector<std::function<void()>> Steps{
            [&] { Backend().KeyPress('S'); }, // opens the sub-menu
            [&] { Backend().AdvanceTime(20); },
            [&] { OpenAfterTimer = true; },
        };
        for (auto& Step : Steps)
            Backend().WhenIdle(Step);
        Menu->Popup(300, 300);
        EXPECT_FALSE(OpenAfterTimer);
        EXPECT_TRUE(TMenuTracker::OpenMenus().empty());
        if (!WholeMenu) {
            EXPECT_EQ(Send->Count(), 0);
            // The idle step the menu did not use runs here.
            Menu->Popup(300, 300);
            EXPECT_TRUE(OpenAfterTimer);
            delete Menu;
        }
    }
}

// A right click opens the popup menu of the control under the mouse (a graphic
// control's own, else the nearest windowed control's up to the form) at the
// mouse, with PopupComponent set; a menu with AutoPopup off leaves the click
// to the parent's menu.
TEST_F(StdCtrlsTest, ARightClickOpensThePopupMenuOfTheControlUnderTheMouse) {
    TForm* Form = MakeForm();
    auto* FormMenu = new TPopupMenu(Form);
    auto* ShapeMenu = new TPopupMenu(Form);
    for (TPopupMenu* Menu : {FormMenu, ShapeMenu})
        AddItem(Menu->Items(), "Item");
    std::vector<TComponent*> Opened;
    for (TPopupMenu* Menu : {FormMenu, ShapeMenu})
        Menu->SetOnPopup(
            [&Opened](TObject* Sender) { Opened.push_back(static_cast<TComponent*>(Sender)); });
    Form->SetPopupMenu(FormMenu);
    auto* Panel = Put<TPanel>(Form, 10, 10, 200, 100);
    auto* Shape = Put<TShape>(Panel, 10, 10, 40, 40);
    Shape->SetPopupMenu(ShapeMenu);
    auto* Edit = Put<TEdit>(Form, 10, 150, 100, 21);
    Edit->SetPopupMenu(ShapeMenu);

    auto RightClick = [&](TControl* Control, win::POINT At) {
        Backend().WhenIdle([&] { Backend().KeyPress(win::VK_ESCAPE); });
        Session.Click(Control, At, win::mbRight);
    };
    RightClick(Shape, {5, 5});
    ASSERT_EQ(Opened, (std::vector<TComponent*>{ShapeMenu}));
    EXPECT_EQ(ShapeMenu->PopupComponent(), Shape);
    EXPECT_EQ(ShapeMenu->PopupPoint().x, Session.ScreenPoint(Shape, {5, 5}).x);
    EXPECT_EQ(ShapeMenu->PopupPoint().y, Session.ScreenPoint(Shape, {5, 5}).y);
    RightClick(Panel, {150, 50}); // the panel has none: its parent's
    RightClick(Edit, {5, 5});
    EXPECT_EQ(Opened, (std::vector<TComponent*>{ShapeMenu, FormMenu, ShapeMenu}));
    EXPECT_EQ(FormMenu->PopupComponent(), Form);
    EXPECT_EQ(ShapeMenu->PopupComponent(), Edit);

    ShapeMenu->SetAutoPopup(false);
    RightClick(Shape, {5, 5});
    EXPECT_EQ(Opened.size(), 4u);
    EXPECT_EQ(Opened.back(), FormMenu);
    EXPECT_TRUE(TMenuTracker::OpenMenuWindows().empty());
}

TEST_F(StdCtrlsTest, MenuItemTreeRefusesCyclesAndFreesSubItems) {
    TForm* Form = MakeForm();
    auto* Menu = new TPopupMenu(Form);
    TMenuItem* File = AddItem(Menu->Items(), "&File");
    TMenuItem* Open = AddItem(File, "&Open");
    EXPECT_EQ(Open->Parent(), File);
    EXPECT_EQ(Open->GetParentMenu(), Menu);
    EXPECT_THROW(Open->Add(File), EMenuError);
    EXPECT_THROW(Menu->Items()->Add(Open), EMenuError);
    EXPECT_THROW((void)File->Items(3), EMenuError);
    const int Owned = Form->ComponentCount();
    delete File; // takes Open along
    EXPECT_EQ(Form->ComponentCount(), Owned - 2);
    EXPECT_EQ(Menu->Items()->Count(), 0);
}

TEST_F(StdCtrlsTest, ATimerFiresWhenTheVirtualClockPassesItsInterval) {
    MakeForm();
    auto* Timer = new TTimer(Application);
    Timer->SetInterval(100);
    int Fired = 0;
    Timer->SetOnTimer([&](TObject*) { ++Fired; });
    Backend().AdvanceTime(50);
    Session.Pump();
    EXPECT_EQ(Fired, 0);
    Backend().AdvanceTime(60);
    Session.Pump();
    EXPECT_EQ(Fired, 1);
    Timer->SetEnabled(false);
    Backend().AdvanceTime(500);
    Session.Pump();
    EXPECT_EQ(Fired, 1);
    delete Timer;
}

} // namespace
} // namespace fdtest
