#pragma once

namespace vld {

struct Editor;

// An empty document: default labels, empty descriptions, every pixel and the clip contents
// background. Also restarts the palette animations. Leaves the current icon, the saved flag,
// undo, the file name and the clip size alone.
void resetIconSet(Editor& ed);
void markModified(Editor& ed);

// Steps to the previous ("l", 1 wraps to 10) or the next ("r", 10 wraps to 1) icon.
void switchIcon(Editor& ed, char direction);

struct Cell {
    int x = 0;
    int y = 0;
};
// The board cell under a pointer position: its left grid line and six inner columns map to it.
Cell cellAtPointer(int pointerX, int pointerY);

}  // namespace vld
