#include "editor/document/board.h"

#include <algorithm>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

void drawEmptyBoard(Editor& ed) {
    const Rect& board = layout::kBoard;
    ed.gfx.setSolidFill(kBackgroundColour);
    ed.gfx.fillBar(board.x1, board.y1, board.x2, board.y2);
    ed.gfx.setDrawColour(kGridColour);
    // 65 lines each way; the last pair lies at 453, one pixel outside the filled area.
    for (int k = 0; k <= kIconSize; ++k) {
        int at = board.x1 + layout::kBoardCellPitch * k;
        ed.gfx.plotLine(board.x1, at, board.x2, at);
        ed.gfx.plotLine(at, board.y1, at, board.y2);
    }
}

namespace {

constexpr int kCellInside = layout::kBoardCellPitch - 1;  // a cell's 6 x 6 inside

// Fills a cell's inside straight in the framebuffer, leaving the grid around it whole whatever
// the colour (the grid's own included); the caller marks the area as drawn.
void fillCellInside(Framebuffer& screen, int cellX, int cellY, uint8_t colour) {
    int left = boardProbeX(cellX) - 1, top = boardProbeY(cellY) - 1;
    for (int row = top; row < top + kCellInside; ++row)
        std::fill_n(screen.row(row) + left, kCellInside, colour);
}

}  // namespace

void paintBoardCell(Editor& ed, int cellX, int cellY, uint8_t colour) {
    Framebuffer& screen = ed.machine.screen();
    fillCellInside(screen, cellX, cellY, colour);
    int left = boardProbeX(cellX) - 1, top = boardProbeY(cellY) - 1;
    screen.touch(left, top, left + kCellInside - 1, top + kCellInside - 1);
}

void redrawBoard(Editor& ed, const PixelRect& cells) {
    hidePointer(ed);
    Framebuffer& screen = ed.machine.screen();
    const PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    for (int y = cells.y1; y <= cells.y2; ++y) {
        int first = 0, last = 0;  // the row's leftmost and rightmost repainted cell
        for (int x = cells.x1; x <= cells.x2; ++x) {
            uint8_t colour = icon.at(x, y);
            // The board is the reference: its preview pixel is rewritten only with the cell.
            if (screen.at(boardProbeX(x), boardProbeY(y)) == colour) continue;
            fillCellInside(screen, x, y, colour);
            screen.row(previewY(y))[previewX(x)] = colour;
            if (first == 0) first = x;
            last = x;
        }
        // One mark of what was drawn for the row's cells and one for its preview pixels.
        if (first == 0) continue;
        screen.touch(boardProbeX(first) - 1, boardProbeY(y) - 1,
                     boardProbeX(last) + kCellInside - 2, boardProbeY(y) + kCellInside - 2);
        screen.touch(previewX(first), previewY(y), previewX(last), previewY(y));
    }
    const Rect& bar = layout::kDescriptionBar;
    ed.gfx.setSolidFill(8);
    ed.gfx.fillBar(bar.x1, bar.y1, bar.x2, bar.y2);
    ed.gfx.setDrawColour(14);
    ed.gfx.drawText(12, 464, ed.icons.description(ed.state.currentIcon).str());
    const Rect& label = layout::kLabelBox;
    ed.gfx.setSolidFill(7);
    ed.gfx.fillBar(label.x1, label.y1, label.x2, label.y2);
    ed.gfx.setDrawColour(1);
    // "Icon 10" has seven characters and starts further left.
    ed.gfx.drawText(ed.state.currentIcon >= 10 ? 577 : 580, 145,
                    ed.icons.label(ed.state.currentIcon).str());
    showPointer(ed);
}

void drawPreviewPixel(Editor& ed) {
    hidePointer(ed);
    ed.gfx.plotPixel(previewX(ed.state.cellX), previewY(ed.state.cellY),
                     static_cast<uint8_t>(ed.state.activeColour));
    showPointer(ed);
}

}  // namespace vld
