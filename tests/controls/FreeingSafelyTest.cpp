// Freeing never raises: while a container is being freed, whatever runs from
// its destructor (a free notification that moves a control into it and asks
// for windows and canvases, a realignment whose code raises, a window
// procedure that raises with no application to report to) leaves nothing
// behind and lets no exception out of a destructor.

#include "ControlsFixture.h"
#include "vcl/ControlCanvas.h"
#include "win/WindowSystem.h"

namespace fdtest {
namespace {

using namespace vcl;

// Told when Watched goes; then moves Mark into Watched's parent and asks the
// two for their windows and draws on them, as a designer moving its marks does.
class TWatcher : public TComponent {
public:
    using TComponent::TComponent;
    TControl* Watched = nullptr;
    TWinControl* Mark = nullptr;
    // Asking for a window made one that was not there.
    bool MadeAWindow = false;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove || AComponent != Watched) return;
        TWinControl* Parent = Watched->Parent();
        Mark->SetParent(Parent);
        Mark->SetVisible(true);
        for (TWinControl* Asked : {Mark, Parent}) {
            const bool Had = Asked->HandleAllocated();
            if (bool(Asked->Handle()) != Had) MadeAWindow = true;
        }
        for (TControl* Target : {static_cast<TControl*>(Mark), static_cast<TControl*>(Parent)}) {
            TControlCanvas Canvas;
            Canvas.SetControl(Target);
            Canvas.Brush()->SetColor(clLime);
            Canvas.FillRect({0, 0, 50, 50});
            Canvas.SetControl(nullptr);
        }
    }
};

// The children are freed while the container is whole (it owns them) or from
// its destructor, after its window has gone (the form owns them).
TEST_F(ControlsTest, AControlMovedIntoAContainerBeingFreedGetsNoNewWindow) {
    for (const bool ContainerHadAWindow : {true, false})
        for (const bool FormOwnsTheChildren : {true, false}) {
            SCOPED_TRACE(
                std::string(ContainerHadAWindow ? "container with a window" : "hidden container") +
                (FormOwnsTheChildren ? ", children owned by the form"
                                     : ", children owned by the container"));
            TForm* Form = MakeForm();
            const std::size_t Before = win::WindowCount();
            const win::COLORREF Desktop = Backend().ScreenPixel(5, 5);
            auto* Container = Place<TColorBox>(Form, 10, 10, 200, 150);
            Container->SetVisible(ContainerHadAWindow);
            TComponent* ChildOwner =
                FormOwnsTheChildren ? static_cast<TComponent*>(Form) : Container;
            auto* First = new TColorBox(ChildOwner);
            First->SetBounds(5, 5, 40, 20);
            First->SetParent(Container);
            auto* Second = new TColorBox(ChildOwner);
            Second->SetBounds(5, 50, 40, 20);
            Second->SetParent(Container);
            auto* Watcher = new TWatcher(Form);
            Watcher->Watched = First;
            Watcher->Mark = Place<TColorBox>(Form, 250, 10, 20, 20); // a window on the form
            Watcher->Mark->SetVisible(false);
            First->FreeNotification(Watcher);
            Session.Pump();

            EXPECT_NO_THROW(delete Container); // frees the mark too: it is inside by then
            EXPECT_FALSE(Watcher->MadeAWindow);
            Session.Pump();
            EXPECT_EQ(win::WindowCount(), Before);
            EXPECT_EQ(Backend().ScreenPixel(5, 5), Desktop); // the canvases drew nowhere
            EXPECT_NE(Session.Pixel(Form, 20, 20), win::RGB(0, 255, 0));
            delete Form;
        }
}

// A container whose alignment raises while a child aligned in it is freed.
class TFailingAlign : public TColorBox {
public:
    using TColorBox::TColorBox;
    bool Fail = false;

protected:
    void AlignControls(TControl* AControl, win::RECT& Rect) override {
        if (Fail) throw EInvalidOperation("alignment failed");
        TColorBox::AlignControls(AControl, Rect);
    }
};

// Raises when told that a component goes; counts what it was told.
class TFailingListener : public TComponent {
public:
    using TComponent::TComponent;
    int Told = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation != opRemove) return;
        ++Told;
        throw EInvalidOperation("listener failed");
    }
};

// A control whose window procedure raises when its window goes.
class TFailingDestroy : public TColorBox {
public:
    using TColorBox::TColorBox;

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == win::WM_DESTROY) throw EInvalidOperation("destroy failed");
        TColorBox::WndProc(Message);
    }
};

TEST_F(ControlsTest, FreeingAControlLetsNoExceptionOutOfItsDestructor) {
    TForm* Form = MakeForm();
    std::vector<std::string> Reported;
    Application->SetOnException(
        [&](TObject*, const Exception& E) { Reported.push_back(E.Message()); });

    // The parent's realignment after a child aligned in it goes.
    auto* Parent = Place<TFailingAlign>(Form, 0, 0, 200, 150);
    auto* Aligned = Place<TColorBox>(Parent, 0, 0, 50, 50);
    Aligned->SetAlign(alTop);
    Parent->Fail = true;
    EXPECT_NO_THROW(delete Aligned);
    EXPECT_EQ(Reported, std::vector<std::string>{"alignment failed"});
    EXPECT_EQ(Parent->ControlCount(), 0);
    Parent->Fail = false;

    // Listeners raising when told of the free (a free-notification partner and
    // the owner's other components): every one is still told.
    auto* Freed = Place<TColorBox>(Form, 0, 0, 20, 20);
    auto* Partner = new TFailingListener(nullptr);
    Freed->FreeNotification(Partner);
    auto* First = new TFailingListener(Form);
    auto* Second = new TFailingListener(Form);
    Reported.clear();
    EXPECT_NO_THROW(delete Freed);
    EXPECT_EQ(Partner->Told, 1);
    EXPECT_EQ(First->Told, 1);
    EXPECT_EQ(Second->Told, 1);
    EXPECT_EQ(Reported, std::vector<std::string>(3, "listener failed"));
    delete Partner;
    delete First;
    delete Second;

    // A window procedure raising while the window goes, with no application
    // to report it to (a window freed after the application).
    auto* Failing = Place<TFailingDestroy>(Form, 0, 0, 20, 20);
    (void)Failing->Handle();
    const std::size_t Windows = win::WindowCount();
    TApplication* App = std::exchange(Application, nullptr);
    EXPECT_NO_THROW(delete Failing);
    Application = App;
    EXPECT_EQ(win::WindowCount(), Windows - 1);
    Application->SetOnException({});
}

} // namespace
} // namespace fdtest
