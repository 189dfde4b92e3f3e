#pragma once

#include <array>
#include <cstdint>

#include "editor/screen/graphics_kernel.h"

namespace vld {

// Draw the two screen pictures onto the kernel's screen; each returns the palette (8-bit
// values) that goes into its file.
std::array<uint8_t, 768> drawTitleScreen(GraphicsKernel& gfx);
std::array<uint8_t, 768> drawEditorScreen(GraphicsKernel& gfx);

}  // namespace vld
