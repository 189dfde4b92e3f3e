#include <algorithm>

#include "editor/screen/graphics_kernel.h"

namespace vld {

namespace {

// Walks one octant of the midpoint circle on square pixels, handing each (dx, dy) with
// dx >= dy to the visitor; the other octants follow by symmetry.
template <typename Visit>
void walkCircle(int radius, Visit visit) {
    int dx = radius, dy = 0, decision = 1 - radius;
    while (dx >= dy) {
        visit(dx, dy);
        ++dy;
        if (decision < 0) {
            decision += 2 * dy + 1;
        } else {
            --dx;
            decision += 2 * (dy - dx) + 1;
        }
    }
}

}  // namespace

void GraphicsKernel::plotCircle(int x, int y, int radius) {
    walkCircle(radius, [&](int dx, int dy) {
        for (auto [px, py] : {std::pair{dx, dy},
                              {dy, dx},
                              {-dy, dx},
                              {-dx, dy},
                              {-dx, -dy},
                              {-dy, -dx},
                              {dy, -dx},
                              {dx, -dy}}) {
            plotPixel(x + px, y + py, drawColour_);
        }
    });
}

void GraphicsKernel::plotDisc(int x, int y, int radius) {
    // Half-width of the disc on each row, from the same outline plotCircle draws.
    std::vector<int> halfWidth(static_cast<size_t>(radius) + 1, 0);
    walkCircle(radius, [&](int dx, int dy) {
        halfWidth[dy] = std::max(halfWidth[dy], dx);
        halfWidth[dx] = std::max(halfWidth[dx], dy);
    });
    for (int dy = 0; dy <= radius; ++dy) {
        horizontalSpan(viewX1_ + x - halfWidth[dy], viewX1_ + x + halfWidth[dy], viewY1_ + y + dy,
                       fillColour_);
        horizontalSpan(viewX1_ + x - halfWidth[dy], viewX1_ + x + halfWidth[dy], viewY1_ + y - dy,
                       fillColour_);
    }
    plotCircle(x, y, radius);
}

}  // namespace vld
