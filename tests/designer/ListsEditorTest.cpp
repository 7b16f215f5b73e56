// The control lists editor and its add dialog, run modally and worked as the
// user works them: clicks on the radio group, the list items and the
// buttons, Escape and Enter, through the real queue.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "dialogs/FDAdd.h"
#include "dialogs/FDEditor.h"
#include "rtl/Exceptions.h"
#include "vcl/Button.h"
#include "vcl/ControlDraw.h"
#include "vcl/ListBox.h"
#include "vcl/RadioButton.h"
#include "vcl/RadioGroup.h"
#include "win/Messages.h"
#include "win/gdi/Text.h"

namespace fdtest {
namespace {

using namespace fd;
using namespace vcl;

using TNames = std::vector<std::string>;

// Drives the modal lists editor and its nested add dialog through simulated input, and compares
// the designer's three name lists before and after. A test fills the lists, queues its steps with
// During and then calls EditControlLists, which does not return until a step closes the dialog, so
// the steps must be queued first. Each step checks what the previous input led to and then sends
// its own, which takes effect by the time the next step runs. The result is true when the editor
// was left with OK and false when it was cancelled.
TNames NamesOf(const TStrings* List) {
    TNames Names;
    for (int I = 0; I < List->Count(); ++I)
        Names.push_back(List->Strings(I));
    return Names;
}

void SetNames(TStrings* List, const TNames& Names) {
    // Clearing first makes the call a replacement, so an empty Names simply empties the list.
    List->Clear();
    for (const std::string& Name : Names)
        List->Add(Name);
}

// A designer that counts its refreshes (the locked and protected lists'
// change notifications refresh an active designer).
class TCountingDesigner : public TFormDesigner {
public:
    using TFormDesigner::TFormDesigner;
    // Runs from construction on, so a test has to take the difference around the call it is
    // interested in.
    int Updates = 0;
    void Update() override {
        ++Updates;
        TFormDesigner::Update();
    }
};

class ListsEditorTest : public DesignerTest {
protected:
    using TEditorStep = std::function<void(TfrmFDEditor*)>;
    using TAddStep = std::function<void(TfrmFDAdd*)>;

    void SetUp() override {
        DesignerTest::SetUp();
        // The mixed case tells the two sort orders apart: without regard to case the order is A,
        // b, c, Edit1, panel, while a comparison by character code would put Edit1 before b. Tests
        // below also rely on there being exactly five names.
        for (const char* Name : {"b", "A", "c", "Edit1", "panel"})
            MakeBox(Name, {0, 0, 10, 10});
    }
    // Steps run one per wait of the editor's modal loop (or of the add
    // dialog's, for AddStep); their input is left to that loop.
    void During(std::initializer_list<TEditorStep> Steps) {
        // Each step is copied into its callback, because the initializer list is gone by the time
        // the modal loop runs it. Editor is called inside the callback for the same kind of
        // reason: the dialog does not exist yet when During is called.
        for (const TEditorStep& Step : Steps)
            Session.Backend().WhenIdle([Step] { Step(Editor()); });
    }
    static TfrmFDEditor* Editor() {
        // The editor is owned by Application and is found there by its component name.
        auto* Found = dynamic_cast<TfrmFDEditor*>(Application->FindComponent("frmFDEditor"));
        // A non-fatal check, since ASSERT macros can only be used in functions returning void. If
        // the editor is missing, the failure is recorded and the step receives null.
        EXPECT_NE(Found, nullptr);
        return Found;
    }
    static TEditorStep AddStep(TAddStep Step) {
        // Turns a step for the add dialog into one for the editor, so both kinds can stand in one
        // During list. The add dialog is looked up among the editor's own components when the step
        // runs; if it is not open, the test fails and the inner step is skipped.
        return [Step](TfrmFDEditor* Editor) {
            auto* Add = dynamic_cast<TfrmFDAdd*>(Editor->FindComponent("frmFDAdd"));
            ASSERT_NE(Add, nullptr);
            Step(Add);
        };
    }
    void ClickOn(const TControl* Control) {
        Session.Backend().AdvanceTime(1000); // no double click
        Session.Backend().Click(
            TVclTestSession::ScreenPoint(Control, TVclTestSession::Center(Control)));
    }
    // A click on the item Index of List (with Ctrl held when Toggle).
    void ClickItem(const TListBox* List, int Index, bool Toggle = false) {
        // The item's rectangle is in the list's client coordinates. The click goes to its middle,
        // which ScreenPoint converts, so the item must be scrolled into view.
        const win::RECT R = List->ItemRect(Index);
        if (Toggle) Session.Backend().HoldKeys({win::VK_CONTROL});
        // Lets enough time pass that two clicks in a row are not taken for a double click.
        Session.Backend().AdvanceTime(1000);
        Session.Backend().Click(
            TVclTestSession::ScreenPoint(List, {(R.left + R.right) / 2, (R.top + R.bottom) / 2}));
        // Without the release Ctrl would still be down for the clicks and keys of later steps.
        if (Toggle) Session.Backend().ReleaseKeys();
    }
    // Item is the index in the radio group: 0 for locked, 1 for protected, 2 for transparent.
    void ChooseList(TfrmFDEditor* D, int Item) { ClickOn(D->rgrControls->Buttons(Item)); }
    void Key(win::UINT VirtualKey) { Session.Backend().KeyPress(VirtualKey); }

