#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/dac_colour.h"

namespace vld {

using Palette8 = std::array<Rgb8, 256>;

// A text chunk: its keyword and its text in UTF-8. It is written as a tEXt chunk in Latin-1
// where that holds every character, else as an iTXt; all three kinds of text chunk are read.
struct PngText {
    std::string keyword;
    std::string text;
};

// An 8-bit indexed PNG of colour indices, row after row, with a 256-entry palette and texts;
// the palette entry `transparent`, when given, is marked fully transparent (a tRNS chunk).
// Nothing when the picture cannot be encoded (a size of 0).
std::optional<std::vector<uint8_t>> encodeIndexedPng(
    int width, int height, std::span<const uint8_t> indices, const Palette8& palette,
    const std::vector<PngText>& texts = {}, std::optional<uint8_t> transparent = std::nullopt);

// A decoded PNG. An indexed one (any bit depth) keeps its indices, palette and the alpha of
// each palette entry; every other kind (grey, RGB, with alpha, 16-bit, interlaced or not)
// comes as 8-bit red, green, blue, alpha.
struct PngImage {
    int width = 0, height = 0;
    bool indexed = false;
    std::vector<uint8_t> indices;  // width * height, when indexed
    Palette8 palette{};
    int paletteSize = 0;
    std::array<uint8_t, 256> paletteAlpha{};
    std::vector<uint8_t> rgba;  // width * height * 4, when not indexed
    std::vector<PngText> texts;

    // Pixel (x, y) as red, green, blue, alpha, whatever the kind.
    std::array<uint8_t, 4> rgbaAt(int x, int y) const;
};

struct PngDecoding {
    std::optional<PngImage> image;
    std::string error;  // why there is none: "not a PNG", "cut short", "a damaged chunk", ...
    int width = 0, height = 0;  // as the header declares them, once it was read
};

// Decodes the bytes of a PNG file. A header that declares more than maxWidth x maxHeight is
// refused before any pixel memory is allocated.
PngDecoding decodePng(std::span<const uint8_t> bytes, int maxWidth, int maxHeight);

}  // namespace vld
