#pragma once

#include "editor/core/layout.h"
#include "editor/core/pointer_state.h"

namespace vld {

struct Editor;

PointerShape arrowPointerShape();
PointerShape fillPointerShape();

void detectMouse(Editor& ed);
void hideDriverCursor(Editor& ed);
void setMousePosition(Editor& ed, int x, int y);
void setMouseLimits(Editor& ed, const Rect& limits);
void setMouseSpeed(Editor& ed, int horizontal, int vertical);

void pollMouse(Editor& ed);
// Strictly inside: a point on the border is outside. Reads the mouse as it is now.
bool pointerInside(Editor& ed, int x1, int y1, int x2, int y2);
inline bool pointerInside(Editor& ed, const Rect& area) {
    return pointerInside(ed, area.x1, area.y1, area.x2, area.y2);
}

void movePointer(Editor& ed);
void hidePointer(Editor& ed);
void showPointer(Editor& ed);
void drawPointerShape(Editor& ed, int x, int y);
// Start-up's pointer set-up: the screen cleared, the save-under taken at (0,0), hidden.
void setUpPointer(Editor& ed);

}  // namespace vld
