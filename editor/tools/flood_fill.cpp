#include "editor/tools/flood_fill.h"

#include <array>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"

namespace vld {

namespace {

// The mark map's values.
constexpr uint8_t kUntouched = '-', kToSpread = '!', kSpread = 'f';

}  // namespace

void fillRegion(Editor& ed) {
    waitForPress(ed);
    if (pointerInside(ed, layout::kBoard)) {
        EditorState& state = ed.state;
        takeUndoSnapshot(ed);
        Cell seed = cellAtPointer(ed.mouse.x, ed.mouse.y);
        state.cellX = static_cast<int16_t>(seed.x);
        state.cellY = static_cast<int16_t>(seed.y);
        state.activeColour = ed.mouse.buttons == kLeftButton ? state.leftColour : state.rightColour;
        ScratchMap& mark = ed.scratchMap;
        mark.fill(kUntouched);
        mark.at(seed.x, seed.y) = kToSpread;
        hidePointer(ed);
        uint8_t target = ed.gfx.readPixel(previewX(seed.x), previewY(seed.y));
        showPointer(ed);
        auto colour = static_cast<uint8_t>(state.activeColour);
        if (colour == target) {
            showMessage(ed, false, 11, "Same color!");
        } else {
            markModified(ed);
            PixelGrid& icon = ed.icons.icon(state.currentIcon);
            // Passes over the whole map until none is left to spread from: a mark placed right
            // or below is spread from in the same pass, one left or above in the next.
            bool done = false;
            while (!done) {
                done = true;
                for (int y = 1; y <= kIconSize; ++y) {
                    for (int x = 1; x <= kIconSize; ++x) {
                        if (mark.at(x, y) != kToSpread) continue;
                        mark.at(x, y) = kSpread;
                        icon.at(x, y) = colour;
                        const std::array<Cell, 4> neighbours = {
                            {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
                        for (Cell next : neighbours) {
                            if (next.x < 1 || next.x > kIconSize || next.y < 1 ||
                                next.y > kIconSize)
                                continue;
                            if (mark.at(next.x, next.y) == kSpread ||
                                icon.at(next.x, next.y) != target)
                                continue;
                            icon.at(next.x, next.y) = colour;
                            mark.at(next.x, next.y) = kToSpread;
                        }
                    }
                }
                for (uint8_t entry : mark.bytes()) {
                    if (entry == kToSpread) done = false;
                }
            }
            redrawBoard(ed);
        }
    }
    waitForRelease(ed);
}

}  // namespace vld
