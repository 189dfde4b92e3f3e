#include "reeltool/colour_match.h"

#include <cmath>
#include <limits>

namespace vld {

namespace {

float linear(uint8_t channel) {
    float c = static_cast<float>(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

NearestColour::Lab NearestColour::toOkLab(const Rgb8& colour) {
    float r = linear(colour.red), g = linear(colour.green), b = linear(colour.blue);
    float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

NearestColour::NearestColour(const Palette8& palette) {
    for (size_t entry = 0; entry < offered_.size(); ++entry)
        offered_[entry] = toOkLab(palette[entry]);
}

uint8_t NearestColour::nearest(const Rgb8& colour) {
    uint32_t key = (static_cast<uint32_t>(colour.red) << 16) |
                   (static_cast<uint32_t>(colour.green) << 8) | colour.blue;
    if (auto found = known_.find(key); found != known_.end()) return found->second;
    Lab lab = toOkLab(colour);
    float best = std::numeric_limits<float>::max();
    uint8_t answer = 0;
    for (size_t entry = 0; entry < offered_.size(); ++entry) {
        const Lab& o = offered_[entry];
        float distance = (lab.l - o.l) * (lab.l - o.l) + (lab.a - o.a) * (lab.a - o.a) +
                         (lab.b - o.b) * (lab.b - o.b);
        if (distance < best) {
            best = distance;
            answer = static_cast<uint8_t>(entry);
        }
    }
    known_.emplace(key, answer);
    return answer;
}

}  // namespace vld
