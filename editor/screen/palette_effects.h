#pragma once

#include "editor/core/palette_state.h"
#include "platform/machine.h"

namespace vld {

struct Editor;

// The text cursor's colour when lit; it blinks between this and a dark one.
inline constexpr Rgb6 kCursorLit{63, 63, 63};

void waitRetrace(Editor& ed);
// Sends entries 0..254 to the DAC at the next retrace; entry 255 keeps the mode's colour.
void loadDac(Editor& ed);
void blackOut(Editor& ed);
void fadeInTitle(Editor& ed);
void pulseMarker(Editor& ed);
void blinkCursor(Editor& ed);
void blinkCursorDim(Editor& ed);

}  // namespace vld
