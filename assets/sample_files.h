#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/core/icon_set.h"

namespace vld {

// A ZVK reel file holding ten 16 x 16-block icons. `icons` is in the order of the editor's
// set: the file lists them so that an import puts each back at its place.
//   ".Reel data file." CR LF, a 15-byte name field, one byte, 2560 block bytes (icon, row,
//   column), "Redu" CR LF. A block byte is the colour + 150 (mod 256); a block takes the
//   colour of its top-left pixel.
std::vector<uint8_t> encodeZvkReelFile(const std::array<PixelGrid, kIconCount>& icons,
                                       std::string_view name);

// An 8-bit, one-plane PCX picture of 64 x 64 pixels with its 256-colour palette at the end.
std::vector<uint8_t> encodePcxPicture(const PixelGrid& picture,
                                      const std::array<uint8_t, 768>& palette);

}  // namespace vld
