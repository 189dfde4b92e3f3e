#pragma once

#include <cstdint>

namespace vld {

// Key codes as the program reads them from the keyboard (see the glossary in machine.h).
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEscape = 27;
// An extended key arrives as this, then its scan code.
inline constexpr uint8_t kExtendedKey = 0;
inline constexpr uint8_t kScanF1 = 59, kScanF2 = 60, kScanPageUp = 73, kScanPageDown = 81;
// Shift with F1..F10 gives scan codes of their own, 84..93, as on the PC.
inline constexpr uint8_t kScanShiftF1 = 84, kScanShiftF2 = 85;

// Ctrl with a letter: 1 for Ctrl+A to 26 for Ctrl+Z.
constexpr uint8_t ctrlKey(char letter) {
    return static_cast<uint8_t>(letter - 'A' + 1);
}

// Stands for "no key read yet" in the prompts: no key of the keyboard gives it.
inline constexpr uint8_t kNoKey = 255;

// The code-page-437 full block: the prompts' text cursor and the bars that blank a line.
inline constexpr uint8_t kFullBlock = 219;

}  // namespace vld
