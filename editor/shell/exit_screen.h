#pragma once

namespace vld {

struct Editor;
class TextReader;
class Console;

// Copies the stored screen of an open "qj.008" into rows 1..24 of the console's cells.
void copyExitScreen(TextReader& file, Console& console);

// Leaves graphics, shows the stored exit screen "qj.008" on the text console and counts ten
// seconds down on its last row; keys typed meanwhile are thrown away.
void showExitScreen(Editor& ed);

}  // namespace vld
