#include "editor/document/palette_panel.h"

#include "editor/shell/editor.h"
#include "editor/shell/screen_layout.h"

namespace vld {

namespace {

void drawBackgroundMark(Editor& ed, int column, int row) {
    ed.gfx.setDrawColour(kBackgroundMarkColour);
    ed.gfx.drawText(layout::kSwatchSeedX + layout::kSwatchPitch * column + 2,
                    layout::kSwatchSeedY + layout::kSwatchPitch * row + 2, "B");
}

void floodSwatch(Editor& ed, int column, int row, uint8_t colour) {
    ed.gfx.setSolidFill(colour);
    ed.gfx.floodArea(layout::kSwatchSeedX + layout::kSwatchPitch * column,
                     layout::kSwatchSeedY + layout::kSwatchPitch * row, kGridColour);
}

}  // namespace

void fillSwatch(Editor& ed, int column, int row, uint8_t colour) {
    floodSwatch(ed, column, row, colour);
    if (colour == kBackgroundColour) drawBackgroundMark(ed, column, row);
}

void drawStartPalettePanel(Editor& ed) {
    ed.state.paletteOffset = 0;
    ed.state.leftColour = 0;
    ed.state.rightColour = 15;
    for (int colour = 0; colour < 64; ++colour)
        floodSwatch(ed, colour / 16, colour % 16, static_cast<uint8_t>(colour));
    // The "B" goes on after all 64 cells, at (595,365) inside the swatch of colour 24.
    drawBackgroundMark(ed, kBackgroundColour / 16, kBackgroundColour % 16);
}

}  // namespace vld
