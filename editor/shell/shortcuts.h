#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vld {

struct Editor;

// Keys of the editor screen (the table in shortcuts.cpp, which the F1 list shows): a key of a
// button runs what its button runs, animation and messages included. Takes the keys waiting in
// the main loop; a key that is no shortcut is dropped, as every prompt would drop it first.
void runShortcutKeys(Editor& ed);

// A key of the editor screen as the user reads it ("Ctrl+S") and what it does ("Save").
struct ShortcutKey {
    std::string name;
    std::string what;
};
// Every key of the table that has a name, in the F1 list's order: what --help lists, and what
// the README's and the man page's key lists are checked against.
std::vector<ShortcutKey> shortcutKeys();

// Whether the key (a scan code when extended) is one of the table's: the browser takes only
// these of the Ctrl keys and leaves the rest to itself.
bool isShortcutKey(uint8_t key, bool extended);

// The lines of the F1 list, in its order, each within the panel's width.
const std::vector<std::string>& helpLines();

// F1: the shortcuts and what the buttons do, in the message panel.
void showHelpPanel(Editor& ed);

}  // namespace vld
