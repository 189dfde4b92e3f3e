#pragma once

#include <SDL.h>

namespace vld {

struct PixelSize {
    int width = 0, height = 0;
};

// The size the window really has on the screen, in pixels. SDL's own figure can be wrong: asked
// for full screen on an X server without a window manager, the window keeps its size while SDL
// already counts with the display's. Where the window system can be asked, it is.
PixelSize realWindowPixels(SDL_Window* window);

}  // namespace vld
