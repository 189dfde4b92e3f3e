#pragma once

#include <filesystem>

#include "scroller/emulated_vga.h"

namespace vld {

// The picture scroller: checks for a 256 KB VGA, switches to the unchained mode with a
// 328-pixel line, and scrolls the picture from right to left three columns a frame until it
// has passed or a key is pressed. Returns the exit code.
int runScroller(EmulatedVga& vga, Machine& machine, const std::filesystem::path& picture);

}  // namespace vld
