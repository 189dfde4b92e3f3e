#pragma once

#include <cstdint>

#include "editor/core/icon_set.h"
#include "platform/framebuffer.h"

namespace vld {

struct Editor;

// Screen point of a board cell's probe and seed, and of an icon pixel in the preview.
inline constexpr int boardProbeX(int cellX) {
    return 7 * cellX;
}
inline constexpr int boardProbeY(int cellY) {
    return 7 * cellY;
}
inline constexpr int previewX(int x) {
    return 572 + x;
}
inline constexpr int previewY(int y) {
    return 158 + y;
}

// The empty board of a fresh editor screen: background cells in the grid.
void drawEmptyBoard(Editor& ed);
// Fills the inside of a board cell (the pointer must be hidden).
void paintBoardCell(Editor& ed, int cellX, int cellY, uint8_t colour);
// Every cell of the icon, as a box of icon pixels (1..64).
inline constexpr PixelRect kWholeIcon{1, 1, kIconSize, kIconSize};
// Brings board, preview, description bar and label box in line with the current icon,
// repainting only the cells whose screen colour differs; cells outside `cells` (a box of icon
// pixels) are taken to be in line already.
void redrawBoard(Editor& ed, const PixelRect& cells = kWholeIcon);
void drawPreviewPixel(Editor& ed);

}  // namespace vld
