#pragma once

#include <cstdint>

namespace vld {

struct Editor;

// Keys of the editor screen (the table in shortcuts.cpp, which the F1 list shows): a key of a
// button runs what its button runs, animation and messages included. Takes the keys waiting in
// the main loop; a key that is no shortcut is dropped, as every prompt would drop it first.
void runShortcutKeys(Editor& ed);

// F1: the shortcuts and what the buttons do, in the message panel.
void showHelpPanel(Editor& ed);

}  // namespace vld
