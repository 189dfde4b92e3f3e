/*
 * Pins the widening of 6-bit DAC levels to 8 bits, alone and in whole colours.
 */
#include "platform/dac_colour.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

TEST(DacColour, LevelsWidenToTheFullEightBitRange) {
    struct Case {
        uint8_t level, shown;
    };
    // The division truncates: 32 * 255 / 63 is 129.5 and gives 129.
    for (Case c : {Case{0, 0}, Case{1, 4}, Case{21, 85}, Case{32, 129}, Case{42, 170},
                   Case{62, 250}, Case{63, 255}})
        EXPECT_EQ(shownLevel(c.level), c.shown) << "level " << int(c.level);
}

TEST(DacColour, EachComponentKeepsItsPlace) {
    EXPECT_EQ(shownColour(Rgb6{63, 21, 0}), (Rgb8{255, 85, 0}));
    EXPECT_EQ(shownColour(Rgb6{0, 42, 63}), (Rgb8{0, 170, 255}));
}

}  // namespace
}  // namespace vld
