#include "platform/window_scale.h"

#include <algorithm>

namespace vld {

int largestFittingScale(int width, int height, int workWidth, int workHeight,
                        const FrameBorders& frame) {
    int across = (workWidth - frame.left - frame.right) / width;
    int down = (workHeight - frame.top - frame.bottom) / height;
    return std::max(1, std::min(across, down));
}

}  // namespace vld
