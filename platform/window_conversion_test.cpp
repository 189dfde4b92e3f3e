#include "platform/window_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

namespace vld {
namespace {

constexpr uint32_t kUntouched = 0xdeadbeef;  // window pixels no conversion may write

// A window of the screen at a scale, with a border round the picture, and the screen it shows.
struct WindowFixture {
    int scale, border;
    int width, height;
    std::vector<uint32_t> pixels;
    Framebuffer screen;
    Framebuffer::Pixels shown{};
    std::array<uint32_t, 256> dac{};
    std::vector<WindowArea> areas;

    WindowFixture(int scale_, int border_)
        : scale(scale_),
          border(border_),
          width(kScreenWidth * scale_ + 2 * border_),
          height(kScreenHeight * scale_ + 2 * border_),
          pixels(static_cast<size_t>(width) * height, kUntouched) {
        for (int entry = 0; entry < 256; ++entry)
            dac[static_cast<size_t>(entry)] = 0x010203u * static_cast<uint32_t>(entry) + 7;
    }
    WindowPixels window() {
        return {reinterpret_cast<uint8_t*>(pixels.data()), static_cast<size_t>(width) * 4, scale,
                border, border};
    }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    // The window pixel of the middle of screen pixel (x, y).
    uint32_t& of(int x, int y) { return at(border + x * scale + scale / 2, border + y * scale); }
    void convert(const PixelRect& rect, bool onlyDiffering) {
        areas.clear();
        convertToWindow(screen, rect, onlyDiffering, dac, shown, window(), areas);
    }
    void convertDirty() {
        convert(screen.dirty, true);
        screen.dirty = {};
    }
    // Every window pixel of the picture shows its screen pixel; the border is never written.
    ::testing::AssertionResult showsTheScreen() {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                int sx = (x - border) / scale, sy = (y - border) / scale;
                bool inside = x >= border && y >= border && sx < kScreenWidth && sy < kScreenHeight;
                uint32_t expected = inside ? dac[screen.at(sx, sy)] : kUntouched;
                if (at(x, y) != expected) {
                    return ::testing::AssertionFailure()
                           << "window pixel (" << x << ", " << y << ") is " << at(x, y) << ", not "
                           << expected;
                }
            }
        }
        if (shown != screen.pixels)
            return ::testing::AssertionFailure() << "shown is not the screen";
        return ::testing::AssertionSuccess();
    }
    bool inAnArea(int x, int y) const {
        return std::any_of(areas.begin(), areas.end(), [&](const WindowArea& a) {
            return x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height;
        });
    }
};

// At every scale and offset, after frames that change parts of rows (spans that start and end
// anywhere in a word, rows that repeat the row above over part of what changed, changes at
// both edges) and a frame of new colours, the window shows the screen, and every window pixel
// that changed lies in an area that is reported.
TEST(WindowConversionTest, TheWindowShowsTheScreenAfterEachPartialFrame) {
    struct Case {
        int scale, border;
    };
    for (const Case& c :
         {Case{1, 0}, Case{1, 3}, Case{2, 0}, Case{2, 5}, Case{3, 1}, Case{4, 2}, Case{5, 0}}) {
        SCOPED_TRACE("scale " + std::to_string(c.scale) + ", border " + std::to_string(c.border));
        WindowFixture w(c.scale, c.border);
        std::mt19937 random(static_cast<unsigned>(c.scale * 31 + c.border));
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x)
                w.screen.row(y)[x] = static_cast<uint8_t>((x / 5 + y / 3) % 90);
        }
        w.convert({0, 0, kScreenWidth - 1, kScreenHeight - 1}, false);
        ASSERT_TRUE(w.showsTheScreen()) << "the first frame";
        for (int frame = 0; frame < 30; ++frame) {
            // Odd frames are a few changes in the rectangle round them, even ones many in a
            // frame drawn whole.
            for (int change = 0; change < (frame % 2 ? 3 : 12); ++change) {
                int y = static_cast<int>(random() % kScreenHeight);
                int x1 = static_cast<int>(random() % kScreenWidth);
                int x2 = std::min(kScreenWidth - 1, x1 + static_cast<int>(random() % 90));
                if (change % 4 == 3 && y > 0) {
                    // The row takes what the row above shows, over more than it changes.
                    std::copy(w.screen.row(y - 1) + x1, w.screen.row(y - 1) + x2 + 1,
                              w.screen.row(y) + x1);
                } else {
                    for (int x = x1; x <= x2; x += 1 + static_cast<int>(random() % 3))
                        w.screen.row(y)[x] = static_cast<uint8_t>(random() % 256);
                }
                w.screen.touch(std::max(0, x1 - 20), std::max(0, y - 1), x2, y);
            }
            if (frame % 2 == 0) {
                w.screen.row(479)[639] = static_cast<uint8_t>(frame);
                w.screen.row(0)[0] = static_cast<uint8_t>(frame + 1);
                w.screen.touchAll();
            }
            std::vector<uint32_t> before = w.pixels;
            w.convertDirty();
            ASSERT_TRUE(w.showsTheScreen()) << "frame " << frame;
            for (int y = 0; y < w.height; ++y) {
                for (int x = 0; x < w.width; ++x) {
                    size_t i = static_cast<size_t>(y) * w.width + x;
                    if (before[i] != w.pixels[i]) {
                        ASSERT_TRUE(w.inAnArea(x, y))
                            << "frame " << frame << ": window pixel (" << x << ", " << y
                            << ") changed outside the areas";
                    }
                }
            }
        }
        // New colours: what the rectangle shows is written whether it differs or not.
        for (uint32_t& pixel : w.dac) pixel ^= 0x00ff00ffu;
        w.convert({0, 0, kScreenWidth - 1, kScreenHeight - 1}, false);
        EXPECT_TRUE(w.showsTheScreen()) << "after new colours";
        ASSERT_EQ(w.areas.size(), 1u);
        EXPECT_EQ(w.areas[0].x, c.border);
        EXPECT_EQ(w.areas[0].width, kScreenWidth * c.scale);
        EXPECT_EQ(w.areas[0].height, kScreenHeight * c.scale);
    }
}

