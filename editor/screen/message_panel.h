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
inline constexpr int kPanelTextX = layout::kMessageLineX, kPanelTextY = layout::kMessageLineY;
inline constexpr int kPanelWidthChars = 15;

// Whether a message scrolls up after it is written, or stays on the bottom line to be written
// over (prompts, counts, the list's pause).
enum class Scroll { Up, No };

// The panel's colours, by what a message is.
inline constexpr uint8_t kErrorColour = 12;     // a failure, a refusal, "Aborted."
inline constexpr uint8_t kQuestionColour = 10;  // a question or a prompt's label
inline constexpr uint8_t kPromptColour = 15;    // the file prompts and the printer's question
inline constexpr uint8_t kNoteColour = 11;      // what goes on: steps, names, coordinates
inline constexpr uint8_t kDoneColour = 8;       // "OK.": the command did what it was asked
inline constexpr uint8_t kLabelColour = 9;      // the tool chosen, the current file's label
inline constexpr uint8_t kHeadingColour = 13;   // a list's title
// A stored clip is announced in the red of a failure, to catch the eye before it is pasted.
inline constexpr uint8_t kClipStoredColour = kErrorColour;
inline constexpr uint8_t kWarningColour = 13;  // "Data not saved!"
inline constexpr uint8_t kValueColour = 14;    // a count, or a value being asked for
inline constexpr uint8_t kPauseColour = 7;     // the lists' "LB=More RB=Esc"
inline constexpr uint8_t kBlankColour = 0;     // black on black: a line that clears

// Writes the text on the panel's bottom line, then scrolls it up one line unless told not to.
void showMessage(Editor& ed, Scroll scroll, uint8_t colour, std::string_view text);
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
