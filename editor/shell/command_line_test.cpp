/*
 * Runs parseCommandLine on a table of argument lists and compares the graphics flag, the file and
 * the exact error text, then checks the help and version flags separately.
 */
#include "editor/shell/command_line.h"

#include <gtest/gtest.h>

namespace vld {
namespace {

TEST(CommandLineTest, OptionsAndOneFileAreTakenAndAnythingElseIsNamed) {
    struct Case {
        std::vector<std::string> arguments;
        bool allow;
        std::string file;   // "" for none
        std::string error;  // "" for none
    };
    const std::string help = " (see vldedit --help)";
    // The rows with an error after "a.rdf" still expect that file, because parsing keeps what it
    // had read before it stopped. "/etc/hostname" shows that a leading slash alone does not make
    // an option.
    for (const Case& c : {
             Case{{}, false, "", ""},
             Case{{"/O", "a.rdf"}, true, "a.rdf", ""},
             Case{{"a.rdf", "/o"}, true, "a.rdf", ""},
             Case{{"/etc/hostname"}, false, "/etc/hostname", ""},
             Case{{"--", "-x.rdf"}, false, "-x.rdf", ""},
             Case{{"-"}, false, "-", ""},
             Case{{"--foo"}, false, "", "vldedit: unknown option '--foo'" + help},
             Case{{"a.rdf", "-O"}, false, "a.rdf", "vldedit: unknown option '-O'" + help},
             Case{{"a.rdf", "b.rdf"},
                  false,
                  "a.rdf",
                  "vldedit: one reel file at a time, not also 'b.rdf'" + help},
         }) {
        CommandLine line = parseCommandLine(c.arguments);
        // The arguments joined by spaces label a failure, as the rows have no names.
        std::string joined;
        for (const std::string& argument : c.arguments) joined += argument + " ";
        EXPECT_EQ(line.allowGraphicsFailure, c.allow) << joined;
        EXPECT_EQ(line.reelFile.value_or("").string(), c.file) << joined;
        EXPECT_EQ(line.error, c.error) << joined;
    }
    EXPECT_TRUE(parseCommandLine({"a.rdf", "--help"}).help);
    EXPECT_TRUE(parseCommandLine({"-h"}).help);
    EXPECT_TRUE(parseCommandLine({"--version"}).version);
    // After "--" the text "--help" is a file name and must leave the help flag unset.
    EXPECT_FALSE(parseCommandLine({"--", "--help"}).help) << "a file named so";
}

}  // namespace
}  // namespace vld
