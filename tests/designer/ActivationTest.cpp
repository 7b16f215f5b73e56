// Activation and deactivation: the checks and their messages, the order of
// the steps and events, message interception through Application.OnMessage
// and through the shared WH_GETMESSAGE hook, and the life of a designer that
// is freed while active.

#include <memory>

#include "DesignerFixture.h"
#include "dialogs/FDAlPal.h"
#include "vcl/Brush.h"
#include "vcl/Edit.h"
#include "vcl/HintWindow.h"
#include "vcl/PopupMenu.h"
#include "vcl/SpeedButton.h"
#include "win/Queue.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

// Switches designers on and off and checks what each switch leaves in the state that designers
// share: DesignerList, DesignerHook, the application's OnMessage handler and the form's brush
// bitmap. To follow messages, a test posts a probe to a window, pumps the loop and asks the
// recording designers whether it passed them. Later tests leave the active state in less ordinary
// ways, by handlers that raise, by freeing the designer or its form, and by finalizing the unit.
constexpr win::UINT WM_PROBE = win::WM_USER + 77;

// Posts a probe to Wnd and lets the application's loop retrieve it.
void Probe(TVclTestSession& Session, win::HWND Wnd) {
    // Posted and not sent, because only a message retrieved from the queue comes by OnMessage and
    // the WH_GETMESSAGE hook; a sent one goes straight to the window procedure.
    win::PostMessage(Wnd, WM_PROBE, 0, 0);
    Session.Pump();
}

// Catches EFormDesigner alone, so another exception leaves the helper and fails the test. An
// action that raises nothing returns a text that matches no expected message.
template <class Fn> std::string MessageOf(Fn&& Action) {
    try {
        Action();
    } catch (const EFormDesigner& E) {
        return E.Message();
    }
    return "(no EFormDesigner)";
}

TEST_F(DesignerTest, ActivationChecksTheOwnerBeforeChangingAnything) {
    auto Orphan = std::make_unique<TFormDesigner>(nullptr);
    TComponent NotAForm(nullptr);
    // NotAForm owns this designer and frees it when the test ends; Orphan has no owner and is held
    // by the unique_ptr instead.
    auto* Misplaced = new TFormDesigner(&NotAForm);
    int Events = 0;
    for (TFormDesigner* D : {Orphan.get(), Misplaced})
        D->SetOnActivate([&](TObject*) { ++Events; });

    EXPECT_EQ(MessageOf([&] { Orphan->SetActive(true); }), "TFormDesigner has no parent window.");
    EXPECT_EQ(MessageOf([&] { Misplaced->SetActive(true); }),
              "Owner of TFormDesigner must be TCustomForm descendant.");
    for (TFormDesigner* D : {Orphan.get(), Misplaced}) {
        EXPECT_FALSE(D->Active());
        EXPECT_EQ(D->GrabHandles(), nullptr);
    }
    EXPECT_FALSE(Designing());
    EXPECT_EQ(Events, 0);
    // Asking for the form of a designer with an unsuitable owner gives null and does not raise;
    // only activation does.
    EXPECT_EQ(Misplaced->ParentForm(), nullptr);
}

