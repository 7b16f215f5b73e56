// Forms and the application: creation, the main form, stay-on-top, showing
// without a handle first, the hint window, the clipboard, the main menu's bar
// in the frame.

#include <functional>

#include "ControlsFixture.h"
#include "vcl/Clipbrd.h"
#include "vcl/HintWindow.h"
#include "vcl/Menus.h"
#include "win/Focus.h"
#include "win/Messages.h"
#include "win/Metrics.h"
#include "win/Queue.h"
#include "win/Rects.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

class TMainTestForm : public TForm {
    FD_CLASS(TMainTestForm, TForm)
public:
    explicit TMainTestForm(TComponent* AOwner) : TForm(AOwner) {
        // The handler is installed in the constructor, so Created becomes true only if OnCreate
        // fires after construction. An event raised inside the base constructor would come too
        // early to be seen.
        SetOnCreate([this](TObject*) { Created = true; });
    }
    bool Created = false;
};

TEST_F(ControlsTest, CreateFormMakesTheFirstFormTheMainFormAndClosingItTerminates) {
    auto* Main = Application->CreateForm<TMainTestForm>();
    auto* Other = Application->CreateForm<TForm>();
    EXPECT_TRUE(Main->Created);
    EXPECT_EQ(Application->MainForm(), Main);
    EXPECT_EQ(Screen->FormCount(), 2);
    // Forms counts from 0 in order of creation, so index 1 is the second form.
    EXPECT_EQ(Screen->Forms(1), Other);
    // For a top-level window GetParent answers with its owner, here the application's own window.
    EXPECT_EQ(win::GetParent(Main->Handle()), Application->Handle());
    Main->Show();
    Main->Close();
    EXPECT_TRUE(Application->Terminated());
    // Closing the main form ends the application but leaves the object alive, so it is deleted
    // here. One form remains, at index 0, which is why Forms(1) throws below.
    delete Main;
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_THROW(Screen->Forms(1), EListError);
}

TEST_F(ControlsTest, ShowingCreatesTheWindowsAndEventsFireInOrder) {
    auto* Form = new TForm(Application);
    auto* Box = new TColorBox(Form);
    Box->SetParent(Form);
    // Setting the parent creates no window by itself; Show creates those of the form and its
    // children together.
    EXPECT_FALSE(Form->HandleAllocated());
    EXPECT_FALSE(Box->HandleAllocated());
    std::vector<std::string> Log;
    Form->SetOnShow([&](TObject*) { Log.push_back("show"); });
    Form->SetOnActivate([&](TObject*) { Log.push_back("activate"); });
    Form->SetOnHide([&](TObject*) { Log.push_back("hide"); });
    Form->SetOnDeactivate([&](TObject*) { Log.push_back("deactivate"); });
    Form->Show();
    EXPECT_TRUE(Box->HandleAllocated());
    EXPECT_TRUE(Box->Showing());
    EXPECT_TRUE(Form->Active());
    EXPECT_EQ(Screen->ActiveForm(), Form);
    Form->Hide();
    EXPECT_FALSE(Box->Showing());
    // Hiding reports "hide" before "deactivate", mirroring "show" before "activate".
    EXPECT_EQ(Log, (std::vector<std::string>{"show", "activate", "hide", "deactivate"}));
}

TEST_F(ControlsTest, FormStyleTakesEffectWhileShown) {
    TForm* Form = MakeForm();
    auto* Palette = new TForm(Application);
    Palette->SetBorderStyle(bsToolWindow);
    Palette->Show();
    Form->Show(); // above the palette
    // Asks for the handle on each call, so the answer is right even if a style change has made the
    // window again.
    auto Topmost = [](TForm* F) {
        return (win::GetWindowLongPtr(F->Handle(), win::GWL_EXSTYLE) & win::WS_EX_TOPMOST) != 0;
    };
    EXPECT_FALSE(Topmost(Palette));
    Palette->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(Topmost(Palette));
    // Showing a form brings it to the front of the ordinary windows, yet the palette must stay
    // ahead of it.
    Form->Show();
    EXPECT_EQ(Backend().ZOrder().front(), Palette->Handle());
    Palette->SetFormStyle(fsNormal);
    EXPECT_FALSE(Topmost(Palette));
}

