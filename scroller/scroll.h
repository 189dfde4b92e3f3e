#pragma once

#include <filesystem>

#include "scroller/emulated_vga.h"
#include "scroller/gra_picture.h"
#include "scroller/mode_x.h"

namespace vld {

// The picture scroller: checks for a 256 KB VGA, switches to the unchained mode with a
// 328-pixel line, and scrolls the picture from right to left three columns a frame until it
// has passed or a key is pressed. Returns the exit code.
int runScroller(EmulatedVga& vga, Machine& machine, const std::filesystem::path& picture);

// Whether the 16-bit scroll position can take every row of the picture past the window.
bool pictureCanPass(const PictureInfo& picture);
// The scroll loop over a loaded picture that can pass, in a mode set up by setModeX.
void scrollPicture(EmulatedVga& vga, Machine& machine, const ModeXState& state,
                   PictureInfo& picture);

}  // namespace vld
