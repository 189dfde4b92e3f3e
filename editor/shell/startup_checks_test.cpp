#include "editor/shell/startup_checks.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "editor/shell/program_end.h"
#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

class StartupChecksTest : public ::testing::Test {
  protected:
    test::TemporaryDirectory directory;
    test::DataDirectoryOverride noDataDirectory{directory.path() / "none"};
    ScriptedMachine machine;
    Editor ed{machine};

    void give(std::initializer_list<const char*> names) {
        for (const char* name : names) test::writeFile(name, {1});
    }
    bool ends(void (*check)(Editor&)) {
        try {
            check(ed);
            return false;
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.exitCode, 0);
            return true;
        }
    }
    const std::string& console() { return machine.textConsole.transcript; }
};

TEST_F(StartupChecksTest, OnlyTheFirstMissingFileIsReported) {
    give({"vld.002", "VISTERA.002"});
    EXPECT_TRUE(ends(checkRequiredFiles));
    EXPECT_EQ(
        console().find(
            "The file VLD.001 is missing.\a\n\nFor the latest version of this game, please\n"),
        0u);
    EXPECT_EQ(console().find("QJ.008"), std::string::npos);
}

TEST_F(StartupChecksTest, FilesAreFoundWithoutRegardToCase) {
    give({"Vld.001", "VLD.002", "vistera.002", "qj.008"});
    EXPECT_FALSE(ends(checkRequiredFiles));
    EXPECT_TRUE(console().empty());
}

TEST_F(StartupChecksTest, AnUnreadableFileCountsAsMissing) {
    give({"vld.001", "vld.002", "vistera.002"});
    fs::create_directory("qj.008");  // there, but not a file that opens
    EXPECT_TRUE(ends(checkRequiredFiles));
    EXPECT_NE(console().find("The file QJ.008 is missing."), std::string::npos);
}

TEST_F(StartupChecksTest, BothPresentWritesNothing) {
    ed.mousePresent = true;
    EXPECT_FALSE(ends(checkHardware));
    EXPECT_TRUE(console().empty());
}

TEST_F(StartupChecksTest, MissingItemsAskOnceAndYGoesOn) {
    struct Case {
        bool mouse, display;
        std::optional<uint8_t> key;
        bool goesOn;
    };
    for (const Case& c : {Case{false, false, 'y', true}, Case{true, false, 'Y', true},
                          Case{false, true, 13, false}, Case{false, true, std::nullopt, false}}) {
        machine.textConsole = {};
        if (c.key) machine.textConsole.keys = {*c.key};
        machine.hasDisplay = c.display;
        ed.mousePresent = c.mouse;
        EXPECT_EQ(ends(checkHardware), !c.goesOn);
        const std::string& text = console();
        EXPECT_EQ(text.find("Mouse driver not detected.\n") != std::string::npos, !c.mouse);
        EXPECT_EQ(text.find("VGA card not detected.\n") != std::string::npos, !c.display);
        EXPECT_NE(
            text.find("\nI cannot detect the above required items.\n"
                      "If you think you have the items listed above, press Y to continue ...\n\n"
                      "Otherwise, press any other key to quit (recommended) ...\n\n"),
            std::string::npos);
    }
}

}  // namespace
}  // namespace vld