    // Everything is compared in one go, so a mismatch in any part fails the check. GoogleTest
    // finds PrintTo by its name and uses it to print both states in the failure message.
    struct TState {
        TNames Shown;
        // An index into Shown, or -1 when the list is empty.
        int Selected;
        bool DeleteEnabled, ClearEnabled;
        friend bool operator==(const TState&, const TState&) = default;
        friend void PrintTo(const TState& S, std::ostream* Out) {
            *Out << "{";
            for (const std::string& Name : S.Shown)
                *Out << '"' << Name << "\" ";
            *Out << "} selected " << S.Selected << (S.DeleteEnabled ? ", Delete" : "")
                 << (S.ClearEnabled ? ", Clear" : "");
        }
    };
    // What the user sees of the shown list: its names, the selected one and
    // whether Delete and Clear are enabled.
    static TState Shown(const TfrmFDEditor* D) {
        // Goes by the editor's active list, so the same check serves whichever of the three is
        // showing.
        const TListBox* List = D->ActiveList();
        return {NamesOf(List->Items()), List->ItemIndex(), D->btnDelete->Enabled(),
                D->btnClear->Enabled()};
    }
    static std::vector<bool> Visible(const TfrmFDEditor* D) {
        // In the order of the radio buttons, so the position of the single true tells which list
        // is up.
        return {D->lsbLocked->Visible(), D->lsbProtected->Visible(), D->lsbTransparent->Visible()};
    }
    void FillLists(const TNames& Locked, const TNames& Protected, const TNames& Transparent) {
        // Sets all three lists, so passing {} empties a list and leaves nothing from an earlier
        // call.
        SetNames(Designer->LockedControls(), Locked);
        SetNames(Designer->ProtectedControls(), Protected);
        SetNames(Designer->TransparentControls(), Transparent);
    }
    std::vector<TNames> Lists() const {
        // The order matches the parameters of FillLists, which lets a test compare the result with
        // the same three groups of names.
        return {NamesOf(Designer->LockedControls()), NamesOf(Designer->ProtectedControls()),
                NamesOf(Designer->TransparentControls())};
    }
    // The editor must be freed, not just hidden, once editing ends; a leftover would also be found
    // by the next lookup under the same name.
    static bool EditorGone() { return Application->FindComponent("frmFDEditor") == nullptr; }
};

TEST_F(ListsEditorTest, TheDialogsAreReadFromTheirDescriptions) {
    struct TRow {
        TWinControl* Control;
        win::RECT Bounds;
        int TabOrder;
        const char* Caption;
    };
    auto CheckRows = [](std::initializer_list<TRow> Rows) {
        for (const TRow& Row : Rows) {
            // The control's name is added to the message because the rows share these lines, and
            // the line alone would not tell which control failed.
            EXPECT_EQ(Row.Control->BoundsRect(), Row.Bounds) << Row.Control->Name();
            EXPECT_EQ(Row.Control->TabOrder(), Row.TabOrder) << Row.Control->Name();
            EXPECT_EQ(Row.Control->Text(), Row.Caption) << Row.Control->Name();
        }
    };
    auto CheckDialogButtons = [](const TButton* Ok, const TButton* Cancel) {
        EXPECT_TRUE(Ok->Default());
        EXPECT_EQ(Ok->ModalResult(), mrOk);
        EXPECT_TRUE(Cancel->Cancel());
        EXPECT_EQ(Cancel->ModalResult(), mrCancel);
    };
    // Three steps for two nested modal loops: the first checks the editor and opens the add
    // dialog, the second checks that dialog and closes it with Escape, the third closes the editor
    // with Escape.
    During({[&](TfrmFDEditor* D) {
                EXPECT_EQ(D->Caption(), "Form1.FormDesigner1");
                EXPECT_EQ(D->BorderStyle(), bsDialog);
                EXPECT_EQ(D->Position(), poScreenCenter);
                EXPECT_EQ(D->ClientRect(), (win::RECT{0, 0, 364, 177}));
                EXPECT_EQ(D->Owner(), Application);
                CheckRows({{D->rgrControls, {8, 4, 269, 41}, 0, "Controls"},
                           {D->lsbLocked, {8, 48, 269, 169}, 1, ""},
                           {D->lsbProtected, {8, 48, 269, 169}, 2, ""},
                           {D->lsbTransparent, {8, 48, 269, 169}, 8, ""},
                           {D->btnAdd, {280, 8, 357, 33}, 3, "&Add..."},
                           {D->btnDelete, {280, 36, 357, 61}, 4, "&Delete"},
                           {D->btnClear, {280, 64, 357, 89}, 5, "&Clear"},
                           {D->btnOk, {280, 116, 357, 141}, 6, "OK"},
                           {D->btnCancel, {280, 144, 357, 169}, 7, "Cancel"}});
                // Text ends every item with a line break, the last one included.
                EXPECT_EQ(D->rgrControls->Items()->Text(), "Locked\nProtected\nTransparent\n");
                EXPECT_EQ(D->rgrControls->Columns(), 3);
                // Each caption fits beside its circle in the font the dialog is laid out for.
                for (int I = 0; I < 3; ++I) {
                    TRadioButton* Button = D->rgrControls->Buttons(I);
                    const int TextRoom = Button->ClientWidth() - 13 - 4;
                    EXPECT_LE(MeasureText(Button->Font(), Button->Caption(), win::DT_SINGLELINE).cx,
                              TextRoom)
                        << Button->Caption();
                }
                for (const TListBox* List : {D->lsbLocked, D->lsbProtected, D->lsbTransparent}) {
                    EXPECT_TRUE(List->Sorted());
                    EXPECT_FALSE(List->MultiSelect());
                    // With integral height a list box is cut to whole rows, so its bounds and its
                    // item height depend on each other. Here 121 pixels are 9 rows of 13 with 4
                    // left over; the add dialog's list has 160, which is 12 rows of 13 and again
                    // 4.
                    EXPECT_TRUE(List->IntegralHeight());
                    EXPECT_EQ(List->ItemHeight(), 13);
                }
                CheckDialogButtons(D->btnOk, D->btnCancel);
                ClickOn(D->btnAdd);
            },
            AddStep([&](TfrmFDAdd* D) {
                EXPECT_EQ(D->Caption(), "Add controls");
                EXPECT_EQ(D->BorderStyle(), bsDialog);
                EXPECT_EQ(D->Position(), poScreenCenter);
                EXPECT_EQ(D->ClientRect(), (win::RECT{0, 0, 265, 177}));
                CheckRows({{D->lsbAddControls, {8, 9, 169, 169}, 0, ""},
                           {D->btnSelectAll, {180, 8, 257, 33}, 1, "Select &All"},
                           {D->btnOk, {180, 116, 257, 141}, 2, "OK"},
                           {D->btnCancel, {180, 144, 257, 169}, 3, "Cancel"}});
                EXPECT_TRUE(D->lsbAddControls->Sorted());
                EXPECT_TRUE(D->lsbAddControls->MultiSelect());
                EXPECT_TRUE(D->lsbAddControls->IntegralHeight());
                EXPECT_EQ(D->lsbAddControls->ItemHeight(), 13);
                CheckDialogButtons(D->btnOk, D->btnCancel);
                Key(win::VK_ESCAPE);
            }),
            [this](TfrmFDEditor*) { Key(win::VK_ESCAPE); }});
    // All the steps above run inside this call. It returns false because the editor was left with
    // Escape.
    EXPECT_FALSE(Designer->EditControlLists(ltLocked));
    EXPECT_TRUE(EditorGone());
}

TEST_F(ListsEditorTest, OpensOnTheChosenListAndSwitchesWithTheRadioGroup) {
    // Given out of order on purpose: the editor shows the names sorted, while the designer's lists
    // keep this order.
    FillLists({"c", "A"}, {"panel", "b", "Edit1"}, {});
    During({[this](TfrmFDEditor* D) {
                // Index 1 comes from ltProtected, passed to EditControlLists at the end of the
                // test.
                EXPECT_EQ(D->rgrControls->ItemIndex(), 1);
                EXPECT_EQ(Visible(D), (std::vector<bool>{false, true, false}));
                // Sorted without regard to case, and the first name is selected although nobody
                // has clicked yet.
                EXPECT_EQ(Shown(D), (TState{{"b", "Edit1", "panel"}, 0, true, true}));
                ChooseList(D, 2);
            },
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(Visible(D), (std::vector<bool>{false, false, true}));
                // An empty list has no selection, and there is nothing that Delete or Clear could
                // act on.
                EXPECT_EQ(Shown(D), (TState{{}, -1, false, false}));
                ChooseList(D, 0);
            },
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(Visible(D), (std::vector<bool>{true, false, false}));
                EXPECT_EQ(Shown(D), (TState{{"A", "c"}, 0, true, true}));
                // Moves the selection of the locked list from A to c, so that it differs from the
                // protected list's.
                ClickItem(D->lsbLocked, 1);
            },
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(D->lsbLocked->ItemIndex(), 1);
                ChooseList(D, 1);
            },
            [this](TfrmFDEditor* D) {
                // Every list keeps its own selection.
                EXPECT_EQ(Shown(D).Selected, 0);
                ChooseList(D, 0);
            },
            [this](TfrmFDEditor* D) {
                // Back on the locked list, c is still selected after the visit to the protected
                // one.
                EXPECT_EQ(Shown(D).Selected, 1);
                Key(win::VK_ESCAPE);
            }});
    EXPECT_FALSE(Designer->EditControlLists(ltProtected));
    EXPECT_TRUE(EditorGone());
}