TEST_F(DesignerTest, ActivationAndDeactivationRunTheirStepsInOrder) {
    TBox* B1 = MakeBox("B1", {10, 10, 60, 40});
    TBox* B2 = MakeBox("B2", {80, 10, 130, 40});
    auto* Edit = new TEdit(Form);
    Edit->SetParent(Form);
    Form->SetActiveControl(Edit);
    Designer->SetControl(B1); // a selection made while inactive
    LogEvents();

    Designer->SetActive(true);
    // The selection is not carried into the active state: B1 is removed, the empty selection is
    // reported, and then comes Activate. LogEvents was called after SetControl, so the selecting
    // itself is not in the log.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:B1", "Select:nil", "Activate"}));
    EXPECT_TRUE(Designer->Active());
    EXPECT_TRUE(Designing());
    EXPECT_EQ(DesignerList->IndexOf(Designer), 0);
    EXPECT_EQ(Form->ActiveControl(), nullptr);
    EXPECT_EQ(Form->Brush()->Bitmap(), Designer->GridBitmap());
    ASSERT_NE(Designer->GrabHandles(), nullptr);
    // The handles exist from activation on, as children of the form, but stay hidden while nothing
    // is selected.
    for (int P = int(gpLeftTop); P <= int(gpRightBottom); ++P) {
        TGrabHandle* H = Designer->GrabHandles()->Handles(TGrabPosition(P));
        ASSERT_NE(H, nullptr);
        EXPECT_EQ(H->Parent(), Form);
        EXPECT_FALSE(H->Visible());
    }
    EXPECT_EQ(Designer->NormalGrabBitmap()->Width(), 5); // drawn at activation

    Designer->SetActive(true); // the value it has: nothing at all
    EXPECT_TRUE(TakeLog().empty());

    Designer->SetControl(B1);
    Designer->AddControl(B2);
    // Drops the entries of the two selection calls, so that the next log holds the deactivation
    // alone.
    TakeLog();
    Designer->SetActive(false);
    // The selection is taken down from its end: B2, added last, goes first.
    EXPECT_EQ(TakeLog(), (TLog{"Delete:B2", "Delete:B1", "Select:nil", "Deactivate"}));
    EXPECT_FALSE(Designing());
    EXPECT_EQ(DesignerList->Count(), 0);
    EXPECT_EQ(Designer->GrabHandles(), nullptr);
    EXPECT_EQ(Form->Brush()->Bitmap(), nullptr);
    // Null because there was no handler before activation; the next tests put one there and expect
    // it back.
    EXPECT_EQ(Application->OnMessage(), nullptr);
}

TEST_F(DesignerTest, AProtectedFocusedControlKeepsTheFocusAtActivation) {
    auto* Edit = new TEdit(Form);
    Edit->SetName("Edit1");
    Edit->SetParent(Form);
    Form->SetActiveControl(Edit);
    // Protection goes by name, so the string has to equal the name given to the edit. Without the
    // entry, activation would clear the form's active control.
    Designer->ProtectedControls()->Add("Edit1");
    Designer->SetActive(true);
    EXPECT_EQ(Form->ActiveControl(), Edit);
}

TEST_F(DesignerTest, EventProcessorChainsTheApplicationsHandler) {
    int AppSaw = 0;
    TMessageEvent AppHandler = [&](win::MSG& Msg, bool&) { AppSaw += Msg.message == WM_PROBE; };
    // Kept in a variable so that the handler found in OnMessage can be compared with it while a
    // designer is active and afterwards.
    Application->SetOnMessage(AppHandler);

    Designer->SetActive(true);
    EXPECT_FALSE(Application->OnMessage() == AppHandler);
    Probe(Session, Form->Handle());
    EXPECT_TRUE(Designer->SawMessage(WM_PROBE, Form->Handle()));
    // The designer has taken the application's place in OnMessage, and the count of 1 shows that
    // it passes the message on, once.
    EXPECT_EQ(AppSaw, 1);
    EXPECT_FALSE(DesignerHook);

    Designer->SetActive(false);
    EXPECT_TRUE(Application->OnMessage() == AppHandler);
}

// Two designers with mpEvent on two forms: both and the application's handler
// see every message, whichever leaves first.
class TwoEventDesigners : public DesignerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoEventDesigners, ChainStaysWholeInEitherOrderOfDeactivation) {
    const bool FirstLeavesFirst = GetParam();
    int AppSaw = 0;
    TMessageEvent AppHandler = [&](win::MSG& Msg, bool&) { AppSaw += Msg.message == WM_PROBE; };
    Application->SetOnMessage(AppHandler);
    auto* Form2 = new TForm(Application);
    auto* Second = new TRecordingDesigner(Form2);
    Designer->SetActive(true);
    Second->SetActive(true);

