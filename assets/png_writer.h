#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vld {

// Writes a 640 x 480 screen of colour indices as an RGB PNG through an 8-bit palette.
void writePng(const std::string& path, std::span<const uint8_t> pixels,
              const std::array<uint8_t, 768>& palette);

}  // namespace vld
