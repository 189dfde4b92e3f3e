#pragma once

#include <array>
#include <cstdint>

#include "editor/core/icon_set.h"
#include "editor/screen/graphics_kernel.h"

namespace vld {

// Draw the two screen pictures onto the kernel's screen; each returns the palette (8-bit
// values) that goes into its file.
// The title shows three of the sample symbols in its reel windows.
std::array<uint8_t, 768> drawTitleScreen(GraphicsKernel& gfx,
                                         const std::array<PixelGrid, kIconCount>& symbols);
std::array<uint8_t, 768> drawEditorScreen(GraphicsKernel& gfx);

}  // namespace vld
