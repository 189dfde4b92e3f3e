#include "editor/files/png_chunks.h"

#include <zlib.h>

#include <array>
#include <string_view>
#include <vector>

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

// Whether the image data, inflated, ends within the rows the header needs (and a little more):
// it is inflated here into a small scratch block, never more than that, so that data going on
// past the rows (which a decoder would inflate to its end, to check it) costs no more than the
// picture itself. Data that ends too early is the decoder's to report.
bool endsWithinTheRows(std::span<const std::span<const uint8_t>> pieces, uint64_t needed) {
    constexpr uint64_t kTrailingSlack = 1024;  // an empty last block, a flush or two
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return false;
    std::array<uint8_t, 1 << 16> scratch;
    uint64_t inflated = 0;
    int status = Z_OK;
    for (size_t piece = 0; piece < pieces.size() && status == Z_OK; ++piece) {
        stream.next_in = const_cast<Bytef*>(pieces[piece].data());
        stream.avail_in = static_cast<uInt>(pieces[piece].size());
        while (status == Z_OK && stream.avail_in > 0 && inflated <= needed + kTrailingSlack) {
            stream.next_out = scratch.data();
            stream.avail_out = static_cast<uInt>(scratch.size());
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += scratch.size() - stream.avail_out;
            if (status == Z_BUF_ERROR) status = Z_OK;  // no progress: the next piece goes on
        }
        if (inflated > needed + kTrailingSlack) status = Z_DATA_ERROR;
    }
    inflateEnd(&stream);
    return inflated <= needed + kTrailingSlack && status != Z_DATA_ERROR;
}

}  // namespace

std::optional<std::string> pngChunkFault(std::span<const uint8_t> file) {
    uint64_t imageData = 0, needed = 0;
    std::string dimensions;
    std::vector<std::span<const uint8_t>> pieces;  // the image data, chunk by chunk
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
        if (name == "IDAT") {
            imageData += length;
            pieces.push_back(data);
        }
        if (!dimensions.empty() && imageData > 2 * needed + kImageDataSlack)
            return "image data larger than its " + dimensions + " pixels";
        if (name == "IEND") break;
        at += kChunkFrame + length;
    }
    if (!dimensions.empty() && !endsWithinTheRows(pieces, needed))
        return "image data larger than its " + dimensions + " pixels";
    return std::nullopt;
}

}  // namespace vld
