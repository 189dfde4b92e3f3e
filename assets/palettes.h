#pragma once

#include <array>
#include <cstdint>

#include "platform/machine.h"

namespace vld {

// Palette entries the screens use beyond the 16 standard colours.
namespace ui {
inline constexpr uint8_t kScreenBackground = 224;
inline constexpr uint8_t kButtonText = 226;
inline constexpr uint8_t kButtonEdge = 227;
inline constexpr uint8_t kTitleBackground = 228;
}  // namespace ui

// The editor screen's palette as the picture files store it: 256 entries of 8-bit values.
std::array<uint8_t, 768> editorPalette();

}  // namespace vld
