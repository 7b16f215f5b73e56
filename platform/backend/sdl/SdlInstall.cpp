// Starting and stopping SDL video and making the SDL backend current.

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "backend/sdl/SdlBackend.h"
#include "backend/sdl/SdlBackendImpl.h"
#include "rtl/Exceptions.h"

namespace win::sdl {

namespace detail {

TSdlBackend::TSdlBackend() = default;

TSdlBackend::~TSdlBackend() {
    for (auto& [Key, N] : FWindows)
        SDL_DestroyWindow(N.Window);
    for (SDL_Cursor* C : FCursors)
        if (C) SDL_FreeCursor(C);
}

} // namespace detail

namespace {

std::unique_ptr<detail::TSdlBackend> GBackend;

bool Named(const char* Variable) {
    const char* Value = std::getenv(Variable);
    return Value != nullptr && *Value != 0;
}

void SetHints() {
    // A click that gives a window the focus is a click (SDL drops clicks
    // within a few milliseconds of gaining the focus otherwise).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The pointer grab is ours (the capture's, see UpdatePointerGrab): SDL's
    // own grab while a button is down ends when the pointer crosses into
    // another window of ours (a hint), and ends the button's grab with it.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Our windows are uploaded in software from the window system's surfaces.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Ctrl+C in a terminal and SIGTERM keep their usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // With only an X display named, a display that does not answer would make
    // SDL try Wayland next, and libwayland complains on standard error about
    // XDG_RUNTIME_DIR. SDL_VIDEODRIVER in the environment still wins.
    if (Named("DISPLAY") && !Named("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

// SDL falls back to its window-less drivers when no display is reachable;
// they count only when asked for by name (SDL_VIDEODRIVER=offscreen).
bool RealDisplay() {
    const char* Driver = SDL_GetCurrentVideoDriver();
    if (!Driver) return false;
    if (std::strcmp(Driver, "offscreen") != 0 && std::strcmp(Driver, "dummy") != 0) return true;
    const char* Wanted = std::getenv("SDL_VIDEODRIVER");
    return Wanted && std::strstr(Wanted, Driver);
}

// Starts SDL video; an empty string, or why there is no display.
std::string StartVideo() {
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
    if (RealDisplay()) return "";
    std::string Why =
        std::string("no display (SDL fell back to its ") + SDL_GetCurrentVideoDriver() + " driver)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Why;
}

} // namespace

bool DisplayAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return RealDisplay();
    if (!StartVideo().empty()) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

void Install() {
    if (GBackend) return;
    detail::TX11Support::InstallErrorFilter();
    if (std::string Why = StartVideo(); !Why.empty()) {
        detail::TX11Support::RemoveErrorFilter();
        throw vcl::EOutOfResources("Cannot open the display: " + Why);
    }
    GBackend = std::make_unique<detail::TSdlBackend>();
    SetCurrentBackend(GBackend.get());
    GBackend->AdoptExistingWindows();
}

void Uninstall() {
    if (!GBackend) return;
    if (&CurrentBackend() == GBackend.get()) SetCurrentBackend(nullptr);
    GBackend.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    detail::TX11Support::RemoveErrorFilter();
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

bool IsInstalled() {
    return GBackend != nullptr;
}

} // namespace win::sdl
