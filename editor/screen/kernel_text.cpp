/*
 * Draws text with the kernel's 8x8 bitmap font, each character in a square cell enlarged by the
 * size last set. Only the glyph's set bits are plotted, so the background shows through.
 */
#include "editor/screen/graphics_kernel.h"

namespace vld {

void GraphicsKernel::setTextSize(TextDirection, int size) {
    textSize_ = size < 1 ? 1 : (size > 4 ? 4 : size);
}

void GraphicsKernel::drawText(int x, int y, std::string_view text) {
    // At size 2 a cell is 16 pixels wide, so the third character starts at x + 32.
    int cellSize = 8 * textSize_;
    for (size_t index = 0; index < text.size(); ++index) {
        const Glyph& glyph = font_[static_cast<uint8_t>(text[index])];
        int left = x + static_cast<int>(index) * cellSize;
        for (int row = 0; row < 8; ++row) {
            for (int column = 0; column < 8; ++column) {
                if (!(glyph[row] & (0x80 >> column))) continue;
                for (int dy = 0; dy < textSize_; ++dy) {
                    for (int dx = 0; dx < textSize_; ++dx) {
                        plotPixel(left + column * textSize_ + dx, y + row * textSize_ + dy,
                                  drawColour_);
                    }
                }
            }
        }
    }
}

}  // namespace vld
