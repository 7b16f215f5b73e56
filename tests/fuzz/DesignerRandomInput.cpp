// A long run of random input against an active designer on the headless
// backend: mouse moves, presses and releases of the three buttons (Shift and
// Ctrl held or not), keys, and the application's own doings (property and
// list changes, SetControl/AddControl/DeleteControl, SelectAll, freeing and
// making controls, Active toggles, a second form shown) on a form with
// nested containers. After every step it checks that no freed control is
// selected, that nothing holds the capture or the clip while no button is
// down, that no action or hint is under way then, that no grab handle shows for a
// selection of several, and that no exception left a destructor (that would
// end the program through std::terminate).
//
//   designer_random_input [--seed N] [--events N] [--processor event|hook|both]
//
// Exit status 0 when the run is clean; otherwise the failed check, the seed,
// the step and the last steps taken are printed and the status is 1.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "backend/headless/HeadlessBackend.h"
#include "classes/StringList.h"
#include "designer/FDMain.h"
#include "testing/VclTestSession.h"
#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/CheckBox.h"
#include "vcl/CustomControl.h"
#include "vcl/Edit.h"
#include "vcl/Forms.h"
#include "vcl/GroupBox.h"
#include "vcl/HintWindow.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "win/Input.h"
#include "win/WindowPos.h"

namespace {

using namespace vcl;
using fd::TCustomFormDesigner;
using fd::TFormDesigner;

// A container that paints itself in one colour.
class TBox : public TCustomControl {
public:
    // Adds csAcceptsControls to the inherited style, which is what Containers looks for, so
    // MakeControl can nest new controls in a box.
    explicit TBox(TComponent* AOwner) : TCustomControl(AOwner) {
        SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    }

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(clSilver);
        Canvas()->FillRect(ClientRect());
    }
};

// Thrown when a check fails. It does not derive from std::exception, so the handlers in Step and
// FreeControl let it pass and it ends in Run.
struct TFailure {
    std::string What;
};

// One run against one message processor. Run calls SetUp, then Step and Check in turn, and takes
// everything down after a clean run. The choices are drawn from FRandom, so with the same build a
// seed and processor repeat the same steps; a draw added or moved anywhere changes everything
// after it.
class TRun {
public:
    TRun(unsigned Seed, fd::TMessageProcessor Processor) : FRandom(Seed), FProcessor(Processor) {}

    // Runs Events steps; returns the failure, or an empty text.
    std::string Run(long Events);

private:
    // Gives 0 to Count - 1. Count has to be at least 1, because the distribution needs its lower
    // bound not to exceed the upper; callers with a computed size pass it through std::max(1,
    // ...).
    int Pick(int Count) { return std::uniform_int_distribution<int>(0, Count - 1)(FRandom); }
    // Chance(30) holds for the draws 0 to 29 out of 0 to 99.
    bool Chance(int Percent) { return Pick(100) < Percent; }
    // Steps log before they act, so the step that fails is in the report. The 41st entry pushes
    // out the oldest.
    void Log(std::string Step) {
        FRecent.push_back(std::move(Step));
        if (FRecent.size() > 40) FRecent.pop_front();
    }

    void SetUp();
    void Step();
    void Check();
    std::string Report(const std::string& What) const;

    // The controls of the form (all owned by it), the form included when asked.
    std::vector<TControl*> Controls() const;
    // The form and those of its controls that accept children and have a parent.
    std::vector<TWinControl*> Containers() const;
    // May return null, on purpose as well as when there are no controls, so callers have to allow
    // for it.
    TControl* AnyControl();
    std::string NameOf(const TControl* C) const { return C != nullptr ? C->Name() : "nil"; }

    void MoveMouse();
    void OntoControl();
    void PressOrRelease();
    void PressKey();
    void ToggleModifier();
    void ChangeProperty();
    void ChangeList();
    void ChangeSelection();
    void MakeControl();
    void FreeControl();
    void ToggleOtherForm();
    void WaitOrShowForm();

