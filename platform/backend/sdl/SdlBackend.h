#pragma once
// The SDL2 backend: every top-level window of the window system is a borderless
// native window (frame and caption are drawn by the window system), uploaded
// by dirty rectangles in software; SDL's mouse, keyboard and text events become
// the window system's raw input; cursors, cursor clipping and warping, and the
// clipboard are the system's.
//
// Usage: Install() once before the first window is created (windows that exist
// already get their native windows then), run the message loop, Uninstall()
// at the end. No SDL type appears in this header.

namespace win::sdl {

// True when SDL's video subsystem can start here (a display is reachable).
// Leaves SDL as it found it.
bool DisplayAvailable();

// Starts SDL video and makes the SDL backend the window system's current
// backend. Raises vcl::EOutOfResources when no display can be opened.
// Installing again while installed does nothing.
void Install();

// Destroys the native windows, detaches the backend (the window system falls
// back to its inert backend) and shuts SDL video down. Nothing when not installed.
void Uninstall();

bool IsInstalled();

// Installs on construction and uninstalls on destruction.
class TSdlSession {
public:
    TSdlSession() { Install(); }
    ~TSdlSession() { Uninstall(); }
    TSdlSession(const TSdlSession&) = delete;
    TSdlSession& operator=(const TSdlSession&) = delete;
};

} // namespace win::sdl
