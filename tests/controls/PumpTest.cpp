// The application's message pump: OnMessage sees every retrieved message,
// handled and swallowed messages are not dispatched, ProcessMessages drains.

#include "ControlsFixture.h"
#include "win/Queue.h"

namespace fdtest {
namespace {

using namespace vcl;

// Drives the application's message loop with posted messages, clicks and focus changes, and
// records what the handlers hooked into it receive. The first test compares two records: the one
// OnMessage makes before dispatch and the one a box's replaced window procedure makes after it.
// The others check that an exception thrown by a click handler ends in OnException, and that
// losing and regaining the application focus arrives as messages for the application's own window.
TEST_F(ControlsTest, OnMessageSeesEachRetrievedMessageAndProcessMessagesDrainsTheQueue) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    std::vector<win::UINT> Seen, Dispatched;
    const TWndMethod Old = Box->WindowProc();
    // Old is captured by value and called last, so the box still handles everything; the range
    // test keeps its other messages out of the record.
    Box->SetWindowProc([&, Old](TMessage& Message) {
        if (Message.Msg >= win::WM_USER && Message.Msg < win::WM_USER + 100)
            Dispatched.push_back(Message.Msg);
        Old(Message);
    });
    Application->SetOnMessage([&](win::MSG& Msg, bool& Handled) {
        if (Msg.message < win::WM_USER || Msg.message >= win::WM_USER + 100) return;
        Seen.push_back(Msg.message);
        if (Msg.message == win::WM_USER + 2) Handled = true;             // not dispatched
        // Msg is a reference, so the change alters what would be dispatched: WM_USER + 3 is in
        // Seen, recorded above, but not in Dispatched, although Handled stays false.
        if (Msg.message == win::WM_USER + 3) Msg.message = win::WM_NULL; // swallowed
        // A copy posted while a message is looked at comes round in the same drain.
        if (Msg.message == win::WM_USER + 1) win::PostMessage(Msg.hwnd, win::WM_USER + 50, 0, 0);
    });
    for (win::UINT I = 1; I <= 4; ++I)
        win::PostMessage(Box->Handle(), win::WM_USER + I, 0, 0);
    Application->ProcessMessages();

    // The copy is posted while WM_USER + 1 is looked at, when + 2 to + 4 are already queued, so +
    // 50 comes last.
    EXPECT_EQ(Seen, (std::vector<win::UINT>{win::WM_USER + 1, win::WM_USER + 2, win::WM_USER + 3,
                                            win::WM_USER + 4, win::WM_USER + 50}));
    EXPECT_EQ(Dispatched,
              (std::vector<win::UINT>{win::WM_USER + 1, win::WM_USER + 4, win::WM_USER + 50}));
    win::MSG Msg;
    EXPECT_FALSE(win::PeekMessage(Msg, win::HWND{}, 0, 0, win::PM_NOREMOVE));
}

TEST_F(ControlsTest, AnExceptionInAHandlerGoesToOnException) {
    TForm* Form = MakeForm();
    auto* Box = Place<TColorBox>(Form, 10, 10, 50, 30);
    Box->SetOnClick([](TObject*) { throw EConvertError("bad value"); });
    std::string Reported;
    Application->SetOnException([&](TObject*, const Exception& E) { Reported = E.Message(); });
    Session.Click(Box);
    EXPECT_EQ(Reported, "bad value");
    // The loop goes on.
    Reported.clear();
    // The text was cleared, so a second report can only come from this click.
    Session.Click(Box);
    EXPECT_EQ(Reported, "bad value");
}

TEST_F(ControlsTest, ApplicationActivationIsPostedToTheApplicationWindow) {
    std::vector<std::pair<win::HWND, win::UINT>> Seen;
    Application->SetOnMessage([&](win::MSG& Msg, bool&) {
        if (Msg.message == CM_ACTIVATE || Msg.message == CM_DEACTIVATE)
            Seen.push_back({Msg.hwnd, Msg.message});
    });
    int Activations = 0;
    Application->SetOnActivate([&](TObject*) { ++Activations; });
    // Made after both handlers are set, so that the first activation is recorded too.
    MakeForm();
    win::InputApplicationFocus(false);
    Session.Pump();
    win::InputApplicationFocus(true);
    Session.Pump();
    const win::HWND App = Application->Handle();
    EXPECT_EQ(Seen, (std::vector<std::pair<win::HWND, win::UINT>>{
                        {App, CM_ACTIVATE}, {App, CM_DEACTIVATE}, {App, CM_ACTIVATE}}));
    // One for each CM_ACTIVATE in the list above; the deactivation does not count.
    EXPECT_EQ(Activations, 2);
}

} // namespace
} // namespace fdtest