TEST_F(ControlsTest, HintWindowShowsWithoutTakingTheActivation) {
    TForm* Form = MakeForm();
    auto* Edit = new TColorBox(Form);
    Edit->SetParent(Form);
    Edit->SetTabStop(true);
    Form->SetActiveControl(Edit);
    THintWindow Hint(nullptr);
    EXPECT_EQ(Hint.Color(), clInfoBk);
    // 200 is the greatest width allowed. The checks use ranges because the exact size depends on
    // the font's measurements.
    const win::RECT Size = Hint.CalcHintRect(200, "Left: 10");
    EXPECT_EQ(Size.left, 0);
    EXPECT_EQ(Size.top, 0);
    EXPECT_GT(Size.right, 20);
    EXPECT_LT(Size.right, 200);
    EXPECT_GT(Size.bottom, 8);
    const win::RECT Wide = Hint.CalcHintRect(200, "Left: 10, Top: 20, Width: 300");
    EXPECT_GT(Wide.right, Size.right);

    win::RECT At = Size;
    // Shifts both corners, so the calculated size is kept while the window moves to (400, 300).
    win::OffsetRect(At, 400, 300);
    Hint.ActivateHint(At, "Left: 10");
    Session.Pump();
    EXPECT_TRUE(Hint.IsHintShowing());
    // The form and its edit control must keep activation and focus although a new window has
    // appeared.
    EXPECT_EQ(win::GetActiveWindow(), Form->Handle());
    EXPECT_EQ(win::GetFocus(), Edit->Handle());
    // Right and bottom lie just outside the rectangle, so this pixel is near the corner, away from
    // the text and inside the edge. clInfoBk is a system colour and has to be turned into real RGB
    // before comparing.
    EXPECT_EQ(Backend().ScreenPixel(At.right - 3, At.bottom - 3), ColorToRGB(clInfoBk));
    Hint.ReleaseHandle();
    EXPECT_FALSE(Hint.IsHintShowing());
}

TEST_F(ControlsTest, ClipboardTextReadsEmptyWithoutTextAndWritingReplaces) {
    TClipboard* Clip = Clipboard();
    EXPECT_EQ(Clip->AsText(), "");
    EXPECT_FALSE(Clip->HasFormat(CF_TEXT));
    Clip->SetAsText("object Button1: TButton\nend\n");
    EXPECT_TRUE(Clip->HasFormat(CF_TEXT));
    Clip->SetAsText("second");
    EXPECT_EQ(Clip->AsText(), "second");
    // Asks the backend too, which shows that the text reached the session's clipboard and is not
    // just remembered by the Clip object.
    EXPECT_EQ(Backend().ClipboardText(), "second");
}

TEST_F(ControlsTest, DoubleClicksReachOnlyControlsThatAskForThem) {
    TForm* Form = MakeForm();
    auto* Shape = Place<TColorShape>(Form, 10, 10, 50, 30);
    int Clicks = 0, Doubles = 0;
    Shape->SetOnClick([&](TObject*) { ++Clicks; });
    Shape->SetOnDblClick([&](TObject*) { ++Doubles; });
    Backend().DoubleClick(Session.ScreenPoint(Shape, {5, 5}));
    EXPECT_EQ(Doubles, 1);
    // A double click is two presses and two releases: each release gives a click, and the second
    // press gives the double click as well.
    EXPECT_EQ(Clicks, 2);
    // Without this style the second press counts as an ordinary one, so the next pair adds two
    // clicks, making 4, and no double click.
    Shape->SetControlStyle(Shape->ControlStyle() - TControlStyle{csDoubleClicks});
    // Lets the double-click time pass, so that the next press starts a new pair.
    Backend().AdvanceTime(1000);
    Backend().DoubleClick(Session.ScreenPoint(Shape, {5, 5}));
    EXPECT_EQ(Doubles, 1);
    EXPECT_EQ(Clicks, 4);
}

} // namespace
} // namespace fdtest