TEST_F(ListsEditorTest, OkWritesAllThreeListsSortedEachChangeAnnouncedOnce) {
    // Makes room for the counting designer, so that the form is not served by two designers at
    // once.
    delete Designer;
    auto* Counting = new TCountingDesigner(Form);
    Counting->SetName("FormDesigner1");
    // The fixture's pointer would otherwise still refer to the deleted designer. The new one
    // belongs to Form.
    Designer = nullptr;
    SetNames(Counting->LockedControls(), {"b", "A", "c", "b"});
    SetNames(Counting->ProtectedControls(), {"panel", "Edit1"});
    SetNames(Counting->TransparentControls(), {"Z", "y"});
    // Activated after the lists are filled, and pumped, so that the refreshes belonging to this
    // preparation are over before the counter is read.
    Counting->SetActive(true);
    Session.Pump();
    const int Updates = Counting->Updates;
    During({[this](TfrmFDEditor* D) {
        // Sorted without regard to case; equal names stay.
        EXPECT_EQ(Shown(D), (TState{{"A", "b", "b", "c"}, 0, true, true}));
        ClickOn(D->btnOk);
    }});
    EXPECT_TRUE(Counting->EditControlLists(ltLocked));
    EXPECT_EQ(NamesOf(Counting->LockedControls()), (TNames{"A", "b", "b", "c"}));
    EXPECT_EQ(NamesOf(Counting->ProtectedControls()), (TNames{"Edit1", "panel"}));
    // By character code Z would come before y; this order shows that case is ignored here too.
    EXPECT_EQ(NamesOf(Counting->TransparentControls()), (TNames{"y", "Z"}));
    // The locked list has four names and the protected list two, yet each causes a single refresh,
    // so the names are not announced one by one. The transparent list changes as well but adds no
    // refresh.
    EXPECT_EQ(Counting->Updates - Updates, 2); // the locked and the protected list
    EXPECT_TRUE(EditorGone());
}