    std::mt19937 FRandom;
    fd::TMessageProcessor FProcessor;
    TVclTestSession FSession;
    // Application owns both forms, and FForm owns the designer and the controls, so deleting FForm
    // frees those too.
    TForm* FForm = nullptr;
    TForm* FOther = nullptr;
    TFormDesigner* FDesigner = nullptr;
    // What the run has told the backend, indexed by the value of win::TMouseButton. Check trusts
    // these flags to decide whether a capture or a mouse action is allowed.
    bool FButtons[3] = {false, false, false};
    bool FShift = false;
    bool FCtrl = false;
    // Goes up and is not reset, so a freed control's name does not come back on another one. A
    // name left in a designer list or in the log stays unambiguous.
    int FNextName = 1;
    long FStep = 0;
    // Errors that reached the application's handler plus those Step caught from a direct call.
    long FHandlerErrors = 0;
    // True only while a step's action runs. SetUp, the pump after the step, Check and the final
    // clean-up see it false.
    bool FHandlersRaise = false;
    // FD_RANDOM_TRACE in the environment: every step and the state after it.
    bool FTrace = std::getenv("FD_RANDOM_TRACE") != nullptr;
    std::deque<std::string> FRecent;

public:
    // What the run went through, to see that it reached the interesting states.
    struct TSeen {
        // Drags, Bands and Multi count steps that ended in that state, not separate gestures: one
        // drag lasting ten steps adds ten.
        long Drags = 0, Bands = 0, Multi = 0, FreedSelected = 0, HandlerErrors = 0;
    } Seen;
};

void TRun::SetUp() {
    FSession.SetUp({1024, 768});
    FForm = new TForm(Application);
    FForm->SetName("Form1");
    FForm->SetBounds(100, 100, 520, 420);
    FForm->Show();
    Application->SetOnException([this](TObject*, const Exception&) { ++FHandlerErrors; });
    // Nested containers: panel > box > box, a group box, plain controls.
    auto Place = [this](TControl* C, TWinControl* Parent, win::RECT R) {
        // Name and bounds are set before the parent, so the control enters the form complete. The
        // rectangle is left, top, right, bottom inside the parent: {10, 10, 300, 250} is 290 wide
        // and 240 high. The owner is FForm even for nested controls.
        C->SetName("C" + std::to_string(FNextName++));
        C->SetBoundsRect(R);
        C->SetParent(Parent);
        return C;
    };
    auto* Outer = static_cast<TWinControl*>(Place(new TPanel(FForm), FForm, {10, 10, 300, 250}));
    auto* Middle = static_cast<TWinControl*>(Place(new TBox(FForm), Outer, {10, 10, 200, 180}));
    auto* Inner = static_cast<TWinControl*>(Place(new TBox(FForm), Middle, {10, 10, 120, 120}));
    Place(new TButton(FForm), Inner, {5, 5, 80, 30});
    Place(new TEdit(FForm), Middle, {10, 130, 150, 154});
    auto* Group =
        static_cast<TWinControl*>(Place(new TGroupBox(FForm), FForm, {320, 10, 500, 200}));
    Place(new TCheckBox(FForm), Group, {10, 20, 150, 40});
    Place(new TButton(FForm), Group, {10, 60, 90, 85});
    Place(new TLabel(FForm), FForm, {320, 220, 420, 240});
    Place(new TButton(FForm), FForm, {20, 300, 100, 325});
    Place(new TBox(FForm), FForm, {150, 280, 300, 380});
    // Handles the messages from building the form before a designer is there to see them.
    FSession.Pump();

    FDesigner = new TFormDesigner(FForm);
    FDesigner->SetName("FormDesigner1");
    FDesigner->SetMessageProcessor(FProcessor);
    // Lets controls shrink to 2 by 2 pixels, so sizing also runs with very small controls. The
    // other limit is left as it came.
    FDesigner->SetOnSizeLimit([](TObject*, TControl*, win::POINT& MinSize, win::POINT&) {
        MinSize = {2, 2};
    });
    // Handlers that raise now and then: their errors go to the application
    // or to the caller, never out of a destructor.
    FDesigner->SetOnSelectControl([this](TObject*, TControl*) {
        if (FHandlersRaise) throw fd::EFormDesigner("from OnSelectControl");
    });
    FDesigner->SetOnMoveSizeControl([this](TObject*, TControl*) {
        if (FHandlersRaise) throw fd::EFormDesigner("from OnMoveSizeControl");
    });
    // Activated last, once the processor and the handlers are in place.
    FDesigner->SetActive(true);
    FSession.Pump();
}

