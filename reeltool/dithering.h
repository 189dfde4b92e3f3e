#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/core/icon_set.h"
#include "reeltool/colour_match.h"

namespace vld {

// How colours that the palette lacks are laid down. None takes the nearest colour for each
// pixel, so a soft gradient bands. Ordered mixes the two colours whose blend comes nearest in
// a fixed 8 x 8 pattern (a Bayer matrix), calm and tiling. Diffusion passes each pixel's error
// in light on to the pixels not yet matched (Floyd-Steinberg, row by row in alternate
// directions), finer but restless.
enum class Dither { None, Ordered, Diffusion };

// "none", "ordered" or "diffusion".
std::optional<Dither> ditherNamed(std::string_view name);

inline constexpr int kIconPixels = kIconSize * kIconSize;

// One icon's colours, row after row. A pixel with a fixed index keeps it whatever the
// dithering, and takes no error from its neighbours: a clear pixel, or one whose colour the
// palette has.
struct IconColours {
    std::array<Rgb8, kIconPixels> colours{};
    std::array<std::optional<uint8_t>, kIconPixels> fixed{};
};

// Each pixel's index among the offered colours.
std::array<uint8_t, kIconPixels> matchIcon(const IconColours& icon, Dither dither,
                                           NearestColour& nearest);

}  // namespace vld
