#pragma once

#include <cstdint>

namespace vld {

struct Editor;

// Fills swatch cell (column 0..3, row 0..15) of the palette panel with a colour; the swatch of
// the background colour also gets its "B".
void fillSwatch(Editor& ed, int column, int row, uint8_t colour);
// The panel as the editor screen opens: colours 0..63.
void drawStartPalettePanel(Editor& ed);
// The colour a mouse button takes from a screen pixel: the "B" letter stands for the
// background.
uint8_t colourOfPick(uint8_t pixel);
// Repaints the left or right colour indicator below the board with its colour.
void repaintIndicator(Editor& ed, bool left);

// The paging button: the left mouse button shows the previous 64 colours, the right the next.
void pagePalette(Editor& ed);
// A press on the panel takes the colour under the pointer for that mouse button.
void pickPaletteColour(Editor& ed);
// "Color:": the next press on the board takes the colour under the pointer.
void pickBoardColour(Editor& ed);

}  // namespace vld
