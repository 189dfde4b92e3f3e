/*
 * Takes SDL's pixel size and, on X11, replaces it with the width and height the X server reports
 * for the window.
 */
#include "platform/sdl_window_size.h"

#include <SDL_syswm.h>

namespace vld {

PixelSize realWindowPixels(SDL_Window* window) {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version to learn which struct layout the caller was built with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) != 0 &&
            attributes.width > 0 && attributes.height > 0) {
            size = {attributes.width, attributes.height};
        }
    }
#endif
    return size;
}

}  // namespace vld
