/*
 * Writes lines to the message panel and gives the buttons their look and sound. A message is drawn
 * on the bottom line and then scrolled up pixel by pixel, which frees that line for the next one.
 * Whatever draws here hides the pointer first and shows it afterwards; otherwise the pointer's
 * saved background would later be pasted over the new pixels. Sounds block for their whole length.
 */
#include "editor/screen/message_panel.h"

#include "editor/core/editor.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/mouse_pointer.h"
#include "platform/key_codes.h"

namespace vld {

namespace {

constexpr int kLineHeight = 8;

void tone(Editor& ed, int tone_hz, uint16_t length_ms) {
    ed.machine.toneOn(tone_hz);
    delayMs(ed, length_ms);
    ed.machine.toneOff();
}

void line(Editor& ed, uint8_t colour, int x1, int y1, int x2, int y2) {
    ed.gfx.setDrawColour(colour);
    ed.gfx.plotLine(x1, y1, x2, y2);
}

void outline(Editor& ed, uint8_t colour, int x1, int y1, int x2, int y2) {
    ed.gfx.setDrawColour(colour);
    ed.gfx.drawRectangle(x1, y1, x2, y2);
}

}  // namespace

void scrollMessagePanel(Editor& ed) {
    // The region leaves out the panel's top row. Pasted one row higher it overwrites that row,
    // while the bottom row stays as it was.
    ImageBuffer region(imageSize(kPanelX1, kPanelY1 + 1, kPanelX2, kPanelY2));
    ed.gfx.grabImage(kPanelX1, kPanelY1 + 1, kPanelX2, kPanelY2, region);
    ed.gfx.pasteImage(kPanelX1, kPanelY1, region);
}

void showMessage(Editor& ed, Scroll scroll, uint8_t colour, std::string_view text) {
    hidePointer(ed);
    ed.gfx.setDrawColour(colour);
    ed.gfx.drawText(kPanelTextX, kPanelTextY, text);
    if (scroll == Scroll::Up) {
        for (int step = 0; step < kLineHeight; ++step) scrollMessagePanel(ed);
    }
    showPointer(ed);
}

void pressButton(Editor& ed, int x1, int y1, int x2, int y2) {
    if (ed.state.musicOn) tone(ed, 200, 10);
    hidePointer(ed);
    ImageBuffer face(static_cast<size_t>(y2 - y1) * (x2 - x1) + 4);
    // The face is grabbed before the borders are drawn, because the same buffer puts it back after
    // the release.
    ed.gfx.grabImage(x1 + 3, y1 + 3, x2 - 4, y2 - 4, face);
    ed.gfx.pasteImage(x1 + 4, y1 + 4, face);  // the face moves one pixel right and down
    outline(ed, 8, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    outline(ed, 7, x1 + 2, y1 + 2, x2 - 2, y2 - 2);
    outline(ed, 7, x1 + 3, y1 + 3, x2 - 3, y2 - 3);
    showPointer(ed);
    waitForRelease(ed);
    if (ed.state.lastKey == kBackspace) delayMs(ed, 200);
    hidePointer(ed);
    ed.gfx.pasteImage(x1 + 3, y1 + 3, face);
    if (ed.state.musicOn) tone(ed, 280, 5);
    // Two nested borders, dark right and bottom first. The light lines come last and so own the
    // two corners they share with the dark ones.
    for (int i = 1; i <= 2; ++i) {
        line(ed, 8, x1 + i, y2 - i, x2 - 1, y2 - i);
        line(ed, 8, x2 - i, y1 + i, x2 - i, y2 - 1);
        line(ed, 15, x1 + i, y1 + i, x2 - i, y1 + i);
        line(ed, 15, x1 + i, y1 + i, x1 + i, y2 - i);
    }
    showPointer(ed);
}

void warnNotSaved(Editor& ed) {
    showMessage(ed, Scroll::Up, kWarningColour, "Data not saved!");
    if (!ed.state.musicOn) return;
    // Plays 500, 450, 400 and 350 Hz.
    for (int n = 10; n >= 7; --n) {
        tone(ed, n * 50, 30);
        delayMs(ed, 10);
    }
}

void delayMs(Editor& ed, uint16_t delay_ms) {
    if (delay_ms == 0) return;
    ed.machine.delayMs(delay_ms);
}

void calibrateDelay(Editor& ed) {
    // The delay sleeps to a deadline on the machine's monotonic clock, so no loop has to be
    // counted. What is left to check is that the clock runs: wait (sleeping, at most one
    // 55-ms tick of the old timer) until it has moved.
    uint64_t start_ms = ed.machine.now_ms();
    // The bound ends the wait even if the clock stands still.
    for (int slept_ms = 0; slept_ms < 55 && ed.machine.now_ms() == start_ms; ++slept_ms)
        ed.machine.delayMs(1);
}

}  // namespace vld
