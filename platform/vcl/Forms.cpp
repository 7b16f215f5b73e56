// TCustomForm: creation, window style, showing, activation and focus.

#include "vcl/Forms.h"

#include "classes/Reader.h"
#include "classes/Writer.h"
#include "vcl/Application.h"
#include "vcl/MainMenu.h"
#include "vcl/PopupMenu.h"
#include "vcl/Screen.h"
#include "win/Focus.h"
#include "win/Input.h"
#include "win/Queue.h"
#include "win/WindowPos.h"

namespace vcl {

// Climbs to the topmost parent and returns it if it is a form, otherwise null. A form placed
// inside another form therefore yields the outer one, and a form without a parent yields itself.
TCustomForm* GetParentForm(const TControl* Control) {
    if (Control == nullptr) return nullptr;
    while (Control->Parent() != nullptr)
        Control = Control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(Control));
}

// The starting values are written straight to the fields, and those that are published must agree
// with the defaults in TForm::DeclarePublished.
TCustomForm::TCustomForm(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                     csDoubleClicks};
    FVisible = false;
    FColor = clBtnFace;
    FParentColor = false;
    (void)Font();
    SetParentFont(false);
    FWidth = 320;
    FHeight = 240;
    if (Screen != nullptr) Screen->AddForm(this);
}

// Freed with delete, the form raises OnDestroy in BeforeDestruction; one
// destroyed in place (a member, on the stack) does here, where its controls
// are still there too.
TCustomForm::~TCustomForm() {
    Destroying();
    DoDestroy();
    SetWindowProc(nullptr);
    DestroyHandle();
    if (Screen != nullptr) Screen->RemoveForm(this);
    // Clears the application's pointer so that it does not refer to a destroyed form.
    if (Application != nullptr && Application->FMainForm == this) Application->FMainForm = nullptr;
}

void TCustomForm::BeforeDestruction() {
    Destroying();
    DoDestroy();
    inherited::BeforeDestruction();
}

// Called from both BeforeDestruction and the destructor. The flag is set before the handler runs,
// so OnDestroy is raised once even if the handler leads back here.
void TCustomForm::DoDestroy() {
    if (FDestroyRaised) return;
    FDestroyRaised = true;
    if (!FOnDestroy) return;
    // An exception must not leave this method, because one escaping a destructor would end the
    // program.
    try {
        FOnDestroy(this);
    } catch (...) {
        if (Application != nullptr) Application->HandleException(this);
    }
}

void TCustomForm::DoCreate() {
    FOnCreate(this);
}

// --- Window style ------------------------------------------------------------------------------

void TCustomForm::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    // A form inside a parent keeps the child window style set by the inherited method. For a
    // top-level form the styles below replace the inherited ones instead of adding to them.
    if (FParent != nullptr || FParentWindow) return;
    using namespace win;
    DWORD Style = WS_CLIPCHILDREN;
    DWORD ExStyle = 0;
    switch (FBorderStyle) {
    case bsNone:
        Style |= WS_POPUP;
        break;
    case bsSingle:
        Style |= WS_CAPTION;
        break;
    case bsSizeable:
        Style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case bsDialog:
        Style |= WS_POPUP | WS_CAPTION;
        ExStyle |= WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case bsToolWindow:
        Style |= WS_CAPTION;
        ExStyle |= WS_EX_TOOLWINDOW;
        break;
    case bsSizeToolWin:
        Style |= WS_CAPTION | WS_THICKFRAME;
        ExStyle |= WS_EX_TOOLWINDOW;
        break;
    }
    // The minimise and maximise boxes depend on the system menu and appear on bsSingle and
    // bsSizeable alone. A sizeable form with all three icons gets WS_SYSMENU, WS_MINIMIZEBOX and
    // WS_MAXIMIZEBOX on top of its caption and thick frame, while a dialog with the same icons
    // gets WS_SYSMENU only.
    if (FBorderStyle != bsNone && FBorderIcons.Contains(biSystemMenu)) {
        Style |= WS_SYSMENU;
        if (FBorderStyle == bsSingle || FBorderStyle == bsSizeable) {
            if (FBorderIcons.Contains(biMinimize)) Style |= WS_MINIMIZEBOX;
            if (FBorderIcons.Contains(biMaximize)) Style |= WS_MAXIMIZEBOX;
        }
    }
    if (!FEnabled) Style |= WS_DISABLED;
    if (FFormStyle == fsStayOnTop) ExStyle |= WS_EX_TOPMOST;
    Params.Style = Style;
    Params.ExStyle = ExStyle;
    // For a window that is not a child this names the owner, and the system keeps an owned window
    // above its owner.
    if (Application != nullptr) Params.WndParent = Application->Handle();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    // The border is decided in CreateParams, so the window has to be made again to show the new
    // one.
    RecreateWnd();
}

