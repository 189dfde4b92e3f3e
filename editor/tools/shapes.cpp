/*
 * Draws lines, boxes, blocks, circles and discs by letting the graphics kernel paint them into the
 * preview and then carrying the difference over to the icon. Both drawing routines take the first
 * cell, the undo snapshot and the button, ask for the second point or the radius, draw, read the
 * preview back and end with endShape. Cells, radius, button and active colour pass between these
 * steps in the editor state. An aborted radius skips the drawing but still reaches endShape.
 */
#include "editor/tools/shapes.h"

#include <string>
#include <utility>

#include "editor/core/editor.h"
#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/document/undo.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/screen/palette_effects.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

enum class TwoPointShape { Line, Box, Block };

void setCellFromPointer(Editor& ed, int16_t& cellX, int16_t& cellY) {
    Cell cell = cellAtPointer(ed.mouse.x, ed.mouse.y);
    cellX = static_cast<int16_t>(cell.x);
    cellY = static_cast<int16_t>(cell.y);
}

// The button of the first click; both buttons leave the last value.
void noteShapeButton(Editor& ed) {
    if (ed.mouse.buttons == kLeftButton) ed.state.shapeButton = ShapeButton::Left;
    if (ed.mouse.buttons == kRightButton) ed.state.shapeButton = ShapeButton::Right;
}

// ShapeButton::None, left by a first click with both buttons, falls to the right colour. Line and
// fill colour are both set, so one call serves outlines and filled shapes.
void takeShapeColour(Editor& ed) {
    EditorState& state = ed.state;
    state.activeColour =
        state.shapeButton == ShapeButton::Left ? state.leftColour : state.rightColour;
    ed.gfx.setDrawColour(static_cast<uint8_t>(state.activeColour));
    ed.gfx.setSolidFill(static_cast<uint8_t>(state.activeColour));
}

// Clearing the button matters for the next shape: noteShapeButton leaves the old value on a click
// with both buttons, and that must then be None.
void endShape(Editor& ed) {
    showPointer(ed);
    setMouseLimits(ed, layout::kNormalMouseLimits);
    ed.state.shapeButton = ShapeButton::None;
}

void drawTwoPointShape(Editor& ed, TwoPointShape shape) {
    EditorState& state = ed.state;
    setCellFromPointer(ed, state.cellX, state.cellY);
    // Keeps the second point on the board while the tool waits for it.
    setMouseLimits(ed, layout::kBoard);
    takeUndoSnapshot(ed);
    noteShapeButton(ed);
    // A button still held from the first click would otherwise pass at once for the second click.
    waitForRelease(ed);
    hidePointer(ed);
    // The marker goes into the icon but not into the preview. Every two-point shape covers its
    // first cell, so readBackPreview later finds the marker and replaces it with the active
    // colour.
    ed.icons.icon(state.currentIcon).at(state.cellX, state.cellY) = kMarkerColour;
    paintBoardCell(ed, state.cellX, state.cellY, kMarkerColour);
    showPointer(ed);
    // The second click must be made with the button of the first; the marker pulses meanwhile.
    if (state.shapeButton != ShapeButton::None) {
        uint8_t wanted = state.shapeButton == ShapeButton::Left ? kLeftButton : kRightButton;
        do {
            pollMouse(ed);
            pulseMarker(ed);
        } while (ed.mouse.buttons != wanted);
    }
    // The second point is where the button is let go, not where it went down. After a first click
    // with both buttons the loop above is skipped, and the release of that click already gives the
    // second point.
    waitForRelease(ed);
    setCellFromPointer(ed, state.cellX2, state.cellY2);
    // Box and block get their top left corner first. A line must keep its ends paired: sorting x
    // and y apart would turn (1, 10)-(10, 1) into (1, 1)-(10, 10).
    if (shape != TwoPointShape::Line) {
        if (state.cellX > state.cellX2) std::swap(state.cellX, state.cellX2);
        if (state.cellY > state.cellY2) std::swap(state.cellY, state.cellY2);
    }
    hidePointer(ed);
    markModified(ed);
    takeShapeColour(ed);
    int x1 = previewX(state.cellX), y1 = previewY(state.cellY);
    int x2 = previewX(state.cellX2), y2 = previewY(state.cellY2);
    switch (shape) {
        case TwoPointShape::Line:
            ed.gfx.plotLine(x1, y1, x2, y2);
            break;
        case TwoPointShape::Box:
            ed.gfx.drawRectangle(x1, y1, x2, y2);
            break;
        case TwoPointShape::Block:
            ed.gfx.fillBar(x1, y1, x2, y2);
            break;
    }
    readBackPreview(ed);
    endShape(ed);
}