    Probe(Session, Form->Handle());
    EXPECT_TRUE(Designer->SawMessage(WM_PROBE, Form->Handle()));
    EXPECT_TRUE(Second->SawMessage(WM_PROBE, Form->Handle()));
    EXPECT_EQ(AppSaw, 1);

    // With true, the designer activated first goes while the later one, chained after it, stays;
    // with false, they leave in the reverse order of activation.
    TRecordingDesigner* Leaving = FirstLeavesFirst ? Designer : Second;
    TRecordingDesigner* Staying = FirstLeavesFirst ? Second : Designer;
    Leaving->SetActive(false);
    // Both records still hold the first probe, which would answer for the second one if they were
    // not emptied.
    Leaving->Seen.clear();
    Staying->Seen.clear();
    Probe(Session, Form->Handle());
    EXPECT_FALSE(Leaving->SawMessage(WM_PROBE, Form->Handle()));
    EXPECT_TRUE(Staying->SawMessage(WM_PROBE, Form->Handle()));
    // One more than before: the remaining designer hands the probe on once, and the one that left
    // adds nothing.
    EXPECT_EQ(AppSaw, 2);

    Staying->SetActive(false);
    EXPECT_TRUE(Application->OnMessage() == AppHandler);
    Probe(Session, Form->Handle());
    // The third probe reaches the application's handler with no designer in between.
    EXPECT_EQ(AppSaw, 3);
}

// Bool() runs the test once with false and once with true; the function supplies readable endings
// for the test names in place of indices.
INSTANTIATE_TEST_SUITE_P(Order, TwoEventDesigners, ::testing::Bool(), [](const auto& Info) {
    return Info.param ? "FirstLeavesFirst" : "LastLeavesFirst";
});

TEST_F(DesignerTest, HookDesignersShareOneHook) {
    auto* Form2 = new TForm(Application);
    auto* Second = new TRecordingDesigner(Form2);
    Designer->SetMessageProcessor(mpHook);
    Second->SetMessageProcessor(mpHook);

    Designer->SetActive(true);
    // Kept for comparison: the same value after the second activation shows that no further hook
    // was installed.
    const win::HHOOK Hook = DesignerHook;
    ASSERT_TRUE(Hook);
    EXPECT_EQ(Application->OnMessage(), nullptr); // the hook alone
    Second->SetActive(true);
    EXPECT_EQ(DesignerHook, Hook);

    Probe(Session, Form->Handle());
    EXPECT_TRUE(Designer->SawMessage(WM_PROBE, Form->Handle()));
    EXPECT_TRUE(Second->SawMessage(WM_PROBE, Form->Handle()));

    Designer->SetActive(false);
    // A designer that leaves must not take the hook from another one still using it; only the last
    // hook designer removes it.
    EXPECT_EQ(DesignerHook, Hook);
    Second->Seen.clear();
    Probe(Session, Form->Handle());
    EXPECT_TRUE(Second->SawMessage(WM_PROBE, Form->Handle()));

    Second->SetActive(false);
    EXPECT_FALSE(DesignerHook);
}

TEST_F(DesignerTest, AnEventDesignerBesideAHookDesignerSeesEachMessageTwice) {
    auto* Form2 = new TForm(Application);
    auto* Hooked = new TRecordingDesigner(Form2);
    Hooked->SetMessageProcessor(mpHook);
    Hooked->SetActive(true);
    Designer->SetActive(true);
    Probe(Session, Form->Handle());
    int Count = 0;
    for (const win::MSG& M : Designer->Seen)
        Count += M.message == WM_PROBE;
    // The single probe is recorded once through the hook that the other designer installed and
    // once through this designer's own OnMessage handler.
    EXPECT_EQ(Count, 2);

    // The event designer leaves last: the hook stays, calling nobody, and the
    // next hook designer reuses it.
    Hooked->SetActive(false);
    Designer->SetActive(false);
    const win::HHOOK Left = DesignerHook;
    EXPECT_TRUE(Left);
    Hooked->SetActive(true);
    EXPECT_EQ(DesignerHook, Left);
    Hooked->SetActive(false);
    // Here a hook designer is the last to leave, and then the hook does go.
    EXPECT_FALSE(DesignerHook);
}

