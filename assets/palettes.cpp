#include "assets/palettes.h"

#include <cmath>

#include "editor/core/icon_set.h"

namespace vld {

namespace {

struct Rgb8 {
    int red, green, blue;
};

// The 16 standard colours of the PC: 1 blue, 7 light grey, 8 dark grey, 9..15 the light ones.
constexpr std::array<Rgb8, 16> kStandard = {{{0, 0, 0},
                                             {0, 0, 170},
                                             {0, 170, 0},
                                             {0, 170, 170},
                                             {170, 0, 0},
                                             {170, 0, 170},
                                             {170, 85, 0},
                                             {170, 170, 170},
                                             {85, 85, 85},
                                             {85, 85, 255},
                                             {85, 255, 85},
                                             {85, 255, 255},
                                             {255, 85, 85},
                                             {255, 85, 255},
                                             {255, 255, 85},
                                             {255, 255, 255}}};

// A ramp of 16 shades from dark through a middle colour to light.
struct Ramp {
    Rgb8 dark, middle, light;
};

// Thirteen ramps fill entries 16..223, dark to light: what slot symbols are drawn with.
// The first is the cool grey that holds the background colour 24 at its middle.
constexpr std::array<Ramp, 13> kRamps = {{
    {{14, 16, 20}, {112, 120, 132}, {236, 240, 246}},  // 16 cool greys (24: background)
    {{48, 4, 8}, {200, 24, 32}, {255, 190, 190}},      // 32 reds (cherries)
    {{60, 20, 0}, {236, 110, 16}, {255, 214, 160}},    // 48 oranges
    {{64, 48, 0}, {240, 204, 24}, {255, 250, 190}},    // 64 yellows (lemons, bells)
    {{4, 40, 8}, {40, 170, 48}, {200, 255, 190}},      // 80 greens (leaves, melons)
    {{0, 40, 44}, {20, 160, 168}, {190, 250, 250}},    // 96 teals
    {{4, 12, 56}, {40, 90, 220}, {196, 214, 255}},     // 112 blues
    {{28, 6, 48}, {132, 48, 196}, {226, 200, 255}},    // 128 purples (plums, grapes)
    {{52, 4, 32}, {214, 48, 140}, {255, 200, 232}},    // 144 pinks
    {{32, 16, 6}, {136, 80, 36}, {232, 200, 160}},     // 160 browns (bars, wood)
    {{72, 40, 24}, {212, 150, 112}, {255, 232, 214}},  // 176 skin tones
    {{56, 36, 0}, {212, 160, 32}, {255, 240, 170}},    // 192 golds (coins, sevens)
    {{20, 18, 14}, {128, 120, 108}, {242, 238, 228}},  // 208 warm greys
}};

Rgb8 mix(const Rgb8& from, const Rgb8& to, double t) {
    auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

void put(std::array<uint8_t, 768>& palette, int entry, const Rgb8& colour) {
    palette[static_cast<size_t>(3 * entry)] = static_cast<uint8_t>(colour.red);
    palette[static_cast<size_t>(3 * entry + 1)] = static_cast<uint8_t>(colour.green);
    palette[static_cast<size_t>(3 * entry + 2)] = static_cast<uint8_t>(colour.blue);
}

}  // namespace

std::array<uint8_t, 768> editorPalette() {
    std::array<uint8_t, 768> palette{};
    for (int entry = 0; entry < 16; ++entry) put(palette, entry, kStandard[entry]);
    for (size_t ramp = 0; ramp < kRamps.size(); ++ramp) {
        for (int shade = 0; shade < 16; ++shade) {
            const Ramp& r = kRamps[ramp];
            Rgb8 colour = shade <= 8 ? mix(r.dark, r.middle, shade / 8.0)
                                     : mix(r.middle, r.light, (shade - 8) / 7.0);
            put(palette, 16 + 16 * static_cast<int>(ramp) + shade, colour);
        }
    }
    put(palette, ui::kScreenBackground, {40, 46, 58});
    put(palette, ui::kButtonText, {16, 20, 36});
    put(palette, ui::kButtonEdge, {20, 22, 28});
    put(palette, ui::kTitleBackground, {10, 12, 30});
    put(palette, kGridColour, {54, 58, 68});
    put(palette, kBackgroundMarkColour, {250, 250, 250});
    put(palette, kCursorColour, {255, 255, 255});
    put(palette, kMarkerColour, {255, 255, 255});
    return palette;
}

}  // namespace vld
