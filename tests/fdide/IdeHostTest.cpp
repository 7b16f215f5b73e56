// The IDE host on the headless backend, used as its user uses it: palette
// buttons and clicks on the designed form place components, the right button
// on the designer component's icon offers its editor's verb, the lists
// editor locks a button, the caption shows the change, and the form file
// written by File > Save reads back with the button in the locked list.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "IdeHost.h"
#include "backend/headless/HeadlessBackend.h"
#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "dialogs/FDAdd.h"
#include "dialogs/FDEditor.h"
#include "ide/DesignRegistry.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/ListBox.h"
#include "vcl/MenuItem.h"
#include "vcl/PopupMenu.h"
#include "vcl/SpeedButton.h"
#include "win/Messages.h"

namespace fdtest {
namespace {

using namespace vcl;
using fd::TfrmFDAdd;
using fd::TfrmFDEditor;
using fdide::TIdeMainForm;

// Fixture that gives each test a fresh host form on the headless backend. SetUp fills the design
// registry before it creates the form, because the tests look the palette up by the package pages
// and class names registered there. The helpers work through simulated clicks, so a test goes the
// same way a user's input does.
class IdeHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        Session.SetUp();
        // Cleared on both ends of a test, so that registrations made by one test do not add to
        // those of the next.
        fd::ClearDesignRegistry();
        fdide::RegisterPackages();
        Host = Application->CreateForm<TIdeMainForm>();
        Host->SetFileName(FileName);
        // A form file left by an interrupted run goes first, so that what a test opens later can
        // only be what it has saved itself.
        std::remove(FileName.c_str());
        Host->Show();
        Session.Pump();
    }
    void TearDown() override {
        Session.TearDown();
        fd::ClearDesignRegistry();
        std::remove(FileName.c_str());
    }
    // P is in the control's own coordinates and is turned into a screen point. The clock moves on
    // before each click, so that two clicks in a row stay apart in time and are not joined into a
    // double click.
    void ClickAt(const TControl* Control, win::POINT P, win::TMouseButton Button = win::mbLeft) {
        Session.Backend().AdvanceTime(1000);
        Session.Backend().Click(TVclTestSession::ScreenPoint(Control, P), Button);
    }
    void ClickOn(const TControl* Control) { ClickAt(Control, TVclTestSession::Center(Control)); }
    // Places the class of the palette page's button at P on the designed form.
    void Place(const std::string& Page, const std::string& ClassName, win::POINT P) {
        // The page has to be shown before its button is clicked, since the buttons of the other
        // pages sit on an invisible parent.
        Session.Click(Host->PageTab(Page));
        Session.Click(Host->PaletteButton(ClassName));
        ClickAt(Host->DesignedForm(), P);
        Session.Pump();
    }
    // Null while no editor is open. The tests look it up afresh in each step instead of keeping
    // the pointer, and use the null to see that the editor has gone.
    static TfrmFDEditor* Editor() {
        return dynamic_cast<TfrmFDEditor*>(Application->FindComponent("frmFDEditor"));
    }

    const std::string FileName = std::string(FD_TEST_TMP_DIR) + "/Designed.dfm";
    TVclTestSession Session;
    TIdeMainForm* Host = nullptr;
};

// PaletteButton finds a button on a hidden page too, so page switching is checked through the
// visibility of the button's parent.
TEST_F(IdeHostTest, ThePaletteHasAPagePerPackageAndAButtonPerClass) {
    ASSERT_NE(Host->PageTab("Standard"), nullptr);
    ASSERT_NE(Host->PageTab("Tolvane"), nullptr);
    TSpeedButton* Designer = Host->PaletteButton("TFormDesigner");
    ASSERT_NE(Designer, nullptr);
    EXPECT_EQ(Designer->Hint(), "TFormDesigner");
    EXPECT_EQ(Designer->Glyph()->Width(), 24);
    EXPECT_FALSE(Designer->Parent()->Visible()); // Standard is shown first
    Session.Click(Host->PageTab("Tolvane"));
    EXPECT_TRUE(Designer->Parent()->Visible());
    EXPECT_FALSE(Host->PaletteButton("TButton")->Parent()->Visible());
    EXPECT_EQ(Host->DesignedForm()->Caption(), "Form1");
    EXPECT_TRUE(Host->HostDesigner()->Active());
}

