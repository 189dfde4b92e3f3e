#include "editor/shell/startup_checks.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/editor.h"
#include "editor/screen/driver_file.h"
#include "editor/screen/screen_picture.h"
#include "editor/shell/program_end.h"
#include "platform/byte_file.h"
#include "platform/data_files.h"

namespace vld {

namespace {

// No data file of the program comes near this; a larger one is not read.
constexpr uint64_t kLargestDataFile = 4u << 20;

// The file's bytes, or nothing when it cannot be opened and read.
std::optional<std::vector<uint8_t>> readDataFile(std::string_view name) {
    auto path = findDataFile(name);
    ByteFile file;
    if (!path || !file.open(*path)) return std::nullopt;
    try {
        // At most a little over 4 MiB, which a 32-bit size (the browser's) holds.
        std::vector<uint8_t> bytes(
            static_cast<size_t>(std::min(file.size(), kLargestDataFile + 1)));
        bytes.resize(file.read(bytes));
        return bytes;
    } catch (const IoError&) {
        return std::nullopt;
    }
}

// Whether a data file's bytes can be what the program needs of it: a damaged one would draw
// garbage or stop the program later, far from its cause.
bool isSound(std::string_view name, const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kLargestDataFile) return false;
    if (name == kDriverFile) return decodeDriverFile(bytes).has_value();
    // An exit screen cut short is harmless: the cells past its end show character 26.
    if (name == kExitScreenFile) return true;
    return screenPictureIsSound(bytes);
}

[[noreturn]] void refuseFile(Editor& ed, const std::string& problem) {
    tellUser(ed, problem +
                     "\a\n\n"
                     "For the latest version of this game, please\n"
                     "download the latest VELDAMOR release from its project page.\n");
    throw ProgramEnd{1};
}

}  // namespace

void checkRequiredFiles(Editor& ed) {
    static constexpr std::array kRequired = {kTitleScreenFile, kEditorScreenFile, kDriverFile,
                                             kExitScreenFile};
    for (std::string_view name : kRequired) {
        // The messages name each file in capitals, as DOS listed them.
        std::string shown(name);
        for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::optional<std::vector<uint8_t>> bytes = readDataFile(name);
        if (!bytes) refuseFile(ed, "The file " + shown + " is missing.");
        if (!isSound(name, *bytes)) refuseFile(ed, "The file " + shown + " is damaged.");
    }
}

void checkHardware(Editor& ed) {
    Console& console = ed.machine.console();
    bool displayFound = ed.machine.displayAvailable();
    if (ed.mousePresent && displayFound) return;
    std::string missing = std::string(ed.mousePresent ? "" : "Mouse driver not detected.\n") +
                          (displayFound ? "" : "VGA card not detected.\n");
    // Nobody can press Y without a terminal: the check fails.
    if (!console.interactive())
        fatalMessage(ed, missing + (displayFound ? "VELDAMOR cannot go on without a mouse."
                                                 : kNoDisplayMessage));
    console.write(missing);
    console.write(
        "\n"
        "I cannot detect the above required items.\n"
        "If you think you have the items listed above, press Y to continue ...\n"
        "\n"
        "Otherwise, press any other key to quit (recommended) ...\n"
        "\n");
    auto key = console.readKey();
    if (key && std::toupper(*key) == 'Y') return;
    // Without a display there is nothing to go on with: the end scripts see is the same as with
    // no terminal. Leaving for want of only a mouse is the user's choice, not a failure.
    if (!displayFound) fatalMessage(ed, kNoDisplayMessage);
    throw ProgramEnd{0};
}

}  // namespace vld
