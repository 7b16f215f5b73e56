// SDL's own connection to the X server, apart from the probe: the X headers
// SDL_syswm.h pulls in clash with the window system's names.

#include <SDL.h>
#include <SDL_syswm.h>

// The Display of SDL's X11 video (all its windows share it), or null.
void* SdlXDisplay() {
    for (Uint32 Id = 1; Id < 64; ++Id) {
        SDL_Window* Window = SDL_GetWindowFromID(Id);
        if (!Window) continue;
        SDL_SysWMinfo Info;
        SDL_VERSION(&Info.version);
        if (SDL_GetWindowWMInfo(Window, &Info) && Info.subsystem == SDL_SYSWM_X11)
            return Info.info.x11.display;
    }
    return nullptr;
}
