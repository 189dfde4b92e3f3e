#pragma once

#include <SDL.h>

#include <vector>

#include "platform/dac_colour.h"

namespace vld::test {

// What the X server shows of a window, as colours, row after row; empty when it cannot
// be asked (another video driver). Kept apart from the tests: Xlib's macros clash with gtest's.
struct WindowImage {
    int width = 0, height = 0;
    std::vector<Rgb8> pixels;
    Rgb8 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The whole window, or the area of it given.
WindowImage windowImage(SDL_Window* window, const SDL_Rect* area = nullptr);

}  // namespace vld::test