void TCustomForm::SetBorderIcons(TBorderIcons Value) {
    if (FBorderIcons == Value) return;
    FBorderIcons = Value;
    RecreateWnd();
}

void TCustomForm::SetFormStyle(TFormStyle Value) {
    if (FFormStyle == Value) return;
    FFormStyle = Value;
    ApplyFormStyle();
}

// Topmost can be switched on a living window, so nothing is recreated. Without a window there is
// nothing to do, as CreateParams adds WS_EX_TOPMOST when one is made.
void TCustomForm::ApplyFormStyle() {
    if (!HandleAllocated() || FParent != nullptr) return;
    win::SetWindowPos(FHandle, FFormStyle == fsStayOnTop ? win::HWND_TOPMOST : win::HWND_NOTOPMOST,
                      0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE | win::SWP_NOACTIVATE);
}

// --- Showing -------------------------------------------------------------------------------------

void TCustomForm::Show() {
    SetVisible(true);
    BringToFront();
    // SWP_NOACTIVATE is left out on purpose: a form that was already visible is activated as well
    // as raised.
    if (HandleAllocated() && FParent == nullptr)
        win::SetWindowPos(FHandle, win::HWND_TOP, 0, 0, 0, 0, win::SWP_NOMOVE | win::SWP_NOSIZE);
}

void TCustomForm::Hide() {
    SetVisible(false);
}

// A form read with Visible = True shows once it is complete (Loaded).
void TCustomForm::ApplyVisible() {
    // While the form is being read, nothing is shown; Loaded calls UpdateShowing at the end.
    if (!ComponentState().Contains(csLoading)) UpdateShowing();
}

// Works out the position just before a top-level form is shown. Positions not listed in the switch
// leave the bounds as they are. On a screen 1024 wide, a form 320 wide is centred at (1024 - 320)
// / 2 = 352.
void TCustomForm::PlaceOnScreen() {
    if (Screen == nullptr) return;
    int X = FLeft;
    int Y = FTop;
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        X = (Screen->Width() - FWidth) / 2;
        Y = (Screen->Height() - FHeight) / 2;
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // The main form is the fallback when the owner is not a form. If that leaves no form, or
        // only this one, the screen is used. Over a form at left 100 and 500 wide, a form 320 wide
        // lands at 100 + (500 - 320) / 2 = 190.
        TCustomForm* Center = Application != nullptr ? Application->MainForm() : nullptr;
        if (FPosition == poOwnerFormCenter)
            if (auto* OwnerForm = dynamic_cast<TCustomForm*>(Owner())) Center = OwnerForm;
        if (Center != nullptr && Center != this) {
            X = Center->FLeft + (Center->FWidth - FWidth) / 2;
            Y = Center->FTop + (Center->FHeight - FHeight) / 2;
        } else {
            X = (Screen->Width() - FWidth) / 2;
            Y = (Screen->Height() - FHeight) / 2;
        }
        break;
    }
    default:
        return;
    }
    SetBounds(X, Y, FWidth, FHeight);
}

