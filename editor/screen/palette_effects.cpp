/*
 * Animates the screen by changing palette entries and sending the table to the DAC, without
 * touching a pixel. Each transfer first waits for a retrace, so the number of transfers also sets
 * the pace of a fade. The pulse and the blink advance one step per call, with counters kept in the
 * editor's animation state.
 */
#include "editor/screen/palette_effects.h"

#include "editor/core/editor.h"
#include "editor/core/icon_set.h"

namespace vld {

namespace {

constexpr int16_t kCounterLow = 20;
constexpr int16_t kCounterHigh = 235;

// Where a counter stepping between the two bounds turned, if it did.
struct Turn {
    bool atTop = false;
    bool atBottom = false;
};

Turn stepCounter(int16_t& counter, bool& rising, int16_t step) {
    counter = static_cast<int16_t>(counter + (rising ? step : -step));
    Turn turn;
    // Only a value beyond the bound turns the counter: 225 + 10 gives 235 and keeps rising, and
    // the next step is held at 235 and turns.
    if (counter > kCounterHigh) {
        counter = kCounterHigh;
        rising = false;
        turn.atTop = true;
    }
    if (counter < kCounterLow) {
        counter = kCounterLow;
        rising = true;
        turn.atBottom = true;
    }
    return turn;
}

void blinkTowards(Editor& ed, Rgb6 dark) {
    Turn turn = stepCounter(ed.animation.blinkCounter, ed.animation.blinkRising, 10);
    if (turn.atTop) ed.palette[kCursorColour] = dark;
    if (turn.atBottom) ed.palette[kCursorColour] = kCursorLit;
    // Sent on every step, changed or not, so that each call takes one retrace.
    loadDac(ed);
}

// One fade of an entry from black to full strength, one frame a step.
void fadeEntry(Editor& ed, int entry, bool red, bool green) {
    // 128 steps, with i / 4 running from 0 to 63, the DAC's full strength.
    for (int i = 1; i <= 255; i += 2) {
        auto value = static_cast<uint8_t>(i / 4);
        ed.palette[entry] = {red ? value : uint8_t{0}, green ? value : uint8_t{0}, 0};
        loadDac(ed);
    }
}

}  // namespace

void waitRetrace(Editor& ed) {
    ed.machine.waitRetrace();
}

void loadDac(Editor& ed) {
    waitRetrace(ed);
    ed.machine.loadDac(ed.palette, 0, 255);
}

void blackOut(Editor& ed) {
    ed.palette.fill(Rgb6{});
    ed.palette[kMarkerColour] = {63, 63, 63};
    loadDac(ed);
}

void fadeInTitle(Editor& ed) {
    fadeEntry(ed, 14, true, true);   // yellow
    fadeEntry(ed, 96, false, true);  // green
}

void pulseMarker(Editor& ed) {
    stepCounter(ed.animation.pulseCounter, ed.animation.pulseRising, 15);
    // The counter's range of 20 to 235 gives greys from 5 to 58.
    auto grey = static_cast<uint8_t>(ed.animation.pulseCounter / 4);
    ed.palette[kMarkerColour] = {grey, grey, grey};
    loadDac(ed);
}

void blinkCursor(Editor& ed) {
    blinkTowards(ed, {0, 0, 0});
}

void blinkCursorDim(Editor& ed) {
    blinkTowards(ed, {21, 21, 21});
}

}  // namespace vld
