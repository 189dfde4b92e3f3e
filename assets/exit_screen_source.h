#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vld {

// Turns the exit screen's text art (exit_screen.txt) into the bytes of "QJ.008": 26 bytes not
// read by the editor, then 24 rows of 80 cells, each a character and an attribute byte.
std::vector<uint8_t> buildExitScreen(const std::string& art);

}  // namespace vld
