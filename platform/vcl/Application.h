#pragma once
// TApplication: the application object (global Application). It owns the
// application's hidden window (Handle: the owner of every top-level window),
// creates forms, and runs the one message pump that Run, ProcessMessages,
// HandleMessage and ShowModal share: each retrieved message goes to OnMessage
// first (a handled message is not dispatched), then key messages are offered
// to their control (CN_KEYDOWN & co.: dialog keys), then it is translated and
// dispatched.
//
// Application and Screen exist between InitApplication and DoneApplication.

#include <memory>
#include <string>
#include <vector>

#include "classes/Component.h"
#include "vcl/Colors.h"
#include "vcl/ControlTypes.h"
#include "win/WinTypes.h"

namespace vcl {

class TCustomForm;
class TControl;
class THintWindow;

// What CM_HINTSHOW lends a control (LParam) before its hint shows: the control
// may change the text, the place or the time it stays, or refuse the hint
// (Result non-zero).
struct THintInfo {
    TControl* HintControl = nullptr;
    std::string HintStr;
    win::POINT CursorPos; // screen coordinates
    win::POINT HintPos;   // where the hint's top-left corner goes
    int HideTimeout = 0;  // milliseconds
};

class TApplication : public TComponent {
    FD_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    void Initialize() {}
    // Creates a form of class T owned by the application; the first one becomes
    // MainForm. Returns it.
    template <class T> T* CreateForm() {
        T* Form = new T(this);
        FormCreated(Form);
        return Form;
    }
    // The class library's shape: Application->CreateForm(Form1).
    template <class T> void CreateForm(T*& Reference) { Reference = CreateForm<T>(); }
    // Runs the message loop until Terminate (or the main form closes).
    void Run();
    // Handles every pending message, then returns.
    void ProcessMessages();
    // Handles one message, or idles and waits when none is pending.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // The application's hidden window (created with the application).
    win::HWND Handle() const { return FHandle; }
    TCustomForm* MainForm() const { return FMainForm; }
    bool Active() const { return FActive; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }

    // Called for an exception a handler let pass: OnException when assigned,
    // otherwise the message is kept (LastExceptionMessage) and a beep sounds.
    void HandleException(TObject* Sender);
    const std::string& LastExceptionMessage() const { return FLastExceptionMessage; }

    // Hints: the Hint of the control under the mouse (or of the nearest
    // ancestor with ShowHint) shows after HintPause ms of rest and goes after
    // HintHidePause ms, when the mouse leaves it, or at a click or key.
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    int HintPause() const { return FHintPause; }
    void SetHintPause(int Value) { FHintPause = Value; }
    int HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int Value) { FHintHidePause = Value; }
    // The control whose hint is pending or shown; null when none.
    TControl* HintControl() const { return FHintControl; }
    // Hides the hint and forgets the control it was for.
    void CancelHint();
    // Hides the hint; it shows again only for another control.
    void HideHint();
    // The mouse is over Control now (null: over none of the application's).
    void HintMouseMessage(TControl* Control);
    // Drops a control that is going.
    void ControlDestroyed(TControl* Control);

    const TMessageEvent& OnMessage() const { return FOnMessage; }
    void SetOnMessage(TMessageEvent Value) { FOnMessage = std::move(Value); }
    const TExceptionEvent& OnException() const { return FOnException; }
    void SetOnException(TExceptionEvent Value) { FOnException = std::move(Value); }
    const TIdleEvent& OnIdle() const { return FOnIdle; }
    void SetOnIdle(TIdleEvent Value) { FOnIdle = std::move(Value); }
    const TNotifyEvent& OnActivate() const { return FOnActivate; }
    void SetOnActivate(TNotifyEvent Value) { FOnActivate = std::move(Value); }
    const TNotifyEvent& OnDeactivate() const { return FOnDeactivate; }
    void SetOnDeactivate(TNotifyEvent Value) { FOnDeactivate = std::move(Value); }

    // Retrieves and handles one message; false when none was pending.
    bool ProcessMessage(win::MSG& Msg);
    // Idle processing: frees borrowed DCs, calls OnIdle.
    void Idle();
    // False when the last idle wait found that no message can ever arrive (a
    // headless backend with nothing scripted): a loop that waits for one would
    // spin forever, so Run and ShowModal raise instead.
    bool InputCanArrive() const { return FInputCanArrive; }
    // The application became active or inactive (WM_ACTIVATEAPP): posts
    // CM_ACTIVATE or CM_DEACTIVATE to the application window once per change.
    void ApplicationActivated(bool Active);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TCustomForm;
    void FormCreated(TCustomForm* Form);
    bool IsKeyMsg(win::MSG& Msg);
    void HandleAppMessage(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam,
                          win::LRESULT& Result);
    static win::LRESULT AppWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                   win::LPARAM LParam);

    void ActivateHint();
    void HintTimer(win::WPARAM Id);

    win::HWND FHandle;
    TCustomForm* FMainForm = nullptr;
    std::unique_ptr<THintWindow> FHintWindow;
    TControl* FHintControl = nullptr;
    int FHintPause = 500;
    int FHintHidePause = 2500;
    bool FTerminated = false;
    bool FInputCanArrive = true;
    bool FActive = false;
    bool FShowHint = true;
    TColor FHintColor = clInfoBk;
    std::string FTitle;
    std::string FLastExceptionMessage;
    TMessageEvent FOnMessage;
    TExceptionEvent FOnException;
    TIdleEvent FOnIdle;
    TNotifyEvent FOnActivate, FOnDeactivate;
};

// The application object; null outside InitApplication .. DoneApplication.
extern TApplication* Application;

// Registers the graphics classes and the standard controls for creation by
// name (form streams), then creates Application and Screen (the window system
// and a backend must be set up). Calling it again while they exist does nothing.
void InitApplication();
// Frees the forms, Screen, Application and the controls' default font.
void DoneApplication();

} // namespace vcl