std::vector<TControl*> TRun::Controls() const {
    std::vector<TControl*> Result;
    // Goes through owned components and not child controls, which finds nested controls without
    // recursion. The dynamic_cast drops components that are not controls. The list is built afresh
    // on each call, since a step may free what an earlier list held.
    for (int I = 0; I < FForm->ComponentCount(); ++I)
        if (auto* C = dynamic_cast<TControl*>(FForm->Components(I))) Result.push_back(C);
    return Result;
}

std::vector<TWinControl*> TRun::Containers() const {
    // Starting with the form keeps the result from being empty, which MakeControl needs for its
    // Pick.
    std::vector<TWinControl*> Result{FForm};
    for (TControl* C : Controls())
        if (auto* W = dynamic_cast<TWinControl*>(C);
            W != nullptr && W->ControlStyle().Contains(csAcceptsControls) && W->Parent() != nullptr)
            Result.push_back(W);
    return Result;
}

TControl* TRun::AnyControl() {
    const std::vector<TControl*> All = Controls();
    // One time in twenty the answer is null although controls exist, so that SetControl,
    // AddControl and DeleteControl also get nil.
    if (All.empty() || Chance(5)) return nullptr;
    return All[std::size_t(Pick(int(All.size())))];
}

void TRun::OntoControl() {
    const std::vector<TControl*> All = Controls();
    if (All.empty()) return;
    const TControl* C = All[std::size_t(Pick(int(All.size())))];
    // Without a parent the control has no place on the screen to point at.
    if (C->Parent() == nullptr) return;
    // Near an edge now and then, where the grab handles are.
    const int X = Chance(30) ? (Chance(50) ? 0 : C->Width()) : Pick(std::max(1, C->Width()));
    const int Y = Chance(30) ? (Chance(50) ? 0 : C->Height()) : Pick(std::max(1, C->Height()));
    const win::POINT P = C->ClientToScreen({X, Y});
    Log("onto " + C->Name() + " " + std::to_string(P.x) + "," + std::to_string(P.y));
    FSession.Backend().MouseMove(P);
}

void TRun::MoveMouse() {
    // Mostly over a control or near the cursor, sometimes anywhere on or
    // beyond the form (whose caption drags may have moved it).
    win::POINT P;
    win::GetCursorPos(P);
    const std::vector<TControl*> All = Controls();
    // Of all moves 30 percent go to a control, 70 * 60 / 100 = 42 percent stay near the cursor and
    // 28 percent go anywhere. If the chosen control has no parent, P remains the cursor's present
    // position.
    if (Chance(30) && !All.empty()) {
        const TControl* C = All[std::size_t(Pick(int(All.size())))];
        if (C->Parent() != nullptr)
            P = C->ClientToScreen({Pick(std::max(1, C->Width())), Pick(std::max(1, C->Height()))});
    } else if (Chance(60)) {
        // Pick(41) - 20 gives -20 to 20, both ends included, so the cursor drifts evenly in both
        // directions.
        P.x += Pick(41) - 20;
        P.y += Pick(41) - 20;
    } else {
        const win::RECT R = FForm->BoundsRect();
        // Reaches from 40 pixels before the left and top edges to 39 past the right and bottom
        // ones.
        P = {R.left - 40 + Pick(R.right - R.left + 80), R.top - 40 + Pick(R.bottom - R.top + 80)};
    }
    const int X = P.x;
    const int Y = P.y;
    Log("move " + std::to_string(X) + "," + std::to_string(Y));
    FSession.Backend().MouseMove(X, Y);
}

void TRun::PressOrRelease() {
    // Button 0 comes up in 70 + 30 / 3 = 80 percent of the calls and the other two in 10 percent
    // each.
    const int Button = Chance(70) ? 0 : Pick(3);
    const auto B = static_cast<win::TMouseButton>(Button);
    // A held button is released and a free one pressed, so the backend does not see the same
    // button go down twice. The flag changes before the backend call: should a handler's error
    // come out of it, Step carries on and the flag has to be right already.
    if (FButtons[Button]) {
        Log("up " + std::to_string(Button));
        FButtons[Button] = false;
        FSession.Backend().MouseUp(B);
    } else {
        // Presses land on controls (or their grab handles) more often than moves do.
        if (Chance(50)) OntoControl();
        Log("down " + std::to_string(Button));
        FButtons[Button] = true;
        FSession.Backend().MouseDown(B);
    }
}

