/*
 * Writes the first 224 colours of a palette in the format that a file extension selects. The text
 * formats are a fixed header followed by one printed line per colour, while the PNG is a drawn
 * grid of cells whose pixels are the colour numbers themselves.
 */
#include "reeltool/palette_files.h"

#include <cstdio>
#include <string>

namespace vld {

namespace {

constexpr int kOffered = 224;
// 224 / 16 gives 14 rows, so the swatch is 256 x 224 pixels.
constexpr int kSwatchColumns = 16, kSwatchRows = kOffered / kSwatchColumns, kCell = 16;

std::vector<uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Each offered colour through a printf format of red, green, blue (and its number).
std::string eachColour(const Palette8& palette, const char* format) {
    std::string text;
    for (int entry = 0; entry < kOffered; ++entry) {
        const Rgb8& c = palette[static_cast<size_t>(entry)];
        char line[64];
        // The number comes last, so a format with three conversions simply leaves it unused. A
        // line must fit in 63 characters or it is cut; the longest used here has 23.
        std::snprintf(line, sizeof line, format, c.red, c.green, c.blue, entry);
        text += line;
    }
    return text;
}

std::optional<std::vector<uint8_t>> swatch(const Palette8& palette) {
    int width = kSwatchColumns * kCell, height = kSwatchRows * kCell;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Pixel (20, 35) lies in column 1 of row 2 and gets 2 * 16 + 1 = 33; the last cell gets 223,
    // which fits a byte.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels[static_cast<size_t>(y * width + x)] =
                static_cast<uint8_t>(y / kCell * kSwatchColumns + x / kCell);
    }
    return encodeIndexedPng(width, height, pixels, palette);
}

}  // namespace

std::optional<std::vector<uint8_t>> paletteFileBytes(const Palette8& palette,
                                                     std::string_view extension) {
    if (extension == ".gpl") {
        return bytesOf("GIMP Palette\nName: VELDAMOR\nColumns: 16\n#\n" +
                       eachColour(palette, "%3d %3d %3d\tColour %d\n"));
    }
    if (extension == ".pal") {
        // The 224 in the header is the count of colours that follow and must agree with kOffered.
        return bytesOf("JASC-PAL\r\n0100\r\n224\r\n" + eachColour(palette, "%d %d %d\r\n"));
    }
    if (extension == ".hex") return bytesOf(eachColour(palette, "%02x%02x%02x\n"));
    if (extension == ".png") return swatch(palette);
    return std::nullopt;
}

}  // namespace vld
