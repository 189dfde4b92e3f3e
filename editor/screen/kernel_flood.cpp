#include <vector>

#include "editor/screen/graphics_kernel.h"

namespace vld {

void GraphicsKernel::floodArea(int seedX, int seedY, uint8_t border) {
    Clip c = clip();
    int startX = viewX1_ + seedX, startY = viewY1_ + seedY;
    if (startX < c.x1 || startX > c.x2 || startY < c.y1 || startY > c.y2) return;
    // The marks are made at the first fill, not while the program starts: a megabyte of
    // zeros is a millisecond of page faults before the window.
    if (floodStamp_.empty()) floodStamp_.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight);
    if (++currentStamp_ == 0) {  // the stamp wrapped: old marks could look current
        std::fill(floodStamp_.begin(), floodStamp_.end(), 0);
        currentStamp_ = 1;
    }
    auto open = [&](int x, int y) {
        size_t at = static_cast<size_t>(y) * kScreenWidth + x;
        return floodStamp_[at] != currentStamp_ && screen_.pixels[at] != border;
    };

    // Scan-line fill: each popped seed grows into the widest open run of its row, and the rows
    // above and below get one seed for every open run along it.
    std::vector<std::pair<int, int>> seeds{{startX, startY}};
    while (!seeds.empty()) {
        auto [x, y] = seeds.back();
        seeds.pop_back();
        if (!open(x, y)) continue;
        int left = x, right = x;
        while (left > c.x1 && open(left - 1, y)) --left;
        while (right < c.x2 && open(right + 1, y)) ++right;
        for (int run = left; run <= right; ++run)
            floodStamp_[static_cast<size_t>(y) * kScreenWidth + run] = currentStamp_;
        horizontalSpan(left, right, y, fillColour_);
        for (int next : {y - 1, y + 1}) {
            if (next < c.y1 || next > c.y2) continue;
            bool inRun = false;
            for (int run = left; run <= right; ++run) {
                bool isOpen = open(run, next);
                if (isOpen && !inRun) seeds.emplace_back(run, next);
                inRun = isOpen;
            }
        }
    }
}

}  // namespace vld
