#include "editor/files/reel_png.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/cp437.h"

namespace vld {

namespace {

// One icon, or the row of all ten, as colour indices scaled by whole steps: each icon row is
// widened once and copied for the rows it repeats.
std::vector<uint8_t> scaledPixels(const IconSet& icons, int first, int count, int scale) {
    size_t width = static_cast<size_t>(count * kIconSize * scale);
    std::vector<uint8_t> pixels(width * static_cast<size_t>(kIconSize * scale));
    uint8_t* out = pixels.data();
    std::array<uint8_t, kIconCount * kIconSize> line;  // one row at the real size
    for (int iconY = 1; iconY <= kIconSize; ++iconY) {
        uint8_t* at = line.data();
        for (int icon = first; icon < first + count; ++icon) {
            for (int iconX = 1; iconX <= kIconSize; ++iconX)
                *at++ = icons.icon(icon).at(iconX, iconY);
        }
        uint8_t* row = out;
        if (scale == 1) {
            out = std::copy(line.data(), at, out);
        } else {
            for (size_t x = 0; x < width; ++x) *out++ = line[x / static_cast<size_t>(scale)];
        }
        for (int again = 1; again < scale; ++again) out = std::copy_n(row, width, out);
    }
    return pixels;
}

}  // namespace

std::string withoutPadding(std::string description) {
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
    for (size_t at = 0; at < utf8.size();) {
        std::optional<uint8_t> code = unicodeToCp437(nextUtf8(utf8, at));
        if (!code) ++unmapped;
        cp437.push_back(static_cast<char>(code.value_or('?')));
    }
    return cp437;
}

std::vector<NamedFile> reelSetPngs(const IconSet& icons, const Palette8& palette,
                                   const std::string& name, int scale, bool transparentBackground) {
    std::optional<uint8_t> clear;
    if (transparentBackground) clear = kBackgroundColour;
    std::vector<NamedFile> files;
    std::vector<PngText> sheetTexts;
    int side = kIconSize * scale;
    for (int icon = 1; icon <= kIconCount; ++icon) {
        char number[8];
        std::snprintf(number, sizeof number, "-%02d", icon);
        std::string description = withoutPadding(icons.descriptionTexts[icon - 1].str());
        std::vector<PngText> texts;
        if (!description.empty()) {
            texts.push_back({kDescriptionKeyword, cp437ToUtf8(description)});
            sheetTexts.push_back({sheetDescriptionKeyword(icon), texts.back().text});
        }
        auto png = encodeIndexedPng(side, side, scaledPixels(icons, icon, 1, scale), palette, texts,
                                    clear);
        files.push_back({name + number + ".png", png.value_or(std::vector<uint8_t>{})});
    }
    auto sheet =
        encodeIndexedPng(kIconCount * side, side, scaledPixels(icons, 1, kIconCount, scale),
                         palette, sheetTexts, clear);
    files.push_back({name + "-sheet.png", sheet.value_or(std::vector<uint8_t>{})});
    return files;
}

}  // namespace vld