namespace fdtest {
namespace {

using namespace vcl;

TEST_F(ControlsTest, RunShowsTheMainFormAndReturnsWhenItCloses) {
    auto* Main = Application->CreateForm<TForm>();
    bool ShownWhileRunning = false;
    // Has to be queued before Run, which keeps control until the main form closes.
    Backend().WhenIdle([&] {
        ShownWhileRunning = Main->Visible() && win::IsWindowVisible(Main->Handle());
        // Takes the route of a user closing the window, rather than calling Close on the form.
        win::InputTopLevelClose(Main->Handle()); // the window manager's close button
    });
    Application->Run();
    EXPECT_TRUE(ShownWhileRunning);
    EXPECT_TRUE(Application->Terminated());
}

} // namespace
} // namespace fdtest

namespace fdtest {
namespace {

using namespace vcl;

TEST_F(ControlsTest, ChangingTheBorderStyleMakesTheWindowsAgain) {
    TForm* Form = MakeForm();
    int Shows = 0;
    // Installed after MakeForm has shown the form, so a count above 0 could only come from making
    // the window again.
    Form->SetOnShow([&](TObject*) { ++Shows; });
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    // Kept to prove that the window was replaced; Form->Handle() gives the new one after the style
    // change.
    const win::HWND OldForm = Form->Handle();
    Form->SetBorderStyle(bsDialog);
    EXPECT_FALSE(win::IsWindow(OldForm));
    EXPECT_TRUE(win::IsWindowVisible(Form->Handle()));
    EXPECT_TRUE(Box->HandleAllocated());
    // The child's window was made again as well, and must hang under the new form window.
    EXPECT_EQ(win::GetParent(Box->Handle()), Form->Handle());
    EXPECT_TRUE(win::IsWindowVisible(Box->Handle()));
    EXPECT_EQ((win::GetWindowLongPtr(Form->Handle(), win::GWL_EXSTYLE) & win::WS_EX_DLGMODALFRAME),
              win::LONG_PTR(win::WS_EX_DLGMODALFRAME));
    EXPECT_EQ(Shows, 0);
    // Still painted and clickable.
    int Clicks = 0;
    Box->SetOnClick([&](TObject*) { ++Clicks; });
    // A click goes through the new windows, so it shows that input still finds the box.
    Session.Click(Box);
    EXPECT_EQ(Clicks, 1);
}

} // namespace
} // namespace fdtest

namespace fdtest {
namespace {

using namespace vcl;

TEST_F(ControlsTest, PositionPlacesTheFormWhenItShows) {
    auto* Main = Application->CreateForm<TForm>();
    // For poMainFormCenter the dialog is centred on this rectangle: 100 + (400 - 320) / 2 = 140
    // across and 100 + (300 - 240) / 2 = 130 down. For poScreenCenter it is (1280 - 320) / 2 = 480
    // and (1024 - 240) / 2 = 392.
    Main->SetBounds(100, 100, 400, 300);
    Main->Show();
    struct Case {
        TPosition Position;
        win::POINT Expected;
    };
    // The screen is 1280 x 1024; the dialog 320 x 240.
    for (const Case& C : {Case{poDesigned, {7, 9}}, Case{poScreenCenter, {480, 392}},
                          Case{poMainFormCenter, {140, 130}}}) {
        auto* Dialog = new TForm(Application);
        // (7, 9) is what poDesigned must keep and what the other positions must replace.
        Dialog->SetBounds(7, 9, 320, 240);
        Dialog->SetPosition(C.Position);
        Dialog->Show();
        EXPECT_EQ((win::POINT{Dialog->Left(), Dialog->Top()}), C.Expected) << int(C.Position);
        win::RECT R;
        // The form's own Left and Top could be right while the window is elsewhere, so the window
        // is asked as well.
        win::GetWindowRect(Dialog->Handle(), R);
        EXPECT_EQ((win::POINT{R.left, R.top}), C.Expected);
        delete Dialog;
    }
}

} // namespace
} // namespace fdtest

