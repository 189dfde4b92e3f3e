/*
 * Draws into the machine's framebuffer through a movable viewport and brings the display up with
 * the colours and font of the driver file. The public drawing calls add the viewport's origin to
 * their coordinates and end in putPixel or horizontalSpan, which clip, write and mark the changed
 * area as touched. Clipping is worked out afresh from the viewport on each call, so a new viewport
 * takes effect at once. Images travel as a small size header followed by rows of pixels, written
 * by grabImage and read back by pasteImage.
 */
#include "editor/screen/graphics_kernel.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/byte_file.h"
#include "platform/data_files.h"

namespace vld {

// Only references are kept, so the machine and its framebuffer must outlive the kernel.
GraphicsKernel::GraphicsKernel(Machine& machine) : machine_(machine), screen_(machine.screen()) {}

void GraphicsKernel::openGraphics() {
    auto path = findDataFile("VISTERA.002");
    ByteFile file;
    if (!path || !file.open(*path)) {
        result_ = kDriverNotFound;
        // Started anyway with "/O", the screen still works; text stays invisible without a font.
        displayOpen_ = machine_.openDisplay();
        return;
    }
    // One byte more than a valid file holds: an overlong file then reads as 2837 bytes and fails
    // the decoder's size check, rather than passing as its first 2836.
    std::vector<uint8_t> bytes(kDriverFileSize + 1);
    bytes.resize(file.read(bytes));
    auto driver = decodeDriverFile(bytes);
    if (!driver) {
        result_ = kDriverInvalid;
        // Font, colours, viewport and pixels stay as they were on this path, since the other
        // overload is not reached.
        displayOpen_ = machine_.openDisplay();
        return;
    }
    openGraphics(*driver);
}

void GraphicsKernel::openGraphics(const DriverFile& driver) {
    font_ = driver.font;
    displayOpen_ = machine_.openDisplay();
    result_ = displayOpen_ ? kGraphicsOk : kGraphicsNotDetected;
    // The steps from here on run even when no display opened, so the framebuffer and viewport are
    // in a known state whatever the result.
    machine_.loadDac(driver.startColours, 0, 256);
    setViewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, false);
    clearScreen();
}

void GraphicsKernel::closeGraphics() {
    machine_.closeDisplay();
    displayOpen_ = false;
}

// Ignores the viewport and its clipping: the whole screen goes to colour 0.
void GraphicsKernel::clearScreen() {
    screen_.pixels.fill(0);
    screen_.touchAll();
}

// The corners are stored as given, even when they lie off the screen, and clip() limits them on
// use. The first corner is also the drawing origin, whether or not clipping is on.
void GraphicsKernel::setViewport(int x1, int y1, int x2, int y2, bool clip) {
    viewX1_ = x1;
    viewY1_ = y1;
    viewX2_ = x2;
    viewY2_ = y2;
    clipOn_ = clip;
}

GraphicsKernel::Clip GraphicsKernel::clip() const {
    // Even with clipping off the screen itself is the limit, which keeps writes inside the
    // framebuffer. With it on, a viewport from x 600 to 700 is cut to 600..639, and one from 700
    // to 800 becomes 700..639, an empty range that refuses every pixel.
    if (!clipOn_) return {0, 0, kScreenWidth - 1, kScreenHeight - 1};
    return {std::max(viewX1_, 0), std::max(viewY1_, 0), std::min(viewX2_, kScreenWidth - 1),
            std::min(viewY2_, kScreenHeight - 1)};
}

void GraphicsKernel::putPixel(int screenX, int screenY, uint8_t colour) {
    Clip c = clip();
    if (screenX < c.x1 || screenX > c.x2 || screenY < c.y1 || screenY > c.y2) return;
    screen_.row(screenY)[screenX] = colour;
    screen_.touch(screenX, screenY, screenX, screenY);
}

