#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace vld {

// A colour as today's screens and image files hold it: 8 bits a component.
struct Rgb8 {
    uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb8&) const = default;
};

// The colour a DAC entry shows: each 6-bit level widened so that 0 stays black and 63 is full
// brightness (21 and 42, the PC's dark and light levels, become 85 and 170).
constexpr uint8_t shownLevel(uint8_t level) {
    return static_cast<uint8_t>(level * 255 / 63);
}

constexpr Rgb8 shownColour(const Rgb6& entry) {
    return {shownLevel(entry.red), shownLevel(entry.green), shownLevel(entry.blue)};
}

}  // namespace vld
