// The PNG import path of vldreel: decode with the size limit, take every 64 x 64 square as an
// icon (each with the next way of dithering in turn); each icon taken must come back the same
// through the editor's own PNG export.
#include <vector>

#include "editor/files/png_image.h"
#include "editor/files/reel_png.h"
#include "fuzz/fuzz_support.h"
#include "reeltool/png_icons.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const vld::Palette8 palette = vld::shownColours(vld::fuzz::editor().machine.dac());
    vld::PngDecoding decoded =
        vld::decodePng(vld::fuzz::input(data, size), vld::kSheetWidth, vld::kIconSize);
    if (!decoded.image || decoded.height != vld::kIconSize || decoded.width % vld::kIconSize != 0)
        return 0;
    vld::ColourMatching matching{palette, vld::NearestColour(palette)};
    constexpr vld::Dither kDithers[] = {vld::Dither::None, vld::Dither::Ordered,
                                        vld::Dither::Diffusion};
    for (int left = 0; left < decoded.width; left += vld::kIconSize) {
        matching.dither = kDithers[left / vld::kIconSize % 3];
        vld::PngIcon icon = vld::iconFromPng(*decoded.image, left, 0, matching, "Description");
        std::vector<uint8_t> indices;
        for (int y = 1; y <= vld::kIconSize; ++y) {
            for (int x = 1; x <= vld::kIconSize; ++x) indices.push_back(icon.pixels.at(x, y));
        }
        auto png = vld::encodeIndexedPng(vld::kIconSize, vld::kIconSize, indices, palette);
        if (!png) __builtin_trap();
        vld::PngDecoding again = vld::decodePng(*png, vld::kIconSize, vld::kIconSize);
        if (!again.image || again.image->indices != indices) __builtin_trap();
    }
    return 0;
}