void GraphicsKernel::horizontalSpan(int screenX1, int screenX2, int screenY, uint8_t colour) {
    Clip c = clip();
    if (screenY < c.y1 || screenY > c.y2) return;
    // The ends may come in either order. They are sorted before clipping, and a span wholly
    // outside leaves from greater than to.
    int from = std::max(std::min(screenX1, screenX2), c.x1);
    int to = std::min(std::max(screenX1, screenX2), c.x2);
    if (from > to) return;
    std::fill(screen_.row(screenY) + from, screen_.row(screenY) + to + 1, colour);
    screen_.touch(from, screenY, to, screenY);
}

void GraphicsKernel::plotPixel(int x, int y, uint8_t colour) {
    putPixel(viewX1_ + x, viewY1_ + y, colour);
}

// Reads are limited by the screen and not by the clipping viewport. Off the screen the answer is
// 0, the same as for a pixel of colour 0.
uint8_t GraphicsKernel::readPixel(int x, int y) const {
    int screenX = viewX1_ + x, screenY = viewY1_ + y;
    if (screenX < 0 || screenX >= kScreenWidth || screenY < 0 || screenY >= kScreenHeight) return 0;
    return screen_.at(screenX, screenY);
}

void GraphicsKernel::plotLine(int x1, int y1, int x2, int y2) {
    if (y1 == y2) {
        horizontalSpan(viewX1_ + x1, viewX1_ + x2, viewY1_ + y1, drawColour_);
        return;
    }
    // Bresenham: one pixel wide, both ends included.
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    // dy is held negative, so error weighs both axes in one number. From (10,10) to (13,17), dx =
    // 3, dy = -7 and error = -4: twice is -8, so only y steps; then error is -1, twice is -2, and
    // both step. Taking twice once per round makes both tests judge the same position.
    int error = dx + dy;
    for (;;) {
        plotPixel(x1, y1, drawColour_);
        if (x1 == x2 && y1 == y2) break;
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y1 += stepY;
        }
    }
}

void GraphicsKernel::drawRectangle(int x1, int y1, int x2, int y2) {
    plotLine(x1, y1, x2, y1);
    plotLine(x1, y2, x2, y2);
    plotLine(x1, y1, x1, y2);
    plotLine(x2, y1, x2, y2);
}

void GraphicsKernel::fillBar(int x1, int y1, int x2, int y2) {
    // Both edges are included and may come in either order, so equal y values still paint one row.
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        horizontalSpan(viewX1_ + x1, viewX1_ + x2, viewY1_ + y, fillColour_);
    }
}

void GraphicsKernel::grabImage(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const {
    int left = std::min(x1, x2), top = std::min(y1, y2);
    int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
    if (buffer.size() < imageSize(x1, y1, x2, y2)) throw std::logic_error("image buffer too small");
    buffer[0] = static_cast<uint8_t>(width);
    buffer[1] = static_cast<uint8_t>(width >> 8);
    buffer[2] = static_cast<uint8_t>(height);
    buffer[3] = static_cast<uint8_t>(height >> 8);
    // Width and height take four bytes, low byte first. readPixel supplies 0 for places off the
    // screen, so the pixel count always matches the header.
    size_t at = 4;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) buffer[at++] = readPixel(x, y);
    }
}

void GraphicsKernel::pasteImage(int x, int y, std::span<const uint8_t> buffer) {
    int width = buffer[0] | (buffer[1] << 8);
    int height = buffer[2] | (buffer[3] << 8);
    if (buffer.size() < static_cast<size_t>(width) * height + 4) {
        throw std::logic_error("image buffer too small");
    }
    size_t at = 4;
    for (int row = 0; row < height; ++row) {
        // Clipping happens inside plotPixel, while the read position moves on for every pixel, so
        // a cut-off column does not shift the ones after it.
        for (int column = 0; column < width; ++column) plotPixel(x + column, y + row, buffer[at++]);
    }
}

}  // namespace vld
