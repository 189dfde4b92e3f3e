#pragma once

#include <cstdint>
#include <string_view>

#include "editor/core/layout.h"

namespace vld {

struct Editor;

// The message panel at the top right of the editor screen, and the feedback every screen
// button gives.
inline constexpr int kPanelX1 = layout::kMessagePanel.x1, kPanelY1 = layout::kMessagePanel.y1,
                     kPanelX2 = layout::kMessagePanel.x2, kPanelY2 = layout::kMessagePanel.y2;
inline constexpr int kPanelTextX = 510, kPanelTextY = 94;
inline constexpr int kPanelWidthChars = 15;

// Writes the text on the panel's bottom line; unless noScroll, then scrolls it up one line.
void showMessage(Editor& ed, bool noScroll, uint8_t colour, std::string_view text);
// Moves the panel's contents up by one pixel.
void scrollMessagePanel(Editor& ed);
// Draws the button pressed, clicks, waits for the mouse buttons' release and raises it again.
void pressButton(Editor& ed, int x1, int y1, int x2, int y2);
inline void pressButton(Editor& ed, const Rect& button) {
    pressButton(ed, button.x1, button.y1, button.x2, button.y2);
}
// "Data not saved!" with its warble.
void warnNotSaved(Editor& ed);

void delayMs(Editor& ed, uint16_t delay_ms);
void calibrateDelay(Editor& ed);

}  // namespace vld
