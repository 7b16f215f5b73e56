#pragma once
// What the SDL backend takes from X11 beside SDL: whether a window manager
// runs (SDL's hit-test dragging needs one), the display's bell, the pointer's
// root coordinates as each X event carries them, and an error handler that
// keeps a harmless race inside SDL from ending the process.
//
// Xlib is reached through SDL's own connection and loaded at run time, so the
// backend links nothing but SDL and works on other video drivers too (then
// Attach fails and the backend does without).

#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace win::sdl::detail {

// A pointer event of the X server, with root (screen) coordinates.
struct TRootPointerEvent {
    enum TKind : std::uint8_t { pkNone, pkMove, pkPress, pkRelease };
    TKind Kind = pkNone;
    int X = 0;
    int Y = 0;
    int Button = 0; // X button number: 1 left, 2 middle, 3 right, 4/5 wheel
};

class TX11Support {
public:
    TX11Support() = default;
    ~TX11Support();
    TX11Support(const TX11Support&) = delete;
    TX11Support& operator=(const TX11Support&) = delete;

    // Connects to the display SDL uses for Window, once; false when SDL does not run on X11.
    bool Attach(SDL_Window* Window);
    bool Attached() const { return FDisplay != nullptr; }
    // Looked up when attaching: the root window names a running EWMH window manager.
    bool WindowManagerRunning() const { return FWindowManager; }
    // Rings the display's bell without waiting.
    void Bell();
    // Raises the native window (XRaiseWindow: no activation request to a
    // window manager, unlike SDL_RaiseWindow); false when not attached.
    bool Raise(SDL_Window* Window);

    // The pointer event inside an SDL_SYSWMEVENT from X11 (pkNone for anything else).
    static TRootPointerEvent PointerEventOf(const SDL_Event& Event);

private:
    bool DetectWindowManager();
    void InstallErrorFilter();

    void* FLibrary = nullptr;
    void* FDisplay = nullptr;
    bool FWindowManager = false;
    int (*FBell)(void*, int) = nullptr;
    int (*FFlush)(void*) = nullptr;
    int (*FRaise)(void*, unsigned long) = nullptr;
    bool FErrorFilterInstalled = false;
};

} // namespace win::sdl::detail
