#pragma once

#include <SDL.h>

#include <vector>

#include "platform/dac_colour.h"

namespace vld::test {

// What the X server shows of a whole window, as colours, row after row; empty when it cannot
// be asked (another video driver). Kept apart from the tests: Xlib's macros clash with gtest's.
struct WindowImage {
    int width = 0, height = 0;
    std::vector<Rgb8> pixels;
    Rgb8 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

WindowImage windowImage(SDL_Window* window);

}  // namespace vld::test