void TRun::PressKey() {
    // Escape and Right stand in the table twice and so come up two times in ten, the other keys
    // once.
    static const win::UINT Keys[] = {win::VK_LEFT,   win::VK_RIGHT,  win::VK_UP, win::VK_DOWN,
                                     win::VK_TAB,    win::VK_ESCAPE, 'A',        win::VK_RETURN,
                                     win::VK_ESCAPE, win::VK_RIGHT};
    const win::UINT Key = Keys[Pick(int(std::size(Keys)))];
    Log("key " + std::to_string(Key));
    FSession.Backend().KeyPress(Key);
}

void TRun::ToggleModifier() {
    // Modifiers are held for short stretches.
    const bool Shift = (FShift || FCtrl) && Chance(70) ? FShift : Chance(50);
    // A reference, so the toggle below changes the member itself.
    bool& Held = Shift ? FShift : FCtrl;
    const win::UINT Key = Shift ? win::VK_SHIFT : win::VK_CONTROL;
    Held = !Held;
    Log(std::string(Held ? "hold " : "let go ") + (Shift ? "Shift" : "Ctrl"));
    if (Held)
        FSession.Backend().KeyDown(Key);
    else
        FSession.Backend().KeyUp(Key);
}

void TRun::ChangeProperty() {
    // The numbers 0 to 6 have a case of their own; 7 goes to the default, which changes the form
    // instead of the designer.
    switch (Pick(8)) {
    case 0:
        Log("GridStep");
        // The range 0 to 19 includes a step of zero.
        FDesigner->SetGridStep(Pick(20));
        break;
    case 1:
        Log("DisplayGrid");
        FDesigner->SetDisplayGrid(!FDesigner->DisplayGrid());
        break;
    case 2:
        Log("SnapToGrid");
        FDesigner->SetSnapToGrid(!FDesigner->SnapToGrid());
        break;
    case 3:
        Log("GrabSize");
        FDesigner->SetGrabSize(3 + Pick(8));
        break;
    case 4:
        Log("ShowMoveSizeHint");
        FDesigner->SetShowMoveSizeHint(!FDesigner->ShowMoveSizeHint());
        break;
    case 5:
        Log("ProtectMode");
        FDesigner->SetProtectMode(FDesigner->ProtectMode() == fd::pmUnselect ? fd::pmLockKeyboard
                                                                             : fd::pmUnselect);
        break;
    case 6:
        Log("Active");
        // Can fall while a button is down, so the designer may be switched off in the middle of a
        // drag. Check then expects nothing left over once the buttons are up.
        FDesigner->SetActive(!FDesigner->Active());
        break;
    default:
        if (Chance(50)) {
            Log("form colour");
            FForm->SetColor(Chance(50) ? clWhite : clBtnFace);
        } else {
            Log("form bounds");
            // Left and top become 60 to 139, the width 400 to 599 and the height 300 to 449, so
            // the form can move and resize under a drag in progress.
            FForm->SetBounds(60 + Pick(80), 60 + Pick(80), 400 + Pick(200), 300 + Pick(150));
        }
        break;
    }
}

void TRun::ChangeList() {
    // The number is cast straight to the enumeration, so a list type with a value above 2 would
    // not be reached from here.
    const auto List = static_cast<fd::TListType>(Pick(3));
    switch (Pick(4)) {
    case 0: {
        TControl* C = AnyControl();
        Log("list " + std::to_string(int(List)) + " add " + NameOf(C));
        // Changes the names inside the designer's own list, while the next case hands over a whole
        // new list. The two take different ways into the designer.
        if (C != nullptr) FDesigner->ControlList(List).Names->Add(C->Name());
        break;
    }
    case 1: {
        TStringList Names;
        // When AnyControl gives null the list stays empty, and setting it clears the names.
        if (TControl* C = AnyControl()) Names.Add(C->Name());
        Log("list " + std::to_string(int(List)) + " set");
        FDesigner->SetListNames(List, &Names);
        break;
    }
    case 2:
        Log("list " + std::to_string(int(List)) + " inverse");
        // Inverse is turned on one time in five and off otherwise.
        FDesigner->SetListInverse(List, Chance(20));
        break;
    default:
        Log("list " + std::to_string(int(List)) + " children");
        FDesigner->SetListChildren(List, static_cast<fd::TChildrenMode>(Pick(3)));
        break;
    }
}

