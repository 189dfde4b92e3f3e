#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vld {

// What the editor's command line asks for. "/O" (either case) goes on when graphics fail; one
// name is a reel data file to open; "--" ends the options, so that a file may start with "-".
struct CommandLine {
    bool help = false;     // --help, -h
    bool version = false;  // --version
    bool allowGraphicsFailure = false;
    std::optional<std::filesystem::path> reelFile;
    // What was not understood, as one line for the user; empty when all was.
    std::string error;
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vld
