#include "platform/colour_usage.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

void put(Framebuffer& screen, int x, int y, uint8_t colour) {
    screen.pixels[static_cast<size_t>(y * kScreenWidth + x)] = colour;
    screen.touch(x, y, x, y);
}

void expectRect(const PixelRect& rect, int x1, int y1, int x2, int y2) {
    EXPECT_EQ(rect.x1, x1);
    EXPECT_EQ(rect.y1, y1);
    EXPECT_EQ(rect.x2, x2);
    EXPECT_EQ(rect.y2, y2);
}

TEST(ColourUsageTest, AChangedEntryCostsTheBoxWhereItIsUsedAndTheBoxFollowsThePixels) {
    Framebuffer screen;
    ColourUsage usage;
    usage.markChanged(9);
    EXPECT_TRUE(usage.takeRepaint(screen).empty()) << "colour 9 is nowhere yet";
    put(screen, 20, 10, 9);
    put(screen, 5, 30, 9);
    expectRect(usage.takeRepaint(screen), 5, 10, 20, 30);  // what was drawn
    EXPECT_TRUE(screen.dirty.empty());
    usage.markChanged(9);
    EXPECT_TRUE(usage.anyChanged());
    expectRect(usage.takeRepaint(screen), 5, 10, 20, 30);  // where 9 is used
    EXPECT_FALSE(usage.anyChanged());

    // Drawn over and drawn elsewhere, one pixel at a time: the box grows, then is measured
    // afresh when the entry changes.
    put(screen, 5, 30, 0);
    usage.takeRepaint(screen);
    put(screen, 600, 400, 9);
    usage.takeRepaint(screen);
    usage.markChanged(9);
    expectRect(usage.takeRepaint(screen), 20, 10, 600, 400);
    // A pixel drawn inside the box changes nothing about it; one just outside grows it.
    put(screen, 20, 11, 9);
    usage.takeRepaint(screen);
    put(screen, 601, 401, 9);
    usage.takeRepaint(screen);
    usage.markChanged(9);
    expectRect(usage.takeRepaint(screen), 20, 10, 601, 401);
    usage.markChanged(8);
    EXPECT_TRUE(usage.takeRepaint(screen).empty());

    // A full redraw is not scanned as it is drawn; the next change measures.
    screen.pixels.fill(0);
    put(screen, 300, 200, 9);
    screen.touchAll();
    usage.takeRepaint(screen);
    usage.markChanged(9);
    expectRect(usage.takeRepaint(screen), 300, 200, 300, 200);
}

}  // namespace
}  // namespace vld
