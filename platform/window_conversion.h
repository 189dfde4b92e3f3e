#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/framebuffer.h"

namespace vld {

// A 32-bit picture of the window, the screen drawn into it at a whole scale from an offset.
struct WindowPixels {
    uint8_t* pixels = nullptr;
    size_t pitch = 0;  // bytes from one row to the next
    int scale = 1;
    int offsetX = 0, offsetY = 0;  // where screen pixel (0, 0) begins
};

// A rectangle of window pixels: its top left corner and size.
struct WindowArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The least area that holds both.
WindowArea boundingBox(const WindowArea& a, const WindowArea& b);

// Brings the window up to date with the rectangle of the screen through the DAC's pixel
// values, and notes in `shown` what it now shows. With `onlyDiffering` (the window shows
// `shown` through these same values) only the columns that differ from `shown` are written:
// at 2x a frame of the spinning reels is megabytes, and a word the window need not be given
// is memory nobody has to move. Appends the window areas that changed, consecutive changed
// rows as one, each as wide as the widest of its rows.
void convertToWindow(const Framebuffer& screen, const PixelRect& rect, bool onlyDiffering,
                     const std::array<uint32_t, 256>& dac, Framebuffer::Pixels& shown,
                     const WindowPixels& window, std::vector<WindowArea>& changed);

}  // namespace vld
