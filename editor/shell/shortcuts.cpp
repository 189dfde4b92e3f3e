#include "editor/shell/shortcuts.h"

#include <array>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/reel_preview.h"
#include "editor/files/reel_export.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/shell/command_table.h"
#include "editor/tools/tool_table.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

// "1..7    Tools": the keys of the first and the last tool.
std::string toolKeysLine() {
    return toolKeys() + "    Tools";
}

struct Shortcut {
    bool extended = false;  // a scan code behind a 0
    uint8_t key = 0;
    Rect button;
    uint8_t buttons = kLeftButton;  // the mouse button the press on it stands for
};

using namespace layout;

const std::vector<Shortcut> kShortcuts = [] {
    std::vector<Shortcut> keys = {
        Shortcut{false, ctrlKey('S'), kSaveButton},
        Shortcut{false, ctrlKey('O'), kLoadButton},
        Shortcut{false, ctrlKey('Z'), kUndoButton},
        Shortcut{false, ctrlKey('Q'), kQuitButton},
        Shortcut{true, kScanPageUp, kIconSwitchButton, kLeftButton},
        Shortcut{true, kScanPageDown, kIconSwitchButton, kRightButton},
    };
    for (const ToolRow& tool : kTools) keys.push_back({false, tool.key, tool.button});
    return keys;
}();

// Each line fits the panel's 15 characters.
const std::array<std::string, 15> kHelpLines = {
    "Ctrl+S  Save",  "Ctrl+O  Load",   "Ctrl+Z  Undo",   "Ctrl+Q  Quit",    "Ctrl+E  PNGs",
    toolKeysLine(),  "PgUp    Icon <", "PgDn    Icon >", "Left  button:",   " left colour",
    "Right button:", " right colour",  "F2      Reels",  "Sh+F2   On icon", "F1      Help",
};

}  // namespace

// A page at a time, as the file lists go: the panel holds fewer lines than the list.
void showHelpPanel(Editor& ed) {
    showMessage(ed, Scroll::Up, kHeadingColour, "Shortcuts:");
    for (size_t shown = 0; shown < kHelpLines.size(); ++shown) {
        if (shown > 0 && shown % kLinesPerPage == 0 && !pauseForMore(ed)) return;
        showMessage(ed, Scroll::Up, kNoteColour, kHelpLines[shown]);
    }
}

void runShortcutKeys(Editor& ed) {
    while (ed.machine.keyWaiting()) {
        uint8_t key = ed.machine.readKey();
        bool extended = key == kExtendedKey;
        if (extended) key = ed.machine.readKey();
        if (extended && key == kScanF1) {
            showHelpPanel(ed);
            continue;
        }
        if (extended && key == kScanF2) {
            previewReelsAtRandom(ed);
            continue;
        }
        if (extended && key == kScanShiftF2) {
            previewReelsOnCurrentIcon(ed);
            continue;
        }
        if (!extended && key == ctrlKey('E')) {
            exportReelPngs(ed);
            continue;
        }
        for (const Shortcut& shortcut : kShortcuts) {
            if (shortcut.extended != extended || shortcut.key != key) continue;
            if (const CommandEntry* entry = commandOfButton(shortcut.button, shortcut.buttons))
                runCommand(ed, *entry);
            break;
        }
    }
}

}  // namespace vld
