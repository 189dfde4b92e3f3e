#pragma once

#include <cstdint>

namespace vld {

struct Editor;

// Fills swatch cell (column 0..3, row 0..15) of the palette panel with a colour; the swatch of
// the background colour also gets its "B".
void fillSwatch(Editor& ed, int column, int row, uint8_t colour);
// The panel as the editor screen opens: colours 0..63.
void drawStartPalettePanel(Editor& ed);

}  // namespace vld
