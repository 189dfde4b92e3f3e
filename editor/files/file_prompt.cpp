#include "editor/files/file_prompt.h"

#include <cctype>

#include "editor/core/editor.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

constexpr size_t kLongestName = 8;

bool fileNameCharacter(uint8_t key) {
    return key == kBackspace || key == kEnter || key == '!' || key == '-' || std::isdigit(key) ||
           (key < 128 && std::isalpha(key));
}

// Erases the bottom line from x to the panel's right edge; nothing when x lies past it.
void eraseToPanelEnd(Editor& ed, int x) {
    if (x <= kPanelX2) ed.gfx.fillBar(x, kPanelTextY, kPanelX2, kPanelTextY + 7);
}

}  // namespace

std::string promptFileName(Editor& ed, int firstX) {
    auto cellX = [firstX](size_t position) { return firstX + 8 * static_cast<int>(position); };
    discardWaitingKeys(ed);
    hidePointer(ed);
    std::string name;
    // A typed "." ends the name: each command adds its own extension, so what follows the dot
    // is not taken. A Backspace takes the dot back.
    bool pastTheDot = false;
    ed.gfx.setSolidFill(0);
    for (;;) {
        // Behind a label longer than five characters a full name leaves no cell for the cursor.
        if (cellX(name.size()) + 7 <= kPanelX2) {
            ed.gfx.setDrawColour(kCursorColour);
            ed.gfx.drawText(cellX(name.size()), kPanelTextY,
                            std::string(1, static_cast<char>(kFullBlock)));
        }
        blinkCursor(ed);
        if (!ed.machine.keyWaiting()) continue;
        uint8_t key = ed.machine.readKey();
        if (key == '.') pastTheDot = true;
        if (pastTheDot && key == kBackspace) {
            pastTheDot = false;
            continue;
        }
        if (pastTheDot && key != kEnter) continue;
        if (name.size() == kLongestName && key != kBackspace && key != kEnter) continue;
        if (!fileNameCharacter(key)) continue;
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (name.empty()) continue;
            name.pop_back();
            // The removed character itself is covered by the cursor drawn next.
            eraseToPanelEnd(ed, cellX(name.size()) + 8);
            continue;
        }
        ed.gfx.fillBar(cellX(name.size()), kPanelTextY, cellX(name.size()) + 7, kPanelTextY + 7);
        ed.gfx.setDrawColour(14);
        ed.gfx.drawText(cellX(name.size()), kPanelTextY, std::string(1, static_cast<char>(key)));
        name.push_back(static_cast<char>(key));
    }
    eraseToPanelEnd(ed, cellX(name.size()));
    for (int step = 0; step < 8; ++step) scrollMessagePanel(ed);
    showPointer(ed);
    // Every command looks for the name in the folder next: see it as it is now.
    ed.machine.refreshFolder();
    return name;
}

bool confirmOverwrite(Editor& ed) {
    showMessage(ed, Scroll::Up, kQuestionColour, "File exists.");
    return askQuestion(ed, kNoteColour, "Overwrite ?") == Answer::Yes;
}

std::optional<std::string> askFileName(Editor& ed, uint8_t labelColour, std::string_view label) {
    showMessage(ed, Scroll::No, labelColour, label);
    std::string name = promptFileName(ed, kPanelTextX + 8 * static_cast<int>(label.size()));
    if (!name.empty()) return name;
    showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    return std::nullopt;
}

}  // namespace vld