// Brings the window in line with FVisible. A top-level form raises its show or hide event before
// the window itself changes, and a form inside a parent leaves all of this to the inherited
// method.
void TCustomForm::UpdateShowing() {
    if (FParent != nullptr || FParentWindow) {
        TCustomControl::UpdateShowing();
        return;
    }
    if (FVisible == FShowing) return;
    // The event handlers and the messages sent by ShowWindow can free the form, so the guard is
    // asked before fields are used again.
    TControlGuard Guard(this);
    if (FVisible) {
        HandleNeeded();
        PlaceOnScreen();
        // Set before DoShow, so a Show call inside the OnShow handler finds both flags equal and
        // does not raise the event again.
        FShowing = true;
        FFormState.Include(fsShowing);
        // The cast relies on the order of FControls: the first FGraphicCount entries are controls
        // without a window, and the windowed ones follow.
        for (std::size_t I = std::size_t(FGraphicCount); I < FControls.size(); ++I)
            static_cast<TWinControl*>(FControls[I])->UpdateShowing();
        // A window made again (RecreateWnd) is no new showing of the form.
        if (!FControlState.Contains(csRecreating)) DoShow();
        if (!Guard.Alive()) return;
        FFormState.Exclude(fsShowing);
        FFormState.Include(fsVisible);
        // Comes last, so the child controls and whatever OnShow changed are in place when the
        // window appears.
        ShowWindowNow(true);
    } else {
        // OnHide runs while the window is still on the screen and FShowing is still true.
        if (!FControlState.Contains(csRecreating)) DoHide();
        if (!Guard.Alive()) return;
        FFormState.Exclude(fsVisible);
        if (HandleAllocated()) ShowWindowNow(false);
        if (!Guard.Alive()) return;
        FShowing = false;
        for (std::size_t I = std::size_t(FGraphicCount); I < FControls.size(); ++I)
            static_cast<TWinControl*>(FControls[I])->UpdateShowing();
    }
}

void TCustomForm::ShowWindowNow(bool Show) {
    if (FParent != nullptr || FParentWindow) {
        TCustomControl::ShowWindowNow(Show);
        return;
    }
    win::ShowWindow(FHandle, Show ? win::SW_SHOWNORMAL : win::SW_HIDE);
}

void TCustomForm::DoShow() {
    FOnShow(this);
}

void TCustomForm::DoHide() {
    FOnHide(this);
}

// --- Focus ---------------------------------------------------------------------------------------

void TCustomForm::SetActiveControl(TWinControl* Value) {
    if (FActiveControl == Value) return;
    const bool Loading = ComponentState().Contains(csLoading);
    // The control must lie on this form and not be the form itself. It must also be focusable,
    // except during loading, when its own state and that of its parents may not be complete. Null
    // is accepted.
    if (Value != nullptr &&
        !(Value != this && vcl::GetParentForm(Value) == this && (Loading || Value->CanFocus())))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    FActiveControl = Value;
    // On an inactive form the choice is only remembered; WMActivate moves the keyboard there when
    // the form becomes active.
    if (Loading || !FActive || !HandleAllocated()) return;
    // Nil: the form's own window keeps the keyboard.
    win::SetFocus(FActiveControl != nullptr ? FActiveControl->Handle() : FHandle);
}

void TCustomForm::FocusControl(TWinControl* Control) {
    // Read before the call because handlers may change it. On an active form SetActiveControl has
    // moved the focus already, so SetFocus is needed only for an inactive one.
    const bool WasActive = FActive;
    SetActiveControl(Control);
    if (!WasActive) SetFocus();
}

bool TCustomForm::CanFocus() const {
    return FVisible && FEnabled;
}

void TCustomForm::SetFocus() {
    if (FActive) return;
    if (!(FVisible && FEnabled))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // Activation follows from giving a window of this form the focus. Handle() creates the window
    // where it is missing.
    win::SetFocus(FActiveControl != nullptr ? FActiveControl->Handle() : Handle());
}

