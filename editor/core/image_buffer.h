#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vld {

// An image copy of a screen rectangle: a 4-byte header (width, height) and one byte a pixel.
using ImageBuffer = std::vector<uint8_t>;

// Bytes an image copy of the rectangle needs.
inline size_t imageSize(int x1, int y1, int x2, int y2) {
    size_t width = static_cast<size_t>(std::abs(x2 - x1) + 1);
    size_t height = static_cast<size_t>(std::abs(y2 - y1) + 1);
    return width * height + 4;
}

}  // namespace vld