// What does not differ from what the window shows is not written, even inside the rectangle
// drawn: far from the pixels that changed, window pixels set to another value keep it, and the
// area is the changed pixels' rows from the first changed column to the last.
TEST(WindowConversionTest, OnlyThePixelsThatDifferAreWrittenAndReported) {
    WindowFixture w(2, 4);
    w.convert({0, 0, kScreenWidth - 1, kScreenHeight - 1}, false);
    for (int x = 0; x < kScreenWidth; ++x) {
        w.of(x, 100) = kUntouched;
        w.of(x, 101) = kUntouched;
    }
    w.screen.row(100)[37] = 9;
    w.screen.row(100)[600] = 9;
    w.screen.touchAll();
    w.convertDirty();
    EXPECT_EQ(w.of(37, 100), w.dac[9]);
    EXPECT_EQ(w.of(600, 100), w.dac[9]);
    for (int x : {0, 20, 60, 300, 580, 620, 639}) {
        EXPECT_EQ(w.of(x, 100), kUntouched) << "column " << x << " of the changed row";
        EXPECT_EQ(w.of(x, 101), kUntouched) << "column " << x << " of the row below";
    }
    ASSERT_EQ(w.areas.size(), 1u);
    EXPECT_EQ(w.areas[0].x, 4 + 37 * 2);
    EXPECT_EQ(w.areas[0].y, 4 + 100 * 2);
    EXPECT_EQ(w.areas[0].width, (600 - 37 + 1) * 2);
    EXPECT_EQ(w.areas[0].height, 2);
    // A frame drawn again as it was changes nothing.
    w.screen.touchAll();
    w.convertDirty();
    EXPECT_TRUE(w.areas.empty());
}

// Within a row the words that differ are written in stretches: neighbours and a word between
// two that differ together, two equal words or more apart; this holds across the 64th word of
// the row (column 512) and up to a right edge in the middle of a word, past which nothing is
// looked at.
TEST(WindowConversionTest, ARowIsWrittenInStretchesOfTheWordsThatDiffer) {
    WindowFixture w(1, 0);
    w.convert({0, 0, kScreenWidth - 1, kScreenHeight - 1}, false);
    for (int x = 0; x < kScreenWidth; ++x) w.of(x, 7) = kUntouched;
    // Words 63 and 64 (one stretch), 66 (after one equal word: the same stretch), 69 (after two:
    // a stretch of its own).
    for (int x : {507, 514, 530, 555}) w.screen.row(7)[x] = 5;
    w.screen.touchAll();
    w.convertDirty();
    for (int x : {507, 514, 530, 555}) EXPECT_EQ(w.of(x, 7), w.dac[5]) << "column " << x;
    for (int x = 508; x < 530; ++x)
        EXPECT_EQ(w.of(x, 7), w.dac[w.screen.at(x, 7)]) << "column " << x;
    for (int x : {506, 531, 540, 554, 556}) EXPECT_EQ(w.of(x, 7), kUntouched) << "column " << x;
    ASSERT_EQ(w.areas.size(), 1u);
    EXPECT_EQ(w.areas[0].x, 507);
    EXPECT_EQ(w.areas[0].width, 555 - 507 + 1);

    // A change just past the right edge, in the edge's word, is not this frame's.
    w.screen.row(9)[519] = 6;
    w.convert({0, 9, 518, 9}, true);
    EXPECT_TRUE(w.areas.empty());
    EXPECT_EQ(w.shown[9 * kScreenWidth + 519], 0);
}

}  // namespace
}  // namespace vld
