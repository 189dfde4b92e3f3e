#include "editor/document/board.h"

#include "editor/core/editor.h"
#include "editor/core/layout.h"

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

void paintBoardCell(Editor& ed, int cellX, int cellY, uint8_t colour) {
    ed.gfx.setSolidFill(colour);
    int x = boardProbeX(cellX), y = boardProbeY(cellY);
    // A flood from a point of the grid's own colour paints nothing: such a cell would keep
    // showing 236 forever, so its 6 x 6 inside is filled directly.
    if (colour == kGridColour || ed.gfx.readPixel(x, y) == kGridColour) {
        ed.gfx.fillBar(x - 1, y - 1, x + 4, y + 4);
        return;
    }
    ed.gfx.floodArea(x, y, kGridColour);
}

void redrawBoard(Editor& ed) {
    hidePointer(ed);
    const PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            uint8_t colour = icon.at(x, y);
            // The board is the reference: its preview pixel is rewritten only with the cell.
            if (ed.gfx.readPixel(boardProbeX(x), boardProbeY(y)) == colour) continue;
            paintBoardCell(ed, x, y, colour);
            ed.gfx.plotPixel(previewX(x), previewY(y), colour);
        }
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