// Records Control as the focused one and sends the exit and enter messages that lead to it. False
// means the request was refused or that the control or the form was freed on the way, so the
// caller must not go on using them.
bool TCustomForm::SetFocusedControl(TWinControl* Control) {
    if (ComponentState().Contains(csDestroying) || Control == nullptr) return false;
    // When the form's own window has the focus, this is recorded as no active control.
    FActiveControl = Control != this ? Control : nullptr;
    if (Screen != nullptr) {
        Screen->SetActiveControl(Control);
        Screen->SetActiveForm(this);
    }
    // A handler below may focus the same control again. The nested call stops here, so the
    // messages are not sent twice.
    if (Control->FControlState.Contains(csFocusing)) return true;
    // OnExit and OnEnter handlers may free the control or the form.
    TControlGuard Guard(Control);
    TControlGuard FormGuard(this);
    Control->FControlState.Include(csFocusing);
    // The form is the root of the chain. Going from Edit1 on Panel1 to Edit2 on Panel2, the first
    // loop sends CM_EXIT to Edit1 and Panel1 and stops at the form, which holds Edit2. The second
    // sends CM_ENTER to Panel2 and then Edit2.
    if (FFocusedControl == nullptr) FFocusedControl = this;
    // Leave the controls that do not hold the new one, innermost first...
    while (FFocusedControl != nullptr && !FFocusedControl->ContainsControl(Control)) {
        TWinControl* Leaving = FFocusedControl;
        TWinControl* Up = Leaving->FParent;
        // Moved up before CM_EXIT is sent, so a focus change made by the handler starts from the
        // parent and does not leave this control again.
        FFocusedControl = Up;
        if (Leaving != this) Leaving->Perform(CM_EXIT, 0, 0);
        if (!Guard.Alive() || !FormGuard.Alive()) return false;
    }
    // ...then enter the ones down to it, outermost first.
    while (FFocusedControl != nullptr && FFocusedControl != Control) {
        // Climbs from the target to the child directly below the current level, which is the next
        // control to enter.
        TWinControl* Next = Control;
        while (Next->FParent != FFocusedControl)
            Next = Next->FParent;
        FFocusedControl = Next;
        if (Next != this) Next->Perform(CM_ENTER, 0, 0);
        if (!Guard.Alive() || !FormGuard.Alive()) return false;
    }
    Control->FControlState.Exclude(csFocusing);
    // Tells every control where the focus is now (LParam: the control), so a
    // default button's frame can follow it.
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<win::LPARAM>(Control));
    return Guard.Alive() && FormGuard.Alive();
}

// Takes the focus records away from a control, or from anything inside it, that can no longer hold
// them. Removing says that the control is leaving the form and not just losing its ability to take
// the focus.
void TCustomForm::DefocusControl(TWinControl* Control, bool Removing) {
    // The chain falls back to the parent, so a later focus change sends no CM_EXIT to the removed
    // control.
    if (Removing && FFocusedControl != nullptr && Control->ContainsControl(FFocusedControl))
        FFocusedControl = Control->FParent;
    if (Screen != nullptr && Screen->ActiveControl() != nullptr &&
        Control->ContainsControl(Screen->ActiveControl()))
        Screen->SetActiveControl(nullptr);
    if (FActiveControl != nullptr && Control->ContainsControl(FActiveControl)) {
        if (ComponentState().Contains(csDestroying) || Removing) {
            // The window with the focus is going: the form keeps the keyboard.
            FActiveControl = nullptr;
            const win::HWND Focus = win::GetFocus();
            // The keyboard is moved only if it really is in the window that is going. IsChild
            // covers windows nested at any depth inside it.
            if (FActive && HandleAllocated() && Control->HandleAllocated() &&
                (Focus == Control->FHandle || win::IsChild(Control->FHandle, Focus)))
                win::SetFocus(FHandle);
        } else {
            SetActiveControl(nullptr);
        }
    }
}

// Drops pointers to a component that is being removed. The menu may belong to another owner;
// SetMenu asked for its notification, which is why its removal is reported here too.
void TCustomForm::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    if (AComponent == FActiveControl) FActiveControl = nullptr;
    if (AComponent == FFocusedControl) FFocusedControl = nullptr;
    if (AComponent == FMenu) {
        FMenu = nullptr;
        // FMenu is already null at this point, so the bar is no longer wanted and the frame gives
        // its rows back.
        MenuChanged();
    }
}

