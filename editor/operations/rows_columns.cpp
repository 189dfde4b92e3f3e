#include "editor/operations/rows_columns.h"

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"

namespace vld {

namespace {

enum class Lines { Rows, Columns };
enum class Change { Insert, Delete };

// Pixel `along` of line `index`: rows are indexed by y, columns by x.
ColourIndex& pixelOf(PixelGrid& icon, Lines lines, int index, int along) {
    return lines == Lines::Rows ? icon.at(along, index) : icon.at(index, along);
}

void copyLine(PixelGrid& icon, Lines lines, int from, int to) {
    for (int along = 1; along <= kIconSize; ++along)
        pixelOf(icon, lines, to, along) = pixelOf(icon, lines, from, along);
}

void clearLine(PixelGrid& icon, Lines lines, int index) {
    for (int along = 1; along <= kIconSize; ++along)
        pixelOf(icon, lines, index, along) = kBackgroundColour;
}

// Moves lines one step: towards the lower index in ascending order, towards the higher in
// descending order, so that each is read before it is overwritten; the background line last.
void moveLines(PixelGrid& icon, Lines lines, Change change, bool leftButton, int picked) {
    if (change == Change::Insert && leftButton) {
        for (int i = 1; i <= picked - 1; ++i) copyLine(icon, lines, i + 1, i);
        clearLine(icon, lines, picked);
    } else if (change == Change::Insert) {
        for (int i = kIconSize; i >= picked + 1; --i) copyLine(icon, lines, i - 1, i);
        clearLine(icon, lines, picked);
    } else if (leftButton) {
        for (int i = picked; i >= 2; --i) copyLine(icon, lines, i - 1, i);
        clearLine(icon, lines, 1);
    } else {
        for (int i = picked; i <= kIconSize - 1; ++i) copyLine(icon, lines, i + 1, i);
        clearLine(icon, lines, kIconSize);
    }
}

void changeLine(Editor& ed, Lines lines, Change change, const char* prompt) {
    waitForRelease(ed);
    showMessage(ed, Scroll::Up, kQuestionColour, prompt);
    waitForPress(ed);
    uint8_t buttons = ed.mouse.buttons;
    if (!pointerInside(ed, layout::kBoard) || (buttons != kLeftButton && buttons != kRightButton)) {
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    } else {
        Cell cell = cellAtPointer(ed.mouse.x, ed.mouse.y);
        ed.state.cellX = static_cast<int16_t>(cell.x);
        ed.state.cellY = static_cast<int16_t>(cell.y);
        takeUndoSnapshot(ed);
        moveLines(ed.icons.icon(ed.state.currentIcon), lines, change, buttons == kLeftButton,
                  lines == Lines::Rows ? cell.y : cell.x);
        redrawBoard(ed);
        showMessage(ed, Scroll::Up, kDoneColour, "OK.");
        markModified(ed);
    }
    // The press that answered is waited out, so it never reaches the main loop.
    waitForRelease(ed);
}

void chooseLineOperation(Editor& ed, const Rect& button, void (*insert)(Editor&),
                         void (*remove)(Editor&)) {
    pressButton(ed, button);
    showMessage(ed, Scroll::Up, kQuestionColour, "Ins=Y Del=N");
    waitForPress(ed);
    if (pointerInside(ed, layout::kYesButton)) {
        pressButton(ed, layout::kYesButton);
        insert(ed);
    } else if (pointerInside(ed, layout::kNoButton)) {
        pressButton(ed, layout::kNoButton);
        remove(ed);
    } else {
        // Not waited out: still held, the press is a fresh click for the main loop.
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    }
}

}  // namespace

void chooseRowOperation(Editor& ed) {
    chooseLineOperation(ed, layout::kRowsButton, insertRow, deleteRow);
}
void chooseColumnOperation(Editor& ed) {
    chooseLineOperation(ed, layout::kColumnsButton, insertColumn, deleteColumn);
}
void insertRow(Editor& ed) {
    changeLine(ed, Lines::Rows, Change::Insert, "Insert row:");
}
void deleteRow(Editor& ed) {
    changeLine(ed, Lines::Rows, Change::Delete, "Delete row:");
}
void insertColumn(Editor& ed) {
    changeLine(ed, Lines::Columns, Change::Insert, "Insert column:");
}
void deleteColumn(Editor& ed) {
    changeLine(ed, Lines::Columns, Change::Delete, "Delete column:");
}

}  // namespace vld
