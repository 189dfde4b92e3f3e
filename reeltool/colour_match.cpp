/*
 * Turns 8-bit colours into light and light into OKLab, and finds the palette entry nearest in that
 * space. The constructor converts each offered entry once, so a search only compares; the 8-bit
 * overload converts its colour, asks the OKLab overload and remembers the answer.
 */
#include "reeltool/colour_match.h"

#include <cmath>
#include <limits>

namespace vld {

LinearRgb linearLight(const Rgb8& colour) {
    auto linear = [](uint8_t channel) {
        float c = static_cast<float>(channel) / 255.0f;
        // The sRGB curve undone: a straight line near black, a power above it. Channel 10 (0.0392)
        // still takes the line, 11 (0.0431) the power.
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(colour.red), linear(colour.green), linear(colour.blue)};
}

OkLab okLab(const LinearRgb& light) {
    float r = light.red, g = light.green, b = light.blue;
    float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

float okDistance(const OkLab& one, const OkLab& other) {
    float l = one.l - other.l, a = one.a - other.a, b = one.b - other.b;
    return std::sqrt(l * l + a * a + b * b);
}

NearestColour::NearestColour(const Palette8& palette) {
    for (size_t entry = 0; entry < lab_.size(); ++entry) {
        light_[entry] = linearLight(palette[entry]);
        lab_[entry] = okLab(light_[entry]);
    }
}

uint8_t NearestColour::nearest(const OkLab& colour) const {
    float best = std::numeric_limits<float>::max();
    uint8_t answer = 0;
    for (size_t entry = 0; entry < lab_.size(); ++entry) {
        const OkLab& o = lab_[entry];
        // Squared distances put the entries in the same order as okDistance would, without a root
        // for each.
        float distance = (colour.l - o.l) * (colour.l - o.l) + (colour.a - o.a) * (colour.a - o.a) +
                         (colour.b - o.b) * (colour.b - o.b);
        // On a tie the lowest entry wins.
        if (distance < best) {
            best = distance;
            answer = static_cast<uint8_t>(entry);
        }
    }
    return answer;
}

uint8_t NearestColour::nearest(const Rgb8& colour) {
    // One byte a channel, so no two colours share a key: 70, 130, 180 gives 0x4682B4.
    uint32_t key = (static_cast<uint32_t>(colour.red) << 16) |
                   (static_cast<uint32_t>(colour.green) << 8) | colour.blue;
    if (auto found = known_.find(key); found != known_.end()) return found->second;
    uint8_t answer = nearest(okLab(colour));
    known_.emplace(key, answer);
    return answer;
}

}  // namespace vld
