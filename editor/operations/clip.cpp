/*
 * Moves rectangles of pixels between the current icon and the clip, which is ed.clipBuffer with
 * its size in the editor state. Copying takes two corners on the board, may turn one colour into
 * the transparent mark, fills the buffer and shows it in the panel. Pasting reads the same buffer
 * back, leaving out the marked cells and whatever falls off the icon. Both confine the mouse to
 * the board while a cell is chosen and must free it afterwards.
 */
#include "editor/operations/clip.h"

#include <algorithm>
#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/operations/colour_picks.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"

namespace vld {

namespace {

constexpr uint8_t kFirstSkippedValue = 224;  // pasting leaves out 224 and up, the mark among them

void confineToBoard(Editor& ed) {
    setMouseLimits(ed, layout::kBoard);
}

void freeMouse(Editor& ed) {
    setMouseLimits(ed, layout::kNormalMouseLimits);
}

Cell cellUnderPointer(Editor& ed) {
    return cellAtPointer(ed.mouse.x, ed.mouse.y);
}

// The cell of the next press, noted as the editor's current cell once the press is let go.
Cell pressedCell(Editor& ed) {
    waitForPress(ed);
    Cell cell = cellUnderPointer(ed);
    ed.state.cellX = static_cast<int16_t>(cell.x);
    ed.state.cellY = static_cast<int16_t>(cell.y);
    // Without this wait the same press would still be down when copyClip starts polling for the
    // second corner.
    waitForRelease(ed);
    return cell;
}

}  // namespace

void copyClip(Editor& ed) {
    EditorState& state = ed.state;
    pressButton(ed, layout::kCopyButton);
    ed.clipBuffer.fill(kBackgroundColour);
    // The loops at the end count the size up from zero, so the old one has to go first.
    state.clipWidth = state.clipHeight = 0;
    showMessage(ed, Scroll::Up, kNoteColour, "Copy x1/y1:");
    confineToBoard(ed);
    Cell first = pressedCell(ed);
    showMessage(ed, Scroll::Up, kNoteColour, "Copy x2/y2:");
    hidePointer(ed);
    paintBoardCell(ed, first.x, first.y, kMarkerColour);  // on the board only, not in the icon
    showPointer(ed);
    // Polls by hand instead of calling waitForPress, so that the marker on the first corner keeps
    // pulsing.
    do {
        pollMouse(ed);
        pulseMarker(ed);
    } while (ed.mouse.buttons == 0);
    waitForRelease(ed);  // the second corner is where the press is let go
    Cell second = cellUnderPointer(ed);
    state.cellX2 = static_cast<int16_t>(second.x);
    state.cellY2 = static_cast<int16_t>(second.y);
    hidePointer(ed);
    // Takes the marker off again: the cell's colour is read from the small preview, which the
    // marker never touched.
    paintBoardCell(ed, first.x, first.y, ed.gfx.readPixel(previewX(first.x), previewY(first.y)));
    showPointer(ed);
    // The answer and the transparent colour may be picked off the board, so the limits are lifted
    // before the question.
    freeMouse(ed);
    showMessage(ed, Scroll::Up, kQuestionColour, "Transparency?");
    bool transparency = askYesNo(ed) == Answer::Yes;
    if (transparency) {
        showMessage(ed, Scroll::No, kValueColour, "What color?");
        state.clipTransparentColour = pickFromAnywhere(ed);
        showColourSwatch(ed, static_cast<uint8_t>(state.clipTransparentColour));
        // The press that picked the colour must not reach the board as a tool's press.
        waitForRelease(ed);
    }
    hidePointer(ed);
    const PixelGrid& icon = ed.icons.icon(state.currentIcon);
    // The corners may come in either order and both are included: (2,2) and (6,7) give 5 x 6. The
    // width restarts on every row and so ends as the length of one row.
    for (int y = std::min(first.y, second.y); y <= std::max(first.y, second.y); ++y) {
        ++state.clipHeight;
        state.clipWidth = 0;
        for (int x = std::min(first.x, second.x); x <= std::max(first.x, second.x); ++x) {
            ++state.clipWidth;
            uint8_t colour = icon.at(x, y);
            // The picked colour stays in the state after a copy, so the flag is needed to keep an
            // earlier pick from marking cells now.
            if (transparency && colour == state.clipTransparentColour) colour = kTransparentMark;
            ed.clipBuffer.at(state.clipWidth, state.clipHeight) = colour;
        }
    }
    showPointer(ed);
    showClipPreview(ed);
    showMessage(ed, Scroll::Up, kNoteColour,
                "Size=" + std::to_string(state.clipWidth) + "x" + std::to_string(state.clipHeight));
    showMessage(ed, Scroll::Up, kClipStoredColour, "Clip stored.");
    state.shapeButton = ShapeButton::None;
}

void showClipPreview(Editor& ed) {
    // Each row is drawn on the same line near the panel's bottom and then scrolled up, so the rows
    // stack in order. Marked cells are not drawn and leave the panel showing.
    hidePointer(ed);
    for (int row = 1; row <= ed.state.clipHeight; ++row) {
        for (int column = 1; column <= ed.state.clipWidth; ++column) {
            uint8_t colour = ed.clipBuffer.at(column, row);
            if (colour != kTransparentMark)
                ed.gfx.plotPixel(layout::kClipPreviewX + column, kPanelY2 - 1, colour);
        }
        scrollMessagePanel(ed);
    }
    showPointer(ed);
    showMessage(ed, Scroll::Up, kBlankColour, "");
}

void pasteClip(Editor& ed) {
    EditorState& state = ed.state;
    pressButton(ed, layout::kPasteButton);
    // Width and height are zeroed and counted up together in copyClip, so testing the width is
    // enough.
    if (state.clipWidth <= 0) {
        showMessage(ed, Scroll::Up, kErrorColour, "Board empty.");
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
    } else {
        showMessage(ed, Scroll::Up, kQuestionColour, "Paste where?");
        confineToBoard(ed);
        // Has to come before the icon is written, or undo would bring back the pasted state.
        takeUndoSnapshot(ed);
        Cell target = pressedCell(ed);
        freeMouse(ed);
        PixelGrid& icon = ed.icons.icon(state.currentIcon);
        for (int j = 0; j < state.clipHeight; ++j) {
            for (int i = 0; i < state.clipWidth; ++i) {
                uint8_t value = ed.clipBuffer.at(i + 1, j + 1);
                // The target is at least (1,1), so only the right and lower edges need a check. A
                // 10 x 10 clip laid at (64,64) keeps just its first cell.
                if (target.x + i <= kIconSize && target.y + j <= kIconSize &&
                    value < kFirstSkippedValue) {
                    icon.at(target.x + i, target.y + j) = value;
                }
            }
        }
        // The loop wrote only to the icon; the screen follows here.
        redrawBoard(ed);
        markModified(ed);
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
    }
    state.shapeButton = ShapeButton::None;
}

}  // namespace vld
