#include "platform/standard_colours.h"

namespace vld {
namespace {

constexpr int kHues = 24;
constexpr int kStepsPerSide = 4;  // hue steps from one corner of the colour wheel to the next

// One component around the wheel of 24 hues: it climbs from `low` to `high` over the first four
// hues, stays high for eight, falls back over four and stays low for eight. Red follows this from
// hue 0 (blue), green and blue follow it a third of the wheel later and earlier. The steps between
// the two levels are rounded to the nearest level, halves down, as the card's table has them.
uint8_t wheelComponent(int hue, int low, int high) {
    int phase = (hue % kHues + kHues) % kHues;
    int rise = 0;
    if (phase < kStepsPerSide)
        rise = phase;
    else if (phase < 3 * kStepsPerSide)
        rise = kStepsPerSide;
    else if (phase < 4 * kStepsPerSide)
        rise = 4 * kStepsPerSide - phase;
    return static_cast<uint8_t>(low + ((high - low) * rise + 1) / kStepsPerSide);
}

}  // namespace

DacTable standardVgaColours() {
    static constexpr uint8_t kPc[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                           {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                           {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                           {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    // The grey ramp is not linear: it climbs in steps that widen towards white.
    static constexpr uint8_t kGreys[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                           28, 32, 36, 40, 45, 50, 56, 63};
    // Three intensities (the brightest level of a hue), each at three saturations (the level of
    // the components that are off): full, a half and about seven tenths of the intensity.
    struct Band {
        int high, low;
    };
    static constexpr Band kBands[9] = {{63, 0},  {63, 31}, {63, 45}, {28, 0}, {28, 14},
                                       {28, 20}, {16, 0},  {16, 8},  {16, 11}};
    DacTable colours{};
    for (int entry = 0; entry < 16; ++entry) {
        colours[entry] = {kPc[entry][0], kPc[entry][1], kPc[entry][2]};
        colours[16 + entry] = {kGreys[entry], kGreys[entry], kGreys[entry]};
    }
    int entry = 32;
    for (Band band : kBands)
        for (int hue = 0; hue < kHues; ++hue, ++entry)
            colours[entry] = {wheelComponent(hue, band.low, band.high),
                              wheelComponent(hue - 2 * kStepsPerSide, band.low, band.high),
                              wheelComponent(hue + 2 * kStepsPerSide, band.low, band.high)};
    return colours;  // entries 248..255 stay black
}

}  // namespace vld
