#pragma once

#include <cstdint>

#include "editor/core/icon_set.h"

namespace vld {

// The current tool; Quit ends the main loop. Any is never current: it is a command condition
// that holds whichever tool is. A tool's code is its row in the tool table; Quit and Any sit
// at the top so that a new tool moves neither.
enum class ToolCode : uint8_t {
    Draw = 0,
    Line,
    Box,
    Block,
    Circle,
    Whole,
    Fill,
    Quit = 254,
    Any = 255
};

// The mouse button that began a shape ("LB", "RB"), or none ("--") outside a shape.
enum class ShapeButton : uint8_t { None, Left, Right };

// The editor's state beside the document; 16-bit signed where no other width is named.
struct EditorState {
    int16_t currentIcon = 1;
    ToolCode currentTool = ToolCode::Draw;
    int16_t leftColour = 0;
    int16_t rightColour = 15;
    // Only read before it is set by a first stroke made with both buttons; any colour will do.
    int16_t activeColour = 0;
    bool saved = true;
    bool undoAvailable = false;
    BoundedString<8> fileName{"<none>"};
    BoundedString<255> zvkDirectory{};
    BoundedString<255> pcxDirectory{};
    int16_t sprayDensity = 10;
    bool musicOn = false;
    int16_t paletteOffset = 0;
    int16_t clipWidth = 0;
    int16_t clipHeight = 0;
    int16_t clipTransparentColour = 255;
    uint8_t lastKey = ' ';
    ShapeButton shapeButton = ShapeButton::None;
    int16_t cellX = 1, cellY = 1;
    int16_t cellX2 = 1, cellY2 = 1;
    int16_t radius = 0;
};

}  // namespace vld
