#include "platform/colour_usage.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

std::array<bool, 256> only(int entry) {
    std::array<bool, 256> changed{};
    changed[static_cast<size_t>(entry)] = true;
    return changed;
}

TEST(ColourUsageTest, AnEntryCostsTheBoxWhereItIsUsedAndShrinksWhenMeasuredAgain) {
    Framebuffer screen;
    ColourUsage usage;
    EXPECT_TRUE(usage.areaOf(only(9), screen).empty()) << "nowhere yet";
    screen.pixels[static_cast<size_t>(10 * kScreenWidth + 20)] = 9;
    screen.pixels[static_cast<size_t>(30 * kScreenWidth + 5)] = 9;
    usage.noteDrawn(screen, {0, 0, kScreenWidth - 1, kScreenHeight - 1});
    PixelRect box = usage.areaOf(only(9), screen);
    EXPECT_EQ(box.x1, 5);
    EXPECT_EQ(box.y1, 10);
    EXPECT_EQ(box.x2, 20);
    EXPECT_EQ(box.y2, 30);

    // Drawn over and drawn elsewhere: the box follows the pixels as they are.
    screen.pixels[static_cast<size_t>(30 * kScreenWidth + 5)] = 0;
    screen.pixels[static_cast<size_t>(400 * kScreenWidth + 600)] = 9;
    usage.noteDrawn(screen, {5, 30, 5, 30});
    usage.noteDrawn(screen, {600, 400, 600, 400});
    box = usage.areaOf(only(9), screen);
    EXPECT_EQ(box.x1, 20);
    EXPECT_EQ(box.y1, 10);
    EXPECT_EQ(box.x2, 600);
    EXPECT_EQ(box.y2, 400);
    EXPECT_TRUE(usage.areaOf(only(8), screen).empty());
}

}  // namespace
}  // namespace vld