// The inherited call comes first because it ends the loading state, and MenuChanged does nothing
// while csLoading is set.
void TCustomForm::Loaded() {
    TCustomControl::Loaded();
    // The size a form file gave the client area is the size under the menu bar.
    if (FLoadedClientWidth >= 0) TControl::SetClientWidth(FLoadedClientWidth);
    if (FLoadedClientHeight >= 0) TControl::SetClientHeight(FLoadedClientHeight);
    FLoadedClientWidth = FLoadedClientHeight = -1;
    MenuChanged();
    // Makes up for the showing that ApplyVisible put off during loading.
    if (FVisible) UpdateShowing();
}

// --- Activation ----------------------------------------------------------------------------------

// The form gives the focus itself (to its active control, or else to its own
// window), so the default focusing of the activated window is left out.
void TCustomForm::WMActivate(TMessage& Message) {
    // The low word alone holds the activation state; the high word tells whether the window is
    // minimised.
    const bool Value = win::LOWORD(Message.WParam) != win::WA_INACTIVE;
    if (!Value) DefaultHandler(Message);
    // A repeated message for the same state raises no second OnActivate or OnDeactivate.
    if (FActive == Value) return;
    FActive = Value;
    TControlGuard Guard(this);
    if (Value) {
        if (Screen != nullptr) Screen->SetActiveForm(this);
        // With no control chosen, the first one in tab order that can take the focus is used. At
        // design time the form's own window gets it instead.
        if (FActiveControl == nullptr && !ComponentState().Contains(csDesigning))
            FActiveControl = FindNextControl(nullptr, true, true, false);
        win::SetFocus(FActiveControl != nullptr ? FActiveControl->Handle() : FHandle);
        // Setting the focus runs exit and enter handlers, which may free the form.
        if (!Guard.Alive()) return;
        Perform(CM_ACTIVATE, 0, 0);
    } else {
        Perform(CM_DEACTIVATE, 0, 0);
    }
}

void TCustomForm::CMActivate(TMessage&) {
    Activate();
}

void TCustomForm::CMDeactivate(TMessage&) {
    Deactivate();
}

void TCustomForm::Activate() {
    FOnActivate(this);
}

void TCustomForm::Deactivate() {
    FOnDeactivate(this);
}

// --- Messages ------------------------------------------------------------------------------------

void TCustomForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case win::WM_ACTIVATE:
        WMActivate(Message);
        break;
    case win::WM_CLOSE:
        WMClose(Message);
        break;
    case win::WM_ACTIVATEAPP:
        DefaultHandler(Message);
        if (Application != nullptr) Application->ApplicationActivated(Message.WParam != 0);
        break;
    case CM_ACTIVATE:
        CMActivate(Message);
        break;
    case CM_DEACTIVATE:
        CMDeactivate(Message);
        break;
    case CM_RELEASE:
        // Arrives through the queue from Release, so the form is not deleted inside the handler
        // that asked for it. Nothing may use the form after this line.
        delete this;
        break;
    default:
        // The menu code sees a message first, and what it declines goes on to the inherited
        // dispatch.
        if (!MenuMessage(Message)) TCustomControl::Dispatch(Message);
        break;
    }
}

void TCustomForm::WMClose(TMessage&) {
    Close();
}

// Handles the keys that move between controls. GetKeyState is negative while a key is down, so the
// outer test lets keys through only when Alt is up. A result of 1 marks the key as used, and the
// rest goes to the inherited handler.
void TCustomForm::CMDialogKey(TMessage& Message) {
    if (win::GetKeyState(int(win::VK_MENU)) >= 0) {
        switch (Message.WParam) {
        case win::VK_TAB:
            // Tab moves forward through the tab stops and Shift+Tab backward. Ctrl+Tab is not
            // taken here.
            if (win::GetKeyState(int(win::VK_CONTROL)) >= 0) {
                SelectNext(FActiveControl, win::GetKeyState(int(win::VK_SHIFT)) >= 0, true);
                Message.Result = 1;
                return;
            }
            break;
        case win::VK_LEFT:
        case win::VK_RIGHT:
        case win::VK_UP:
        case win::VK_DOWN:
            if (FActiveControl != nullptr && FActiveControl->Parent() != nullptr) {
                // Arrow keys move among the controls of the same parent, whether or not they are
                // tab stops: right and down go forward, left and up go back.
                FActiveControl->Parent()->SelectNext(
                    FActiveControl,
                    Message.WParam == win::VK_RIGHT || Message.WParam == win::VK_DOWN, false);
                Message.Result = 1;
                return;
            }
            break;
        default:
            break;
        }
    }
    TCustomControl::CMDialogKey(Message);
}