TEST_F(ListsEditorTest, AddOffersTheFormsControlsNotInTheShownList) {
    MakeBox("", {0, 0, 5, 5});          // offered as an empty entry
    auto* Timer = new TComponent(Form); // not a control: never offered
    Timer->SetName("Timer1");
    // The name differs from the control's Edit1 in case only, and Edit1 is still left out of the
    // offer below.
    FillLists({"EDIT1"}, {"b"}, {});
    During(
        {[this](TfrmFDEditor* D) { ClickOn(D->btnAdd); }, AddStep([this](TfrmFDAdd* D) {
             // "b" is protected but still offered for the locked list.
             EXPECT_EQ(NamesOf(D->lsbAddControls->Items()), (TNames{"", "A", "b", "c", "panel"}));
             EXPECT_EQ(D->lsbAddControls->ItemIndex(), 0); // the focus frame only
             EXPECT_EQ(D->lsbAddControls->SelCount(), 0);
             // Index 4 is panel. The next step toggles index 1, A, with Ctrl held, so that both
             // end up selected.
             ClickItem(D->lsbAddControls, 4);
         }),
         AddStep([this](TfrmFDAdd* D) { ClickItem(D->lsbAddControls, 1, true); }),
         AddStep([this](TfrmFDAdd* D) {
             EXPECT_EQ(D->lsbAddControls->SelCount(), 2);
             ClickOn(D->btnOk);
         }),
         [this](TfrmFDEditor* D) {
             // The name selected before stays selected.
             EXPECT_EQ(Shown(D), (TState{{"A", "EDIT1", "panel"}, 1, true, true}));
             ClickOn(D->btnOk);
         }});
    EXPECT_TRUE(Designer->EditControlLists(ltLocked));
    // The locked list keeps its own spelling EDIT1, and the other two lists come through OK
    // unchanged.
    EXPECT_EQ(Lists(), (std::vector<TNames>{{"A", "EDIT1", "panel"}, {"b"}, {}}));
}