void TRun::ChangeSelection() {
    // Drawn before the switch, so SelectAll and ClearControls use up random numbers for it too,
    // though they ignore it.
    TControl* C = AnyControl();
    switch (Pick(5)) {
    case 0:
        Log("SetControl " + NameOf(C));
        FDesigner->SetControl(C);
        break;
    case 1:
        Log("AddControl " + NameOf(C));
        FDesigner->AddControl(C);
        break;
    case 2:
        Log("DeleteControl " + NameOf(C));
        FDesigner->DeleteControl(C);
        break;
    case 3:
        Log("SelectAll");
        FDesigner->SelectAll();
        break;
    default:
        Log("ClearControls");
        FDesigner->ClearControls();
        break;
    }
}

void TRun::MakeControl() {
    // Bounds the growth of the form: with 40 controls one more is still made, with 41 the step
    // does nothing.
    if (Controls().size() > 40) return;
    const std::vector<TWinControl*> Parents = Containers();
    TWinControl* Parent = Parents[std::size_t(Pick(int(Parents.size())))];
    TControl* C = nullptr;
    switch (Pick(5)) {
    case 0:
        C = new TBox(FForm);
        break;
    case 1:
        C = new TButton(FForm);
        break;
    case 2:
        C = new TLabel(FForm);
        break;
    case 3:
        C = new TPanel(FForm);
        break;
    default:
        C = new TGroupBox(FForm);
        break;
    }
    C->SetName("C" + std::to_string(FNextName++));
    const win::RECT Client = Parent->ClientRect();
    const int W = 10 + Pick(80);
    const int H = 10 + Pick(60);
    // W is 10 to 89 and may exceed the parent. With a client width of 50 and W = 80, max(1, -30)
    // is 1, so X is 0 and the control sticks out on the right.
    const int X = Pick(std::max(1, Client.right - W));
    const int Y = Pick(std::max(1, Client.bottom - H));
    C->SetBounds(X, Y, W, H);
    Log("make " + C->Name() + " in " + NameOf(Parent));
    // Last, as in SetUp, so the active designer meets a control that already has its name and
    // bounds.
    C->SetParent(Parent);
}

void TRun::FreeControl() {
    TControl* C = AnyControl();
    if (C == nullptr) return;
    // Asked before the delete, while C still points to a control. Whether the selection lets go of
    // it is for Check to find out.
    const bool Selected = FDesigner->ControlIndex(C) != -1;
    Seen.FreedSelected += Selected;
    Log("free " + C->Name() + (Selected ? " (selected)" : ""));
    // An error out of the delete becomes a TFailure here. Left alone, an EFormDesigner would reach
    // Step and be counted as an allowed handler error.
    try {
        delete C;
    } catch (const std::exception& E) {
        throw TFailure{std::string("freeing a control raised: ") + E.what()};
    }
}

void TRun::ToggleOtherForm() {
    if (FOther == nullptr) {
        Log("show other form");
        FOther = new TForm(Application);
        FOther->SetBounds(600, 400, 200, 150);
        FOther->Show();
    } else {
        Log("free other form");
        TForm* Other = FOther;
        // Cleared before the delete, so the member does not point to a form that is being
        // destroyed or is gone.
        FOther = nullptr;
        delete Other;
        // Gives the focus back so that later keys have the designed form to go to; a hidden form
        // cannot take it.
        if (FForm->CanFocus()) FForm->SetFocus();
    }
}

void TRun::WaitOrShowForm() {
    // One call does one or the other: a hidden form is shown first, and time moves on in a later
    // step, by 100 to 1099.
    if (!FForm->Visible()) {
        // A click on the close box hid it.
        Log("show form");
        FForm->Show();
    } else {
        Log("time");
        FSession.Backend().AdvanceTime(win::DWORD(100 + Pick(1000)));
    }
}

