// The board and preview as pixels: what a redraw paints, and that the machine is told of it.

#include "editor/document/board.h"

#include <gtest/gtest.h>

#include <random>

#include "editor/core/layout.h"
#include "editor/document/document.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class BoardTest : public test::ScreenTest {
  protected:
    // Random colours with the background and the grid's own colour among them.
    PixelGrid randomIcon(unsigned seed) {
        std::mt19937 random(seed);
        PixelGrid grid;
        for (uint8_t& pixel : grid.bytes()) {
            auto pick = static_cast<uint8_t>(random() % 8);
            pixel = pick == 0   ? kBackgroundColour
                    : pick == 1 ? kGridColour
                                : static_cast<uint8_t>(random() % 224);
        }
        return grid;
    }
    // The colour the board shows at a screen point: the grid on its lines, else its cell's pixel.
    static uint8_t boardPixel(const PixelGrid& icon, int x, int y) {
        if ((x - 5) % 7 == 0 || (y - 5) % 7 == 0) return kGridColour;
        return icon.at((x - 5) / 7 + 1, (y - 5) / 7 + 1);
    }
};

TEST_F(BoardTest, ARedrawPaintsEveryCellsWholeInsideAndLeavesTheRestOfTheScreen) {
    for (unsigned seed : {1u, 2u}) {  // the second redraw paints over coloured cells
        icon() = randomIcon(seed);
        ed.icons.description(1) = "a description";
        hidePointer(ed);
        Framebuffer::Pixels before = machine.screen().pixels;
        machine.screen().dirty = {};
        showPointer(ed);
        redrawBoard(ed);
        hidePointer(ed);
        const Framebuffer& shown = machine.screen();
        PixelRect changed;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                uint8_t pixel = shown.at(x, y), was = before[y * kScreenWidth + x];
                if (pixel != was) changed.include(x, y, x, y);
                if (x >= 5 && x <= 452 && y >= 5 && y <= 452) {
                    ASSERT_EQ(pixel, boardPixel(icon(), x, y)) << "board at " << x << "," << y;
                } else if (x > 572 && x <= 636 && y > 158 && y <= 222) {
                    ASSERT_EQ(pixel, icon().at(x - 572, y - 158)) << "preview at " << x << "," << y;
                } else if (!((y >= 461 && y <= 472) || (y >= 141 && y <= 155 && x >= 575))) {
                    ASSERT_EQ(pixel, was) << "outside the board at " << x << "," << y;
                }
            }
        }
        // What changed lies in the area the machine is told to show again.
        const PixelRect& dirty = shown.dirty;
        EXPECT_LE(dirty.x1, changed.x1);
        EXPECT_LE(dirty.y1, changed.y1);
        EXPECT_GE(dirty.x2, changed.x2);
        EXPECT_GE(dirty.y2, changed.y2);
        showPointer(ed);
    }
}

TEST_F(BoardTest, ARedrawOfABoxComparesOnlyTheCellsInIt) {
    icon().fill(40);
    redrawBoard(ed, PixelRect{3, 4, 5, 6});
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3), test::boardY(4)), 40);
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(5) + 4, test::boardY(6) + 4), 40);
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(6), test::boardY(6)), kBackgroundColour);
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3), test::boardY(7)), kBackgroundColour);
    EXPECT_EQ(ed.gfx.readPixel(572 + 5, 158 + 6), 40);
    EXPECT_EQ(ed.gfx.readPixel(572 + 2, 158 + 4), kBackgroundColour);
}

// A corner cell repainted alone must reach the window: its inside and its preview pixel lie in
// the area marked as drawn, whether one cell is painted or the board is redrawn.
TEST_F(BoardTest, ACornerCellRepaintedAloneIsMarkedAsDrawn) {
    // The pointer's own marks stay in the middle, away from the corners.
    hidePointer(ed);
    ed.mouse.x = 320;
    ed.mouse.y = 240;
    showPointer(ed);
    for (Cell cell : {Cell{1, 1}, Cell{64, 64}}) {
        int left = test::boardX(cell.x) - 1, top = test::boardY(cell.y) - 1;
        auto covers = [&](const PixelRect& area, int x1, int y1, int x2, int y2) {
            return area.x1 <= x1 && area.y1 <= y1 && area.x2 >= x2 && area.y2 >= y2;
        };
        machine.screen().dirty = {};
        paintBoardCell(ed, cell.x, cell.y, 40);
        EXPECT_TRUE(covers(machine.screen().dirty, left, top, left + 5, top + 5))
            << "painted cell " << cell.x;
        icon().at(cell.x, cell.y) = 90;
        machine.screen().dirty = {};
        redrawBoard(ed);
        const PixelRect& dirty = machine.screen().dirty;
        EXPECT_TRUE(covers(dirty, left, top, left + 5, top + 5)) << "redrawn cell " << cell.x;
        EXPECT_TRUE(covers(dirty, 572 + cell.x, 158 + cell.y, 572 + cell.x, 158 + cell.y));
    }
}

}  // namespace
}  // namespace vld
