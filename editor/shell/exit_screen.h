#pragma once

#include <cstddef>

namespace vld {

struct Editor;
class TextReader;
class Console;

// The bytes "qj.008" must have to hold the whole stored screen.
inline constexpr size_t kExitScreenFileSize = 26 + 80 * 24 * 2;

// Copies the stored screen of an open "qj.008" into rows 1..24 of the console's cells.
void copyExitScreen(TextReader& file, Console& console);

// Leaves graphics, shows the stored exit screen "qj.008" on the text console and counts ten
// seconds down on its last row; keys typed meanwhile are thrown away.
void showExitScreen(Editor& ed);

}  // namespace vld
