#pragma once
// What the SDL backend takes from X11 beside SDL: whether a window manager
// runs, the display's bell, the pointer's root coordinates as each X event
// carries them, where the server really has a window (a reparenting window
// manager places it inside its frame, and SDL's own figures can be wrong
// then), the server's pointer grab that holds the pointer for the capture and
// confines it to the cursor clip, and an error handler that keeps a harmless
// race inside SDL from ending the process.
//
// Xlib is reached through SDL's own connection and loaded at run time, so the
// backend links nothing but SDL and works on other video drivers too (then
// Attach fails and the backend does without).

#include <cstdint>
#include <vector>

#include "win/WinTypes.h"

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
    // Maps (on top) or unmaps a window without giving it the keyboard focus,
    // which SDL_ShowWindow does where no window manager runs; false when not attached.
    bool Map(unsigned long XWindow, bool Shown);

    // The pointer event inside an SDL_SYSWMEVENT from X11 (pkNone for anything else).
    static TRootPointerEvent PointerEventOf(const SDL_Event& Event);
    // The X window an SDL_SYSWMEVENT reports a configuration, mapping or
    // reparenting of (0 for anything else).
    static unsigned long ConfiguredWindowOf(const SDL_Event& Event);

    // The X window of an SDL window (0 when not on X11).
    static unsigned long XWindowOf(SDL_Window* Window);
    // Puts in front of Xlib's error handler the filter of the harmless error
    // SDL's wake-up can cause (when libX11 is there at all): before SDL's
    // video starts, and removed once it has shut down.
    static void InstallErrorFilter();
    static void RemoveErrorFilter();
    // Where the server has the window now, in root coordinates, whoever
    // placed it; false when it cannot tell.
    bool Geometry(unsigned long XWindow, win::RECT& Bounds);

    // Grabs the pointer for XWindow: every pointer event goes to it, also
    // outside our windows; with Confine, the pointer cannot leave that screen
    // rectangle. Grabbing again changes the grab. False when the server refused.
    // The grab is held on a connection of its own, so SDL (which ends the
    // grabs of its connection on changes of focus and of the window under
    // the pointer) cannot end it; while it holds, the pointer events come
    // from NextGrabbedPointerEvent, not from SDL.
    // Released: the buttons the server says were released while the grab
    // passed from SDL's connection to ours (the release went to no one).
    bool GrabPointer(unsigned long XWindow, const win::RECT* Confine,
                     std::vector<TRootPointerEvent>& Released);
    void UngrabPointer();
    bool PointerGrabbed() const { return FGrabbed; }
    // The next pointer event the grab delivered; false when none is pending.
    bool NextGrabbedPointerEvent(TRootPointerEvent& Event);
    // The file descriptors of SDL's connection and of the grab's, to wait on (-1: none).
    int ConnectionFd() const;
    int GrabConnectionFd() const;

private:
    bool DetectWindowManager();
    bool LoadFunctions();
    bool OpenGrabConnection();
    static TRootPointerEvent PointerEventOfX(const void* XEvent);
    // The invisible window the pointer is confined to (made on first need).
    unsigned long ConfineWindow(const win::RECT& Area);

    void* FLibrary = nullptr;
    void* FDisplay = nullptr;
    bool FWindowManager = false;
    int (*FBell)(void*, int) = nullptr;
    int (*FFlush)(void*) = nullptr;
    int (*FRaise)(void*, unsigned long) = nullptr;
    void* FGrabDisplay = nullptr;
    bool FGrabbed = false;
    unsigned long FConfine = 0;
    win::RECT FConfineArea{};
    bool FConfineMapped = false;
};

} // namespace win::sdl::detail
