/*
 * Reads the command line by two tables: the caller's commands, and the options kept here, each
 * with a function that checks its value and stores it in Options. chosenCommand finds the command
 * by the first argument, then walks the rest, setting files aside and running each option's
 * function as it is met. The usage and help texts are built from the same tables, so a new row
 * shows up there by itself. Bad input leaves as a thrown UsageError, and Options may be partly
 * filled by then.
 */
#include "reeltool/command_line.h"

#include <algorithm>
#include <cctype>

#include "editor/core/icon_set.h"
#include "editor/files/reel_png.h"
#include "reeltool/tool_failure.h"

namespace vld {

namespace {

// Takes digits only and three at most, so a sign, a space or a decimal point is refused and
// std::stoi cannot overflow. The range is checked after that: for 1 to 10, "010" gives 10, while
// "11", "+5" and an empty text throw the same message.
int wholeNumber(const std::string& text, int lowest, int highest, std::string_view option) {
    int value = 0;
    bool digits =
        !text.empty() && text.size() <= 3 &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (digits) value = std::stoi(text);
    if (!digits || value < lowest || value > highest)
        throw UsageError{std::string(option) + " takes a number from " + std::to_string(lowest) +
                         " to " + std::to_string(highest)};
    return value;
}

// "1,5,9": the icon each reel stops on, left to right.
ReelStops stopsFrom(const std::string& text) {
    ReelStops stops{};
    size_t from = 0;
    for (size_t reel = 0; reel < stops.size(); ++reel) {
        size_t comma = text.find(',', from);
        bool last = reel + 1 == stops.size();
        if (last != (comma == std::string::npos))
            throw UsageError{"--stops takes three icons, such as 1,5,9"};
        // For the last reel comma is npos, and substr cuts the oversized length to the end of the
        // text. The check above has settled the commas by now: "1,5" fails at the second reel and
        // "1,5,9,2" at the third. An empty place, as in "1,,9", is refused by wholeNumber.
        stops[reel] = wholeNumber(text.substr(from, comma - from), 1, kIconCount, "--stops");
        from = comma + 1;
    }
    return stops;
}

// Ten digits are enough for the largest seed, 4294967295, and whatever ten digits are given fit
// what std::stoull returns. So 4294967296 is turned down by the comparison and not by an overflow.
uint32_t seedFrom(const std::string& text) {
    bool digits =
        !text.empty() && text.size() <= 10 &&
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    if (!digits || std::stoull(text) > UINT32_MAX)
        throw UsageError{"--seed takes a number from 0 to " + std::to_string(UINT32_MAX)};
    return static_cast<uint32_t>(std::stoull(text));
}

// The pointer leads into the table that reelOptions() keeps until the program ends, so it stays
// good. The name must match whole, dashes included; null means no such option.
const ReelOption* optionNamed(std::string_view name) {
    const auto& options = reelOptions();
    auto found = std::find_if(options.begin(), options.end(),
                              [&](const ReelOption& option) { return option.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// A left column of this width: padded, or when longer on its own line.
std::string column(std::string text, size_t width) {
    // Text exactly as wide as the column also gets its own line, as no space would be left before
    // what follows.
    if (text.size() < width) return text + std::string(width - text.size(), ' ');
    return text + "\n" + std::string(width, ' ');
}

}  // namespace

// An empty value marks an option that takes none, and only its name is shown; otherwise the two
// are joined, as in "--icon N".
std::string ReelOption::tag() const {
    std::string text(name);
    if (!value.empty()) text.append(" ").append(value);
    return text;
}

const std::vector<ReelOption>& reelOptions() {
    // helpText prints the rows in this order. The second text is more than help: when it is empty,
    // chosenCommand reads no value for the option and passes an empty one on.
    static const std::vector<ReelOption> options = {
        {"--force", "",
         "replace files that exist (import and convert --icon change one icon in place)",
         [](Options& o, const std::string&) { o.force = true; }},
        {"--quiet", "", "nothing on standard output: not what was written, nor the colour error",
         [](Options& o, const std::string&) { o.quiet = true; }},
        {"--icon", "N", "the icon (1..10) a picture replaces or goes into",
         [](Options& o, const std::string& v) {
             o.icon = wholeNumber(v, 1, kIconCount, "--icon");
         }},
        {"--scale", "N", "N x 64 pixels square, N = 1..16 (default 1)",
         [](Options& o, const std::string& v) {
             o.scale = wholeNumber(v, 1, kLargestExportScale, "--scale");
         }},
        {"--transparent", "", "colour 24 marked transparent",
         [](Options& o, const std::string&) { o.transparent = true; }},
        {"--remap", "", "take a PCX picture's colours through its own palette",
         [](Options& o, const std::string&) { o.remap = true; }},
        {"--dither", "none|ordered|diffusion",
         "how colours the palette lacks are drawn (default none)",
         [](Options& o, const std::string& v) {
             // The accepted names are spelled out in this message and in the row above as well, so
             // all of them must change together with ditherNamed.
             std::optional<Dither> dither = ditherNamed(v);
             if (!dither) throw UsageError{"--dither takes none, ordered or diffusion"};
             o.dither = *dither;
         }},
        {"--columns", "N", "a sheet of N columns (1..10; default 10, one row; 1 the strip)",
         [](Options& o, const std::string& v) {
             o.columns = wholeNumber(v, 1, kIconCount, "--columns");
         }},
        {"--padding", "P", "pixels of background between a sheet's icons (0..16, default 0)",
         [](Options& o, const std::string& v) {
             o.padding = wholeNumber(v, 0, kLargestPadding, "--padding");
         }},
        {"--data", "FILE.json", "each icon's place in the sheet, as sprite tools read it",
         [](Options& o, const std::string& v) { o.data = v; }},
        {"--json", "", "one JSON object", [](Options& o, const std::string&) { o.json = true; }},
        {"--stops", "A,B,C", "the icons the three reels stop on, left to right",
         [](Options& o, const std::string& v) { o.stops = stopsFrom(v); }},
        {"--seed", "N", "the random stops of an earlier run",
         [](Options& o, const std::string& v) { o.seed = seedFrom(v); }},
        {"--fps", "N", "frames a second, 1..50 (default 50)",
         [](Options& o, const std::string& v) {
             o.fps = wholeNumber(v, 1, kFastestGifFrames, "--fps");
         }},
        {"--loop", "", "the GIF plays again and again",
         [](Options& o, const std::string&) { o.loop = true; }},
    };
    return options;
}

// The answer refers into commands, which must outlive it. Options are applied from left to right
// and each one assigns its field, so when one is repeated the later value stands.
const ReelCommand& chosenCommand(const std::vector<ReelCommand>& commands,
                                 const std::vector<std::string>& arguments, Options& options) {
    if (arguments.empty()) throw UsageError{"a command is missing"};
    const std::string& name = arguments[0];
    auto command = std::find_if(commands.begin(), commands.end(),
                                [&](const ReelCommand& row) { return row.name == name; });
    if (command == commands.end()) throw UsageError{"unknown command " + name};
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Files and options may come in any order. A single dash does not make an option: "-x" is
        // kept as a file.
        if (!argument.starts_with("--")) {
            options.files.push_back(argument);
            continue;
        }
        const ReelOption* option = optionNamed(argument);
        if (!option) throw UsageError{"unknown option " + argument};
        // Asked before the value is read, so an option the command does not take is reported as
        // such even when its value is missing too.
        if (std::find(command->options.begin(), command->options.end(), argument) ==
            command->options.end())
            throw UsageError{name + " does not take " + argument};
        std::string value;
        if (!option->value.empty()) {
            if (i + 1 >= arguments.size()) throw UsageError{argument + ": its value is missing"};
            // The next argument is the value whatever it looks like: in "--data --json" the file
            // name becomes "--json". Stepping i here keeps the loop from reading it again.
            value = arguments[++i];
        }
        option->take(options, value);
    }
    return *command;
}

std::string usageText(const std::vector<ReelCommand>& commands) {
    std::string text;
    for (const ReelCommand& command : commands) {
        // Only the very first line finds the text empty and gets "usage:"; the others get spaces
        // of the same width, so the forms line up.
        for (const CommandForm& form : command.forms)
            text += (text.empty() ? "usage: vldreel " : "       vldreel ") +
                    std::string(form.synopsis) + "\n";
    }
    return text;
}

std::string helpText(const std::vector<ReelCommand>& commands) {
    constexpr size_t kColumn = 36;  // where the summaries start
    std::string text =
        "Usage: vldreel COMMAND ...\n"
        "Reel data files of the VELDAMOR editor in and out of today's tools.\n\n";
    for (const ReelCommand& command : commands) {
        for (const CommandForm& form : command.forms) {
            // With the two leading spaces, a synopsis of up to 33 characters shares the line with
            // its summary.
            text += column("  " + std::string(form.synopsis), kColumn) + std::string(form.summary) +
                    "\n";
        }
    }
    text += "\n";
    for (const ReelOption& option : reelOptions()) {
        std::string takers;
        size_t count = 0;
        for (const ReelCommand& command : commands) {
            if (std::find(command.options.begin(), command.options.end(), option.name) ==
                command.options.end())
                continue;
            if (!takers.empty()) takers += ", ";
            takers += command.name;
            ++count;
        }
        // An option most commands take needs no list of them.
        if (2 * count > commands.size()) takers.clear();
        // With seven commands, four takers (8 > 7) drop the list and three (6) keep it, as exactly
        // half would. An option that no command takes also prints without a list.
        text += column("  " + option.tag(), 18) + (takers.empty() ? "" : takers + ": ") +
                std::string(option.help) + "\n";
    }
    text += "\nExit status: 0 done, 1 the job failed, 2 a usage error. See vldreel(1).\n";
    return text;
}

}  // namespace vld
