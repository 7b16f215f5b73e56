// TApplication: the hidden application window, the message pump and
// exception reporting; InitApplication / DoneApplication.

#include "vcl/Application.h"

#include <exception>

#include "vcl/ControlCanvas.h"
#include "vcl/ControlGlobals.h"
#include "vcl/ControlMessages.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/HintWindow.h"
#include "vcl/Screen.h"
#include "vcl/StdCtrls.h"
#include "win/Input.h"
#include "win/Queue.h"
#include "win/Window.h"

namespace vcl {

// Runs the message loop, owns a hidden window and reports exceptions that escape from handlers.
// Run shows the main form and repeats HandleMessage: ProcessMessage takes one message, offers it
// to FOnMessage and then, for keys, to a control through IsKeyMsg, and dispatches it if neither
// took it. With an empty queue Idle runs and may wait. FTerminated ends the loop, and
// FInputCanArrive tells Run whether waiting still makes sense. InitApplication creates the global
// objects and DoneApplication deletes them in reverse order.
TApplication* Application = nullptr;

namespace {
constexpr const char* AppClassName = "TApplication";

// A press or a key ends the hint that is showing.
bool IsHintCancelMessage(win::UINT Msg) {
    switch (Msg) {
    case win::WM_LBUTTONDOWN:
    case win::WM_RBUTTONDOWN:
    case win::WM_MBUTTONDOWN:
    case win::WM_NCLBUTTONDOWN:
    case win::WM_NCRBUTTONDOWN:
    case win::WM_KEYDOWN:
    case win::WM_SYSKEYDOWN:
        return true;
    default:
        return false;
    }
}
} // namespace

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    win::WNDCLASS Existing;
    // The class outlives the object, so an application made after DoneApplication finds it already
    // registered.
    if (!win::GetClassInfo(nullptr, AppClassName, Existing)) {
        win::WNDCLASS Class;
        Class.lpfnWndProc = &TApplication::AppWndProc;
        Class.lpszClassName = AppClassName;
        win::RegisterClass(Class);
    }
    FHandle = win::CreateWindowEx(0, AppClassName, "", win::WS_POPUP, 0, 0, 0, 0, win::HWND{}, 0,
                                  nullptr, nullptr);
    if (!FHandle) throw EOutOfResources("Cannot create the application window");
    // Until this is set, AppWndProc finds a null pointer and gives messages, such as those sent
    // during creation, the default processing.
    win::SetWindowLongPtr(FHandle, win::GWLP_USERDATA, reinterpret_cast<win::LONG_PTR>(this));
    win::SetApplicationWindow(FHandle);
    // The hook reads the global instead of capturing this, so it does nothing while Application is
    // still null.
    ApplicationHandleException = [](TObject* Sender) {
        if (Application != nullptr) Application->HandleException(Sender);
    };
}

TApplication::~TApplication() {
    // DoneApplication clears the global only after the delete, so the hook must go first or it
    // could call into a partly destroyed object.
    ApplicationHandleException = nullptr;
    FHintControl = nullptr;
    FHintWindow.reset();
    if (win::GetApplicationWindow() == FHandle) win::SetApplicationWindow(win::HWND{});
    if (win::IsWindow(FHandle)) {
        // Detaching the object first sends the messages of the destruction down AppWndProc's
        // default path.
        win::SetWindowLongPtr(FHandle, win::GWLP_USERDATA, 0);
        win::DestroyWindow(FHandle);
    }
}

void TApplication::FormCreated(TCustomForm* Form) {
    // The first form becomes the main form, before DoCreate, so code run from there already sees
    // it.
    if (FMainForm == nullptr) FMainForm = Form;
    Form->DoCreate();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm) FMainForm = nullptr;
}

// --- The pump ------------------------------------------------------------------------------------