void TRun::Step() {
    // Two steps in a hundred run with handlers that raise, if the action reaches one.
    FHandlersRaise = Chance(2);
    // The kinds of step and how often each comes, in percent.
    struct TKind {
        int Percent;
        void (TRun::*Take)();
    };
    // The percentages add up to 100 and have to stay so. With a smaller sum some steps would do
    // nothing; with a larger one the last kinds would come less often or not at all.
    static constexpr TKind Kinds[] = {
        {35, &TRun::MoveMouse},      {20, &TRun::PressOrRelease}, {10, &TRun::PressKey},
        {5, &TRun::ToggleModifier},  {6, &TRun::ChangeProperty},  {6, &TRun::ChangeList},
        {8, &TRun::ChangeSelection}, {4, &TRun::MakeControl},     {3, &TRun::FreeControl},
        {1, &TRun::ToggleOtherForm}, {2, &TRun::WaitOrShowForm},
    };
    // The loop takes each share off in turn. A draw of 57 becomes 57 - 35 = 22, then 22 - 20 = 2,
    // and 2 < 10 picks PressKey.
    int Kind = Pick(100);
    try {
        for (const TKind& K : Kinds) {
            if (Kind < K.Percent) {
                (this->*K.Take)();
                break;
            }
            Kind -= K.Percent;
        }
    } catch (const fd::EFormDesigner&) {
        // A handler's error raised to the caller of an operation: allowed.
        ++FHandlerErrors;
    }
    // Reset before the pump, so messages the step left in the queue are handled without raised
    // errors.
    FHandlersRaise = false;
    // Check looks at the state after the queued messages, not halfway through them.
    FSession.Pump();
    if (FTrace) {
        win::POINT P;
        win::GetCursorPos(P);
        const fd::TGrabHandles* Grabs = FDesigner->GrabHandles();
        std::fprintf(stderr,
                     "%ld %s: cursor %d,%d, action %d, capture %s (%s), selected %d, handles %s\n",
                     FStep, FRecent.empty() ? "" : FRecent.back().c_str(), P.x, P.y,
                     int(FDesigner->MouseAction()), win::GetCapture() ? "held" : "free",
                     NameOf(GetCaptureControl()).c_str(), FDesigner->ControlCount(),
                     Grabs == nullptr    ? "none"
                     : !Grabs->Enabled() ? "disabled"
                     : Grabs->Visible()  ? "shown"
                                         : "hidden");
    }
}

void TRun::Check() {
    // A comparison adds 0 or 1, so this counts the steps found in the state.
    Seen.Drags += FDesigner->MouseAction() == fd::maDragging;
    Seen.Bands += FDesigner->MouseAction() == fd::maSelecting;
    Seen.Multi += FDesigner->ControlCount() > 1;
    Seen.HandlerErrors = FHandlerErrors;
    const std::vector<TControl*> All = Controls();
    for (int I = 0; I < FDesigner->ControlCount(); ++I) {
        TControl* C = FDesigner->Controls(I);
        // Compares addresses without dereferencing C, because it may point to a control already
        // freed.
        if (std::find(All.begin(), All.end(), C) == All.end())
            throw TFailure{"a freed control (or none of the form's) is selected"};
    }
    // An active designer that uses the hook has to have DesignerHook set.
    if (FDesigner->Active() && FProcessor == fd::mpHook && !fd::DesignerHook)
        throw TFailure{"the hook processor runs without the hook"};
    const bool AnyButton = FButtons[0] || FButtons[1] || FButtons[2];
    // Capture, clip, mouse action and hint are legitimate during a drag, so they are looked at
    // only with the three buttons up.
    if (!AnyButton) {
        if (const win::HWND Capture = win::GetCapture()) {
            // Serves the message only; the window may belong to no control, hence the null test
            // below.
            const TWinControl* Holder = TWinControl::FindControl(Capture);
            throw TFailure{std::string("the capture survives the buttons (held by ") +
                           (Holder != nullptr ? Holder->ClassName() + " " + Holder->Name()
                                              : std::string("a window of no control")) +
                           (FDesigner->Active() ? ", designer active)" : ", designer inactive)")};
        }
        if (FSession.Backend().CursorClip()) throw TFailure{"the cursor clip survives the buttons"};
        if (FDesigner->MouseAction() != fd::maNone)
            throw TFailure{"a mouse action survives the buttons"};
        if (FDesigner->HintWindow() != nullptr && FDesigner->HintWindow()->IsHintShowing())
            throw TFailure{"the move and size hint survives the buttons"};
    }
    // Handles belong to a selection of exactly one, so none selected is checked as well as
    // several. HandleAllocated comes before Handle, because asking for the handle could itself
    // create the window.
    if (FDesigner->Active() && FDesigner->ControlCount() != 1)
        if (fd::TGrabHandles* Grabs = FDesigner->GrabHandles())
            for (int P = int(fd::gpLeftTop); P <= int(fd::gpRightBottom); ++P)
                if (fd::TGrabHandle* H = Grabs->Handles(fd::TGrabPosition(P));
                    H != nullptr && H->HandleAllocated() && win::IsWindowVisible(H->Handle()))
                    throw TFailure{"a grab handle shows for a selection of " +
                                   std::to_string(FDesigner->ControlCount()) + " (handles " +
                                   (Grabs->Enabled() ? "enabled" : "disabled") + ", " +
                                   (Grabs->Visible() ? "shown" : "hidden") + ", on " +
                                   NameOf(Grabs->Control()) + " in " + NameOf(H->Parent()) + ")"};
}

