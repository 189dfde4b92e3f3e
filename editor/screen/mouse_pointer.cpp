/*
 * Draws the mouse pointer in software and passes the mouse settings on to the machine. The 16x16
 * pixels beneath the pointer are kept with their position: moving or hiding pastes them back, and
 * moving or showing takes a fresh copy before the shape is drawn. hideCount is 0 while the pointer
 * follows the mouse and negative after hides that have not been undone. setUpPointer comes first,
 * as it fills the saved background that a hide pastes.
 */
#include "editor/screen/mouse_pointer.h"

#include <algorithm>

#include "editor/core/editor.h"
#include "editor/screen/graphics_kernel.h"

namespace vld {

void detectMouse(Editor& ed) {
    ed.mousePresent = ed.machine.resetMouse();
}

void hideDriverCursor(Editor& ed) {
    ed.machine.hideDriverCursor();
}

void setMousePosition(Editor& ed, int x, int y) {
    ed.machine.setMousePosition(x, y);
}

void setMouseLimits(Editor& ed, const Rect& limits) {
    ed.machine.setMouseLimits(limits.x1, limits.y1, limits.x2, limits.y2);
}

void setMouseSpeed(Editor& ed, int horizontal, int vertical) {
    ed.machine.setMouseSpeed(horizontal, vertical);
}

void pollMouse(Editor& ed) {
    MouseReading reading = ed.machine.readMouse();
    ed.mouse.x = static_cast<int16_t>(reading.x);
    ed.mouse.y = static_cast<int16_t>(reading.y);
    ed.mouse.buttons = reading.buttons & (kLeftButton | kRightButton);
    movePointer(ed);
}

bool pointerInside(Editor& ed, int x1, int y1, int x2, int y2) {
    // Asks the machine directly and leaves ed.mouse as the last poll set it.
    MouseReading now = ed.machine.currentMouse();
    // The driver's coordinates are unsigned 16-bit; compare them as such, without overflow.
    long x = static_cast<uint16_t>(now.x), y = static_cast<uint16_t>(now.y);
    return x1 < x && x < x2 && y1 < y && y < y2;
}

void drawPointerShape(Editor& ed, int x, int y) {
    const PointerShape& shape = ed.pointer.shape;
    // Cells run row by row, 16 to a row, so cell 35 is row 2, column 3. Characters other than 'x'
    // and '#' leave the screen alone.
    for (size_t cell = 0; cell < std::min<size_t>(shape.size(), 255); ++cell) {
        int column = static_cast<int>(cell % 16), row = static_cast<int>(cell / 16);
        if (shape[cell] == 'x') ed.gfx.plotPixel(x + column, y + row, 15);
        if (shape[cell] == '#') ed.gfx.plotPixel(x + column, y + row, 0);
    }
}

namespace {

void takeSaveUnderAt(Editor& ed, int x, int y) {
    ed.gfx.grabImage(x, y, x + 15, y + 15, ed.pointer.saveUnder);
    ed.pointer.rememberedX = static_cast<int16_t>(x);
    ed.pointer.rememberedY = static_cast<int16_t>(y);
}

void restoreSaveUnder(Editor& ed) {
    ed.gfx.pasteImage(ed.pointer.rememberedX, ed.pointer.rememberedY, ed.pointer.saveUnder);
}

}  // namespace

void movePointer(Editor& ed) {
    if (ed.pointer.hideCount != 0) return;
    if (ed.mouse.x == ed.pointer.rememberedX && ed.mouse.y == ed.pointer.rememberedY) return;
    // The old background must go back before the new one is taken. The two squares may overlap,
    // and the copy would then contain parts of the pointer.
    restoreSaveUnder(ed);
    takeSaveUnderAt(ed, ed.mouse.x, ed.mouse.y);
    drawPointerShape(ed, ed.mouse.x, ed.mouse.y);
}

void hidePointer(Editor& ed) {
    restoreSaveUnder(ed);
    --ed.pointer.hideCount;  // no lower bound: hiding twice restores the same background twice
}

// A count of -1 or -2 becomes 0. From -3 it becomes -1: the pointer is drawn, but movePointer
// still leaves it where it is.
void showPointer(Editor& ed) {
    if (ed.pointer.hideCount == 0) return;
    // One show undoes up to two hides, so a nested hide/show pair inside a hidden section
    // already brings the pointer back.
    ed.pointer.hideCount = static_cast<int16_t>(std::min(ed.pointer.hideCount + 2, 0));
    takeSaveUnderAt(ed, ed.mouse.x, ed.mouse.y);
    drawPointerShape(ed, ed.mouse.x, ed.mouse.y);
}

void setUpPointer(Editor& ed) {
    ed.gfx.clearScreen();
    takeSaveUnderAt(ed, 0, 0);
    ed.mouse.x = ed.mouse.y = 0;
    setMousePosition(ed, 0, 0);
    setMouseLimits(ed, layout::kNormalMouseLimits);
    ed.pointer.hideCount = -1;
}

}  // namespace vld
