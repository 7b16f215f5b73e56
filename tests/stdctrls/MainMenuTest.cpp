// The main menu's bar in the form's frame, used as a person does: a press on
// a caption drops its menu down, an item's click, the keyboard (Alt+letter,
// Left and Right), the bar's pixels, and a form file's client size under it.

#include <set>

#include "StdCtrlsFixture.h"
#include "classes/ObjectConversions.h"
#include "classes/Reader.h"
#include "rtl/Streams.h"
#include "vcl/MenuTracker.h"
#include "win/Metrics.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

class MainMenuTest : public StdCtrlsTest {
protected:
    void SetUp() override {
        StdCtrlsTest::SetUp();
        Form = MakeForm();
        Menu = new TMainMenu(Form);
        File = AddItem(Menu->Items(), "&File");
        Open = AddItem(File, "&Open");
        Close = AddItem(File, "&Close");
        Edit = AddItem(Menu->Items(), "&Edit");
        Copy = AddItem(Edit, "&Copy");
        Help = AddItem(Menu->Items(), "&Help");
        for (TMenuItem* Item : {Open, Close, Copy, Help})
            Item->SetOnClick(
                [this](TObject* Sender) { Clicked.push_back(static_cast<TMenuItem*>(Sender)); });
        Form->SetMenu(Menu);
        Session.Pump();
    }

    TMenuItem* AddItem(TMenuItem* Parent, const std::string& Caption) {
        auto* Item = new TMenuItem(Form);
        Item->SetCaption(Caption);
        Parent->Add(Item);
        return Item;
    }

    TMenuBar* Bar() { return Menu->MenuBar(); }
    win::POINT CaptionCenter(int Index) {
        const win::RECT R = Bar()->ItemScreenRect(Index);
        return {(R.left + R.right) / 2, (R.top + R.bottom) / 2};
    }
    // The centre of the row of an open drop-down's first-level item (no separators).
    static win::POINT RowCenter(int Row) {
        const auto Open = TMenuTracker::OpenMenuWindows();
        win::RECT R{};
        if (!Open.empty()) win::GetWindowRect(Open.back(), R);
        return {R.left + 20, R.top + 3 + 18 * Row + 9};
    }
    std::set<win::COLORREF> Colors(const win::RECT& R) {
        std::set<win::COLORREF> Seen;
        for (int Y = R.top; Y < R.bottom; ++Y)
            for (int X = R.left; X < R.right; ++X)
                Seen.insert(Backend().ScreenPixel(X, Y));
        return Seen;
    }
    // The pixels of the middle row of R.
    std::vector<win::COLORREF> Row(const win::RECT& R) {
        std::vector<win::COLORREF> Pixels;
        for (int X = R.left; X < R.right; ++X)
            Pixels.push_back(Backend().ScreenPixel(X, (R.top + R.bottom) / 2));
        return Pixels;
    }
    // Presses the left button at P; the menu's own loop runs the idle steps.
    void PressWhile(win::POINT P, std::vector<std::function<void()>> Steps) {
        for (auto& Step : Steps)
            Backend().WhenIdle(Step);
        Backend().MouseMove(P);
        Backend().MouseDown();
        Backend().MouseUp();
    }

    // Alt+F, then a timer's handler runs Free while the menu is open.
    void FreeWhileOpen(const std::function<void()>& Free) {
        TTimer Timer(nullptr);
        Timer.SetInterval(10);
        bool Freed = false;
        Timer.SetOnTimer([&](TObject*) {
            Timer.SetEnabled(false);
            Freed = true;
            Free();
        });
        bool OpenAfterTimer = false;
        Backend().WhenIdle([&] { Backend().AdvanceTime(20); });
        Backend().WhenIdle([&] { OpenAfterTimer = true; });
        Backend().HoldKeys({win::VK_MENU});
        Backend().KeyPress('F');
        Backend().ReleaseKeys();
        EXPECT_TRUE(Freed);
        EXPECT_FALSE(OpenAfterTimer);
        EXPECT_TRUE(TMenuTracker::OpenMenus().empty());
    }

    TForm* Form = nullptr;
    TMainMenu* Menu = nullptr;
    TMenuItem *File = nullptr, *Open = nullptr, *Close = nullptr, *Edit = nullptr, *Copy = nullptr,
              *Help = nullptr;
    std::vector<TMenuItem*> Clicked;
};

