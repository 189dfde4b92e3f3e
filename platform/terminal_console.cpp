/*
 * Turns console calls into bytes on stdout, in one of two styles chosen by ansi_: escape
 * sequences, or plain lines. Text given to write goes out at once, while putCell only stores a
 * cell and marks its row, and flushCells later draws the marked rows. In the plain style
 * atLineStart_ remembers whether the last output ended a line, which is how cursor moves and
 * screen clears decide on a line break.
 */
#include "platform/terminal_console.h"

#include "platform/cp437.h"

namespace vld {

namespace {
// PC colour numbers (blue = 1, red = 4) to ANSI ones (red = 1, blue = 4).
constexpr std::array<int, 8> kAnsiOfPcColour = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

void TerminalConsole::emit(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::string TerminalConsole::colourSequence(uint8_t attribute) const {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x0F;
    // Attribute 0x1E has foreground 14, giving 90 + 3 = 93, and background 1, giving 40 + 4 = 44.
    // The leading 0 in the sequence drops earlier attributes first.
    int fgCode = (foreground < 8 ? 30 : 90) + kAnsiOfPcColour[foreground & 7];
    int bgCode = (background < 8 ? 40 : 100) + kAnsiOfPcColour[background & 7];
    return "\x1b[0;" + std::to_string(fgCode) + ";" + std::to_string(bgCode) + "m";
}

void TerminalConsole::write(std::string_view cp437Text) {
    if (cp437Text.empty()) return;
    // Written text goes through the console's teletype: bell, backspace, line feed and
    // carriage return act; every other byte shows its glyph.
    std::string out;
    for (char ch : cp437Text) {
        if (ch == '\a' || ch == '\b' || ch == '\n' || ch == '\r') {
            out.push_back(ch);
        } else {
            appendUtf8(out, cp437ToUnicode(static_cast<uint8_t>(ch)));
        }
    }
    emit(out);
    atLineStart_ = cp437Text.back() == '\n';
}

void TerminalConsole::setColours(uint8_t foreground, uint8_t background) {
    if (ansi_) emit(colourSequence(static_cast<uint8_t>((background << 4) | (foreground & 0x0F))));
}

void TerminalConsole::moveCursor(int column, int row) {
    if (ansi_) {
        emit("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
    } else if (!atLineStart_) {
        // A move becomes a line break only when a line is open, so several moves in a row leave no
        // blank lines.
        write("\n");
    }
}

void TerminalConsole::clearScreen() {
    if (ansi_) {
        emit("\x1b[2J\x1b[H");
    } else if (!atLineStart_) {
        write("\n");
    }
    cells_.fill(Cell{});
}

void TerminalConsole::clearToEndOfLine() {
    if (ansi_) emit("\x1b[K");
}

void TerminalConsole::putCell(int column, int row, uint8_t character, uint8_t attribute) {
    // Columns and rows count from 1; a cell outside the screen is dropped before it can index past
    // the arrays.
    if (column < 1 || column > kConsoleColumns || row < 1 || row > kConsoleRows) return;
    cells_[(row - 1) * kConsoleColumns + column - 1] = Cell{character, attribute};
    rowTouched_[row - 1] = true;
}

void TerminalConsole::flushCells() {
    std::string out;
    for (int row = 1; row <= kConsoleRows; ++row) {
        if (!rowTouched_[row - 1]) continue;
        const Cell* line = &cells_[(row - 1) * kConsoleColumns];
        if (ansi_) {
            out += "\x1b[" + std::to_string(row) + ";1H";
            // No attribute equals -1, so each row's first cell sets its colour; later cells do so
            // only on a change.
            int shown = -1;
            for (int column = 0; column < kConsoleColumns; ++column) {
                if (line[column].attribute != shown) {
                    shown = line[column].attribute;
                    out += colourSequence(line[column].attribute);
                }
                appendUtf8(out, cp437ToUnicode(line[column].character));
            }
        } else {
            std::string text;
            for (int column = 0; column < kConsoleColumns; ++column) {
                text.push_back(static_cast<char>(line[column].character));
            }
            // For a row of spaces the search returns npos, and npos + 1 wraps to 0, so the whole
            // text is erased and an empty line remains.
            text.erase(text.find_last_not_of(' ') + 1);
            out += cp437ToUtf8(text) + "\n";
        }
        rowTouched_[row - 1] = false;
    }
    if (ansi_) out += "\x1b[0m";
    emit(out);
    atLineStart_ = !ansi_;
}

}  // namespace vld