namespace fdtest {
namespace {

using namespace vcl;

// The main menu's bar is part of the frame, between the caption and the
// client area: the window keeps its size, the client area loses the bar's
// rows, and a control at Top 0 sits just below the bar.
class MenuFrameTest : public ControlsTest {
protected:
    struct TMenuForm {
        TForm* Form;
        TMainMenu* Menu;
        TMenuItem* File;
        TColorBox* Box; // at (0, 0) of the client area
    };

    // Builds the menu without attaching it, so a test can measure the form first and then call
    // SetMenu itself.
    TMenuForm MakeMenuForm() {
        TForm* Form = MakeForm();
        auto* Box = Place<TColorBox>(Form, 0, 0, 50, 20);
        auto* Menu = new TMainMenu(Form);
        auto* File = new TMenuItem(Form);
        File->SetCaption("&File");
        Menu->Items()->Add(File);
        Session.Pump();
        return {Form, Menu, File, Box};
    }

    // Read from the system metrics, so the checks hold for whatever height the session reports.
    static int BarHeight() { return win::GetSystemMetrics(win::SM_CYMENU); }
    static int ClientTop(TControl* Control) { return Control->ClientToScreen({0, 0}).y; }
    // Asks the window instead of the form, as a cross-check on ClientHeight. The client rectangle
    // starts at 0, so its bottom is the height.
    static int WindowClientHeight(TForm* Form) {
        win::RECT R;
        win::GetClientRect(Form->Handle(), R);
        return R.bottom;
    }
};

TEST_F(MenuFrameTest, TheBarTakesItsRowsFromTheClientAreaAndGivesThemBack) {
    // Four different ways to lose the bar, each of which must restore the same layout.
    const std::vector<std::pair<const char*, std::function<void(TMenuForm&)>>> Removals{
        {"hiding the only item", [](TMenuForm& F) { F.File->SetVisible(false); }},
        {"Menu = nil", [](TMenuForm& F) { F.Form->SetMenu(nullptr); }},
        {"freeing the menu", [](TMenuForm& F) { delete F.Menu; }},
        {"taking the item out", [](TMenuForm& F) { F.Menu->Items()->Remove(F.File); }},
    };
    for (const auto& [What, Remove] : Removals) {
        TMenuForm F = MakeMenuForm();
        // Both values are taken before the menu is attached and serve as the reference for the bar
        // appearing and for it going away.
        const int Height = F.Form->Height();
        const int BoxTop = ClientTop(F.Box);
        F.Form->SetMenu(F.Menu);
        EXPECT_EQ(F.Form->Height(), Height) << What;
        EXPECT_EQ(F.Form->ClientHeight(), 200 - BarHeight()) << What;
        EXPECT_EQ(WindowClientHeight(F.Form), 200 - BarHeight()) << What;
        // The box stays at Top 0 in the client area, but that area now begins lower on the screen
        // by the height of the bar.
        EXPECT_EQ(ClientTop(F.Box), BoxTop + BarHeight()) << What;
        EXPECT_EQ(ClientTop(F.Form), BoxTop + BarHeight()) << What;

        Remove(F);
        Session.Pump();
        EXPECT_EQ(F.Form->Height(), Height) << What;
        EXPECT_EQ(F.Form->ClientHeight(), 200) << What;
        EXPECT_EQ(WindowClientHeight(F.Form), 200) << What;
        EXPECT_EQ(ClientTop(F.Box), BoxTop) << What;
        // Frees the box, menu and item along with the form that owns them. A menu deleted by a
        // removal has already left its owner, and an item taken out of the menu still belongs to
        // the form.
        delete F.Form;
    }
}

TEST_F(MenuFrameTest, AnItemMadeVisibleBringsTheBarBack) {
    TMenuForm F = MakeMenuForm();
    F.File->SetVisible(false);
    F.Form->SetMenu(F.Menu);
    // A menu without a visible item takes no rows, even though it is attached.
    EXPECT_EQ(F.Form->ClientHeight(), 200);
    // The bar comes back within this call, since the height is checked without pumping.
    F.File->SetVisible(true);
    EXPECT_EQ(F.Form->ClientHeight(), 200 - BarHeight());
}

// Before the window exists the form answers what the window will have, so a
// client size set then is the area under the bar.
TEST_F(MenuFrameTest, ClientSizeWithoutAWindowLeavesTheBarOut) {
    // Not made with MakeForm, because that would show the form and create its window.
    auto* Form = new TForm(Application);
    auto* Menu = new TMainMenu(Form);
    auto* File = new TMenuItem(Form);
    File->SetCaption("&File");
    Menu->Items()->Add(File);
    Form->SetBounds(100, 100, 320, 240);
    Form->SetMenu(Menu);
    // Set after the menu, so the 200 rows are those below the bar and the form's outer height has
    // to include it.
    Form->SetClientHeight(200);
    // The values read next are meaningful only while no window exists, so the test stops here if
    // one does.
    ASSERT_FALSE(Form->HandleAllocated());
    const int Height = Form->Height();
    const win::POINT Origin = Form->ClientOrigin();
    Form->Show();
    // Creating the window must change neither the outer height nor the client origin predicted
    // earlier.
    EXPECT_EQ(Form->Height(), Height);
    EXPECT_EQ(WindowClientHeight(Form), 200);
    EXPECT_EQ(Form->ClientOrigin().y, Origin.y);
}

// Only a top-level form with a border shows the bar.
TEST_F(MenuFrameTest, AFormWithoutBorderOrInsideAnotherShowsNoBar) {
    TMenuForm F = MakeMenuForm();
    F.Form->SetBorderStyle(bsNone);
    F.Form->SetMenu(F.Menu);
    Session.Pump();
    const win::RECT Empty{};
    EXPECT_EQ(F.Form->MenuBarRect(), Empty);
    // With no border, caption or bar, the client area is as high as the form.
    EXPECT_EQ(F.Form->ClientHeight(), F.Form->Height());
    F.Form->SetBorderStyle(bsSingle);
    EXPECT_NE(F.Form->MenuBarRect(), Empty);
    // The hit test takes screen coordinates. The point is 2 pixels inside the top left corner of
    // the first item, so the window must answer that it is on the menu.
    EXPECT_EQ(win::SendMessage(F.Form->Handle(), win::WM_NCHITTEST, 0,
                               win::MAKELPARAM(F.Menu->MenuBar()->ItemScreenRect(0).left + 2,
                                               F.Menu->MenuBar()->ItemScreenRect(0).top + 2)),
              win::HTMENU);

    auto* Host = MakeForm();
    // Place sets the parent, which makes Inner a child window inside Host instead of a top-level
    // form; its menu is attached, but no bar may appear.
    auto* Inner = Place<TForm>(Host, 10, 10, 200, 100);
    auto* InnerMenu = new TMainMenu(Inner);
    auto* Item = new TMenuItem(Inner);
    Item->SetCaption("Item");
    InnerMenu->Items()->Add(Item);
    Inner->SetMenu(InnerMenu);
    Inner->Show();
    EXPECT_EQ(Inner->MenuBarRect(), Empty);
}

} // namespace
} // namespace fdtest