TEST_F(DesignerTest, ProcessorCannotChangeWhileActive) {
    Designer->SetActive(true);
    EXPECT_EQ(MessageOf([&] { Designer->SetMessageProcessor(mpHook); }),
              "Cannot change message processor when TFormDesigner is activated");
    // The refused change leaves the old value in place; the property is not set first and checked
    // later.
    EXPECT_EQ(Designer->MessageProcessor(), mpEvent);
    Designer->SetActive(false);

    Designer->SetMessageProcessor(mpHook); // inactive: the next activation uses it
    EXPECT_FALSE(DesignerHook);
    Designer->SetActive(true);
    EXPECT_TRUE(DesignerHook);
    Designer->SetActive(false);
}

TEST_F(DesignerTest, LockedOrNotLiveTheDesignerOnlyShowsMessagesToOnMessage) {
    std::vector<win::UINT> Shown;
    Designer->SetOnMessage([&](TObject*, win::MSG& Msg) { Shown.push_back(Msg.message); });
    Designer->SetActive(true);
    // Required for the next check: an inactive form would be a reason of its own for OnMessage to
    // be called.
    ASSERT_TRUE(Form->Active());
    Probe(Session, Form->Handle());
    EXPECT_TRUE(Shown.empty()); // live and unlocked: OnMessage never

    Designer->Lock();
    Designer->Lock();
    // Locks are counted: two calls to Lock and one to Unlock leave a count of 1, so the designer
    // is still locked.
    Designer->Unlock();
    EXPECT_TRUE(Designer->Locked());
    Probe(Session, Form->Handle());
    EXPECT_EQ(Shown, (std::vector<win::UINT>{WM_PROBE}));
    Designer->Unlock();
    Designer->Unlock(); // at 0 already: stays 0
    EXPECT_FALSE(Designer->Locked());

    auto* Other = new TForm(Application);
    // Showing another form makes the designed one inactive. The designer is unlocked by now, so
    // what follows tests this second reason alone.
    Other->Show();
    Session.Pump();
    ASSERT_FALSE(Form->Active());
    Shown.clear();
    Probe(Session, Form->Handle());
    EXPECT_EQ(Shown, (std::vector<win::UINT>{WM_PROBE}));
}

TEST_F(DesignerTest, TheGridFollowsPaintMessagesOfTheFormWhileDisplayed) {
    Designer->SetDisplayGrid(true);
    Designer->SetActive(true);
    Form->SetColor(clYellow);
    Session.Pump(); // the form's WM_PAINT passes MessageProc, which repaints the tile
    // Looks at the tile in memory first and then at the screen, since a renewed tile alone does
    // not prove that the form was painted with it.
    EXPECT_EQ(win::COLORREF(Designer->GridBitmap()->PixelColor(1, 1)), ColorToRGB(clYellow));
    EXPECT_EQ(Pixel(Form, 1, 1), ColorToRGB(clYellow));
}

TEST_F(DesignerTest, AlignmentPaletteOptions) {
    TfrmAlignmentPalette* Palette = Designer->PaletteForm();
    ASSERT_NE(Palette, nullptr);
    EXPECT_EQ(Palette->Owner(), Designer);
    // A new designer's palette already shows its set: stay on top, with hints.
    EXPECT_EQ(Designer->AlignmentPalette(), (TAlignmentPaletteOptions{apStayOnTop, apShowHints}));
    EXPECT_EQ(Palette->FormStyle(), fsStayOnTop);
    EXPECT_TRUE(Palette->ShowHint());

    // Changed behind the designer's back, so that assigning an equal set shows whether it is
    // applied again or skipped as unchanged.
    Palette->SetFormStyle(fsNormal);
    Designer->SetAlignmentPalette(Designer->AlignmentPalette()); // the same set is applied
    EXPECT_EQ(Palette->FormStyle(), fsStayOnTop);
    EXPECT_FALSE(Palette->sbtLeft->Flat());
    // The new set replaces the old one: leaving out apStayOnTop and apShowHints switches both off.
    Designer->SetAlignmentPalette({apFlatButtons});
    EXPECT_EQ(Palette->FormStyle(), fsNormal);
    EXPECT_FALSE(Palette->ShowHint());
    EXPECT_TRUE(Palette->sbtLeft->Flat());

    Designer->SetActive(true);
    EXPECT_FALSE(Palette->Visible());
    Designer->SetActive(false);
    // Without apAutoShow the palette stayed hidden on activation; with it, the palette appears and
    // disappears together with the active state.
    Designer->SetAlignmentPalette({apAutoShow});
    Designer->SetActive(true);
    EXPECT_TRUE(Palette->Visible());
    Designer->SetActive(false);
    EXPECT_FALSE(Palette->Visible());
}

