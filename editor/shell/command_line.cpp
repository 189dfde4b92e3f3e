/*
 * Reads the arguments once from left to right into a CommandLine and stops at the first one it
 * can't accept, so the fields set before an error keep their values.
 */
#include "editor/shell/command_line.h"

namespace vld {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool options = true;
    for (const std::string& argument : arguments) {
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--help" || argument == "-h")) {
            line.help = true;
        } else if (options && argument == "--version") {
            line.version = true;
        } else if (options && (argument == "/O" || argument == "/o")) {
            line.allowGraphicsFailure = true;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            // A lone "-" is too short to be an option and falls through to the file name; "-O" is
            // refused, since only "/O" and "/o" are known.
            line.error = "unknown option '" + argument + "'";
        } else if (line.reelFile) {
            line.error = "one reel file at a time, not also '" + argument + "'";
        } else {
            line.reelFile = argument;
        }
        if (!line.error.empty()) {
            line.error = "vldedit: " + line.error + " (see vldedit --help)";
            break;
        }
    }
    return line;
}

}  // namespace vld
