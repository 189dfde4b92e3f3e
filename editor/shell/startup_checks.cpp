#include "editor/shell/startup_checks.h"

#include <array>
#include <cctype>
#include <fstream>
#include <string>

#include "editor/core/editor.h"
#include "editor/shell/program_end.h"
#include "platform/data_files.h"

namespace vld {

namespace {

bool opensForReading(const char* name) {
    auto path = findDataFile(name);
    return path && std::ifstream(*path).is_open();
}

}  // namespace

void checkRequiredFiles(Editor& ed) {
    static constexpr std::array kRequired = {"VLD.001", "VLD.002", "VISTERA.002", "QJ.008"};
    Console& console = ed.machine.console();
    for (const char* name : kRequired) {
        if (opensForReading(name)) continue;
        console.write(std::string("The file ") + name + " is missing.\a\n");
        console.write("\n");
        console.write("For the latest version of this game, please\n");
        console.write("download the latest VELDAMOR release from its project page.\n");
        console.write("\n");
        throw ProgramEnd{0};
    }
}

void checkHardware(Editor& ed) {
    Console& console = ed.machine.console();
    bool displayFound = ed.machine.displayAvailable();
    if (!ed.mousePresent) console.write("Mouse driver not detected.\n");
    if (!displayFound) console.write("VGA card not detected.\n");
    if (ed.mousePresent && displayFound) return;
    console.write(
        "\n"
        "I cannot detect the above required items.\n"
        "If you think you have the items listed above, press Y to continue ...\n"
        "\n"
        "Otherwise, press any other key to quit (recommended) ...\n"
        "\n");
    auto key = console.readKey();
    if (!key || std::toupper(*key) != 'Y') throw ProgramEnd{0};
}

}  // namespace vld