TEST_F(DesignerTest, DeactivationAndTheHintPropertyHideAShowingHint) {
    Designer->SetActive(true);
    Designer->ShowHint("10, 20", hmMove);
    ASSERT_TRUE(Designer->HintWindow()->IsHintShowing());
    Designer->SetActive(false);
    EXPECT_FALSE(Designer->HintWindow()->IsHintShowing());

    Designer->SetActive(true);
    Designer->ShowHint("40 x 30", hmSize);
    // Switching the property off does two things: it hides the hint now showing and keeps later
    // calls to ShowHint from showing one.
    Designer->SetMoveSizeHint(false);
    EXPECT_FALSE(Designer->HintWindow()->IsHintShowing());
    Designer->ShowHint("40 x 30", hmSize); // switched off: nothing shows
    EXPECT_FALSE(Designer->HintWindow()->IsHintShowing());
}

// A handler that raises while activation or deactivation clears the
// selection: the state change completes, then the exception goes on.
TEST_F(DesignerTest, ASelectionEventThatRaisesDoesNotLeaveTheDesignerHalfWay) {
    TBox* B1 = MakeBox("B1", {10, 10, 60, 40});
    TBox* B2 = MakeBox("B2", {80, 10, 130, 40});
    Designer->SetControl(B1);
    Designer->AddControl(B2);
    int Deactivations = 0;
    Designer->SetOnDeleteControl([](TObject*, TControl*) { throw Exception("handler failed"); });
    Designer->SetOnDeactivate([&](TObject*) { ++Deactivations; });

    EXPECT_THROW(Designer->SetActive(true), Exception);
    EXPECT_TRUE(Designer->Active());
    // Two controls were selected and the handler raises on removal, so a count of 0 means that
    // clearing went on past the exception.
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_TRUE(Designing());
    EXPECT_EQ(Form->Brush()->Bitmap(), Designer->GridBitmap());

    // The raising handler is taken off while the selection is built again, so that only the
    // deactivation below meets it.
    Designer->SetOnDeleteControl(nullptr);
    Designer->SetControl(B1);
    Designer->AddControl(B2);
    Designer->SetOnDeleteControl([](TObject*, TControl*) { throw Exception("handler failed"); });
    EXPECT_THROW(Designer->SetActive(false), Exception);
    EXPECT_FALSE(Designer->Active());
    EXPECT_EQ(Designer->ControlCount(), 0);
    EXPECT_FALSE(Designing());
    EXPECT_EQ(Designer->GrabHandles(), nullptr);
    EXPECT_EQ(Application->OnMessage(), nullptr);
    EXPECT_EQ(Form->Brush()->Bitmap(), nullptr);
    // OnDeactivate still fires, and only once, although the selection event raised; the activation
    // before it added nothing.
    EXPECT_EQ(Deactivations, 1);
}

