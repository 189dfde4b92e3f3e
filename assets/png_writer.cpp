/*
 * Builds a complete RGB PNG in memory and writes it to the file in one go. Palette indices are
 * turned into rows of three bytes per pixel, the rows are wrapped in a zlib stream, and that
 * stream becomes the data chunk between the header and the end chunk. Two checksums are involved:
 * Adler-32 over the raw rows and CRC-32 over each chunk.
 */
#include "assets/png_writer.h"

#include <fstream>
#include <vector>

#include "assets/font_source.h"

namespace vld {

namespace {

// Returns the running value without the final inversion, which the caller has to apply as chunk
// does. The subtraction turns a set low bit into a mask of all ones, so the polynomial is applied
// without a branch.
uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

uint32_t adler32(const std::vector<uint8_t>& data) {
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        // Reducing at each byte keeps both sums below 65521, so each fits in its half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void putBig(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBig(out, static_cast<uint32_t>(data.size()));
    // Taken after the length has been written, because the CRC covers the type and the data but
    // not the length.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    putBig(out, crc32(&out[start], out.size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

void writePng(const std::string& path, int width, int height, std::span<const uint8_t> pixels,
              const std::array<uint8_t, 768>& palette) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            uint8_t index = pixels[static_cast<size_t>(y * width + x)];
            raw.insert(raw.end(), &palette[3u * index], &palette[3u * index] + 3);
        }
    }
    // Stored (uncompressed) deflate blocks keep this writer small; these files are for eyes.
    std::vector<uint8_t> zlib{0x78, 0x01};
    for (size_t at = 0; at < raw.size(); at += 65535) {
        size_t length = std::min<size_t>(65535, raw.size() - at);
        // The flag depends on where the block ends, not on its being short, so data of exactly
        // 65535 bytes still gets its final mark.
        zlib.push_back(at + length == raw.size() ? 1 : 0);
        zlib.push_back(static_cast<uint8_t>(length));
        zlib.push_back(static_cast<uint8_t>(length >> 8));
        // A stored block repeats its length with all bits inverted: 300 is written as 44, 1 and
        // then 211, 254.
        zlib.push_back(static_cast<uint8_t>(~length));
        zlib.push_back(static_cast<uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at),
                    raw.begin() + static_cast<long>(at + length));
    }
    putBig(zlib, adler32(raw));

    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    putBig(header, static_cast<uint32_t>(width));
    putBig(header, static_cast<uint32_t>(height));
    // Eight bits per channel and colour type 2, which is RGB; the zeros are the standard
    // compression and filter methods and no interlacing.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", zlib);
    chunk(out, "IEND", {});
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw AssetError("cannot write " + path);
}

}  // namespace vld
