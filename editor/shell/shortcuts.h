#pragma once

#include <cstdint>

namespace vld {

struct Editor;

// Keys of the editor screen: each runs what its button runs, animation and messages included.
//   Ctrl+S Save   Ctrl+O Load   Ctrl+Z Undo   Ctrl+Q Quit   1..7 the drawing tools
//   Page Up / Page Down the previous / next icon   Ctrl+E the set as PNGs
//   F2 the reels spinning to a random stop, Shift+F2 to the current icon
//   F1 this list in the message panel
// Takes the keys waiting in the main loop; a key that is no shortcut is dropped, as every
// prompt would drop it first.
void runShortcutKeys(Editor& ed);

// F1: the shortcuts and what the buttons do, in the message panel.
void showHelpPanel(Editor& ed);

}  // namespace vld
