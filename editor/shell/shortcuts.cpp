#include "editor/shell/shortcuts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/reel_preview.h"
#include "editor/files/reel_data_file.h"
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

// One key of the editor screen, with its line in the F1 list. It presses a button, as the
// given mouse button would, or runs a command of its own. A row without a key is a line of the
// list only, and a key without a line is listed by another's.
struct Shortcut {
    bool extended = false;  // a scan code behind a 0
    uint8_t key = 0;
    // The key as --help, the README and the man page name it, and what it does, in --help's
    // words; a key without a name is named by the row before it (the tools by the first).
    ShortcutKey named{};
    std::string help;  // fits the panel's 15 characters
    Rect button{};
    uint8_t buttons = kLeftButton;
    Command command = nullptr;
};

using namespace layout;

// In the order of the F1 list.
// One row a line, as a table reads.
// clang-format off
const std::vector<Shortcut> kShortcuts = [] {
    std::vector<Shortcut> rows = {
        {false, ctrlKey('S'), {"Ctrl+S", "Save, straight back to the set's own file"}, "Ctrl+S  Save", {}, 0, saveToCurrentFile},
        {false, ctrlKey('O'), {"Ctrl+O", "Load"}, "Ctrl+O  Load", kLoadButton},
        {false, ctrlKey('Z'), {"Ctrl+Z", "Undo"}, "Ctrl+Z  Undo", kUndoButton},
        {false, ctrlKey('Q'), {"Ctrl+Q", "Quit"}, "Ctrl+Q  Quit", kQuitButton},
        {false, ctrlKey('E'), {"Ctrl+E", "the set as PNGs (NAME-sheet.png, NAME-01..10.png)"}, "Ctrl+E  PNGs", {}, 0, exportReelPngs},
    };
    for (const ToolRow& tool : kTools) {
        bool first = &tool == &kTools.front();
        rows.push_back({false, tool.key, first ? ShortcutKey{toolKeys(), "the drawing tools"} : ShortcutKey{},
                        first ? toolKeysLine() : "", tool.button});
    }
    std::vector<Shortcut> rest = {
        {true, kScanPageUp, {"Page Up", "the previous icon"}, "PgUp    Icon <", kIconSwitchButton, kLeftButton},
        {true, kScanPageDown, {"Page Down", "the next icon"}, "PgDn    Icon >", kIconSwitchButton, kRightButton},
        {false, 0, {}, "Left  button:"},
        {false, 0, {}, " left colour"},
        {false, 0, {}, "Right button:"},
        {false, 0, {}, " right colour"},
        {true, kScanF2, {"F2", "the reels in motion"}, "F2      Reels", {}, 0, previewReelsAtRandom},
        {true, kScanShiftF2, {"Shift+F2", "the same, stopping on the current icon"}, "Sh+F2   On icon", {}, 0, previewReelsOnCurrentIcon},
        {true, kScanF1, {"F1", "the shortcuts in the message panel"}, "F1      Help", {}, 0, showHelpPanel},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}();
// clang-format on

}  // namespace

const std::vector<std::string>& helpLines() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> help;
        for (const Shortcut& shortcut : kShortcuts) {
            if (!shortcut.help.empty()) help.push_back(shortcut.help);
        }
        return help;
    }();
    return lines;
}

std::vector<ShortcutKey> shortcutKeys() {
    std::vector<ShortcutKey> keys;
    for (const Shortcut& shortcut : kShortcuts) {
        if (!shortcut.named.name.empty()) keys.push_back(shortcut.named);
    }
    return keys;
}

bool isShortcutKey(uint8_t key, bool extended) {
    return key != 0 && std::any_of(kShortcuts.begin(), kShortcuts.end(), [&](const Shortcut& row) {
               return row.key == key && row.extended == extended;
           });
}

// A page at a time, as the file lists go: the panel holds fewer lines than the list.
void showHelpPanel(Editor& ed) {
    showMessage(ed, Scroll::Up, kHeadingColour, "Shortcuts:");
    const std::vector<std::string>& lines = helpLines();
    for (size_t shown = 0; shown < lines.size(); ++shown) {
        if (shown > 0 && shown % kLinesPerPage == 0 && !pauseForMore(ed)) return;
        showMessage(ed, Scroll::Up, kNoteColour, lines[shown]);
    }
}

void runShortcutKeys(Editor& ed) {
    while (ed.machine.keyWaiting()) {
        uint8_t key = ed.machine.readKey();
        bool extended = key == kExtendedKey;
        if (extended) key = ed.machine.readKey();
        for (const Shortcut& shortcut : kShortcuts) {
            if (shortcut.key == 0 || shortcut.extended != extended || shortcut.key != key) continue;
            if (shortcut.command) {
                shortcut.command(ed);
            } else if (const CommandEntry* entry =
                           commandOfButton(shortcut.button, shortcut.buttons)) {
                runCommand(ed, *entry);
            }
            break;
        }
    }
}

}  // namespace vld