TEST_F(ListsEditorTest, ClearDeleteAndSelectAllKeepTheButtonsInStep) {
    FillLists({}, {}, {"b", "A", "c"});
    During({[this](TfrmFDEditor* D) {
                EXPECT_EQ(Shown(D), (TState{{"A", "b", "c"}, 0, true, true}));
                ClickItem(D->lsbTransparent, 2);
            },
            [this](TfrmFDEditor* D) { ClickOn(D->btnDelete); },
            [this](TfrmFDEditor* D) {
                // The new last item is selected.
                EXPECT_EQ(Shown(D), (TState{{"A", "b"}, 1, true, true}));
                // Selects the first of two names, so the next delete tests the other case: b moves
                // up to index 0 and is selected there.
                ClickItem(D->lsbTransparent, 0);
            },
            [this](TfrmFDEditor* D) { ClickOn(D->btnDelete); },
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(Shown(D), (TState{{"b"}, 0, true, true}));
                ClickOn(D->btnDelete);
            },
            [this](TfrmFDEditor* D) {
                // Deleting the last remaining name must also disable both buttons.
                EXPECT_EQ(Shown(D), (TState{{}, -1, false, false}));
                ClickOn(D->btnAdd);
            },
            AddStep([this](TfrmFDAdd* D) { ClickOn(D->btnSelectAll); }),
            AddStep([this](TfrmFDAdd* D) {
                // The shown list is empty at this point, so all five boxes from SetUp are on
                // offer.
                EXPECT_EQ(D->lsbAddControls->SelCount(), 5);
                ClickOn(D->btnOk);
            }),
            [this](TfrmFDEditor* D) {
                // Names added to a list without a selection leave the first of them selected.
                EXPECT_EQ(Shown(D), (TState{{"A", "b", "c", "Edit1", "panel"}, 0, true, true}));
                ClickOn(D->btnClear);
            },
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(Shown(D), (TState{{}, -1, false, false}));
                ClickOn(D->btnAdd);
            },
            AddStep([this](TfrmFDAdd* D) {
                // Index 3 of A, b, c, Edit1, panel is Edit1.
                ClickItem(D->lsbAddControls, 3);
                Key(win::VK_ESCAPE); // the pick is dropped
            }),
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(Shown(D), (TState{{}, -1, false, false}));
                ClickOn(D->btnAdd);
            },
            AddStep([this](TfrmFDAdd* D) { ClickItem(D->lsbAddControls, 3); }),
            AddStep([this](TfrmFDAdd* D) { ClickOn(D->btnOk); }),
            [this](TfrmFDEditor* D) {
                // The same pick as before, this time confirmed with OK, so it arrives and the
                // buttons are enabled again.
                EXPECT_EQ(Shown(D), (TState{{"Edit1"}, 0, true, true}));
                ClickOn(D->btnOk);
            }});
    EXPECT_TRUE(Designer->EditControlLists(ltTransparent));
    EXPECT_EQ(Lists(), (std::vector<TNames>{{}, {}, {"Edit1"}}));
}

