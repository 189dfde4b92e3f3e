/*
 * Writes header words, run-length coded pixel lines and the closing palette into a byte vector
 * that the caller owns.
 */
#include "assets/pcx_coding.h"

namespace vld::pcx_coding {

// The vector must already reach past at + 1, since nothing is appended here. 300 is stored as 44,
// 1.
void putWord(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

void appendRuns(std::vector<uint8_t>& bytes, std::span<const uint8_t> line) {
    constexpr size_t kLongestRun = 63;
    for (size_t at = 0; at < line.size();) {
        uint8_t value = line[at];
        size_t length = 1;
        while (at + length < line.size() && length < kLongestRun && line[at + length] == value)
            ++length;
        // A reader takes a byte of 192 or more for a count, so a lone 200 has to be written as
        // 193, 200.
        if (length > 1 || value >= 192) bytes.push_back(static_cast<uint8_t>(192 | length));
        bytes.push_back(value);
        at += length;
    }
}

void appendPalette(std::vector<uint8_t>& bytes, const std::array<uint8_t, 768>& palette) {
    bytes.push_back(12);
    bytes.insert(bytes.end(), palette.begin(), palette.end());
}

}  // namespace vld::pcx_coding
