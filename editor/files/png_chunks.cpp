#include "editor/files/png_chunks.h"

#include <string_view>

namespace vld {

namespace {

constexpr size_t kSignatureSize = 8;
constexpr uint32_t kLongestChunk = 0x7FFFFFFFu;  // the format's own limit
// What a chunk takes besides its data: length, type and checksum.
constexpr uint64_t kChunkFrame = 12;
// Deflate can make incompressible rows a little longer, never twice as long; past this the
// data is not the picture's.
constexpr uint64_t kImageDataSlack = 64u << 10;

uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

int channelsOf(uint8_t colourType) {
    switch (colourType) {
        case 2:
            return 3;  // RGB
        case 4:
            return 2;  // grey and alpha
        case 6:
            return 4;  // RGBA
        default:
            return 1;  // grey, palette
    }
}

// The bytes the rows of the header need before compression: each row its filter byte and its
// pixels; an interlaced picture has up to seven passes of shorter rows.
uint64_t rawImageBytes(std::span<const uint8_t> header) {
    uint64_t width = bigEndian(header, 0), height = bigEndian(header, 4);
    uint64_t bits = width * static_cast<uint64_t>(channelsOf(header[9])) * header[8];
    uint64_t rows = height * ((bits + 7) / 8 + 1);
    bool interlaced = header[12] != 0;
    return interlaced ? rows + 7 * 2 * (height + 1) : rows;
}

}  // namespace

std::optional<std::string> pngChunkFault(std::span<const uint8_t> file) {
    uint64_t imageData = 0, needed = 0;
    std::string dimensions;
    for (size_t at = kSignatureSize; at < file.size();) {
        if (file.size() - at < kChunkFrame) return "cut short";
        uint32_t length = bigEndian(file, at);
        std::string_view name(reinterpret_cast<const char*>(file.data() + at + 4), 4);
        // A chunk may not declare more than is left, whatever its kind.
        if (length > kLongestChunk || length > file.size() - at - kChunkFrame) return "cut short";
        std::span<const uint8_t> data = file.subspan(at + 8, length);
        if (name == "IHDR" && length == 13 && dimensions.empty()) {
            needed = rawImageBytes(data);
            dimensions =
                std::to_string(bigEndian(data, 0)) + " x " + std::to_string(bigEndian(data, 4));
        }
        if (name == "IDAT") imageData += length;
        if (!dimensions.empty() && imageData > 2 * needed + kImageDataSlack)
            return "image data larger than its " + dimensions + " pixels";
        if (name == "IEND") break;
        at += kChunkFrame + length;
    }
    return std::nullopt;
}

}  // namespace vld