TEST_F(MainMenuTest, APressOnACaptionDropsItsMenuDownAndAClickOnAnItemRunsIt) {
    const win::RECT Caption = Bar()->ItemScreenRect(0);
    int HighlightedWhileOpen = -2;
    win::COLORREF EdgeWhileOpen = 0;
    win::RECT DropDown{};
    PressWhile(CaptionCenter(0),
               {
                   [&] {
                       HighlightedWhileOpen = Bar()->Highlighted();
                       EdgeWhileOpen = Backend().ScreenPixel(Caption.left, Caption.top);
                       ASSERT_EQ(TMenuTracker::OpenMenuWindows().size(), 1u);
                       win::GetWindowRect(TMenuTracker::OpenMenuWindows()[0], DropDown);
                       Backend().MouseUp(); // the release over the caption keeps the menu open
                       Backend().MouseMove(RowCenter(1));
                   },
                   [&] { Backend().Click(); },
               });
    EXPECT_EQ(HighlightedWhileOpen, 0);
    EXPECT_EQ(EdgeWhileOpen, ColorToRGB(clBtnShadow));
    // The drop-down hangs from the caption's bottom-left corner.
    EXPECT_EQ(DropDown.left, Caption.left);
    EXPECT_EQ(DropDown.top, Caption.bottom);
    EXPECT_EQ(Clicked, (std::vector<TMenuItem*>{Close}));
    EXPECT_TRUE(TMenuTracker::OpenMenuWindows().empty());
    EXPECT_EQ(Bar()->Highlighted(), -1);
    EXPECT_EQ(Backend().ScreenPixel(Caption.left, Caption.top), ColorToRGB(clMenu));
}

// A caption without items is chosen by the release of the press on it; with a
// menu dropped down, moving onto another caption drops that one down, and a
// press on the caption of the open menu closes it.
TEST_F(MainMenuTest, TheMouseAlongTheBarAndACaptionWithoutItems) {
    PressWhile(CaptionCenter(2), {[&] { Backend().MouseUp(); }});
    EXPECT_EQ(Clicked, (std::vector<TMenuItem*>{Help}));

    std::vector<TMenuItem*> Opened;
    PressWhile(CaptionCenter(0),
               {
                   [&] {
                       Backend().MouseUp();
                       Backend().MouseMove(CaptionCenter(1));
                   },
                   [&] {
                       for (const TMenuTracker::TOpenMenu& Open : TMenuTracker::OpenMenus())
                           Opened.push_back(Open.Parent);
                       Backend().MouseMove(RowCenter(0));
                   },
                   [&] { Backend().Click(); },
               });
    EXPECT_EQ(Opened, (std::vector<TMenuItem*>{Edit}));
    EXPECT_EQ(Clicked, (std::vector<TMenuItem*>{Help, Copy}));

    bool OpenBeforeSecondPress = false;
    PressWhile(CaptionCenter(0), {
                                     [&] {
                                         Backend().MouseUp();
                                         OpenBeforeSecondPress =
                                             TMenuTracker::OpenMenus().size() == 1;
                                         Backend().MouseDown();
                                     },
                                     [&] { Backend().KeyPress(win::VK_RETURN); },
                                 });
    EXPECT_TRUE(OpenBeforeSecondPress);
    EXPECT_TRUE(TMenuTracker::OpenMenus().empty());
    EXPECT_EQ(Bar()->Highlighted(), -1);
    EXPECT_EQ(Clicked.size(), 2u);
}

TEST_F(MainMenuTest, AltAndACaptionsLetterOpensItsMenuAndTheArrowsMoveAlongTheBar) {
    // The accelerators reach the form from whatever control has the focus,
    // also from one that takes characters (an edit): Alt+letter is never typed.
    auto* Button = Put<TButton>(Form, 10, 10, 75, 25);
    auto* Edit = Put<TEdit>(Form, 10, 40, 75, 21);
    int ButtonClicks = 0;
    Button->SetOnClick([&](TObject*) { ++ButtonClicks; });
    for (TWinControl* Focused :
         {static_cast<TWinControl*>(Button), static_cast<TWinControl*>(Edit)}) {
        SCOPED_TRACE(Focused->ClassName());
        Clicked.clear();
        Focused->SetFocus();
        Session.Pump();
        int Highlighted = -2;
        // Alt+F opens File with its first item selected; Right moves to Edit,
        // Enter chooses Copy.
        std::vector<std::function<void()>> Keys{
            [&] {
                Highlighted = Bar()->Highlighted();
                Backend().KeyPress(win::VK_RIGHT);
            },
            [&] { Backend().KeyPress(win::VK_RETURN); },
        };
        for (auto& Key : Keys)
            Backend().WhenIdle(Key);
        Backend().HoldKeys({win::VK_MENU});
        Backend().KeyPress('F');
        Backend().ReleaseKeys();
        EXPECT_EQ(Highlighted, 0);
        EXPECT_EQ(Clicked, (std::vector<TMenuItem*>{Copy}));
    }
    EXPECT_EQ(ButtonClicks, 0);
    EXPECT_EQ(Edit->Text(), "");
}

// Alt held since Alt+F repeats in the menu: its release is no Alt alone and
// leaves the menu open.
TEST_F(MainMenuTest, TheReleaseOfTheAltOfAltLetterLeavesTheMenuOpen) {
    std::size_t OpenAfterRelease = 0;
    std::vector<std::function<void()>> Keys{
        [&] {
            Backend().KeyDown(win::VK_MENU); // a repeat
            Backend().KeyUp(win::VK_MENU);
        },
        [&] { OpenAfterRelease = TMenuTracker::OpenMenus().size(); },
    };
    for (auto& Key : Keys)
        Backend().WhenIdle(Key);
    Backend().KeyDown(win::VK_MENU);
    Backend().KeyPress('F');
    EXPECT_EQ(OpenAfterRelease, 1u);
    EXPECT_TRUE(Clicked.empty());
}

