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

// 1/scale in the 16.16 fixed point an X server scales pictures by, rounded down.
int fixedPointReciprocal(int scale);

// Whether an X server scaling a width x height picture by that reciprocal (nearest pixel)
// lands every window pixel on its own picture pixel. It samples each window pixel at its
// centre, rounding the first sample of a run and stepping by the reciprocal after it; a run
// may start anywhere.
bool serverScalesExactly(int scale, int width, int height);

}  // namespace vld
