// One control, one window: asking a control deep in a tree without windows for
// its window makes each ancestor's window once and this control's once, however
// the windows come to be made, and freeing the controls afterwards in any order
// frees every window with its control.

#include "ControlsFixture.h"
#include "win/WindowSystem.h"

namespace fdtest {
namespace {

using namespace vcl;

// The tree: Root (a form, shown or not) > Outer (hidden or shown) > Inner >
// Leaf, all windowed; Leaf's window is asked for first.
struct TAskCase {
    const char* Name;
    bool FormShown;
    bool OuterVisible;
};

constexpr TAskCase AskCases[] = {
    {"hidden container on a shown form", true, false},
    {"shown container on a form never shown", false, true},
    {"hidden container on a form never shown", false, false},
};

// Every window the session holds belongs to exactly one live control of the tree,
// and each control has the window it names.
void ExpectOneWindowEach(const std::vector<TWinControl*>& Controls, std::size_t Before) {
    std::size_t WithWindow = 0;
    for (TWinControl* Control : Controls) {
        if (!Control->HandleAllocated()) continue;
        ++WithWindow;
        EXPECT_EQ(TWinControl::FindControl(Control->Handle()), Control) << Control->Name();
    }
    EXPECT_EQ(win::WindowCount(), Before + WithWindow);
}

TEST_F(ControlsTest, AskingForAWindowMakesEachWindowOnce) {
    enum TFreeOrder { LeafFirst, OuterFirst, FormOnly };
    for (const TAskCase& Case : AskCases)
        for (const TFreeOrder Order : {LeafFirst, OuterFirst, FormOnly}) {
            SCOPED_TRACE(std::string(Case.Name) + ", free order " + std::to_string(Order));
            const std::size_t Before = win::WindowCount();
            TForm* Form = Case.FormShown ? MakeForm() : new TForm(Application);
            auto* Outer = new TColorBox(Form);
            Outer->SetName("Outer");
            Outer->SetVisible(Case.OuterVisible);
            Outer->SetBounds(10, 10, 200, 150);
            Outer->SetParent(Form);
            auto* Inner = Place<TColorBox>(Outer, 5, 5, 150, 100);
            Inner->SetName("Inner");
            auto* Leaf = Place<TColorBox>(Inner, 5, 5, 50, 30);
            Leaf->SetName("Leaf");

            const win::HWND Wnd = Leaf->Handle();
            EXPECT_EQ(win::GetParent(Wnd), Inner->Handle());
            EXPECT_EQ(win::GetParent(Inner->Handle()), Outer->Handle());
            ExpectOneWindowEach({Form, Outer, Inner, Leaf}, Before);
            Session.Pump();

            if (Order == LeafFirst) {
                delete Leaf;
                delete Inner;
                ExpectOneWindowEach({Form, Outer}, Before);
                delete Outer;
            } else if (Order == OuterFirst) {
                delete Outer;
            }
            delete Form; // the freed controls' windows must not reach them
            Session.Pump();
            EXPECT_EQ(win::WindowCount(), Before);
        }
}

} // namespace
} // namespace fdtest
