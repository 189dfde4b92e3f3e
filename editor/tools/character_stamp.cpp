/*
 * Leads the user through a stamp in the message panel: a character, a size, then a click for the
 * place. Each question is answered in a loop that keeps polling the mouse. A click on the board
 * draws the character as text over the preview, and the icon is then read back from the preview's
 * pixels. A click elsewhere ends the stamp before anything is changed.
 */
#include "editor/tools/character_stamp.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/tools/shapes.h"

namespace vld {

namespace {

// What lies right of and below the preview, saved so that a character drawn past the icon's
// edges leaves no trace there.
struct SavedArea {
    Rect area;
    ImageBuffer pixels;
};

}  // namespace

void stampCharacter(Editor& ed) {
    pressButton(ed, layout::kStampButton);
    // Keys typed before the question must not count as its answer.
    discardWaitingKeys(ed);
    showMessage(ed, Scroll::No, kQuestionColour, "Character:");
    do {
        pollMouse(ed);
    } while (!ed.machine.keyWaiting());
    char character = static_cast<char>(lastWaitingKey(ed));
    // The ten spaces are as long as "Character:", so the answer lands behind the question on the
    // same panel line.
    showMessage(ed, Scroll::Up, kValueColour, std::string(10, ' ') + character);
    showMessage(ed, Scroll::No, kQuestionColour, "Size(1-4):");
    // Zero lies outside '1' to '4', so the loop asks at least once; other keys are passed over
    // silently.
    char size = 0;
    while (size < '1' || size > '4') {
        pollMouse(ed);
        if (ed.machine.keyWaiting()) size = static_cast<char>(lastWaitingKey(ed));
    }
    showMessage(ed, Scroll::Up, kValueColour, std::string("         :") + size);
    showMessage(ed, Scroll::Up, kQuestionColour, "Where ?");
    do {
        // Both buttons held together equal neither value, so the wait goes on.
        pollMouse(ed);
    } while (ed.mouse.buttons != kLeftButton && ed.mouse.buttons != kRightButton);
    if (!pointerInside(ed, layout::kBoard)) {
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    } else {
        EditorState& state = ed.state;
        // Taken only once the click is known to be on the board, so an aborted stamp leaves the
        // undo state alone.
        takeUndoSnapshot(ed);
        state.activeColour = ed.mouse.buttons == kLeftButton ? state.leftColour : state.rightColour;
        Cell cell = cellAtPointer(ed.mouse.x, ed.mouse.y);
        state.cellX = static_cast<int16_t>(cell.x);
        state.cellY = static_cast<int16_t>(cell.y);
        hidePointer(ed);
        ed.gfx.setTextSize(TextDirection::Horizontal, size - '0');
        // A size 4 block at cell (60,60) starts at pixel (632,218) and is 32 pixels wide and high,
        // so it runs past the preview's last column 636 and last row 222.
        SavedArea saved[] = {{{637, 158, 639, 222}, {}}, {{572, 223, 639, 288}, {}}};
        for (SavedArea& area : saved) {
            area.pixels.resize(imageSize(area.area.x1, area.area.y1, area.area.x2, area.area.y2));
            ed.gfx.grabImage(area.area.x1, area.area.y1, area.area.x2, area.area.y2, area.pixels);
        }
        ed.gfx.setDrawColour(static_cast<uint8_t>(state.activeColour));
        ed.gfx.setSolidFill(static_cast<uint8_t>(state.activeColour));
        ed.gfx.drawText(previewX(cell.x), previewY(cell.y), std::string(1, character));
        for (const SavedArea& area : saved)
            ed.gfx.pasteImage(area.area.x1, area.area.y1, area.pixels);
        readBackPreview(ed);
        showPointer(ed);
        // The panel's text uses the same size setting, so it must be 1 again before "OK." is
        // written.
        ed.gfx.setTextSize(TextDirection::Horizontal, 1);
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
        markModified(ed);
    }
    waitForRelease(ed);
}

}  // namespace vld
