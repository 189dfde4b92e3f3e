/*
 * Turns an icon set into PNG bytes held in memory and converts the description texts those
 * pictures carry. reelSetPngs is the way through: for each icon it takes pixels from iconPixels
 * and encodes them, then has sheetPng place the same icons by the layout. Both draw through
 * placeIcon, so a single picture and a sheet cell scale alike. Nothing here writes to disk, and a
 * picture that cannot be encoded is handed on as empty bytes.
 */
#include "editor/files/reel_png.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/cp437.h"

namespace vld {

namespace {

// Icon `icon` into a picture `stride` pixels wide at (left, top) of the icons' own size, each
// pixel a square of scale x scale: each icon row is widened once and copied for the rows it
// repeats.
void placeIcon(const IconSet& icons, int icon, int left, int top, int scale, size_t stride,
               std::vector<uint8_t>& pixels) {
    size_t side = static_cast<size_t>(kIconSize * scale);
    for (int iconY = 1; iconY <= kIconSize; ++iconY) {
        size_t y = static_cast<size_t>((top + iconY - 1) * scale);
        uint8_t* row = pixels.data() + y * stride + static_cast<size_t>(left * scale);
        // Icon coordinates start at 1: at scale 3, x 0 to 2 read column 1 and x 3 reads column 2.
        for (size_t x = 0; x < side; ++x)
            row[x] = icons.icon(icon).at(static_cast<int>(x) / scale + 1, iconY);
        for (int again = 1; again < scale; ++again)
            std::copy_n(row, side, row + static_cast<size_t>(again) * stride);
    }
}

std::vector<uint8_t> iconPixels(const IconSet& icons, int icon, int scale) {
    size_t side = static_cast<size_t>(kIconSize * scale);
    std::vector<uint8_t> pixels(side * side);
    placeIcon(icons, icon, 0, 0, scale, side, pixels);
    return pixels;
}

}  // namespace

std::string withoutPadding(std::string description) {
    // For an empty or all-space text find_last_not_of gives npos, and npos + 1 wraps to 0, so
    // everything is erased.
    description.erase(description.find_last_not_of(' ') + 1);
    return description;
}

std::string sheetDescriptionKeyword(int icon) {
    return std::string(kDescriptionKeyword) + " " + std::to_string(icon);
}

Palette8 shownColours(const DacTable& dac) {
    Palette8 palette;
    for (size_t entry = 0; entry < palette.size(); ++entry)
        palette[entry] = shownColour(dac[entry]);
    return palette;
}

std::string descriptionFromUtf8(const std::string& utf8, int& unmapped) {
    std::string cp437;
    // nextUtf8 moves `at` on. Text past kDescriptionLength is not looked at, so it adds nothing to
    // `unmapped`, which is added to and not reset here.
    for (size_t at = 0; at < utf8.size() && cp437.size() < kDescriptionLength;) {
        std::optional<uint8_t> code = cp437Byte(nextUtf8(utf8, at));
        if (!code) ++unmapped;
        cp437.push_back(static_cast<char>(code.value_or('?')));
    }
    return cp437;
}

std::optional<std::vector<uint8_t>> sheetPng(const IconSet& icons, const Palette8& palette,
                                             int scale, const SheetLayout& layout,
                                             std::optional<uint8_t> transparent) {
    int width = layout.width() * scale, height = layout.height() * scale;
    // Filled with background first because placeIcon touches only icon cells: four columns make
    // three rows, and the last two of the twelve cells stay as filled here.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                kBackgroundColour);
    std::vector<PngText> texts = {{kLayoutKeyword, layoutText(layout)}};
    for (int icon = 1; icon <= kIconCount; ++icon) {
        placeIcon(icons, icon, layout.left(icon), layout.top(icon), scale,
                  static_cast<size_t>(width), pixels);
        texts.push_back({sheetDescriptionKeyword(icon),
                         cp437ToUtf8(withoutPadding(icons.descriptionTexts[icon - 1].str()))});
    }
    return encodeIndexedPng(width, height, pixels, palette, texts, transparent);
}

std::vector<NamedFile> reelSetPngs(const IconSet& icons, const Palette8& palette,
                                   const std::string& name, int scale, bool transparentBackground,
                                   const SheetLayout& layout) {
    std::optional<uint8_t> clear;
    if (transparentBackground) clear = kBackgroundColour;
    std::vector<NamedFile> files;
    int side = kIconSize * scale;
    for (int icon = 1; icon <= kIconCount; ++icon) {
        char number[8];
        std::snprintf(number, sizeof number, "-%02d", icon);
        // Written when empty too: a picture without it has lost its description elsewhere.
        std::vector<PngText> texts = {
            {kDescriptionKeyword,
             cp437ToUtf8(withoutPadding(icons.descriptionTexts[icon - 1].str()))}};
        auto png =
            encodeIndexedPng(side, side, iconPixels(icons, icon, scale), palette, texts, clear);
        // Empty bytes stand for a failed encoding; exportReelPngs looks for them before it writes
        // any file.
        files.push_back({name + number + ".png", png.value_or(std::vector<uint8_t>{})});
    }
    auto sheet = sheetPng(icons, palette, scale, layout, clear);
    // The sheet must stay last: exportReelPngs offers files.back() for download.
    files.push_back({name + "-sheet.png", sheet.value_or(std::vector<uint8_t>{})});
    return files;
}

}  // namespace vld
