#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace vld {

// The colours the program means to show: 256 entries of 6-bit red, green, blue.
using WorkingPalette = DacTable;

// The counters behind the marker pulse and the cursor blink, each turning at 20 and 235.
struct PaletteAnimation {
    int16_t pulseCounter = 100;
    bool pulseRising = true;
    int16_t blinkCounter = 100;  // shared by blinkCursor and blinkCursorDim
    bool blinkRising = false;
};

}  // namespace vld
