#pragma once

namespace vld {

struct Editor;

// The shape tools. Line, box and block take two clicks on the board; circle and whole a centre
// click and a radius typed at the keyboard. Each draws into the preview with the graphics
// kernel and reads the changed pixels back into the icon.
void drawLine(Editor& ed);
void drawBox(Editor& ed);
void drawBlock(Editor& ed);
void drawCircle(Editor& ed);
void drawWhole(Editor& ed);

// Reads up to two digits into `radius`; an empty entry or 99 means aborted (99).
void promptRadius(Editor& ed);
// Every preview pixel that differs from the icon is set in the icon and on the board to the
// active colour (the pointer is hidden).
void readBackPreview(Editor& ed);

}  // namespace vld
