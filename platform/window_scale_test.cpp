#include "platform/window_scale.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

TEST(WindowScaleTest, TheLargestWholeScaleThatFitsTheWorkAreaWithTheFrame) {
    struct Case {
        int workWidth, workHeight;
        FrameBorders frame;
        int scale;
    };
    const FrameBorders titleBar{30, 0, 0, 0}, edges{30, 2, 2, 2};
    for (const Case& c :
         {Case{1280, 1024, {}, 2}, Case{1280, 1024, titleBar, 2}, Case{1280, 996, titleBar, 2},
          Case{1280, 989, titleBar, 1}, Case{1280, 1024, edges, 1}, Case{1920, 1080, titleBar, 2},
          Case{2560, 1440, titleBar, 2}, Case{2560, 1600, titleBar, 3},
          Case{3840, 2160, titleBar, 4}, Case{1024, 768, {}, 1}, Case{800, 600, {}, 1},
          Case{0, 0, {}, 1}}) {
        EXPECT_EQ(largestFittingScale(640, 480, c.workWidth, c.workHeight, c.frame), c.scale)
            << c.workWidth << " x " << c.workHeight << ", frame top " << c.frame.top;
    }
}

// Measured against an X server's own scaling (Xvfb, pixman) up to 13x: 9x to 11x put window
// pixels on the wrong picture pixel, the other scales none.
TEST(WindowScaleTest, TheServerScalesExactlyWhereItsFixedPointLandsEveryPixel) {
    for (int scale = 1; scale <= 13; ++scale) {
        bool exact = scale < 9 || scale > 11;
        EXPECT_EQ(serverScalesExactly(scale, 640, 480), exact) << scale << "x";
    }
    EXPECT_FALSE(serverScalesExactly(0, 640, 480));
}

}  // namespace
}  // namespace vld
