#include "platform/window_scale.h"

#include <algorithm>
#include <cstdint>

namespace vld {

int largestFittingScale(int width, int height, int workWidth, int workHeight,
                        const FrameBorders& frame) {
    int across = (workWidth - frame.left - frame.right) / width;
    int down = (workHeight - frame.top - frame.bottom) / height;
    return std::max(1, std::min(across, down));
}

int fixedPointReciprocal(int scale) {
    return 65536 / scale;
}

namespace {

bool lineScalesExactly(int scale, int length) {
    const int64_t step = fixedPointReciprocal(scale);
    for (int64_t at = 0; at < static_cast<int64_t>(length) * scale; ++at) {
        // A sample, in units of 1/131072, with the rounding and stepping error a few units of
        // 1/65536 may add either way.
        int64_t centre = step * (2 * at + 1), low = centre - 6, high = centre + 4;
        if (low < 0 || low / 131072 != at / scale || high / 131072 != at / scale) return false;
    }
    return true;
}

}  // namespace

bool serverScalesExactly(int scale, int width, int height) {
    return scale >= 1 && lineScalesExactly(scale, width) && lineScalesExactly(scale, height);
}

}  // namespace vld
