/*
 * Turns an icon's colours into palette indices, either one by one or by mixing offered colours
 * that blend from afar. matchIcon fills the fixed pixels, and without dithering the others too;
 * otherwise the ordered or the diffusion pass writes the pixels that are not fixed. Mixtures are
 * reckoned in linear light, where light adds up, while nearness is judged in OkLab.
 */
#include "reeltool/dithering.h"

#include <algorithm>
#include <unordered_map>

namespace vld {

namespace {

LinearRgb operator+(const LinearRgb& one, const LinearRgb& other) {
    return {one.red + other.red, one.green + other.green, one.blue + other.blue};
}
LinearRgb operator-(const LinearRgb& one, const LinearRgb& other) {
    return {one.red - other.red, one.green - other.green, one.blue - other.blue};
}
LinearRgb operator*(float factor, const LinearRgb& light) {
    return {factor * light.red, factor * light.green, factor * light.blue};
}
float dot(const LinearRgb& one, const LinearRgb& other) {
    return one.red * other.red + one.green * other.green + one.blue * other.blue;
}

uint32_t keyOf(const Rgb8& colour) {
    return (static_cast<uint32_t>(colour.red) << 16) | (static_cast<uint32_t>(colour.green) << 8) |
           colour.blue;
}

// The 8 x 8 Bayer matrix: thresholds 0..63 spread so that every step of coverage lights the
// cell farthest from those already lit.
int bayer(int x, int y) {
    int value = 0;
    // The lowest bits of x and y land in the highest bits of the value, so neighbours get
    // thresholds far apart: (0, 0), (1, 0), (0, 1) and (1, 1) give 0, 32, 48 and 16. Bits above
    // the third are ignored, so the pattern repeats every 8 pixels.
    for (int bit = 2; bit >= 0; --bit) {
        int xb = (x >> (2 - bit)) & 1, yb = (y >> (2 - bit)) & 1;
        value |= ((xb ^ yb) << (2 * bit + 1)) | (yb << (2 * bit));
    }
    return value;
}

// Two offered colours and how much of the second a pattern takes so that, seen from afar,
// the blend looks nearest the wanted colour.
struct Blend {
    uint8_t first = 0, second = 0;
    float share = 0;  // 0..1 of the second
};

// A blend's cost: how far it looks from the wanted colour, plus how much its two colours
// flicker against each other (the spread of the light the pattern mixes), weighed so that a
// blend of far colours is taken only where it is clearly better.
constexpr float kFlickerWeight = 0.1f;
// The blends tried are of pairs among the colours nearest the wanted one.
constexpr int kCandidates = 16;

Blend bestBlend(const Rgb8& colour, const NearestColour& nearest) {
    LinearRgb want = linearLight(colour);
    OkLab wantLab = okLab(want);
    std::array<std::pair<float, uint8_t>, kOfferedColours> byDistance;
    for (int entry = 0; entry < kOfferedColours; ++entry) {
        auto index = static_cast<uint8_t>(entry);
        byDistance[entry] = {okDistance(wantLab, nearest.lab(index)), index};
    }
    std::partial_sort(byDistance.begin(), byDistance.begin() + kCandidates, byDistance.end());
    Blend best{byDistance[0].second, byDistance[0].second, 0};
    // The nearest colour alone sets the cost to beat: at share 0 the flicker term vanishes and the
    // squared distance is left.
    float bestCost = byDistance[0].first * byDistance[0].first;
    for (int i = 0; i < kCandidates; ++i) {
        for (int j = i + 1; j < kCandidates; ++j) {
            uint8_t one = byDistance[i].second, other = byDistance[j].second;
            const LinearRgb& first = nearest.light(one);
            LinearRgb step = nearest.light(other) - first;
            float length = dot(step, step);
            // Two entries of the same light span no line, and the division below would be by zero.
            if (length == 0) continue;
            // The point nearest the wanted light on the line between the two colours, held between
            // its ends. Black, white and a grey of light 0.25 give 0.75 / 3, a share of 0.25.
            float share = std::clamp(dot(want - first, step) / length, 0.0f, 1.0f);
            float off = okDistance(okLab(first + share * step), wantLab);
            float apart = okDistance(nearest.lab(one), nearest.lab(other));
            // The penalty peaks at an even mix, at 0.1 x 0.25 = 0.025 of the squared distance
            // between the two colours.
            float cost = off * off + kFlickerWeight * share * (1 - share) * apart * apart;
            if (cost < bestCost) {
                bestCost = cost;
                best = {one, other, share};
            }
        }
    }
    return best;
}

void ordered(const IconColours& icon, std::array<uint8_t, kIconPixels>& indices,
             const NearestColour& nearest) {
    // A blend depends on the colour alone, so a colour that recurs is searched for once.
    std::unordered_map<uint32_t, Blend> blends;
    for (int at = 0; at < kIconPixels; ++at) {
        if (icon.fixed[at]) continue;
        uint32_t key = keyOf(icon.colours[at]);
        auto found = blends.find(key);
        if (found == blends.end())
            found = blends.emplace(key, bestBlend(icon.colours[at], nearest)).first;
        const Blend& blend = found->second;
        // The half keeps thresholds strictly between 0 and 1, so share 0 never takes the second
        // colour and share 1 always does. A share of 0.25 exceeds the thresholds of cells 0 to 15,
        // which makes 16 of 64.
        float threshold = (static_cast<float>(bayer(at % kIconSize, at / kIconSize)) + 0.5f) / 64;
        indices[at] = threshold < blend.share ? blend.second : blend.first;
    }
}

void diffusion(const IconColours& icon, std::array<uint8_t, kIconPixels>& indices,
               const NearestColour& nearest) {
    std::array<LinearRgb, kIconPixels> light;
    for (int at = 0; at < kIconPixels; ++at) light[at] = linearLight(icon.colours[at]);
    for (int y = 0; y < kIconSize; ++y) {
        bool rightward = y % 2 == 0;
        int ahead = rightward ? 1 : -1;
        for (int step = 0; step < kIconSize; ++step) {
            int x = rightward ? step : kIconSize - 1 - step;
            int at = y * kIconSize + x;
            if (icon.fixed[at]) continue;
            // Error piled up beyond the range of light is cut here; the new error is measured from
            // the cut value, so the excess goes no further.
            LinearRgb want{std::clamp(light[at].red, 0.0f, 1.0f),
                           std::clamp(light[at].green, 0.0f, 1.0f),
                           std::clamp(light[at].blue, 0.0f, 1.0f)};
            indices[at] = nearest.nearest(okLab(want));
            LinearRgb error = want - nearest.light(indices[at]);
            auto pass = [&](int dx, int dy, float weight) {
                int tx = x + dx, ty = y + dy;
                // Error sent past an edge or to a fixed pixel is dropped, not shared among the
                // others.
                if (tx < 0 || tx >= kIconSize || ty >= kIconSize) return;
                int target = ty * kIconSize + tx;
                if (!icon.fixed[target]) light[target] = light[target] + weight * error;
            };
            // The weights add up to 16 / 16 and go to pixels this walk has still to reach; ahead
            // mirrors them with the row's direction.
            pass(ahead, 0, 7.0f / 16);
            pass(-ahead, 1, 3.0f / 16);
            pass(0, 1, 5.0f / 16);
            pass(ahead, 1, 1.0f / 16);
        }
    }
}

}  // namespace

std::optional<Dither> ditherNamed(std::string_view name) {
    if (name == "none") return Dither::None;
    if (name == "ordered") return Dither::Ordered;
    if (name == "diffusion") return Dither::Diffusion;
    return std::nullopt;
}

std::array<uint8_t, kIconPixels> matchIcon(const IconColours& icon, Dither dither,
                                           NearestColour& nearest) {
    std::array<uint8_t, kIconPixels> indices{};
    // Fixed pixels must be filled here, since both passes below skip them.
    for (int at = 0; at < kIconPixels; ++at) {
        if (icon.fixed[at]) {
            indices[at] = *icon.fixed[at];
        } else if (dither == Dither::None) {
            indices[at] = nearest.nearest(icon.colours[at]);
        }
    }
    if (dither == Dither::Ordered) ordered(icon, indices, nearest);
    if (dither == Dither::Diffusion) diffusion(icon, indices, nearest);
    return indices;
}

}  // namespace vld
