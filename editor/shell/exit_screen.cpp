#include "editor/shell/exit_screen.h"

#include <string>

#include "editor/core/editor.h"
#include "editor/files/text_reader.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/message_panel.h"
#include "platform/data_files.h"

namespace vld {

namespace {
constexpr int kSkippedBytes = 26;
constexpr int kStoredRows = 24;
constexpr int kCountdownColumn = 39;
constexpr uint8_t kYellow = 14, kLightGrey = 7, kBlack = 0;
}  // namespace

void copyExitScreen(TextReader& file, Console& console) {
    for (int skip = 0; skip < kSkippedBytes; ++skip) file.readByte();
    // Rows 1..24 as the text screen's memory holds them: character, attribute, cell by cell.
    // A short file reads 26s, so its missing cells show character 26 in attribute 26.
    for (int row = 1; row <= kStoredRows; ++row) {
        for (int column = 1; column <= kConsoleColumns; ++column) {
            uint8_t character = file.readByte();
            console.putCell(column, row, character, file.readByte());
        }
    }
}

void showExitScreen(Editor& ed) {
    ed.gfx.closeGraphics();
    Console& console = ed.machine.console();
    console.setColours(kLightGrey, kBlack);
    console.clearScreen();

    TextReader file;
    auto path = findDataFile(kExitScreenFile);
    if (!path || !file.open(*path)) throw IoError("cannot open qj.008");
    copyExitScreen(file, console);
    file.close();
    console.flushCells();

    // Nobody at a terminal would see the countdown: the program ends at once.
    if (console.interactive()) {
        // Keys typed meanwhile are neither shown nor left for the shell.
        console.setEcho(false);
        console.setColours(kYellow, kBlack);
        for (int n = 10; n >= 0; --n) {
            console.moveCursor(kCountdownColumn, kStoredRows);
            if (n < 10) delayMs(ed, 1000);
            console.write(std::to_string(n));
            console.clearToEndOfLine();
        }
        console.moveCursor(1, kStoredRows);
        console.setColours(kLightGrey, kBlack);
        console.clearToEndOfLine();
    }
    console.flushKeys();
    console.setEcho(true);
}

}  // namespace vld
