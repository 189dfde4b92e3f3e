#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/untraced.h"

namespace vld {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// A rectangle of whole pixels with inclusive corners; empty when x1 > x2.
struct PixelRect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    bool empty() const { return x1 > x2 || y1 > y2; }
    VLD_UNTRACED void include(int ax1, int ay1, int ax2, int ay2) {
        if (empty()) {
            *this = {ax1, ay1, ax2, ay2};
            return;
        }
        x1 = std::min(x1, ax1);
        y1 = std::min(y1, ay1);
        x2 = std::max(x2, ax2);
        y2 = std::max(y2, ay2);
    }
};

// The 640 x 480 screen: one colour index per pixel, row after row. Writers record what they
// touched so a backend shows only the changed part.
struct Framebuffer {
    using Pixels = std::array<uint8_t, kScreenWidth * kScreenHeight>;
    Pixels pixels{};
    PixelRect dirty{};

    uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * kScreenWidth + x]; }
    uint8_t* row(int y) { return &pixels[static_cast<size_t>(y) * kScreenWidth]; }
    const uint8_t* row(int y) const { return &pixels[static_cast<size_t>(y) * kScreenWidth]; }
    void touch(int x1, int y1, int x2, int y2) { dirty.include(x1, y1, x2, y2); }
    void touchAll() { dirty = {0, 0, kScreenWidth - 1, kScreenHeight - 1}; }
};

}  // namespace vld
