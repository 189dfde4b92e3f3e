#pragma once

// Screens pinned by pictures someone has looked at: a shot of the framebuffer with the DAC it
// is shown through, compared pixel for pixel and entry for entry with an indexed PNG kept
// under tests/pictures. VELDAMOR_REWRITE_PICTURES=1 writes the shots as the new pictures.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/machine.h"

namespace vld::test {

struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;  // row after row
    DacTable dac{};
};

// The part of the screen inside the rectangle (the whole screen by default), with the DAC.
Shot shotOf(const Framebuffer& screen, const DacTable& dac,
            PixelRect area = {0, 0, kScreenWidth - 1, kScreenHeight - 1});

// Whether the shot equals tests/pictures/NAME.png. When it does not, the shot and a difference
// picture (differing pixels bright, the rest dimmed) go to the build folder and the message
// names the first differing pixels and DAC entries.
::testing::AssertionResult matchesPicture(const std::string& name, const Shot& shot);

}  // namespace vld::test
