/*
 * Turns a DriverFile into its fixed-size byte image and back. Encoding starts from a zeroed
 * buffer, writes header, colours and font at fixed offsets, and seals the result last because the
 * checksum covers everything before it. Decoding runs its checks from cheap to thorough (size,
 * magic, header words, checksum) and copies data out only after they pass. Both directions share
 * the same offsets and hash, so a change of layout has to be made in both.
 */
#include "editor/screen/driver_file.h"

#include <algorithm>
#include <cstring>

namespace vld {

namespace {

// Spelled out as single characters so that no terminating zero is added: sizeof is 8 and the copy
// ends just before the version at offset 8.
constexpr char kMagic[8] = {'V', 'I', 'S', 'T', 'E', 'R', 'A', 26};
constexpr uint16_t kVersion = 1;
constexpr size_t kColoursAt = 16;
// 16 + 768 = 784; 256 glyphs of 8 bytes then end at 2832, exactly where the checksum begins.
constexpr size_t kFontAt = kColoursAt + 768;

uint32_t fnv1a(std::span<const uint8_t> bytes) {
    uint32_t hash = 2166136261u;
    // The unsigned product wraps modulo 2^32, which the hash relies on.
    for (uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

void putWord(std::vector<uint8_t>& out, size_t at, uint16_t value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

uint16_t word(std::span<const uint8_t> bytes, size_t at) {
    // Low byte first: 0x80 followed by 0x02 gives 0x80 | 0x200 = 640.
    return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

}  // namespace

std::vector<uint8_t> encodeDriverFile(const DriverFile& driver) {
    std::vector<uint8_t> out(kDriverFileSize, 0);
    std::memcpy(out.data(), kMagic, sizeof kMagic);
    putWord(out, 8, kVersion);
    putWord(out, 10, 640);
    putWord(out, 12, 480);
    putWord(out, 14, 256);
    for (size_t entry = 0; entry < 256; ++entry) {
        out[kColoursAt + 3 * entry] = driver.startColours[entry].red;
        out[kColoursAt + 3 * entry + 1] = driver.startColours[entry].green;
        out[kColoursAt + 3 * entry + 2] = driver.startColours[entry].blue;
    }
    for (size_t glyph = 0; glyph < 256; ++glyph) {
        std::copy(driver.font[glyph].begin(), driver.font[glyph].end(),
                  out.begin() + kFontAt + 8 * glyph);
    }
    sealDriverFile(out);
    return out;
}

void sealDriverFile(std::span<uint8_t> bytes) {
    // A span of any other size is left untouched, and the caller gets no sign of it.
    if (bytes.size() != kDriverFileSize) return;
    uint32_t checksum = fnv1a(bytes.first(kDriverChecksumAt));
    for (size_t i = 0; i < 4; ++i)
        bytes[kDriverChecksumAt + i] = static_cast<uint8_t>(checksum >> (8 * i));
}

std::optional<DriverFile> decodeDriverFile(std::span<const uint8_t> bytes) {
    // This comes first because every later read uses a fixed offset with no bounds test of its
    // own.
    if (bytes.size() != kDriverFileSize) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    if (word(bytes, 8) != kVersion || word(bytes, 10) != 640 || word(bytes, 12) != 480 ||
        word(bytes, 14) != 256) {
        return std::nullopt;
    }
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<uint32_t>(bytes[kDriverChecksumAt + i]) << (8 * i);
    if (stored != fnv1a(bytes.first(kDriverChecksumAt))) return std::nullopt;

    DriverFile driver;
    for (size_t entry = 0; entry < 256; ++entry) {
        const uint8_t* rgb = &bytes[kColoursAt + 3 * entry];
        // The encoder writes colour values unchecked, so a correctly sealed file can still hold 64
        // or more; such a file is refused here.
        if (rgb[0] > 63 || rgb[1] > 63 || rgb[2] > 63) return std::nullopt;
        driver.startColours[entry] = {rgb[0], rgb[1], rgb[2]};
    }
    for (size_t glyph = 0; glyph < 256; ++glyph) {
        std::copy_n(&bytes[kFontAt + 8 * glyph], 8, driver.font[glyph].begin());
    }
    return driver;
}

}  // namespace vld