TEST_F(DesignerTest, FreeingAnActiveDesignerDeactivatesItFirst) {
    TMessageEvent AppHandler = [](win::MSG&, bool&) {};
    Application->SetOnMessage(AppHandler);
    // A second designer on the same form, using the other message processor, so that freeing one
    // shows what the remaining one still needs.
    auto* Hooked = new TRecordingDesigner(Form);
    Hooked->SetMessageProcessor(mpHook);
    Hooked->SetActive(true);
    Designer->SetActive(true);
    Designer->SetControl(MakeBox("B1", {10, 10, 60, 40}));
    // The window handle is kept as a plain value because the grab handle object goes with the
    // designer; IsWindow can still be asked about it afterwards.
    const win::HWND Grab = Designer->GrabHandles()->Handles(gpLeftTop)->Handle();
    int Deactivations = 0;
    Designer->SetOnDeactivate([&](TObject*) { ++Deactivations; });

    delete Designer;
    EXPECT_EQ(Deactivations, 1);
    EXPECT_TRUE(Application->OnMessage() == AppHandler);
    EXPECT_EQ(Form->Brush()->Bitmap(), Hooked->GridBitmap()); // the one still active took it
    EXPECT_FALSE(win::IsWindow(Grab));
    delete Hooked;
    // The first deletion left the hook to the designer that uses it; with that one gone, the hook,
    // the list entry and the grid bitmap must go too.
    EXPECT_FALSE(DesignerHook);
    EXPECT_FALSE(Designing());
    EXPECT_EQ(Form->Brush()->Bitmap(), nullptr);
    // With both designers freed, a message through the loop would expose any handler or hook that
    // still leads to one of them.
    Probe(Session, Form->Handle());
}

TEST_F(DesignerTest, FreeingTheFormOfAnActiveDesignerLeavesNothingBehind) {
    TBox* Panel = MakeBox("Panel", {10, 10, 200, 150});
    TBox* Inner = MakeBox("Inner", {10, 10, 60, 40}, Panel); // made after the designer
    Designer->SetMessageProcessor(mpHook);
    Designer->SetActive(true);
    // The selected control lies inside the panel, so the selection refers to something that
    // disappears along with the form.
    Designer->SetControl(Inner);
    delete Form;
    // From here on only shared state is read; neither the designer nor the boxes are touched after
    // the form is freed.
    EXPECT_FALSE(DesignerHook);
    EXPECT_FALSE(Designing());
    EXPECT_EQ(Application->OnMessage(), nullptr);
    Session.Pump();
}

TEST_F(DesignerTest, FinalizationRemovesAHookStillInstalled) {
    Designer->SetMessageProcessor(mpHook);
    Designer->SetActive(true);
    ASSERT_TRUE(DesignerHook);
    // Called while the designer is still active, so the hook and the shared list are in use when
    // they are taken away.
    FinalizeDesignerUnit();
    EXPECT_FALSE(DesignerHook);
    EXPECT_EQ(DesignerList, nullptr);
    EXPECT_FALSE(Designing());
    Designer->Seen.clear();
    Probe(Session, Form->Handle()); // the hook is gone: nobody walks the freed list
    EXPECT_FALSE(Designer->SawMessage(WM_PROBE, Form->Handle()));
    // Sets the unit up again first, so that the deactivation, and the tests that run later, find
    // the shared list in place.
    InitializeDesignerUnit();
    Designer->SetActive(false);
    EXPECT_FALSE(DesignerHook);
}

TEST_F(DesignerTest, PopupMenuIsClearedWhenTheMenuIsFreed) {
    auto* Menu = new TPopupMenu(Form);
    Designer->SetPopupMenu(Menu);
    EXPECT_EQ(Designer->PopupMenu(), Menu);
    delete Menu;
    EXPECT_EQ(Designer->PopupMenu(), nullptr);

    // A menu of another owner too.
    auto Foreign = std::make_unique<TPopupMenu>(nullptr);
    // This menu has no owner, so news of its end cannot reach the designer through an owner the
    // two have in common; the designer must hear of it all the same and drop its pointer.
    Designer->SetPopupMenu(Foreign.get());
    Foreign.reset();
    EXPECT_EQ(Designer->PopupMenu(), nullptr);
}

} // namespace
} // namespace fdtest
