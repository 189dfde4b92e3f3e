#pragma once

#include <cstdint>
#include <string_view>

namespace vld {

struct Editor;

enum class Answer { Yes, No, None };

// Waits for a press on the Yes or No button under the message panel, or for the Y or N key, and
// animates the button answered. Presses elsewhere are ignored, and the other keys typed while
// the question waits are thrown away. None when the pointer has left both buttons by the time
// the answer is read.
Answer askYesNo(Editor& ed);
// Shows the question (scrolled, in its colour), asks it as askYesNo does and says "Aborted." when
// the answer is No.
Answer askQuestion(Editor& ed, uint8_t colour, std::string_view question);

// Reads and throws away the keys typed so far; the last one is kept in lastKey.
void discardWaitingKeys(Editor& ed);
// The last of the keys waiting now, read after the others; waits for one when none is.
uint8_t lastWaitingKey(Editor& ed);

// A long list's pause after a page of lines: "LB=More RB=Esc" in place until a button is
// pressed. True with the left button (or both) to go on; the right button alone says
// "<Break>." and gives false. Either way it returns once the button is let go.
bool pauseForMore(Editor& ed);
// Lines shown between two pauses.
inline constexpr int kLinesPerPage = 8;

// Polls the mouse until no button is down, or until one is.
void waitForRelease(Editor& ed);
void waitForPress(Editor& ed);

}  // namespace vld
