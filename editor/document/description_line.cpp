/*
 * Runs a blocking one-line text editor in the bar below the board. Each accepted key goes into a
 * local text, is copied to the current icon's description and drawn at once, so the stored
 * description matches the screen throughout. The text's length alone gives the cursor's place.
 */
#include "editor/document/description_line.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/document/document.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

constexpr int kLineY = layout::kDescriptionTextY, kLineBottom = layout::kDescriptionBar.y2;
constexpr size_t kLongest = 45;

int cursorX(size_t typed) {
    return layout::kDescriptionTextX + 8 * static_cast<int>(typed);
}

void clear(Editor& ed, int x1, int x2) {
    ed.gfx.fillBar(x1, kLineY, x2, kLineBottom);
}

}  // namespace

// Only Enter leaves the loop, and there is no way back to the old text, so the set counts as
// modified even when nothing was typed.
void editDescription(Editor& ed) {
    pressButton(ed, layout::kDescriptionButton);
    discardWaitingKeys(ed);
    hidePointer(ed);
    ed.gfx.setSolidFill(8);  // every clearing below is in the bar's colour
    clear(ed, layout::kDescriptionBar.x1, layout::kDescriptionBar.x2);
    ed.gfx.setDrawColour(14);
    auto& description = ed.icons.description(ed.state.currentIcon);
    // The old description is gone from here on, whatever is typed.
    std::string text;
    description = text;
    for (;;) {
        ed.gfx.setDrawColour(kCursorColour);
        ed.gfx.drawText(cursorX(text.size()), kLineY,
                        std::string(1, static_cast<char>(kFullBlock)));
        uint8_t key = kNoKey;
        blinkCursorDim(ed);
        if (ed.machine.keyWaiting()) key = ed.machine.readKey();
        // At 45 characters only Backspace and Enter still get through.
        if (key != kBackspace && key != kEnter && text.size() >= kLongest) key = kNoKey;
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (text.empty()) continue;
            text.pop_back();
            description = text;
            // Two 8-pixel cells go, the removed character's and the old cursor's: with 3
            // characters left, x 36 to 52.
            clear(ed, cursorX(text.size()), cursorX(text.size()) + 16);
            continue;
        }
        if (key < 32 || key == kNoKey) continue;
        ed.gfx.setDrawColour(14);
        clear(ed, cursorX(text.size()), cursorX(text.size()) + 8);
        text.push_back(static_cast<char>(key));
        description = text;
        ed.gfx.drawText(cursorX(text.size() - 1), kLineY, std::string(1, static_cast<char>(key)));
    }
    markModified(ed);
    // Wipes the cursor block, which stands at x 372 to 379 after 45 characters.
    clear(ed, cursorX(text.size()), 386);
    showPointer(ed);
}

}  // namespace vld
