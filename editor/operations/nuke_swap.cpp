/*
 * Empties the whole icon set or exchanges two of its icons, each as a dialogue that keeps control
 * until it is answered. Emptying asks first, then wipes the stored icons and the screen together
 * and resets the saved flag, file name and reel file. Swapping runs the same browsing loop twice
 * and exchanges the entries through the shared scratch map. While it runs the mouse is confined,
 * so the normal limits must be restored at the end.
 */
#include "editor/operations/nuke_swap.h"

#include <string>
#include <utility>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

// Browses with the icon switch until a press on the preview; the icon then current is the
// choice. The mouse cannot leave the preview and the switch meanwhile.
int chooseIcon(Editor& ed) {
    // Polls until a choice is made; it returns with the button still down, so a caller that wants
    // another choice must wait for the release first.
    for (;;) {
        pollMouse(ed);
        if (ed.mouse.buttons == 0) continue;
        bool onSwitch = pointerInside(ed, layout::kIconSwitchButton);
        // The comparison is exact: both buttons together on the switch browse neither way.
        if (onSwitch && ed.mouse.buttons == kLeftButton) {
            switchIcon(ed, 'l');
        } else if (onSwitch && ed.mouse.buttons == kRightButton) {
            switchIcon(ed, 'r');
        } else if (pointerInside(ed, layout::kPreview)) {
            return ed.state.currentIcon;
        }
    }
}

}  // namespace

void nukeIconSet(Editor& ed) {
    pressButton(ed, layout::kNukeButton);
    waitForRelease(ed);
    if (!ed.state.saved) warnNotSaved(ed);
    // Any answer but Yes leaves before the first change, with undo still available.
    if (askQuestion(ed, kQuestionColour, "Want to Nuke?") != Answer::Yes) return;
    // A snapshot from before would bring an old picture back into the emptied set.
    ed.state.undoAvailable = false;
    // The cells and the preview are painted directly below, so the pointer must not be on screen
    // meanwhile.
    hidePointer(ed);
    for (int icon = 1; icon <= kIconCount; ++icon) {
        ed.icons.description(icon) = "";
        ed.icons.icon(icon).fill(kBackgroundColour);
    }
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) paintBoardCell(ed, x, y, kBackgroundColour);
    }
    const Rect& preview = layout::kPreview;
    ed.gfx.setSolidFill(kBackgroundColour);
    ed.gfx.fillBar(preview.x1, preview.y1, preview.x2, preview.y2);
    showPointer(ed);
    redrawBoard(ed);
    showMessage(ed, Scroll::Up, kNoteColour, "Nuke'd !");
    ed.state.saved = true;
    ed.state.fileName = "<none>";
    ed.reelFile.reset();
}

void swapIcons(Editor& ed) {
    pressButton(ed, layout::kSwapIconsButton);
    setMouseLimits(ed, layout::kIconChoiceMouseLimits);
    setMousePosition(ed, layout::kIconChoiceStartX, layout::kIconChoiceStartY);
    showMessage(ed, Scroll::No, kQuestionColour, "Swap icon:");
    int first = chooseIcon(ed);
    // The ten spaces match the ten characters of the prompt, which did not scroll, so the number
    // lands right after it: "Swap icon:3".
    showMessage(ed, Scroll::Up, kNoteColour, std::string(10, ' ') + std::to_string(first));
    showMessage(ed, Scroll::No, kQuestionColour, " for icon:");
    // Without this wait the press that chose the first icon would at once choose it again as the
    // second, and the swap would abort.
    waitForRelease(ed);
    int second = chooseIcon(ed);
    showMessage(ed, Scroll::Up, kNoteColour, std::string(10, ' ') + std::to_string(second));
    if (first == second) {
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    } else {
        std::swap(ed.icons.description(first), ed.icons.description(second));
        // The grids are exchanged by way of the scratch map, whose earlier contents are lost.
        ed.scratchMap = ed.icons.icon(first);
        ed.icons.icon(first) = ed.icons.icon(second);
        ed.icons.icon(second) = ed.scratchMap;
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
        markModified(ed);
        redrawBoard(ed);
    }
    // Reached after an abort as well as after a swap.
    setMouseLimits(ed, layout::kNormalMouseLimits);
}

}  // namespace vld
