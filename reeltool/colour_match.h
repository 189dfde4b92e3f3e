#pragma once

#include <cstdint>
#include <unordered_map>

#include "editor/files/png_image.h"

namespace vld {

// The nearest of the colours the palette panel offers (0..223) to any colour, by Euclidean
// distance in OKLab, a perceptual colour space in which equal distances look about equally
// different. Answers are remembered: a picture has few distinct colours.
class NearestColour {
  public:
    explicit NearestColour(const Palette8& palette);
    uint8_t nearest(const Rgb8& colour);

  private:
    struct Lab {
        float l = 0, a = 0, b = 0;
    };
    static Lab toOkLab(const Rgb8& colour);

    std::array<Lab, 224> offered_{};
    std::unordered_map<uint32_t, uint8_t> known_;
};

}  // namespace vld
