/*
 * Resets the whole set to blank icons, steps through the icons in a ring, and maps screen points
 * to board cells. Resetting changes data only and leaves the board undrawn, while switching
 * redraws it.
 */
#include "editor/document/document.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/document/board.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/palette_effects.h"

namespace vld {

void resetIconSet(Editor& ed) {
    for (int icon = 1; icon <= kIconCount; ++icon)
        ed.icons.label(icon) = "Icon " + std::to_string(icon);
    ed.animation.blinkCounter = 100;
    ed.animation.blinkRising = false;
    ed.animation.pulseCounter = 100;
    ed.animation.pulseRising = true;
    pulseMarker(ed);
    for (int icon = 1; icon <= kIconCount; ++icon) {
        ed.icons.description(icon) = "";
        ed.icons.icon(icon).fill(kBackgroundColour);
    }
    ed.clipBuffer.fill(kBackgroundColour);
    ed.state.clipWidth = ed.state.clipHeight = 0;  // an emptied clip pastes nothing
}

void switchIcon(Editor& ed, char direction) {
    pressButton(ed, layout::kIconSwitchButton);
    int16_t& icon = ed.state.currentIcon;
    if (direction == 'l') icon = static_cast<int16_t>(icon == 1 ? kIconCount : icon - 1);
    if (direction == 'r') icon = static_cast<int16_t>(icon == kIconCount ? 1 : icon + 1);
    // The undo buffer is a bare pixel grid that does not say which icon it came from.
    ed.state.undoAvailable = false;
    redrawBoard(ed);
}

void markModified(Editor& ed) {
    ed.state.saved = false;
}

// Cell 1 spans 5 to 11, as (5 + 2) / 7 = 1 and (12 + 2) / 7 = 2. Points off the board give numbers
// outside 1 to 64, such as 0 for 4.
Cell cellAtPointer(int pointerX, int pointerY) {
    return {static_cast<int>(static_cast<unsigned>(pointerX + 2) / 7),
            static_cast<int>(static_cast<unsigned>(pointerY + 2) / 7)};
}

}  // namespace vld
