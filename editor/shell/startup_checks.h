#pragma once

#include "platform/machine.h"

namespace vld {

struct Editor;

// Returns only when the four data files can be opened and read and none is damaged; otherwise
// tells which one is missing or damaged and ends the program with exit code 1.
void checkRequiredFiles(Editor& ed);
// Returns when mouse and display are there, or when the user chooses to go on without them.
void checkHardware(Editor& ed);

}  // namespace vld
