/*
 * Draws and pages the palette panel, four columns of sixteen swatches, and sets the two drawing
 * colours from a press on the panel or the board. Paging fills the swatches from paletteOffset,
 * while a pick reads the colour back from the screen, so the pointer is hidden around both. Either
 * kind of pick ends in setColour. Fills stop at kGridColour, so the grid lines must be on the
 * screen first.
 */
#include "editor/document/palette_panel.h"

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

// The first colour of the last page, which ends at 160 + 63 = 223.
constexpr int16_t kLastPaletteOffset = 160;  // the panel never offers 224..255

// The letter starts two pixels right of and below the seed, so the seed pixel keeps the swatch's
// own colour.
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

void setColour(Editor& ed, bool left, uint8_t colour) {
    (left ? ed.state.leftColour : ed.state.rightColour) = colour;
    // The indicator takes its colour from the state, so the new one has to be stored first.
    repaintIndicator(ed, left);
}

}  // namespace

// The mark's colour, 248, is above the panel's last colour, 223, so on the panel it can only be
// the letter.
uint8_t colourOfPick(uint8_t pixel) {
    return pixel == kBackgroundMarkColour ? kBackgroundColour : pixel;
}

void fillSwatch(Editor& ed, int column, int row, uint8_t colour) {
    // The fill comes first, as it would paint over the letter.
    floodSwatch(ed, column, row, colour);
    if (colour == kBackgroundColour) drawBackgroundMark(ed, column, row);
}

void drawStartPalettePanel(Editor& ed) {
    ed.state.paletteOffset = 0;
    ed.state.leftColour = 0;
    ed.state.rightColour = 15;
    for (int colour = 0; colour < 64; ++colour) {
        // Colours run down the columns: colour 17 goes to column 1, row 1.
        floodSwatch(ed, colour / 16, colour % 16, static_cast<uint8_t>(colour));
    }
    // The "B" goes on after all 64 cells, at (595,365) inside the swatch of colour 24.
    drawBackgroundMark(ed, kBackgroundColour / 16, kBackgroundColour % 16);
}

void repaintIndicator(Editor& ed, bool left) {
    ed.gfx.setSolidFill(static_cast<uint8_t>(left ? ed.state.leftColour : ed.state.rightColour));
    ed.gfx.floodArea(left ? layout::kLeftIndicatorX : layout::kRightIndicatorX,
                     left ? layout::kLeftIndicatorY : layout::kRightIndicatorY, kGridColour);
}

void pagePalette(Editor& ed) {
    int16_t& offset = ed.state.paletteOffset;
    // One step is 16 colours, a single column, so 48 of the 64 stay in view. From 144 the right
    // button still leads to 160, where it stops.
    if (ed.mouse.buttons == kLeftButton && offset > 0) offset = static_cast<int16_t>(offset - 16);
    if (ed.mouse.buttons == kRightButton && offset < kLastPaletteOffset - 1)
        offset = static_cast<int16_t>(offset + 16);
    pressButton(ed, layout::kPalettePageButton);
    hidePointer(ed);
    // Runs at either end of the range too, repainting the same colours.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 16; ++row)
            fillSwatch(ed, column, row, static_cast<uint8_t>(offset + 16 * column + row));
    }
    showPointer(ed);
}

void pickPaletteColour(Editor& ed) {
    hidePointer(ed);
    uint8_t pixel = ed.gfx.readPixel(ed.mouse.x, ed.mouse.y);
    // Grid lines, and both buttons pressed together, change nothing.
    if (pixel != kGridColour &&
        (ed.mouse.buttons == kLeftButton || ed.mouse.buttons == kRightButton)) {
        setColour(ed, ed.mouse.buttons == kLeftButton, colourOfPick(pixel));
    }
    showPointer(ed);
    // Waits here so that a button still held down is not taken as another press.
    waitForRelease(ed);
}

void pickBoardColour(Editor& ed) {
    pressButton(ed, layout::kPickColourButton);
    showMessage(ed, Scroll::Up, kQuestionColour, "Color:");
    // The press that chose the button is over; the position and buttons used below belong to the
    // next one.
    waitForPress(ed);
    hidePointer(ed);
    uint8_t pixel = ed.gfx.readPixel(ed.mouse.x, ed.mouse.y);
    if (pointerInside(ed, layout::kBoard) && pixel != kGridColour) {
        // A board pixel is taken as it is: 248 here is a colour of the icon, not the "B".
        if (ed.mouse.buttons == kLeftButton || ed.mouse.buttons == kRightButton) {
            setColour(ed, ed.mouse.buttons == kLeftButton, pixel);
        }
        showPointer(ed);
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
    } else {
        showPointer(ed);
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    }
    waitForRelease(ed);
}

}  // namespace vld
