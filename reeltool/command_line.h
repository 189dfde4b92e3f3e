#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "reeltool/dithering.h"
#include "reeltool/spin_gif.h"

namespace vld {

// What a vldreel command line asks for, past the command's name.
struct Options {
    std::vector<std::string> files;
    bool force = false;
    bool quiet = false;
    std::optional<int> icon;
    int scale = 1;
    std::optional<ReelStops> stops;
    std::optional<uint32_t> seed;
    int fps = kFastestGifFrames;
    bool loop = false;
    bool transparent = false;
    bool json = false;
    bool remap = false;
    Dither dither = Dither::None;
    std::optional<int> columns, padding;
    std::optional<std::string> data;
};

// An option: its name, the placeholder of its value (empty for a switch), what it does, and
// how its value lands in the options (a UsageError when the value is wrong).
struct ReelOption {
    std::string_view name;
    std::string_view value;
    std::string_view help;
    void (*take)(Options& options, const std::string& value);

    // As the help and the manual name it: "--name VALUE", or "--name" for a switch.
    std::string tag() const;
};

// Every option any command takes.
const std::vector<ReelOption>& reelOptions();

// One way to call a command: its synopsis after "vldreel " and what it does, in a few words.
struct CommandForm {
    std::string_view synopsis;
    std::string_view summary;
};

// A command: its name, the options it takes (any other is a usage error), the ways to call it,
// and the job. The job returns the exit code and throws Failure or UsageError.
struct ReelCommand {
    std::string_view name;
    std::vector<std::string_view> options;
    std::vector<CommandForm> forms;
    int (*run)(const Options& options, std::ostream& out, std::ostream& err);
};

// The command among these that the first argument names, its arguments parsed; a UsageError
// for an unknown command, an option it does not take or a value that is wrong or missing.
const ReelCommand& chosenCommand(const std::vector<ReelCommand>& commands,
                                 const std::vector<std::string>& arguments, Options& options);

// "usage: vldreel ..." with every command's forms, shown after a usage error.
std::string usageText(const std::vector<ReelCommand>& commands);

// What --help prints: each form with its summary, then each option with the commands that take
// it.
std::string helpText(const std::vector<ReelCommand>& commands);

}  // namespace vld
