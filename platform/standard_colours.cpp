#include "platform/standard_colours.h"

namespace vld {

DacTable standardVgaColours() {
    static constexpr uint8_t kPc[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                           {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                           {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                           {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
    DacTable colours{};
    for (int entry = 0; entry < 16; ++entry)
        colours[entry] = {kPc[entry][0], kPc[entry][1], kPc[entry][2]};
    for (int entry = 16; entry < 32; ++entry) {
        auto grey = static_cast<uint8_t>((entry - 16) * 63 / 15);
        colours[entry] = {grey, grey, grey};
    }
    for (int entry = 32; entry < 248; ++entry) {
        int cube = entry - 32;
        colours[entry] = {static_cast<uint8_t>(cube / 36 * 63 / 5),
                          static_cast<uint8_t>(cube / 6 % 6 * 63 / 5),
                          static_cast<uint8_t>(cube % 6 * 63 / 5)};
    }
    return colours;
}

}  // namespace vld