bool TApplication::IsKeyMsg(win::MSG& Msg) {
    if (Msg.message < win::WM_KEYFIRST || Msg.message > win::WM_KEYLAST) return false;
    // A window holding the capture gets the key in place of the addressed one. A nonzero answer
    // means the key was used, and ProcessMessage then neither translates nor dispatches it.
    win::HWND Wnd = win::GetCapture();
    if (!Wnd) Wnd = Msg.hwnd;
    if (TWinControl::FindControl(Wnd) == nullptr) return false;
    return win::SendMessage(Wnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0;
}

bool TApplication::ProcessMessage(win::MSG& Msg) {
    if (!win::PeekMessage(Msg, win::HWND{}, 0, 0, win::PM_REMOVE)) return false;
    if (Msg.message == win::WM_QUIT) {
        FTerminated = true;
        return true;
    }
    // This comes before FOnMessage, so the hint goes even when the handler swallows the message.
    if (FHintWindow != nullptr && IsHintCancelMessage(Msg.message)) HideHint();
    try {
        bool Handled = false;
        // Calling a copy lets the handler replace or clear FOnMessage while it runs.
        const TMessageEvent Handler = FOnMessage;
        Handler(Msg, Handled);
        if (!Handled && !IsKeyMsg(Msg)) {
            win::TranslateMessage(Msg);
            win::DispatchMessage(Msg);
        }
    } catch (...) {
        HandleException(this);
    }
    return true;
}

void TApplication::ProcessMessages() {
    win::MSG Msg;
    while (ProcessMessage(Msg)) {
    }
}

void TApplication::HandleMessage() {
    win::MSG Msg;
    if (!ProcessMessage(Msg)) Idle();
}

void TApplication::Idle() {
    TControlCanvas::FreeDeviceContexts();
    // Done starts as true, which leads to waiting. A handler that sets it to false makes Idle
    // return at once, so Run calls it again as soon as the queue is empty.
    bool Done = true;
    try {
        const TIdleEvent Handler = FOnIdle;
        Handler(this, Done);
    } catch (...) {
        HandleException(this);
    }
    FInputCanArrive = true;
    if (!Done || FTerminated || win::WaitMessage()) return;
    win::MSG Msg;
    // After a failed wait, a message already queued still counts as input. Only an empty queue
    // clears the flag, and Run then raises instead of looping forever.
    FInputCanArrive = win::PeekMessage(Msg, win::HWND{}, 0, 0, win::PM_NOREMOVE);
}

void TApplication::Run() {
    if (FMainForm != nullptr) FMainForm->Show();
    while (!FTerminated) {
        HandleMessage();
        if (!FInputCanArrive && !FTerminated)
            throw EInvalidOperation("Run would wait forever: no input can arrive");
    }
}

void TApplication::Terminate() {
    // Repeated calls post no second quit message.
    if (FTerminated) return;
    FTerminated = true;
    win::PostQuitMessage(0);
}

void TApplication::HandleException(TObject* Sender) {
    // Works only while an exception is being handled, as in a catch block; elsewhere there is none
    // and the call returns. Rethrowing it here lets the clauses below sort it by type.
    std::exception_ptr Current = std::current_exception();
    if (!Current) return;
    try {
        std::rethrow_exception(Current);
    } catch (const Exception& E) {
        if (FOnException) {
            FOnException(Sender, E);
            return;
        }
        FLastExceptionMessage = E.Message();
    } catch (const std::exception& E) {
        if (FOnException) {
            // Wrapped so that FOnException receives the same type for both kinds. With a handler
            // set, no message is stored and no beep sounds.
            FOnException(Sender, Exception(E.what()));
            return;
        }
        FLastExceptionMessage = E.what();
    } catch (...) {
        // Other thrown types carry no known text, so they bypass FOnException.
        FLastExceptionMessage = "Unknown exception";
    }
    win::MessageBeep(win::MB_ICONHAND);
}

// --- The application window --------------------------------------------------------------------

void TApplication::ApplicationActivated(bool Active) {
    if (FActive == Active) return;
    FActive = Active;
    // Posted, not sent, so the activation handlers run later from the queue and not inside the
    // switch itself.
    win::PostMessage(FHandle, Active ? CM_ACTIVATE : CM_DEACTIVATE, 0, 0);
}

void TApplication::HandleAppMessage(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam,
                                    win::LRESULT& Result) {
    switch (Msg) {
    case win::WM_ACTIVATEAPP:
        Result = win::DefWindowProc(FHandle, Msg, WParam, LParam);
        ApplicationActivated(WParam != 0);
        break;
    case win::WM_TIMER:
        HintTimer(WParam);
        break;
    case CM_ACTIVATE:
        FOnActivate(this);
        break;
    case CM_DEACTIVATE:
        FOnDeactivate(this);
        break;
    case win::WM_CLOSE:
        // Closing the hidden window is passed to the main form; without the default processing the
        // window itself stays.
        if (FMainForm != nullptr) FMainForm->Close();
        break;
    default:
        Result = win::DefWindowProc(FHandle, Msg, WParam, LParam);
        break;
    }
}

win::LRESULT TApplication::AppWndProc(win::HWND Wnd, win::UINT Msg, win::WPARAM WParam,
                                      win::LPARAM LParam) {
    auto* App = reinterpret_cast<TApplication*>(win::GetWindowLongPtr(Wnd, win::GWLP_USERDATA));
    if (App == nullptr) return win::DefWindowProc(Wnd, Msg, WParam, LParam);
    win::LRESULT Result = 0;
    try {
        App->HandleAppMessage(Msg, WParam, LParam, Result);
    } catch (...) {
        // Keeps exceptions from unwinding into the window system that called; Result stays 0
        // unless it was set before the throw.
        App->HandleException(App);
    }
    return Result;
}

// --- Lifetime ------------------------------------------------------------------------------------

void InitApplication() {
    // A second call changes nothing.
    if (Application != nullptr) return;
    // A program that only reads forms from streams creates their controls,
    // fonts and pictures by class name.
    RegisterGraphicsClasses();
    RegisterStdControls();
    Screen = new TScreen(nullptr);
    Application = new TApplication(nullptr);
}

void DoneApplication() {
    delete Application;
    // Cleared pointers let InitApplication build everything again.
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
    Detail::FreeDefaultFont();
}

} // namespace vcl
