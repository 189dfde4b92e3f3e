#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// What the PCX pictures and the scroller's GRA picture are both written with: the header's
// words, the run-length coded lines and the palette at the end.
namespace vld::pcx_coding {

// A 16-bit value into the header, low byte first.
void putWord(std::vector<uint8_t>& bytes, size_t at, int value);

// One line of pixels, run-length coded onto the end: a run of 2 to 63 pixels of a colour, or a
// single colour of 192 or more, is a count byte (192 + the count) and the colour; any other
// colour stands alone.
void appendRuns(std::vector<uint8_t>& bytes, std::span<const uint8_t> line);

// The marker 12 and the palette, which end the file.
void appendPalette(std::vector<uint8_t>& bytes, const std::array<uint8_t, 768>& palette);

}  // namespace vld::pcx_coding
