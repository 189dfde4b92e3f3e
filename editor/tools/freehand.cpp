#include "editor/tools/freehand.h"

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

// With both buttons held the colour stays what the last operation left.
void takeButtonColour(EditorState& state, uint8_t buttons) {
    if (buttons == kLeftButton) state.activeColour = state.leftColour;
    if (buttons == kRightButton) state.activeColour = state.rightColour;
}

}  // namespace

void paintFreehand(Editor& ed) {
    takeUndoSnapshot(ed);
    EditorState& state = ed.state;
    // The press that started the stroke picks its colour: a click shorter than a poll is
    // already let go at the first reading here.
    takeButtonColour(state, ed.mouse.buttons);
    for (;;) {
        pollMouse(ed);
        Cell cell = cellAtPointer(ed.mouse.x, ed.mouse.y);
        state.cellX = static_cast<int16_t>(cell.x);
        state.cellY = static_cast<int16_t>(cell.y);
        if (cell.x >= 1 && cell.x <= kIconSize && cell.y >= 1 && cell.y <= kIconSize) {
            takeButtonColour(state, ed.mouse.buttons);
            auto colour = static_cast<uint8_t>(state.activeColour);
            ed.icons.icon(state.currentIcon).at(cell.x, cell.y) = colour;
            drawPreviewPixel(ed);
            hidePointer(ed);
            paintBoardCell(ed, cell.x, cell.y, colour);
            showPointer(ed);
            markModified(ed);
        }
        if (ed.mouse.buttons == 0 || !pointerInside(ed, layout::kBoard)) return;
    }
}

}  // namespace vld
