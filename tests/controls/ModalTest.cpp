// Modal forms: the run ends when ModalResult is set, Enter and Escape reach
// the default and cancel buttons through CM_DIALOGKEY, the other windows are
// disabled meanwhile.

#include "ControlsFixture.h"
#include "win/Focus.h"
#include "win/WindowPos.h"

namespace fdtest {
namespace {

using namespace vcl;

// A button-like control: claims Enter when it is the default button and
// Escape when it is the cancel button, and sets its form's modal result.
class TDialogButton : public TCustomControl {
public:
    TDialogButton(TComponent* AOwner, bool IsDefault, bool IsCancel, TModalResult Result)
        : TCustomControl(AOwner), FDefault(IsDefault), FCancel(IsCancel), FResult(Result) {
        SetTabStop(true);
    }

protected:
    void CMDialogKey(TMessage& Message) override {
        const bool Mine = (Message.WParam == win::VK_RETURN && FDefault) ||
                          (Message.WParam == win::VK_ESCAPE && FCancel);
        if (Mine && KeyDataToShiftState(Message.LParam).Empty()) {
            GetParentForm()->SetModalResult(FResult);
            Message.Result = 1;
            return;
        }
        TCustomControl::CMDialogKey(Message);
    }

private:
    bool FDefault, FCancel;
    TModalResult FResult;
};

struct DialogKeyCase {
    win::UINT Key;
    TModalResult Expected;
};

class ModalDialogKeyTest : public ControlsTest,
                           public ::testing::WithParamInterface<DialogKeyCase> {};

TEST_P(ModalDialogKeyTest, EndsTheRunWithTheButtonsResult) {
    TForm* Main = MakeForm();
    auto* Dialog = new TForm(Application);
    Dialog->SetBorderStyle(bsDialog);
    Dialog->SetBounds(150, 150, 200, 120);
    auto* Ok = new TDialogButton(Dialog, true, false, mrOk);
    Ok->SetBounds(10, 60, 70, 25);
    Ok->SetParent(Dialog);
    auto* Cancel = new TDialogButton(Dialog, false, true, mrCancel);
    Cancel->SetBounds(90, 60, 70, 25);
    Cancel->SetParent(Dialog);

    bool MainDisabledMeanwhile = false;
    Backend().WhenIdle([&] {
        MainDisabledMeanwhile = !win::IsWindowEnabled(Main->Handle());
        Backend().KeyPress(GetParam().Key);
    });
    EXPECT_EQ(Dialog->ShowModal(), GetParam().Expected);
    EXPECT_TRUE(MainDisabledMeanwhile);
    EXPECT_TRUE(win::IsWindowEnabled(Main->Handle()));
    EXPECT_FALSE(Dialog->Visible());
    EXPECT_FALSE(win::IsWindowVisible(Dialog->Handle()));
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, ModalDialogKeyTest,
                         ::testing::Values(DialogKeyCase{win::VK_RETURN, mrOk},
                                           DialogKeyCase{win::VK_ESCAPE, mrCancel}));

TEST_F(ControlsTest, CloseQueryCanKeepAModalFormRunningAndCloseEndsIt) {
    MakeForm();
    auto* Dialog = new TForm(Application);
    Dialog->SetBounds(150, 150, 200, 120);
    int Queries = 0;
    Dialog->SetOnCloseQuery([&](TObject*, bool& CanClose) { CanClose = ++Queries > 1; });
    std::vector<std::function<void()>> Steps{
        [&] { Dialog->SetModalResult(mrOk); }, // refused by OnCloseQuery
        [&] { Dialog->Close(); },              // accepted: mrCancel
    };
    for (auto& Step : Steps)
        Backend().WhenIdle(Step);
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_EQ(Queries, 2);
}

TEST_F(ControlsTest, ShowModalOfAVisibleFormRaises) {
    TForm* Form = MakeForm();
    EXPECT_THROW(Form->ShowModal(), EInvalidOperation);
}

// With nothing that could ever end them, the loops raise instead of spinning;
// the modal form is hidden and the other windows enabled again.
TEST_F(ControlsTest, LoopsThatNothingCouldEndRaise) {
    TForm* Main = MakeForm();
    auto* Dialog = new TForm(Application);
    Dialog->SetBounds(150, 150, 200, 120);
    Backend().WhenIdle([] {}); // one wait answered, then nothing more can come
    EXPECT_THROW(Dialog->ShowModal(), EInvalidOperation);
    EXPECT_FALSE(Dialog->Visible());
    EXPECT_FALSE(Dialog->FormState().Contains(fsModal));
    EXPECT_TRUE(win::IsWindowEnabled(Main->Handle()));
    EXPECT_THROW(Application->Run(), EInvalidOperation);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(ControlsTest, ClosingAFormHidesItOrFreesIt) {
    MakeForm(); // the main form
    auto* Second = new TForm(Application);
    Second->Show();
    Second->Close();
    EXPECT_FALSE(Second->Visible());

    TControlGuard Guard(Second);
    Second->SetOnClose([](TObject*, TCloseAction& Action) { Action = caFree; });
    Second->Show();
    Second->Close();
    EXPECT_TRUE(Guard.Alive()); // freed once pending messages are handled
    Session.Pump();
    EXPECT_FALSE(Guard.Alive());
}

} // namespace
} // namespace fdtest
