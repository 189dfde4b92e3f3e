/*
 * Takes 64 x 64 icons out of a decoded PNG and brings enlarged pictures back to their first size.
 * A square whose palette entries agree with the editor's is copied index by index. Any other goes
 * through colours: transparency is resolved first, exact colours are pinned, and matchIcon settles
 * the rest. Enlarged pictures have to be shrunk before icons are taken, since iconFromPng reads
 * one picture pixel for each icon pixel.
 */
#include "reeltool/png_icons.h"

#include <algorithm>

#include "editor/files/reel_png.h"

namespace vld {

namespace {

// Whether every pixel of the square can keep its index: the file's palette entry is the
// editor's and fully opaque.
bool keepsIndices(const PngImage& image, int left, int top, const Palette8& editorPalette) {
    if (!image.indexed) return false;
    // Just the entries this square uses are compared, so the palettes may differ elsewhere. One
    // pixel that fails sends the whole square through colour matching.
    for (int y = top; y < top + kIconSize; ++y) {
        for (int x = left; x < left + kIconSize; ++x) {
            uint8_t index = image.indices[static_cast<size_t>(y * image.width + x)];
            // The background may be marked transparent: it is what a clear pixel becomes.
            bool opaque = image.paletteAlpha[index] == 255 ||
                          (index == kBackgroundColour && image.paletteAlpha[index] == 0);
            if (index >= image.paletteSize || !opaque ||
                image.palette[index] != editorPalette[index])
                return false;
        }
    }
    return true;
}

// A half-transparent pixel as it looks on the editor's background: a soft edge or a shadow
// keeps its weight instead of becoming solid.
Rgb8 overBackground(const Rgb8& colour, uint8_t alpha, const Rgb8& background) {
    auto mix = [alpha](uint8_t front, uint8_t back) {
        // Adding 127 rounds to the nearest value: 255 over 0 at alpha 128 gives 32767 / 255, so
        // 128. At alpha 255 the front colour comes out unchanged.
        return static_cast<uint8_t>((front * alpha + back * (255 - alpha) + 127) / 255);
    };
    return {mix(colour.red, background.red), mix(colour.green, background.green),
            mix(colour.blue, background.blue)};
}

}  // namespace

int shrinkBlocks(PngImage& image, int factor) {
    if (factor <= 1) return 0;
    int width = image.width / factor, height = image.height / factor;
    // An indexed picture has one byte a pixel, any other four. Blocks are compared by these bytes,
    // so two indices of the same colour count as different.
    size_t channels = image.indexed ? 1 : 4;
    const std::vector<uint8_t>& from = image.indexed ? image.indices : image.rgba;
    std::vector<uint8_t> shrunk(static_cast<size_t>(width) * static_cast<size_t>(height) *
                                channels);
    int mixed = 0;
    // Offsets rest on the old width, so the image's size and pixels may be replaced only after the
    // loops are done.
    auto at = [&](int x, int y) {
        return (static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                static_cast<size_t>(x)) *
               channels;
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With factor 3, the block for pixel (2, 1) starts at (6, 3). Its other pixels are
            // compared with this corner until one differs.
            size_t corner = at(x * factor, y * factor);
            bool oneColour = true;
            for (int dy = 0; dy < factor && oneColour; ++dy) {
                for (int dx = 0; dx < factor && oneColour; ++dx)
                    oneColour = std::equal(
                        from.begin() + static_cast<long>(corner),
                        from.begin() + static_cast<long>(corner + channels),
                        from.begin() + static_cast<long>(at(x * factor + dx, y * factor + dy)));
            }
            mixed += !oneColour;
            std::copy_n(from.begin() + static_cast<long>(corner), channels,
                        shrunk.begin() +
                            static_cast<long>((static_cast<size_t>(y) * static_cast<size_t>(width) +
                                               static_cast<size_t>(x)) *
                                              channels));
        }
    }
    (image.indexed ? image.indices : image.rgba) = std::move(shrunk);
    image.width = width;
    image.height = height;
    return mixed;
}

// The caller must make sure that the whole square lies inside the picture, as nothing here checks
// it.
PngIcon iconFromPng(const PngImage& image, int left, int top, ColourMatching& matching,
                    const std::string& descriptionKeyword) {
    PngIcon icon;
    const Palette8& palette = matching.palette;
    if (keepsIndices(image, left, top, palette)) {
        for (int y = 0; y < kIconSize; ++y) {
            for (int x = 0; x < kIconSize; ++x)
                icon.pixels.at(x + 1, y + 1) =
                    image.indices[static_cast<size_t>((top + y) * image.width + left + x)];
        }
    } else {
        IconColours colours;
        for (int at = 0; at < kIconPixels; ++at) {
            auto [red, green, blue, alpha] =
                image.rgbaAt(left + at % kIconSize, top + at / kIconSize);
            if (alpha == 0) {
                // Pinned to the background, a clear pixel is neither dithered nor counted in the
                // error.
                colours.fixed[at] = kBackgroundColour;
                continue;
            }
            colours.colours[at] =
                overBackground({red, green, blue}, alpha, palette[kBackgroundColour]);
            uint8_t nearest = matching.nearest.nearest(colours.colours[at]);
            // An exact colour is pinned, or dithering could replace it to make up for a
            // neighbour's error.
            if (palette[nearest] == colours.colours[at]) colours.fixed[at] = nearest;
        }
        std::array<uint8_t, kIconPixels> indices =
            matchIcon(colours, matching.dither, matching.nearest);
        for (int at = 0; at < kIconPixels; ++at) {
            int x = at % kIconSize, y = at / kIconSize;
            icon.pixels.at(x + 1, y + 1) = indices[at];
            if (colours.fixed[at]) continue;
            // The error is measured from the colour wanted at this pixel, not from what dithering
            // aimed at, so a dithered pixel counts with its own full distance.
            icon.error.add(
                okDistance(okLab(colours.colours[at]), matching.nearest.lab(indices[at])), x, y);
        }
    }
    // The first text with the keyword wins; without one the description stays unset.
    for (const PngText& text : image.texts) {
        if (text.keyword != descriptionKeyword) continue;
        icon.description = descriptionFromUtf8(text.text, icon.unmapped);
        break;
    }
    return icon;
}

}  // namespace vld
