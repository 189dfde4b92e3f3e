#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/machine.h"

namespace vld {

// An 8 x 8 bitmap font: 256 glyphs of 8 rows, bit 7 the leftmost pixel.
using Glyph = std::array<uint8_t, 8>;
using Font = std::array<Glyph, 256>;

// The graphics driver file "VISTERA.002": what the 640 x 480 x 256 mode needs from outside
// the program, namely the colours the mode starts with and the font the kernel writes with.
//
//   offset  size  content
//        0     8  "VISTERA" and byte 26
//        8     2  format version, 1 (16-bit little-endian, as every number here)
//       10     6  mode: width 640, height 480, colours 256
//       16   768  the mode's start colours: 256 entries of red, green, blue, 0..63 each
//      784  2048  the 8 x 8 font, glyph 0 first, each glyph 8 rows top first, bit 7 left
//     2832     4  FNV-1a checksum (32-bit) of bytes 0..2831
struct DriverFile {
    DacTable startColours{};
    Font font{};
};

inline constexpr size_t kDriverFileSize = 2836;
inline constexpr size_t kDriverChecksumAt = 2832;

std::vector<uint8_t> encodeDriverFile(const DriverFile& driver);
// Writes the checksum that makes bytes 0..2831 of a file of the right size check out.
void sealDriverFile(std::span<uint8_t> bytes);
// Nothing when the bytes are not a valid driver file of this format.
std::optional<DriverFile> decodeDriverFile(std::span<const uint8_t> bytes);

}  // namespace vld
