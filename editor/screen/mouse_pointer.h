#pragma once

#include <cstdint>
#include <string>

#include "editor/core/layout.h"
#include "editor/screen/graphics_kernel.h"

namespace vld {

struct Editor;

struct MouseState {
    int16_t x = 0;
    int16_t y = 0;
    uint8_t buttons = 0;  // 0 none, 1 left, 2 right, 3 both; a middle button is ignored
};

// 16 rows of 16 cells as a text of 255 characters, row after row: "x" paints white, "#" black,
// anything else is transparent. The 256th cell has no character and never paints.
using PointerShape = std::string;

struct PointerState {
    ImageBuffer saveUnder = ImageBuffer(imageSize(0, 0, 15, 15));
    int16_t rememberedX = 0;
    int16_t rememberedY = 0;
    int16_t hideCount = -1;  // 0 shown, below 0 hidden
    PointerShape shape;
};

PointerShape arrowPointerShape();
PointerShape fillPointerShape();

void detectMouse(Editor& ed);
void hideDriverCursor(Editor& ed);
void setMousePosition(Editor& ed, int x, int y);
void setMouseLimits(Editor& ed, const Rect& limits);
void setMouseSpeed(Editor& ed, int horizontal, int vertical);

void pollMouse(Editor& ed);
// Strictly inside: a point on the border is outside. Reads the mouse as it is now.
bool pointerInside(Editor& ed, int x1, int y1, int x2, int y2);
inline bool pointerInside(Editor& ed, const Rect& area) {
    return pointerInside(ed, area.x1, area.y1, area.x2, area.y2);
}

void movePointer(Editor& ed);
void hidePointer(Editor& ed);
void showPointer(Editor& ed);
void drawPointerShape(Editor& ed, int x, int y);
// Start-up's pointer set-up: the screen cleared, the save-under taken at (0,0), hidden.
void setUpPointer(Editor& ed);

}  // namespace vld