TEST_F(ListsEditorTest, CancelAfterEditsLeavesEveryListAsItWas) {
    FillLists({"c", "A"}, {"panel"}, {"b"});
    const std::vector<TNames> Before = Lists();
    // Zero stands for a click on the Cancel button; any other value is the key to press.
    for (const win::UINT Way : {win::UINT(0), win::VK_ESCAPE}) {
        // Each round edits all three lists: a name deleted from the locked one, names added to the
        // protected one and the transparent one cleared. A list written back too early would
        // therefore show up.
        During({[this](TfrmFDEditor* D) { ClickOn(D->btnDelete); },
                [this](TfrmFDEditor* D) { ChooseList(D, 1); },
                [this](TfrmFDEditor* D) { ClickOn(D->btnAdd); },
                AddStep([this](TfrmFDAdd* D) { ClickOn(D->btnSelectAll); }),
                AddStep([this](TfrmFDAdd* D) { ClickOn(D->btnOk); }),
                [this](TfrmFDEditor* D) { ChooseList(D, 2); },
                [this](TfrmFDEditor* D) { ClickOn(D->btnClear); },
                [this, Way](TfrmFDEditor* D) {
                    // The list held panel and the add dialog offered the other four boxes, which
                    // makes five. The transparent list is showing by now, so this also proves that
                    // a hidden list keeps its edits.
                    EXPECT_EQ(NamesOf(D->lsbProtected->Items()).size(), 5u);
                    if (Way == 0)
                        ClickOn(D->btnCancel);
                    else
                        Key(Way);
                }});
        EXPECT_FALSE(Designer->EditControlLists(ltLocked));
        // Checked in both rounds, so the second one starts from the original lists as well.
        EXPECT_EQ(Lists(), Before);
        EXPECT_TRUE(EditorGone());
    }
}

