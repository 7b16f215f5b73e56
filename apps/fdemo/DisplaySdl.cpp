// The display half of fdemo in a build with the SDL2 backend.

#include "DisplayRun.h"

#include <cstdlib>

#include "CustomerForm.h"
#include "EventLog.h"
#include "LayoutPlace.h"
#include "backend/sdl/SdlBackend.h"
#include "rtl/Exceptions.h"
#include "vcl/Application.h"

namespace fdemo {

bool DisplayReachable() {
    // Without a display named, asking SDL only fills standard error with its
    // attempts (Wayland's complaint about XDG_RUNTIME_DIR, say).
    const char* X11 = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    if ((X11 == nullptr || *X11 == 0) && (Wayland == nullptr || *Wayland == 0)) return false;
    return win::sdl::DisplayAvailable();
}

namespace {
// Application and Screen for the time of the run (before the backend goes).
struct TApplicationScope {
    TApplicationScope() { vcl::InitApplication(); }
    ~TApplicationScope() { vcl::DoneApplication(); }
};
} // namespace

int RunOnDisplay(TEventLog& Log) {
    win::sdl::TSdlSession Sdl;
    TApplicationScope Scope;
    auto* Form = vcl::Application->CreateForm<TCustomerForm>();
    Form->SetLog(&Log);
    Form->KeepLayoutIn(DemoLayoutFile());
    Form->Show();
    vcl::Application->ProcessMessages();
    Log.Ready(Form);
    Form->LogBounds();
    vcl::Application->Run();
    return 0;
}

} // namespace fdemo
