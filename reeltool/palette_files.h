#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/files/png_image.h"

namespace vld {

// The colours the palette panel offers (0..223) as a palette file of another tool, chosen by
// the file's extension: ".gpl" a GIMP palette, ".pal" a JASC-PAL file, ".hex" one "rrggbb" a
// line, ".png" a swatch of 16 x 14 cells of 16 x 16 pixels, colour n in column n mod 16 and
// row n / 16. Nothing for any other extension.
std::optional<std::vector<uint8_t>> paletteFileBytes(const Palette8& palette,
                                                     std::string_view extension);

}  // namespace vld
