// Clipboard, bell, clock and screen size: the system's, through SDL.

#include <SDL.h>

#include "backend/sdl/SdlBackendImpl.h"

namespace win::sdl::detail {

std::string TSdlBackend::ClipboardText() {
    char* Text = SDL_GetClipboardText();
    std::string Result = Text ? Text : "";
    SDL_free(Text);
    return Result;
}

void TSdlBackend::SetClipboardText(const std::string& Text) {
    SDL_SetClipboardText(Text.c_str());
}

// The display's bell where X11 is there; SDL has none, so elsewhere nothing sounds.
void TSdlBackend::Beep(UINT) {
    FX11.Bell();
}

DWORD TSdlBackend::Now() {
    return static_cast<DWORD>(SDL_GetTicks());
}

SIZE TSdlBackend::ScreenSize() {
    SDL_Rect R;
    if (SDL_GetDisplayBounds(0, &R) != 0) return SIZE{1280, 1024};
    return SIZE{R.x + R.w, R.y + R.h};
}

} // namespace win::sdl::detail
