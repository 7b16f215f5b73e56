// TCustomForm: closing, modal runs and the filer's view of the form.

#include <vector>

#include "vcl/Application.h"
#include "vcl/Forms.h"
#include "win/Focus.h"
#include "win/Input.h"
#include "win/Queue.h"
#include "win/WindowPos.h"

namespace vcl {

namespace {

// Disables the application's enabled, visible top-level windows but Except;
// returns them so they can be enabled again.
std::vector<win::HWND> DisableTaskWindows(win::HWND Except) {
    // The windows are collected first and disabled afterwards, so messages sent by EnableWindow
    // cannot disturb the walk through the Z order.
    std::vector<win::HWND> Disabled;
    const win::HWND AppWnd = Application != nullptr ? Application->Handle() : win::HWND{};
    for (win::HWND Wnd = win::GetTopWindow(win::HWND{}); Wnd;
         Wnd = win::GetWindow(Wnd, win::GW_HWNDNEXT)) {
        if (Wnd == Except || Wnd == AppWnd) continue;
        // Windows that are already disabled stay off the list. Otherwise the end of an inner modal
        // run would enable windows that an outer run still holds disabled.
        if (!win::IsWindowVisible(Wnd) || !win::IsWindowEnabled(Wnd)) continue;
        Disabled.push_back(Wnd);
    }
    for (win::HWND Wnd : Disabled)
        win::EnableWindow(Wnd, false);
    return Disabled;
}

// A listed window may have been destroyed during the modal run, hence the IsWindow test.
void EnableTaskWindows(const std::vector<win::HWND>& Windows) {
    for (win::HWND Wnd : Windows)
        if (win::IsWindow(Wnd)) win::EnableWindow(Wnd, true);
}

} // namespace

bool TCustomForm::CloseQuery() {
    bool CanClose = true;
    FOnCloseQuery(this, CanClose);
    return CanClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
    FOnClose(this, Action);
}

void TCustomForm::Close() {
    // A modal form is not closed here. The result ends the wait in ShowModal, whose loop then
    // calls CloseModal to put the question to the handlers.
    if (FFormState.Contains(fsModal)) {
        FModalResult = mrCancel;
        return;
    }
    TControlGuard Guard(this);
    if (!CloseQuery() || !Guard.Alive()) return;
    TCloseAction Action = caHide;
    DoClose(Action);
    if (!Guard.Alive() || Action == caNone) return;
    // For the main form, any action but caNone ends the application, whatever the handler chose.
    if (Application != nullptr && Application->MainForm() == this) {
        Application->Terminate();
    } else if (Action == caHide) {
        Hide();
    } else if (Action == caMinimize) {
        FWindowState = wsMinimized;
    } else {
        Release();
    }
}

// Runs in ShowModal's loop once a result is set. A refusal, by CloseQuery or by caNone, resets the
// result to mrNone and so keeps the loop going. Hiding is left to ShowModal's cleanup, and caFree
// only posts the release, so the result can still be read afterwards.
void TCustomForm::CloseModal() {
    TControlGuard Guard(this);
    TCloseAction Action = caNone;
    if (CloseQuery() && Guard.Alive()) {
        Action = caHide;
        DoClose(Action);
    }
    if (!Guard.Alive()) return;
    if (Action == caNone)
        FModalResult = mrNone;
    else if (Action == caFree)
        Release();
}

TModalResult TCustomForm::ShowModal() {
    if (FVisible || !FEnabled || FFormState.Contains(fsModal))
        throw EInvalidOperation("Cannot make a visible window modal");
    if (Application == nullptr)
        throw EInvalidOperation("Cannot make a window modal without an application");
    if (win::HWND Capture = win::GetCapture()) win::SendMessage(Capture, win::WM_CANCELMODE, 0, 0);
    win::ReleaseCapture();
    FFormState.Include(fsModal);
    const win::HWND ActiveWindow = win::GetActiveWindow();
    // Handle() makes the window if there is none yet, so the form itself can be left out of the
    // disabling.
    const std::vector<win::HWND> Disabled = DisableTaskWindows(Handle());
    TControlGuard Guard(this);
    // Its destructor undoes the modal state on every way out, exceptions included. The other
    // windows are enabled before the former active one is activated, and the form is touched only
    // if it still exists.
    struct TRestore {
        const std::vector<win::HWND>& Disabled;
        win::HWND ActiveWindow;
        TControlGuard& Guard;
        TCustomForm* Form;
        ~TRestore() {
            if (Guard.Alive()) {
                if (Form->FVisible) Form->Hide();
                Form->FFormState.Exclude(fsModal);
            }
            EnableTaskWindows(Disabled);
            if (ActiveWindow && win::IsWindow(ActiveWindow) && win::IsWindowVisible(ActiveWindow))
                win::SetActiveWindow(ActiveWindow);
        }
    } Restore{Disabled, ActiveWindow, Guard, this};
    Show();
    FModalResult = mrNone;
    while (Guard.Alive()) {
        Application->HandleMessage();
        if (!Guard.Alive()) break;
        // Termination ends the run with mrCancel directly, without asking CloseQuery.
        if (Application->Terminated())
            FModalResult = mrCancel;
        else if (FModalResult != mrNone)
            CloseModal();
        if (Guard.Alive() && FModalResult != mrNone) return FModalResult;
        if (!Application->InputCanArrive())
            throw EInvalidOperation("ShowModal would wait forever: no input can arrive");
    }
    // Reached when the form was freed during the run, so none of its fields may be read here.
    return mrCancel;
}

void TCustomForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    TCustomControl::GetChildren(Proc, Root);
    if (Root != this) return;
    // The root also hands out the components it owns that have no parent, such as a menu. They are
    // listed first so that Proc does not run while the component list is being walked.
    std::vector<TComponent*> Owned;
    for (int I = 0; I < ComponentCount(); ++I)
        Owned.push_back(Components(I));
    for (TComponent* Component : Owned)
        if (!Component->HasParent()) Proc(Component);
}

} // namespace vcl