void drawCentredShape(Editor& ed, bool filled) {
    EditorState& state = ed.state;
    setCellFromPointer(ed, state.cellX, state.cellY);
    takeUndoSnapshot(ed);
    noteShapeButton(ed);
    waitForRelease(ed);
    hidePointer(ed);
    // Only the board shows the centre; the icon is not touched.
    uint8_t under = ed.gfx.readPixel(boardProbeX(state.cellX), boardProbeY(state.cellY));
    paintBoardCell(ed, state.cellX, state.cellY, kMarkerColour);
    showPointer(ed);
    showMessage(ed, Scroll::Up, kQuestionColour, "Radius:");
    promptRadius(ed);
    hidePointer(ed);
    paintBoardCell(ed, state.cellX, state.cellY, under);
    showPointer(ed);
    // 99 is the abort value, so 98 is the largest radius that can be drawn.
    if (state.radius == 99) {
        showMessage(ed, Scroll::Up, kErrorColour, "Aborted.");
    } else {
        markModified(ed);
        hidePointer(ed);
        takeShapeColour(ed);
        const Rect& preview = layout::kPreview;
        // Clips the shape to the preview, as a radius may reach far outside it. Coordinates now
        // count from 0 at the preview's corner, hence the cell less 1 below.
        ed.gfx.setViewport(preview.x1, preview.y1, preview.x2, preview.y2, true);
        if (filled) {
            ed.gfx.plotDisc(state.cellX - 1, state.cellY - 1, state.radius);
        } else {
            ed.gfx.plotCircle(state.cellX - 1, state.cellY - 1, state.radius);
        }
        // readBackPreview reads at whole-screen positions, so the viewport has to be reset first.
        ed.gfx.setViewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, false);
        readBackPreview(ed);
    }
    endShape(ed);
}

}  // namespace

void drawLine(Editor& ed) {
    drawTwoPointShape(ed, TwoPointShape::Line);
}
void drawBox(Editor& ed) {
    drawTwoPointShape(ed, TwoPointShape::Box);
}
void drawBlock(Editor& ed) {
    drawTwoPointShape(ed, TwoPointShape::Block);
}
void drawCircle(Editor& ed) {
    drawCentredShape(ed, false);
}
void drawWhole(Editor& ed) {
    drawCentredShape(ed, true);
}

void readBackPreview(Editor& ed) {
    PixelGrid& icon = ed.icons.icon(ed.state.currentIcon);
    auto colour = static_cast<uint8_t>(ed.state.activeColour);
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            if (ed.gfx.readPixel(previewX(x), previewY(y)) == icon.at(x, y)) continue;
            // The icon takes the active colour, not the colour read from the preview.
            paintBoardCell(ed, x, y, colour);
            icon.at(x, y) = colour;
        }
    }
}

// Runs its own loop, with the pointer hidden, until Enter. The digits are kept as text, and the
// cursor's place follows from their number.
void promptRadius(Editor& ed) {
    discardWaitingKeys(ed);
    hidePointer(ed);
    ed.gfx.setDrawColour(8);
    ed.gfx.drawText(kPanelTextX, kPanelTextY, ":");
    ed.gfx.setDrawColour(14);
    std::string digits;
    ed.gfx.setSolidFill(0);
    auto cursorX = [&] { return layout::kRadiusDigitsX + 8 * static_cast<int>(digits.size()); };
    auto clearFromCursor = [&] {
        // Wide enough for two characters: after a backspace from "12" it wipes the removed 2 and
        // the cursor block that stood to its right.
        ed.gfx.fillBar(cursorX(), kPanelTextY, cursorX() + 16, kPanelTextY + 7);
    };
    for (;;) {
        pulseMarker(ed);  // the marked centre keeps pulsing
        ed.gfx.setDrawColour(kCursorColour);
        ed.gfx.drawText(cursorX(), kPanelTextY, std::string(1, static_cast<char>(kFullBlock)));
        ed.gfx.setDrawColour(14);
        blinkCursor(ed);
        // Goes round again without waiting, so that the marker and the cursor keep moving.
        if (!ed.machine.keyWaiting()) continue;
        uint8_t key = ed.machine.readKey();
        // Two digits at most: a third is treated as a space, which is not accepted.
        if (key != kBackspace && key != kEnter && digits.size() > 1) key = ' ';
        if (key == kEnter) break;
        if (key == kBackspace) {
            if (digits.empty()) continue;
            digits.pop_back();
            clearFromCursor();
            continue;
        }
        if (key < '0' || key > '9') continue;
        clearFromCursor();
        digits.push_back(static_cast<char>(key));
        // The digit just added has already moved the cursor on by 8, so it is drawn one place
        // back.
        ed.gfx.drawText(cursorX() - 8, kPanelTextY, std::string(1, static_cast<char>(key)));
    }
    clearFromCursor();
    // One or two digits are all that can be here, so the conversion cannot fail; "05" gives 5.
    ed.state.radius = static_cast<int16_t>(digits.empty() ? 99 : std::stoi(digits));
    for (int step = 0; step < 8; ++step) scrollMessagePanel(ed);
    showPointer(ed);
}

}  // namespace vld
