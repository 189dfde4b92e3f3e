#include "platform/standard_colours.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

// Entries as a VGA card holds them after the 256-colour mode is set, a few of each group: the PC
// colours, the grey ramp, the corners and steps of the hue wheel in each of its nine bands, and
// the black tail.
TEST(StandardVgaColours, MatchTheCardsPowerOnTable) {
    struct Case {
        int entry;
        Rgb6 colour;
    };
    for (Case c : {
             Case{0, {0, 0, 0}},      Case{1, {0, 0, 42}},     Case{6, {42, 21, 0}},
             Case{8, {21, 21, 21}},   Case{14, {63, 63, 21}},  Case{15, {63, 63, 63}},
             Case{16, {0, 0, 0}},     Case{17, {5, 5, 5}},     Case{19, {11, 11, 11}},
             Case{23, {24, 24, 24}},  Case{28, {45, 45, 45}},  Case{30, {56, 56, 56}},
             Case{31, {63, 63, 63}},  Case{32, {0, 0, 63}},    Case{33, {16, 0, 63}},
             Case{34, {31, 0, 63}},   Case{35, {47, 0, 63}},   Case{36, {63, 0, 63}},
             Case{37, {63, 0, 47}},   Case{40, {63, 0, 0}},    Case{44, {63, 63, 0}},
             Case{48, {0, 63, 0}},    Case{52, {0, 63, 63}},   Case{55, {0, 16, 63}},
             Case{56, {31, 31, 63}},  Case{57, {39, 31, 63}},  Case{60, {63, 31, 63}},
             Case{80, {45, 45, 63}},  Case{81, {49, 45, 63}},  Case{83, {58, 45, 63}},
             Case{104, {0, 0, 28}},   Case{105, {7, 0, 28}},   Case{128, {14, 14, 28}},
             Case{129, {17, 14, 28}}, Case{131, {24, 14, 28}}, Case{141, {24, 28, 14}},
             Case{152, {20, 20, 28}}, Case{176, {0, 0, 16}},   Case{177, {4, 0, 16}},
             Case{200, {8, 8, 16}},   Case{224, {11, 11, 16}}, Case{225, {12, 11, 16}},
             Case{226, {13, 11, 16}}, Case{227, {15, 11, 16}}, Case{247, {11, 12, 16}},
             Case{248, {0, 0, 0}},    Case{255, {0, 0, 0}},
         }) {
        Rgb6 got = standardVgaColours()[c.entry];
        EXPECT_EQ(got, c.colour) << "entry " << c.entry << " is " << int(got.red) << ","
                                 << int(got.green) << "," << int(got.blue);
    }
}

}  // namespace
}  // namespace vld
