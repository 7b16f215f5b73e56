#pragma once
// TCustomForm and TForm: top-level windows with a frame and caption (owned by
// the application window), the active control that keeps the keyboard focus,
// showing, hiding, closing, modal runs with a modal result, and dialog keys:
// Tab and Shift+Tab move between tab stops, Enter and Escape go to the
// controls through CM_DIALOGKEY so the default and cancel buttons can claim
// them.

#include <string>

#include "vcl/ControlPublish.h"
#include "vcl/CustomControl.h"

namespace vcl {

class TMainMenu;

// Form state bits (the class library's TFormState).
enum class TFormStateItem : std::uint8_t { fsCreating, fsVisible, fsShowing, fsModal, fsActivated };
using enum TFormStateItem;
using TFormState = TSet<TFormStateItem>;

class TCustomForm : public TCustomControl {
    FD_CLASS(TCustomForm, TCustomControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    // --- Focus and activation ---
    TWinControl* ActiveControl() const { return FActiveControl; }
    // Focuses Value (a control on this form) when the form is shown; nil takes
    // the focus from the controls and gives it to the form's own window.
    // Raises EInvalidOperation for a control that cannot take the focus.
    void SetActiveControl(TWinControl* Value);
    // The form is the application's active form.
    bool Active() const { return FActive; }
    // Called by a control that got the focus (or by SetActiveControl); fires
    // OnExit/OnEnter along the way. False when the form is not shown.
    virtual bool SetFocusedControl(TWinControl* Control);
    void FocusControl(TWinControl* Control);
    // Takes the focus and the active control from Control and what is inside it
    // (Removing: the control leaves the form).
    void DefocusControl(TWinControl* Control, bool Removing);
    void SetFocus() override;
    bool CanFocus() const override;

    // --- Appearance ---
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TFormStyle FormStyle() const { return FFormStyle; }
    // Takes effect at once while the form is shown (stay on top or not).
    void SetFormStyle(TFormStyle Value);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value) { FWindowState = Value; }
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    // The form's main menu. Its bar is part of the frame (see MainMenu.h) of
    // a top-level form with a border, while the menu has visible
    // first-level items; nil (or freeing the menu) takes the bar away.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // The menu's first-level items changed: the bar is repainted, or the
    // frame recalculated when the bar comes or goes.
    void MenuChanged();
    // The menu bar's rectangle in the form's window (origin at its top-left
    // corner); empty when the frame shows no bar.
    win::RECT MenuBarRect() const;
    // Without a window yet, the client area under the bar that the form
    // will show.
    win::RECT ClientRect() const override;
    win::POINT ClientOrigin() const override;
    // A form file's ClientWidth and ClientHeight are applied again once the
    // form is loaded, when its menu is known: they are the area under the bar.
    void SetClientWidth(int Value);
    void SetClientHeight(int Value);
    TFormState FormState() const { return FFormState; }

    // --- Showing and closing ---
    void Show();
    void Hide();
    // Asks OnCloseQuery, then OnClose decides (caHide hides, caFree frees the
    // form later, caNone keeps it). A modal form ends its run with mrCancel
    // unless a result is set already.
    void Close();
    virtual bool CloseQuery();
    // Shows the form modally: the other windows of the application are disabled
    // until ModalResult is set (or Close is called); returns ModalResult.
    // Raises EInvalidOperation for a form that is visible or modal already.
    virtual TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    // Frees the form once pending messages are handled (CM_RELEASE).
    void Release();

    // --- Events ---
    const TNotifyEvent& OnShow() const { return FOnShow; }
    void SetOnShow(TNotifyEvent Value) { FOnShow = std::move(Value); }
    const TNotifyEvent& OnHide() const { return FOnHide; }
    void SetOnHide(TNotifyEvent Value) { FOnHide = std::move(Value); }
    const TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(TNotifyEvent Value) { FOnActivate = std::move(Value); }
    const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(TNotifyEvent Value) { FOnDeactivate = std::move(Value); }
    const TNotifyEvent& OnCreate() const { return FOnCreate; }
    void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
    const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
    void SetOnDestroy(TNotifyEvent Value) { FOnDestroy = std::move(Value); }
    const TCloseEvent& OnClose() const { return FOnClose; }
    void SetOnClose(TCloseEvent Value) { FOnClose = std::move(Value); }
    const TCloseQueryEvent& OnCloseQuery() const { return FOnCloseQuery; }
    void SetOnCloseQuery(TCloseQueryEvent Value) { FOnCloseQuery = std::move(Value); }

    // Calls OnCreate (CreateForm calls it once the form is made).
    void DoCreate();

    // The form also reports the components it owns that have no parent.
    void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

    // What the form file records of the screen the form was designed on
    // (written after the published properties, as the class library does).
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int Value) { FTextHeight = Value; }
    // Kept for the form files (no effect here).
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }
    bool Scaled() const { return FScaled; }
    void SetScaled(bool Value) { FScaled = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void ShowWindowNow(bool Show) override;
    void UpdateShowing() override;
    void ApplyVisible() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;
    void DefineProperties(TFiler* Filer) override;
    // OnDestroy, while the controls are all still there.
    void BeforeDestruction() override;

    void Dispatch(TMessage& Message) override;
    void CMDialogKey(TMessage& Message) override;
    // Alt+letter: the controls' accelerators first, then the menu bar's.
    void CMDialogChar(TMessage& Message) override;
    virtual void WMActivate(TMessage& Message);
    virtual void WMClose(TMessage& Message);
    virtual void CMActivate(TMessage& Message);
    virtual void CMDeactivate(TMessage& Message);
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();

    friend class TApplication;
    friend class TScreen;
    friend class TWinControl;

    TWinControl* FActiveControl = nullptr;
    TMainMenu* FMenu = nullptr;
    TWinControl* FFocusedControl = nullptr;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    TFormState FFormState;
    TModalResult FModalResult = mrNone;
    bool FActive = false;
    bool FKeyPreview = false;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
    bool FScaled = true;

private:
    // The menu bar in the frame (FormMenu.cpp).
    bool WantsMenuBar() const;
    bool MenuMessage(TMessage& Message);
    void WMNCCalcSize(TMessage& Message);
    void WMNCHitTest(TMessage& Message);
    void WMNCLButtonDown(TMessage& Message);

    void PlaceOnScreen();
    void ApplyFormStyle();
    void CloseModal();
    void DoDestroy();

    TNotifyEvent FOnShow, FOnHide, FOnActivate, FOnDeactivate, FOnCreate, FOnDestroy;
    TCloseEvent FOnClose;
    TCloseQueryEvent FOnCloseQuery;
    bool FMenuBarShown = false; // as the last WM_NCCALCSIZE decided
    bool FDestroyRaised = false;
    int FLoadedClientWidth = -1;
    int FLoadedClientHeight = -1;
};

// TForm publishes the properties the class library's form files show.
class TForm : public TCustomForm {
    FD_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* AOwner);

    static void DeclarePublished(TClassBuilder<TForm>& c);
};

// The form Control lies on; null when its top ancestor is not a form.
TCustomForm* GetParentForm(const TControl* Control);

} // namespace vcl