// Steps count from 0, and a failure in SetUp is reported as step 0 as well, then with no steps
// listed.
std::string TRun::Report(const std::string& What) const {
    std::string Text = What + " at step " + std::to_string(FStep) + "; the last steps:";
    for (const std::string& Step : FRecent)
        Text += "\n  " + Step;
    return Text;
}

std::string TRun::Run(long Events) {
    try {
        SetUp();
        for (FStep = 0; FStep < Events; ++FStep) {
            Step();
            Check();
        }
        // Everything let go, then the designer leaves and the form goes.
        for (int B = 0; B < 3; ++B)
            if (FButtons[B]) FSession.Backend().MouseUp(static_cast<win::TMouseButton>(B));
        FSession.Backend().ReleaseKeys();
        if (FShift) FSession.Backend().KeyUp(win::VK_SHIFT);
        if (FCtrl) FSession.Backend().KeyUp(win::VK_CONTROL);
        // Switched off while its form is still whole; the delete that follows frees the designer
        // together with the form.
        FDesigner->SetActive(false);
        delete FForm;
        FSession.TearDown();
    } catch (const TFailure& F) {
        return Report(F.What);
    } catch (const std::exception& E) {
        // Catches errors Step does not allow, and errors from SetUp or the clean-up, so they are
        // reported with the seed and the recent steps as well.
        return Report(std::string("unexpected exception: ") + E.what());
    }
    return {};
}

} // namespace

int main(int Argc, char** Argv) {
    unsigned Seed = 1;
    long Events = 3000;
    std::string Processor = "both";
    // Options come in pairs. A last option without its value is ignored, and an unknown one is
    // skipped together with its value.
    for (int I = 1; I + 1 < Argc; I += 2) {
        const std::string Option = Argv[I];
        if (Option == "--seed")
            Seed = unsigned(std::strtoul(Argv[I + 1], nullptr, 10));
        else if (Option == "--events")
            Events = std::strtol(Argv[I + 1], nullptr, 10);
        else if (Option == "--processor")
            Processor = Argv[I + 1];
    }
    // Destructors are noexcept by default, so an exception leaving one ends here and not in the
    // handlers of Run. The text tells this apart from another abort.
    std::set_terminate([] {
        std::fputs("std::terminate: an exception left a destructor or a noexcept function\n",
                   stderr);
        std::abort();
    });
    std::vector<fd::TMessageProcessor> Processors;
    // Each word excludes the other processor, so both, or a word not known here, runs the two,
    // event first.
    if (Processor != "hook") Processors.push_back(fd::mpEvent);
    if (Processor != "event") Processors.push_back(fd::mpHook);
    for (fd::TMessageProcessor P : Processors) {
        const char* Name = P == fd::mpHook ? "hook" : "event";
        // A new run with the same seed, so both processors start from the same random sequence and
        // a fresh form.
        TRun Run(Seed, P);
        const std::string Failure = Run.Run(Events);
        // The first failure ends the program, so after a failed event run the hook run does not
        // take place.
        if (!Failure.empty()) {
            std::fprintf(stderr, "FAILED (%s, seed %u): %s\n", Name, Seed, Failure.c_str());
            return 1;
        }
        std::printf("clean: %ld events, seed %u, processor %s (steps dragging %ld, banding %ld, "
                    "with several selected %ld; selected controls freed %ld; handler errors "
                    "%ld)\n",
                    Events, Seed, Name, Run.Seen.Drags, Run.Seen.Bands, Run.Seen.Multi,
                    Run.Seen.FreedSelected, Run.Seen.HandlerErrors);
    }
    return 0;
}
