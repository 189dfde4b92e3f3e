#include "reeltool/png_icons.h"

#include "editor/files/reel_png.h"

namespace vld {

namespace {

// Whether every pixel of the square can keep its index: the file's palette entry is the
// editor's and fully opaque.
bool keepsIndices(const PngImage& image, int left, const Palette8& editorPalette) {
    if (!image.indexed) return false;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = left; x < left + kIconSize; ++x) {
            uint8_t index = image.indices[static_cast<size_t>(y * image.width + x)];
            if (index >= image.paletteSize || image.paletteAlpha[index] != 255 ||
                image.palette[index] != editorPalette[index])
                return false;
        }
    }
    return true;
}

}  // namespace

PngIcon iconFromPng(const PngImage& image, int left, const Palette8& editorPalette,
                    NearestColour& matcher, const std::string& descriptionKeyword) {
    PngIcon icon;
    bool keep = keepsIndices(image, left, editorPalette);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            uint8_t& pixel = icon.pixels.at(x + 1, y + 1);
            if (keep) {
                pixel = image.indices[static_cast<size_t>(y * image.width + left + x)];
                continue;
            }
            auto [red, green, blue, alpha] = image.rgbaAt(left + x, y);
            if (alpha == 0) {
                pixel = kBackgroundColour;
                continue;
            }
            Rgb8 colour{red, green, blue};
            pixel = matcher.nearest(colour);
            if (editorPalette[pixel] != colour) ++icon.inexact;
        }
    }
    for (const PngText& text : image.texts) {
        if (text.keyword != descriptionKeyword) continue;
        icon.description = descriptionFromUtf8(text.text, icon.unmapped).substr(0, 45);
        break;
    }
    return icon;
}

}  // namespace vld