// Frees the form later by posting CM_RELEASE, so the handlers now running can finish first.
// Handle() makes a window if necessary, since a posted message needs one to go to.
void TCustomForm::Release() {
    if (HandleAllocated() || FParent == nullptr) win::PostMessage(Handle(), CM_RELEASE, 0, 0);
}

void TCustomForm::DefineProperties(TFiler* Filer) {
    TCustomControl::DefineProperties(Filer);
    // Both values are written only for a form without a parent, and reading stores them straight
    // in the fields.
    Filer->DefineProperty(
        "PixelsPerInch", [this](TReader* Reader) { FPixelsPerInch = Reader->ReadInteger(); },
        [this](TWriter* Writer) { Writer->WriteInteger(FPixelsPerInch); }, FParent == nullptr);
    Filer->DefineProperty(
        "TextHeight", [this](TReader* Reader) { FTextHeight = Reader->ReadInteger(); },
        [this](TWriter* Writer) { Writer->WriteInteger(FTextHeight); }, FParent == nullptr);
}

// --- Published ---------------------------------------------------------------------------------

TForm::TForm(TComponent* AOwner) : TCustomForm(AOwner) {}

// The order of these calls is the order in which the properties are streamed. A value equal to its
// default is left out when written, so each default has to match what a new form starts with;
// otherwise the form would read back differently.
void TForm::DeclarePublished(TClassBuilder<TForm>& c) {
    c.Prop("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    c.Prop("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    c.Prop("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
        .Default(bsSizeable);
    Publish::Caption(c);
    c.Prop("ClientHeight", &TControl::ClientHeight, &TCustomForm::SetClientHeight).Stored(false);
    c.Prop("ClientWidth", &TControl::ClientWidth, &TCustomForm::SetClientWidth).Stored(false);
    Publish::Color(c, clBtnFace);
    Publish::Enabled(c);
    Publish::ParentFont(c, false);
    Publish::Font(c);
    c.Prop("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
    c.Prop("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
    c.Prop("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    // Declared without a default, so it is written whatever its value.
    c.Prop("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
    // Written by DefineProperties, after the published properties.
    c.Prop("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch)
        .Stored(false);
    c.Prop("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
    Publish::PopupMenu(c);
    c.Prop("Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).Default(true);
    Publish::ShowHint(c);
    // Matches the constructor, which starts a form hidden. A stored True reaches ApplyVisible
    // during reading and takes effect in Loaded.
    c.Prop("Visible", &TControl::Visible, &TControl::SetVisible).Default(false);
    c.Prop("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState)
        .Default(wsNormal);
    c.Prop("OnActivate", &TCustomForm::OnActivate, &TCustomForm::SetOnActivate);
    Publish::OnClick(c);
    c.Prop("OnClose", &TCustomForm::OnClose, &TCustomForm::SetOnClose);
    c.Prop("OnCloseQuery", &TCustomForm::OnCloseQuery, &TCustomForm::SetOnCloseQuery);
    c.Prop("OnCreate", &TCustomForm::OnCreate, &TCustomForm::SetOnCreate);
    Publish::OnDblClick(c);
    c.Prop("OnDestroy", &TCustomForm::OnDestroy, &TCustomForm::SetOnDestroy);
    c.Prop("OnDeactivate", &TCustomForm::OnDeactivate, &TCustomForm::SetOnDeactivate);
    c.Prop("OnHide", &TCustomForm::OnHide, &TCustomForm::SetOnHide);
    Publish::KeyEvents(c);
    Publish::MouseButtonEvents(c);
    c.Prop("OnShow", &TCustomForm::OnShow, &TCustomForm::SetOnShow);
}

} // namespace vcl
