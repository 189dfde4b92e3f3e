#include "editor/operations/colour_operations.h"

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

namespace vld {

void zapColour(Editor& ed) {
    // The snapshot comes first, so that even an aborted zap leaves one.
    takeUndoSnapshot(ed);
    pressButton(ed, layout::kZapButton);
    showMessage(ed, Scroll::Up, kQuestionColour, "Zap color:");
    std::optional<uint8_t> picked = pickFromPalettePanel(ed);
    if (!picked) {
        showPointer(ed);
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
        waitForRelease(ed);
        return;
    }
    // Every cell is painted again, whether or not it had the colour already.
    PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            icon.at(x, y) = *picked;
            paintBoardCell(ed, x, y, *picked);
            ed.gfx.plotPixel(previewX(x), previewY(y), *picked);
        }
    }
    showPointer(ed);
    showMessage(ed, Scroll::Up, kErrorColour, "Zapped !");
    markModified(ed);
    // No wait for the release: a button still held is seen by the main loop over the palette
    // panel, where it picks the colour just zapped as its button's colour.
}

void swapColour(Editor& ed) {
    pressButton(ed, layout::kSwapColourButton);
    showMessage(ed, Scroll::No, kQuestionColour, "Swap color:");
    uint8_t from = pickFromAnywhere(ed);
    showColourSwatch(ed, from);
    showMessage(ed, Scroll::No, kQuestionColour, "with color:");
    waitForRelease(ed);
    uint8_t to = pickFromAnywhere(ed);
    showColourSwatch(ed, to);
    if (from == to) {
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    } else {
        takeUndoSnapshot(ed);
        for (ColourIndex& pixel : ed.icons.icon(ed.state.currentIcon).bytes()) {
            if (pixel == from) pixel = to;
        }
        markModified(ed);
        redrawBoard(ed);
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
    }
    waitForRelease(ed);
}

void checkerIcon(Editor& ed) {
    pressButton(ed, layout::kCheckerButton);
    if (askQuestion(ed, kQuestionColour, "Checker?") != Answer::Yes) return;
    takeUndoSnapshot(ed);
    markModified(ed);
    PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            icon.at(x, y) =
                static_cast<uint8_t>((x + y) % 2 == 0 ? ed.state.leftColour : ed.state.rightColour);
        }
    }
    redrawBoard(ed);
    showMessage(ed, Scroll::Up, kDoneColour, "OK.");
}

}  // namespace vld
