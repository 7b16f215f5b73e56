// fdide [FILE]: the IDE host at a display (SDL2), designing the form kept in
// FILE (Form1.dfm in the working directory when none is given).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "IdeHost.h"
#include "backend/sdl/SdlBackend.h"
#include "vcl/Application.h"

namespace {

// Application and Screen for the time of the run (before the backend goes).
struct TApplicationScope {
    TApplicationScope() { vcl::InitApplication(); }
    ~TApplicationScope() { vcl::DoneApplication(); }
};

bool DisplayNamed() {
    const char* X11 = std::getenv("DISPLAY");
    const char* Wayland = std::getenv("WAYLAND_DISPLAY");
    return (X11 != nullptr && *X11 != 0) || (Wayland != nullptr && *Wayland != 0);
}

} // namespace

int main(int argc, char** argv) {
    const std::string FileName = argc > 1 ? argv[1] : "Form1.dfm";
    if (!DisplayNamed() || !win::sdl::DisplayAvailable()) {
        std::fprintf(stderr, "fdide: no display to show the IDE on\n");
        return 2;
    }
    win::sdl::TSdlSession Sdl;
    TApplicationScope Scope;
    fdide::RegisterPackages();
    auto* Main = vcl::Application->CreateForm<fdide::TIdeMainForm>();
    Main->SetFileName(FileName);
    Main->Show();
    vcl::Application->Run();
    return 0;
}
