#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>

#include "editor/files/png_image.h"

namespace vld {

// A colour as light: each channel from 0 to 1, where mixing two colours is averaging them.
struct LinearRgb {
    float red = 0, green = 0, blue = 0;
};

// A colour in OKLab, a perceptual colour space in which equal distances look about equally
// different: lightness l from 0 (black) to 1 (white), and two opposing hues a and b.
struct OkLab {
    float l = 0, a = 0, b = 0;
};

LinearRgb linearLight(const Rgb8& colour);
OkLab okLab(const LinearRgb& light);
inline OkLab okLab(const Rgb8& colour) {
    return okLab(linearLight(colour));
}
// How different two colours look (delta E in OKLab): 0 the same, 1 black against white.
float okDistance(const OkLab& one, const OkLab& other);

// The colours the palette panel offers for drawing.
inline constexpr int kOfferedColours = 224;

// The nearest of the offered colours (0..223) to any colour, by distance in OKLab. Answers for
// 8-bit colours are remembered: a picture has few distinct colours.
class NearestColour {
  public:
    explicit NearestColour(const Palette8& palette);
    uint8_t nearest(const Rgb8& colour);
    uint8_t nearest(const OkLab& colour) const;

    const OkLab& lab(uint8_t entry) const { return lab_[entry]; }
    const LinearRgb& light(uint8_t entry) const { return light_[entry]; }

  private:
    std::array<OkLab, kOfferedColours> lab_{};
    std::array<LinearRgb, kOfferedColours> light_{};
    std::unordered_map<uint32_t, uint8_t> known_;
};

}  // namespace vld