TEST_F(IdeHostTest, LockAButtonThroughTheDesignersVerbSaveAndOpenAgain) {
    Place("Standard", "TButton", {20, 30});
    auto* Button = dynamic_cast<TButton*>(Host->DesignedForm()->FindComponent("Button1"));
    ASSERT_NE(Button, nullptr);
    // The clicked point becomes the top left corner of the new control, and the new control
    // becomes the selected one.
    EXPECT_EQ(Button->Left(), 20);
    EXPECT_EQ(Button->Top(), 30);
    EXPECT_EQ(Host->HostDesigner()->Control(), Button);
    Place("Tolvane", "TFormDesigner", {200, 150});
    auto* Placed =
        dynamic_cast<fd::TFormDesigner*>(Host->DesignedForm()->FindComponent("FormDesigner1"));
    ASSERT_NE(Placed, nullptr);
    // A component that is not a control is represented by an icon on the form, and it is the icon
    // that carries the position and the selection.
    TControl* Icon = Host->IconOf(Placed);
    ASSERT_NE(Icon, nullptr);
    EXPECT_EQ(Icon->Left(), 200);
    EXPECT_EQ(Host->HostDesigner()->Control(), Icon);
    // Saved once: the caption loses its mark.
    Host->SaveForm();
    EXPECT_EQ(Host->DesignedForm()->Caption(), "Form1");

    std::string Verb;
    auto& Backend = Session.Backend();
    // The steps are queued before the right click that sets them off. Menu, editor and add dialog
    // each wait for input, and each step supplies the input that leads to the next, so their order
    // must match the order in which the windows open.
    Backend.WhenIdle([&] {
        // The popup shows the verb; Down and Enter choose it.
        const TMenuItem* Items = Host->ComponentMenu()->Items();
        // A failed ASSERT in a lambda leaves the lambda, not the test; here it also keeps the keys
        // from being sent.
        ASSERT_EQ(Items->Count(), 1);
        Verb = Items->Items(0)->Caption();
        Backend.KeyPress(win::VK_DOWN);
        Backend.KeyPress(win::VK_RETURN);
    });
    Backend.WhenIdle([&] {
        ASSERT_NE(Editor(), nullptr);
        EXPECT_EQ(Editor()->Caption(), "Form1.FormDesigner1");
        // The README's picture of the host is taken here when asked for.
        if (const char* Picture = std::getenv("FDIDE_SCREENSHOT")) Backend.SaveScreenshot(Picture);
        ClickOn(Editor()->btnAdd);
    });
    Backend.WhenIdle([&] {
        auto* Add = dynamic_cast<TfrmFDAdd*>(Editor()->FindComponent("frmFDAdd"));
        ASSERT_NE(Add, nullptr);
        // Text ends each line with a line feed, so this also proves that Button1 is the sole
        // control on offer.
        EXPECT_EQ(Add->lsbAddControls->Items()->Text(), "Button1\n");
        const win::RECT R = Add->lsbAddControls->ItemRect(0);
        ClickAt(Add->lsbAddControls, {(R.left + R.right) / 2, (R.top + R.bottom) / 2});
    });
    Backend.WhenIdle([&] {
        auto* Add = dynamic_cast<TfrmFDAdd*>(Editor()->FindComponent("frmFDAdd"));
        ClickOn(Add->btnOk);
    });
    Backend.WhenIdle([&] { ClickOn(Editor()->btnOk); });
    // Starts the chain queued above; the results are checked once the pump has run dry.
    ClickAt(Icon, TVclTestSession::Center(Icon), win::mbRight);
    Session.Pump();
    EXPECT_EQ(Verb, "Control &lists editor...");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Placed->LockedControls()->Text(), "Button1\n");
    EXPECT_TRUE(Host->Modified());
    EXPECT_EQ(Host->DesignedForm()->Caption(), "Form1 *");

    Host->SaveForm();
    EXPECT_EQ(Host->DesignedForm()->Caption(), "Form1");
    // The new form has no Button1, which proves that the one found after OpenForm was read from
    // the file.
    Host->NewForm();
    EXPECT_EQ(Host->DesignedForm()->FindComponent("Button1"), nullptr);
    Host->OpenForm();
    TForm* Opened = Host->DesignedForm();
    auto* Again = dynamic_cast<fd::TFormDesigner*>(Opened->FindComponent("FormDesigner1"));
    ASSERT_NE(Again, nullptr);
    // The designer component read from the file stays inactive, while the host's own designer is
    // the one at work on the opened form.
    EXPECT_FALSE(Again->Active());
    EXPECT_EQ(Again->LockedControls()->Text(), "Button1\n");
    auto* ButtonAgain = dynamic_cast<TButton*>(Opened->FindComponent("Button1"));
    ASSERT_NE(ButtonAgain, nullptr);
    EXPECT_EQ(ButtonAgain->Left(), 20);
    EXPECT_EQ(ButtonAgain->Top(), 30);
    ASSERT_NE(Host->IconOf(Again), nullptr);
    EXPECT_EQ(Host->IconOf(Again)->Left(), 200);
    EXPECT_EQ(Host->IconOf(Again)->Top(), 150);
    EXPECT_EQ(Opened->Caption(), "Form1");
    EXPECT_TRUE(Host->HostDesigner()->Active());
    EXPECT_EQ(Host->HostDesigner()->Owner(), Opened);
}

} // namespace
} // namespace fdtest
