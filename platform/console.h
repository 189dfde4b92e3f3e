#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vld {

inline constexpr int kConsoleColumns = 80;
inline constexpr int kConsoleRows = 25;

// The text console the programs were started from: 80 x 25 cells, each a code-page-437
// character with a colour attribute (low nibble foreground, high nibble background).
// Columns and rows count from 1, as on the PC text screen.
class Console {
  public:
    virtual ~Console() = default;

    // Text written at the cursor in the current colours; "\n" ends a line.
    virtual void write(std::string_view cp437Text) = 0;
    virtual void setColours(uint8_t foreground, uint8_t background) = 0;
    virtual void moveCursor(int column, int row) = 0;
    virtual void clearScreen() = 0;
    virtual void clearToEndOfLine() = 0;
    // One cell written directly, as into the text screen's memory; the cursor does not move.
    virtual void putCell(int column, int row, uint8_t character, uint8_t attribute) = 0;
    // Shows what putCell wrote (a terminal draws the cells in one go).
    virtual void flushCells() = 0;

    // Blocks for one key; nothing when the input has ended.
    virtual std::optional<uint8_t> readKey() = 0;
    // Discards keys typed so far.
    virtual void flushKeys() = 0;
    // Whether keys typed on the console are shown on it (they are, unless switched off).
    virtual void setEcho(bool shown) = 0;
    // Whether someone can answer at the console: the keyboard is a terminal. Started from a
    // desktop menu it is not, and nothing may wait for the console's keys or eyes.
    virtual bool interactive() const = 0;
};

}  // namespace vld
