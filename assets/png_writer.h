#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vld {

// Writes colour indices, row after row, as an RGB PNG through an 8-bit palette.
void writePng(const std::string& path, int width, int height, std::span<const uint8_t> pixels,
              const std::array<uint8_t, 768>& palette);

}  // namespace vld
