#pragma once

namespace vld {

struct Editor;

// Returns only when the four data files can be opened; otherwise tells which one is missing
// and ends the program.
void checkRequiredFiles(Editor& ed);
// Returns when mouse and display are there, or when the user chooses to go on without them.
void checkHardware(Editor& ed);

}  // namespace vld
