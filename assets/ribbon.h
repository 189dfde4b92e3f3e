#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "editor/core/icon_set.h"
#include "editor/screen/driver_file.h"

namespace vld {

// "qmzscrol.gra", the scroller's picture: a ribbon 200 pixels high with the product's name and
// a parade of the sample reel symbols. Each row of the file is one screen column.
std::vector<uint8_t> drawRibbonPicture(const Font& font,
                                       const std::array<PixelGrid, kIconCount>& symbols,
                                       const std::array<uint8_t, 768>& palette8);

// The picture format: a header, the columns run-length coded, marker 12 and the palette in
// DAC units (0..63).
std::vector<uint8_t> encodeGraPicture(const std::vector<std::array<uint8_t, 200>>& columns,
                                      const std::array<uint8_t, 768>& palette6);

}  // namespace vld
