#pragma once

#include <array>
#include <string_view>

#include "editor/core/icon_set.h"
#include "editor/screen/driver_file.h"

namespace vld {

// A colour of the editor palette's ramps: ramp 0..12 (greys, reds, oranges, yellows, greens,
// teals, blues, purples, pinks, browns, skin, golds, warm greys), shade 0 (dark) .. 15 (light).
constexpr uint8_t shade(int ramp, int level) {
    return static_cast<uint8_t>(16 + 16 * ramp + level);
}

struct SampleSymbol {
    std::string_view name;
    std::string_view description;
};
inline constexpr std::array<SampleSymbol, kIconCount> kSampleSymbols = {{
    {"cherry", "Cherries - pay on any line"},
    {"lemon", "Lemon"},
    {"bell", "Golden bell"},
    {"bar", "BAR"},
    {"seven", "Lucky seven - the jackpot"},
    {"plum", "Plum"},
    {"orange", "Orange"},
    {"melon", "Watermelon"},
    {"grapes", "Grapes"},
    {"diamond", "Diamond - wild symbol"},
}};

// The ten sample reel symbols, drawn with the editor's own graphics kernel.
std::array<PixelGrid, kIconCount> drawSampleSymbols(const DriverFile& driver);
// A 64 x 64 horseshoe for the sample PCX picture.
PixelGrid drawSamplePicture(const DriverFile& driver);

}  // namespace vld
