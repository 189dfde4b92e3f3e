#pragma once

#ifndef _WIN32
#include <termios.h>
#endif

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/console.h"

namespace vld {

// The terminal the program was started from, code page 437 written as UTF-8. On a terminal it
// draws with ANSI colours and cursor moves (a Windows console in its VT mode); when the output
// is a file or pipe it writes the same text plainly, line after line.
class TerminalConsole : public Console {
  public:
    TerminalConsole();
    ~TerminalConsole() override;

    void write(std::string_view cp437Text) override;
    void setColours(uint8_t foreground, uint8_t background) override;
    void moveCursor(int column, int row) override;
    void clearScreen() override;
    void clearToEndOfLine() override;
    void putCell(int column, int row, uint8_t character, uint8_t attribute) override;
    void flushCells() override;
    std::optional<uint8_t> readKey() override;
    void flushKeys() override;
    void setEcho(bool shown) override;
    bool interactive() const override { return keyboardIsTerminal_; }

  private:
    struct Cell {
        uint8_t character = ' ';
        uint8_t attribute = 7;
    };
    void emit(const std::string& text);
    std::string colourSequence(uint8_t attribute) const;

    bool ansi_ = false;
    bool keyboardIsTerminal_ = false;
#ifdef _WIN32
    std::optional<unsigned long> echoing_;  // the console's input mode to put back
    unsigned outputCodePage_ = 0;           // the code page to put back
#else
    std::optional<termios> echoing_;  // the settings to put back while echo is off
#endif
    bool atLineStart_ = true;
    std::array<Cell, kConsoleColumns * kConsoleRows> cells_{};
    std::array<bool, kConsoleRows> rowTouched_{};
};

}  // namespace vld
