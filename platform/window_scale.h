#pragma once

namespace vld {

// What the desktop puts round a window (title bar, edges), in pixels.
struct FrameBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The largest whole scale at which a width x height picture, with the frame round its window,
// fits a work area of the given size (the desktop without its panels); at least 1.
int largestFittingScale(int width, int height, int workWidth, int workHeight,
                        const FrameBorders& frame);

}  // namespace vld
