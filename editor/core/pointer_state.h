#pragma once

#include <cstdint>
#include <string>

#include "editor/core/image_buffer.h"

namespace vld {

struct MouseState {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t buttons = 0;  // 0 none, 1 left, 2 right, 3 both; a middle button is ignored
};

// 16 rows of 16 cells as a text of 255 characters, row after row: "x" paints white, "#" black,
// anything else is transparent. The 256th cell has no character and never paints.
using PointerShape = std::string;

// The software pointer: what lies under it, where it was drawn and whether it shows.
struct PointerState {
    ImageBuffer saveUnder = ImageBuffer(imageSize(0, 0, 15, 15));
    int16_t rememberedX = 0;
    int16_t rememberedY = 0;
    int16_t hideCount = -1;  // 0 shown, below 0 hidden
    PointerShape shape;
};

}  // namespace vld