TEST_F(ListsEditorTest, NoDesignerShowsNothing) {
    // No steps are queued, because the call has to return at once without entering a modal loop.
    EXPECT_FALSE(EditLists(nullptr, ltLocked));
    EXPECT_TRUE(EditorGone());
}

TEST_F(ListsEditorTest, ADesignerWithoutAWindowedOwner) {
    // Owned by a component that is no windowed control: Add raises the
    // invalid cast, which the application reports; the editor stays open.
    auto* Module = new TComponent(Application);
    Module->SetName("DataModule1");
    auto* OnModule = new TFormDesigner(Module);
    OnModule->SetName("Designer1");
    OnModule->LockedControls()->Add("A");
    std::vector<std::string> Reported;
    Application->SetOnException([&](TObject*, const Exception& E) {
        // The class is recorded next to the message, because the handler receives every exception
        // as a plain Exception.
        const bool Cast = dynamic_cast<const EInvalidCast*>(&E) != nullptr;
        Reported.push_back((Cast ? "EInvalidCast: " : "") + E.Message());
    });
    During({[this](TfrmFDEditor* D) {
                // The caption puts the owner's name before the designer's; the designer without an
                // owner below shows its own name alone.
                EXPECT_EQ(D->Caption(), "DataModule1.Designer1");
                ClickOn(D->btnAdd);
            },
            [&](TfrmFDEditor* D) {
                EXPECT_EQ(Reported, (TNames{"EInvalidCast: Invalid class typecast"}));
                // The failed attempt must not leave a half-made add dialog among the editor's
                // components.
                EXPECT_EQ(D->FindComponent("frmFDAdd"), nullptr);
                EXPECT_EQ(Shown(D), (TState{{"A"}, 0, true, true}));
                ClickOn(D->btnOk); // Enter would press the focused Add again
            }});
    EXPECT_TRUE(OnModule->EditControlLists(ltLocked));
    // The error while adding did not spoil the editing session: OK still returns true and the name
    // is still there.
    EXPECT_EQ(NamesOf(OnModule->LockedControls()), (TNames{"A"}));

    // Without an owner the add dialog offers nothing.
    auto* Alone = new TFormDesigner(nullptr);
    Alone->SetName("Alone");
    During({[this](TfrmFDEditor* D) {
                EXPECT_EQ(D->Caption(), "Alone");
                ClickOn(D->btnAdd);
            },
            AddStep([this](TfrmFDAdd* D) {
                EXPECT_EQ(D->lsbAddControls->Items()->Count(), 0);
                // Selecting all of nothing and confirming must be harmless: the editor's list
                // stays empty and its buttons disabled.
                ClickOn(D->btnSelectAll);
            }),
            AddStep([this](TfrmFDAdd* D) { ClickOn(D->btnOk); }),
            [this](TfrmFDEditor* D) {
                EXPECT_EQ(Shown(D), (TState{{}, -1, false, false}));
                ClickOn(D->btnOk);
            }});
    EXPECT_TRUE(Alone->EditControlLists(ltLocked));
    // The handler is still installed, so a count of one shows that the designer without an owner
    // raised nothing.
    EXPECT_EQ(Reported.size(), 1u);
    // It has no owner that would free it, so the test has to.
    delete Alone;
}

} // namespace
} // namespace fdtest
