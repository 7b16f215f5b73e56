// Freeing: a form frees its controls and their windows; a windowed control
// frees the controls inside it whoever owns them; a handler may free the
// control that called it; references to freed components are dropped.

#include "ControlsFixture.h"
#include "win/WindowSystem.h"
#include "win/gdi/Objects.h"

namespace fdtest {
namespace {

using namespace vcl;

TEST_F(ControlsTest, FreeingAFormFreesItsControlsAndWindows) {
    const std::size_t Before = win::WindowCount();
    TForm* Form = MakeForm();
    auto* Panel = Place<TColorBox>(Form, 10, 10, 200, 150);
    auto* Inner = new TColorBox(nullptr); // owned by nobody: its parent frees it
    Inner->SetBounds(5, 5, 20, 20);
    Inner->SetParent(Panel);
    auto* Shape = new TColorShape(nullptr);
    Shape->SetParent(Panel);
    auto* Owned = new TColorBox(Form); // created before its parent, freed by it
    auto* Late = new TColorBox(Form);
    Late->SetParent(Panel);
    Owned->SetParent(Late);
    Session.Pump();
    EXPECT_EQ(win::WindowCount(), Before + 5);
    EXPECT_EQ(Panel->ControlCount(), 3);

    delete Form;
    EXPECT_EQ(win::WindowCount(), Before);
    EXPECT_EQ(Screen->FormCount(), 0);
}

// OnDestroy is the form's last word about its controls: they are all still
// there (and being destroyed), however the form goes.
TEST_F(ControlsTest, OnDestroyRunsWhileTheFormsControlsStillExist) {
    for (const bool OnTheStack : {false, true}) {
        SCOPED_TRACE(OnTheStack ? "form destroyed in place" : "form freed with delete");
        int Calls = 0;
        auto Prepare = [&](TForm* Form) {
            auto* Box = new TColorBox(Form);
            Box->SetName("Box");
            Box->SetParent(Form);
            Form->SetOnDestroy([&Calls, Box](TObject* Sender) {
                auto* Form = static_cast<TCustomForm*>(Sender); // a TCustomForm by then, in place
                ++Calls;
                EXPECT_EQ(Form->FindComponent("Box"), Box);
                EXPECT_EQ(Box->Parent(), Form);
                EXPECT_TRUE(Form->ComponentState().Contains(csDestroying));
                EXPECT_TRUE(Box->ComponentState().Contains(csDestroying));
            });
        };
        if (OnTheStack) {
            TForm Form(Application);
            Prepare(&Form);
        } else {
            TForm* Form = MakeForm();
            Prepare(Form);
            delete Form;
        }
        EXPECT_EQ(Calls, 1);
    }
}

TEST_F(ControlsTest, AHandlerMayFreeTheControlThatCalledIt) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    auto* Shape = Place<TColorShape>(Form, 100, 10, 50, 30);
    Box->SetOnClick([Box](TObject*) { delete Box; });
    Shape->SetOnMouseDown([Shape](TObject*, TMouseButton, TShiftState, int, int) { delete Shape; });
    Session.Click(Box);
    Session.Click(Form, {120, 20});
    EXPECT_EQ(Form->ControlCount(), 0);
    EXPECT_EQ(GetCaptureControl(), nullptr);
    Session.MouseMove(Form, {20, 20}); // nothing under the mouse refers to them

    // A handler of a child may free the whole form, also while the focus moves.
    auto* Edit = new TColorBox(Form);
    Edit->SetTabStop(true);
    Edit->SetParent(Form);
    auto* Other = new TColorBox(Form);
    Other->SetBounds(100, 100, 50, 30);
    Other->SetTabStop(true);
    Other->SetParent(Form);
    Form->SetActiveControl(Edit);
    Edit->SetOnExit([Form](TObject*) { delete Form; });
    TControlGuard FormAlive(Form);
    Session.KeyPress(win::VK_TAB);
    EXPECT_FALSE(FormAlive.Alive());
}

TEST_F(ControlsTest, AClickHandlerMayFreeTheForm) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    Box->SetOnClick([Form](TObject*) { delete Form; });
    const std::size_t Windows = win::WindowCount();
    Session.Click(Box);
    EXPECT_EQ(win::WindowCount(), Windows - 2);
    EXPECT_EQ(Screen->FormCount(), 0);
}

TEST_F(ControlsTest, ReparentingMovesTheControlAndItsWindow) {
    TForm* Form = MakeForm();
    auto* A = Place<TColorBox>(Form, 0, 0, 100, 100);
    auto* B = Place<TColorBox>(Form, 100, 0, 100, 100);
    auto* Child = new TColorBox(Form);
    Child->SetBounds(5, 5, 10, 10);
    Child->SetParent(A);
    Session.Pump();
    const win::HWND Wnd = Child->Handle();
    Child->SetParent(B);
    Session.Pump();
    EXPECT_EQ(A->ControlCount(), 0);
    EXPECT_EQ(B->Controls(0), Child);
    EXPECT_EQ(Child->Handle(), Wnd); // the same window, moved
    EXPECT_EQ(win::GetParent(Wnd), B->Handle());
    EXPECT_EQ(Session.Pixel(Child, 1, 1), win::RGB(255, 0, 0));
    EXPECT_EQ(Child->ClientOrigin(),
              (win::POINT{B->ClientOrigin().x + 5, B->ClientOrigin().y + 5}));
    EXPECT_THROW(A->SetParent(A), EInvalidOperation);
    Child->SetParent(nullptr);
    EXPECT_FALSE(Child->HandleAllocated());
    EXPECT_THROW(B->Controls(5), EListError);
    EXPECT_THROW(Child->Handle(), EInvalidOperation); // a child window needs a parent
    EXPECT_THROW(Child->ClientOrigin(), EInvalidOperation);
    delete Child;
}

TEST_F(ControlsTest, FilerHooksReportParentsAndChildren) {
    TForm* Form = MakeForm();
    auto* Panel = new TColorBox(Form);
    Panel->SetParent(Form);
    auto* Shape = new TColorShape(Form);
    Shape->SetParent(Panel);
    auto* Helper = new TComponent(Form); // no parent: the form reports it
    EXPECT_TRUE(Shape->HasParent());
    EXPECT_EQ(Shape->GetParentComponent(), Panel);
    std::vector<TComponent*> FormChildren, PanelChildren;
    Form->GetChildren([&](TComponent* C) { FormChildren.push_back(C); }, Form);
    Panel->GetChildren([&](TComponent* C) { PanelChildren.push_back(C); }, Form);
    EXPECT_EQ(FormChildren, (std::vector<TComponent*>{Panel, Helper}));
    EXPECT_EQ(PanelChildren, (std::vector<TComponent*>{Shape}));
}

// Controls without a font of their own show a default font; its handle is made
// like any font's and freed with the application, while the window system is
// still there (not by a static destructor at exit), and the next application
// gets a fresh one.
TEST_F(ControlsTest, TheDefaultFontsHandleLivesWithTheApplication) {
    auto* Shape = new TColorShape(nullptr);
    const win::HFONT Handle = Shape->EffectiveFont()->Handle();
    EXPECT_EQ(win::GetObjectType(Handle), win::OBJ_FONT);
    delete Shape;

    Session.TearDown();
    EXPECT_EQ(win::GetObjectType(Handle), 0u);
    Session.SetUp();
    auto* Next = new TColorShape(nullptr);
    EXPECT_EQ(win::GetObjectType(Next->EffectiveFont()->Handle()), win::OBJ_FONT);
    delete Next;
}

} // namespace
} // namespace fdtest
