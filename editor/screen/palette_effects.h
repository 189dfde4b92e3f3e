#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace vld {

struct Editor;

// The colours the program means to show: 256 entries of 6-bit red, green, blue.
using WorkingPalette = DacTable;

// The text cursor's colour when lit; it blinks between this and a dark one.
inline constexpr Rgb6 kCursorLit{63, 63, 63};

// The counters behind the marker pulse and the cursor blink, each turning at 20 and 235.
struct PaletteAnimation {
    int16_t pulseCounter = 100;
    bool pulseRising = true;
    int16_t blinkCounter = 100;  // shared by blinkCursor and blinkCursorDim
    bool blinkRising = false;
};

void waitRetrace(Editor& ed);
// Sends entries 0..254 to the DAC at the next retrace; entry 255 keeps the mode's colour.
void loadDac(Editor& ed);
void blackOut(Editor& ed);
void fadeInTitle(Editor& ed);
void pulseMarker(Editor& ed);
void blinkCursor(Editor& ed);
void blinkCursorDim(Editor& ed);

}  // namespace vld