// The bar selected by Alt alone shows its caption raised; Down drops the
// menu down and the caption sinks; Escape twice leaves it flat again.
TEST_F(MainMenuTest, ASelectedCaptionIsRaisedAndADroppedOneSunken) {
    const win::RECT Caption = Bar()->ItemScreenRect(0);
    const auto Edge = [&] { return Backend().ScreenPixel(Caption.left, Caption.top); };
    std::vector<win::COLORREF> Edges;
    std::vector<std::function<void()>> Keys{
        [&] {
            Edges.push_back(Edge());
            Backend().KeyPress(win::VK_DOWN);
        },
        [&] {
            Edges.push_back(Edge());
            Backend().KeyPress(win::VK_ESCAPE);
            Backend().KeyPress(win::VK_ESCAPE);
        },
    };
    for (auto& Key : Keys)
        Backend().WhenIdle(Key);
    Backend().KeyPress(win::VK_MENU);
    EXPECT_EQ(Edges,
              (std::vector<win::COLORREF>{ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow)}));
    EXPECT_EQ(Edge(), ColorToRGB(clMenu));
    EXPECT_TRUE(Clicked.empty());
}

// A timer's handler run by the menu loop may free the menu, or the form with
// it: the loop ends at once (the step after the timer's never runs) and
// touches neither again.
TEST_F(MainMenuTest, TheMenuFreedWhileOpenEndsTheLoop) {
    FreeWhileOpen([this] { delete Menu; });
    EXPECT_EQ(Form->Menu(), nullptr);
}

TEST_F(MainMenuTest, TheFormFreedWhileOpenEndsTheLoop) {
    FreeWhileOpen([this] { delete Form; });
}

TEST_F(MainMenuTest, TheBarShowsTheCaptionsAndFollowsTheirChanges) {
    const win::RECT Help0 = Bar()->ItemScreenRect(2);
    EXPECT_TRUE(Colors(Help0).contains(ColorToRGB(clMenuText)));
    // The bar lies between the caption and the client area, over the whole width.
    const win::RECT BarRect = Form->MenuBarRect();
    EXPECT_EQ(BarRect.bottom - BarRect.top, win::GetSystemMetrics(win::SM_CYMENU));
    EXPECT_EQ(BarRect.right - BarRect.left, Form->ClientWidth());

    // A longer caption repaints the bar at once: Help moves right.
    const std::vector<win::COLORREF> Before = Row(Help0);
    File->SetCaption("&File and more");
    const win::RECT Help1 = Bar()->ItemScreenRect(2);
    EXPECT_GT(Help1.left, Help0.left);
    EXPECT_TRUE(Colors(Help1).contains(ColorToRGB(clMenuText)));
    EXPECT_NE(Row(Help0), Before);
    // A disabled caption is embossed; a hidden one leaves the bar.
    Help->SetEnabled(false);
    EXPECT_TRUE(Colors(Help1).contains(ColorToRGB(clBtnShadow)));
    Help->SetVisible(false);
    EXPECT_FALSE(Colors(Help1).contains(ColorToRGB(clBtnShadow)));
    EXPECT_EQ(Bar()->ItemAtPos({Help1.left + 2, Help1.top + 2}), -1);
}

// A form file gives the client size under the bar, whatever the order of
// ClientHeight and Menu in it.
TEST_F(MainMenuTest, AFormFilesClientSizeIsTheAreaUnderTheBar) {
    auto* Loaded = new TForm(Application);
    TStringStream Text("object MenuForm: TForm\n"
                       "  Left = 50\n"
                       "  Top = 50\n"
                       "  ClientHeight = 200\n"
                       "  ClientWidth = 300\n"
                       "  Menu = MainMenu1\n"
                       "  object Panel1: TPanel\n"
                       "    Left = 0\n"
                       "    Top = 0\n"
                       "    Width = 40\n"
                       "    Height = 20\n"
                       "  end\n"
                       "  object MainMenu1: TMainMenu\n"
                       "    object File1: TMenuItem\n"
                       "      Caption = '&File'\n"
                       "    end\n"
                       "  end\n"
                       "end\n");
    TMemoryStream Binary;
    ObjectTextToBinary(Text, Binary);
    Binary.SetPosition(0);
    TReader Reader(Binary, 4096);
    Reader.ReadRootComponent(Loaded);
    EXPECT_EQ(Loaded->ClientHeight(), 200);
    EXPECT_EQ(Loaded->ClientWidth(), 300);
    Loaded->Show();
    Session.Pump();
    EXPECT_EQ(Loaded->ClientHeight(), 200);
    auto* Panel = static_cast<TControl*>(Loaded->FindComponent("Panel1"));
    const win::RECT BarRect = Loaded->MenuBarRect();
    win::RECT Window;
    win::GetWindowRect(Loaded->Handle(), Window);
    EXPECT_EQ(Session.ScreenPoint(Panel, {0, 0}).y, Window.top + BarRect.bottom);
}

} // namespace
} // namespace fdtest
