/*
 * Recolours the connected region under a click straight in the icon, then repaints the board for
 * just the box that changed. The tool takes the colour to replace from the preview on the screen,
 * while the fill itself works on the icon's own pixels, so the two must agree when the press
 * comes.
 */
#include "editor/tools/flood_fill.h"

#include <array>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

PixelRect fillIconRegion(PixelGrid& icon, Cell seed, uint8_t colour) {
    const uint8_t target = icon.at(seed.x, seed.y);
    PixelRect changed;
    // Without this return a recoloured pixel would still match the target, be taken again and
    // again, and run past the end of the stack.
    if (target == colour) return changed;
    // A pixel is recoloured as it is put on the stack, and only pixels of the target colour are
    // put there, so none is taken twice and the stack never holds more than the icon.
    std::array<Cell, kIconSize * kIconSize> stack;
    size_t size = 0;
    auto take = [&](int x, int y) {
        icon.at(x, y) = colour;
        changed.include(x, y, x, y);
        stack[size++] = {x, y};
    };
    take(seed.x, seed.y);
    while (size > 0) {
        auto [x, y] = stack[--size];
        // Cells run from 1 to kIconSize, so each edge test must come before the read beside it.
        if (x > 1 && icon.at(x - 1, y) == target) take(x - 1, y);
        if (x < kIconSize && icon.at(x + 1, y) == target) take(x + 1, y);
        if (y > 1 && icon.at(x, y - 1) == target) take(x, y - 1);
        if (y < kIconSize && icon.at(x, y + 1) == target) take(x, y + 1);
    }
    return changed;
}

void fillRegion(Editor& ed) {
    waitForPress(ed);
    if (pointerInside(ed, layout::kBoard)) {
        EditorState& state = ed.state;
        // Taken before the colours are compared, so a press that changes nothing still takes a
        // snapshot.
        takeUndoSnapshot(ed);
        Cell seed = cellAtPointer(ed.mouse.x, ed.mouse.y);
        state.cellX = static_cast<int16_t>(seed.x);
        state.cellY = static_cast<int16_t>(seed.y);
        // Both buttons together count as the right one.
        state.activeColour = ed.mouse.buttons == kLeftButton ? state.leftColour : state.rightColour;
        hidePointer(ed);
        uint8_t target = ed.gfx.readPixel(previewX(seed.x), previewY(seed.y));
        showPointer(ed);
        auto colour = static_cast<uint8_t>(state.activeColour);
        if (colour == target) {
            showMessage(ed, Scroll::Up, kNoteColour, "Same color!");
        } else {
            markModified(ed);
            redrawBoard(ed, fillIconRegion(ed.icons.icon(state.currentIcon), seed, colour));
        }
    }
    waitForRelease(ed);
}

}  // namespace vld
