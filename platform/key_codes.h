#pragma once

#include <cstdint>

namespace vld {

// Key codes as the program reads them from the keyboard (see the glossary in machine.h).
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEscape = 27;
// Stands for "no key read yet" in the prompts: no key of the keyboard gives it.
inline constexpr uint8_t kNoKey = 255;

// The code-page-437 full block: the prompts' text cursor and the bars that blank a line.
inline constexpr uint8_t kFullBlock = 219;

}  // namespace vld
