/*
 * Runs both startup checks against a scripted machine and looks at two results: the exit code they
 * end with, or none when they return, and the text left on the console. The file tests copy built
 * data files into the current directory under relative names, leave some out or alter them, and
 * then run the check. The hardware tests set the mouse and display flags and the waiting key
 * instead. One test empties the current directory, so that has to be a scratch one.
 */
#include "editor/shell/startup_checks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>

#include "editor/shell/program_end.h"
#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

class StartupChecksTest : public ::testing::Test {
  protected:
    // Members are built in this order: the directory before the override that uses its path, the
    // machine before the editor that is given it.
    test::TemporaryDirectory directory;
    test::DataDirectoryOverride noDataDirectory{directory.path() / "none"};
    ScriptedMachine machine;
    Editor ed{machine};

    // The built data files under the names given, as they are on disk.
    void give(std::initializer_list<const char*> names) {
        // The name given becomes the copy's name, while the source keeps the built file's
        // spelling: "Vld.001" copies vld.001 and "qj.008" copies QJ.008. copy_file throws when the
        // target exists, so a name can be given again only after its copy is removed.
        for (const char* name : names) {
            std::string built = name;
            for (char& c : built) c = static_cast<char>(std::tolower(c));
            if (built == "vistera.002") built = "VISTERA.002";
            if (built == "qj.008") built = "QJ.008";
            fs::copy_file(test::dataDirectory() / built, name);
        }
    }
    // Whether the check ends the program, and with which exit code.
    std::optional<int> ends(void (*check)(Editor&)) {
        // No value means the check returned. An exception other than ProgramEnd passes through and
        // fails the test.
        try {
            check(ed);
            return std::nullopt;
        } catch (const ProgramEnd& end) {
            return end.exitCode;
        }
    }
    const std::string& console() { return machine.textConsole.transcript; }
};

// Two files are left out, but the first refusal throws, so the loop over the required files does
// not get as far as QJ.008. Position 0 means nothing was written before the message.
TEST_F(StartupChecksTest, OnlyTheFirstMissingFileIsReported) {
    give({"vld.002", "VISTERA.002"});
    EXPECT_EQ(ends(checkRequiredFiles), 1);
    EXPECT_EQ(
        console().find(
            "The file VLD.001 is missing.\a\n\nFor the latest version of this game, please\n"),
        0u);
    EXPECT_EQ(console().find("QJ.008"), std::string::npos);
}

TEST_F(StartupChecksTest, FilesAreFoundWithoutRegardToCase) {
    give({"Vld.001", "VLD.002", "vistera.002", "qj.008"});
    EXPECT_EQ(ends(checkRequiredFiles), std::nullopt);
    EXPECT_TRUE(console().empty());
}

TEST_F(StartupChecksTest, AnUnreadableFileCountsAsMissing) {
    give({"vld.001", "vld.002", "vistera.002"});
    fs::create_directory("qj.008");  // there, but not a file that opens
    EXPECT_EQ(ends(checkRequiredFiles), 1);
    EXPECT_NE(console().find("The file QJ.008 is missing."), std::string::npos);
}

TEST_F(StartupChecksTest, ADamagedFileIsRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The second case cuts 1000 bytes out of the middle and leaves the end intact, so looking at a
    // picture's last bytes alone would not catch it. The last one flips a single bit.
    const Case cases[] = {
        {"VLD.001", [](auto& bytes) { bytes.resize(bytes.size() / 2); }},
        {"VLD.002", [](auto& bytes) { bytes.erase(bytes.begin() + 200, bytes.begin() + 1200); }},
        {"VLD.002", [](auto& bytes) { bytes.resize(100); }},
        {"VISTERA.002", [](auto& bytes) { bytes[900] ^= 1; }},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty directory, since give cannot copy over files left by the
        // case before.
        for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry);
        machine.textConsole = {};
        give({"VLD.001", "VLD.002", "VISTERA.002", "QJ.008"});
        std::vector<uint8_t> bytes = test::readFile(c.name);
        c.damage(bytes);
        test::writeFile(c.name, bytes);
        EXPECT_EQ(ends(checkRequiredFiles), 1) << c.name;
        EXPECT_EQ(console().find(std::string("The file ") + c.name + " is damaged.\a\n"), 0u)
            << console();
    }
}

TEST_F(StartupChecksTest, APictureWithASpareByteBeforeItsMarkerIsAccepted) {
    give({"VLD.001", "VLD.002", "VISTERA.002", "QJ.008"});
    std::vector<uint8_t> bytes = test::readFile("VLD.002");
    // The extra byte goes in front of the last 769, which therefore keep their distance from the
    // end of the file.
    bytes.insert(bytes.end() - 769, 7);
    test::writeFile("VLD.002", bytes);
    EXPECT_EQ(ends(checkRequiredFiles), std::nullopt);
    EXPECT_TRUE(console().empty());
}

TEST_F(StartupChecksTest, AnExitScreenCutShortIsAccepted) {
    give({"VLD.001", "VLD.002", "VISTERA.002", "QJ.008"});
    // Size 0 also shows that an empty file counts as read, with no bytes, and not as missing.
    for (size_t size : {size_t{3865}, size_t{100}, size_t{26}, size_t{0}}) {
        std::vector<uint8_t> bytes = test::readFile("QJ.008");
        bytes.resize(size);
        test::writeFile("QJ.008", bytes);
        EXPECT_EQ(ends(checkRequiredFiles), std::nullopt) << size << " bytes";
        EXPECT_TRUE(console().empty()) << size << " bytes";
    }
}

TEST_F(StartupChecksTest, BothPresentWritesNothing) {
    // The display is not set here, so the test relies on the scripted machine having one by
    // default.
    ed.mousePresent = true;
    EXPECT_EQ(ends(checkHardware), std::nullopt);
    EXPECT_TRUE(console().empty());
}

TEST_F(StartupChecksTest, MissingItemsAskOnceAndYGoesOn) {
    struct Case {
        bool mouse, display;
        std::optional<uint8_t> key;
        bool goesOn;
    };
    // Both refusals have a display and end with 0; without one, checkHardware would leave through
    // fatalMessage. In the last case no key arrives at all, which counts as a refusal too.
    for (const Case& c : {Case{false, false, 'y', true}, Case{true, false, 'Y', true},
                          Case{false, true, 13, false}, Case{false, true, std::nullopt, false}}) {
        machine.textConsole = {};
        if (c.key) machine.textConsole.keys = {*c.key};
        machine.hasDisplay = c.display;
        ed.mousePresent = c.mouse;
        EXPECT_EQ(ends(checkHardware), c.goesOn ? std::nullopt : std::optional<int>(0))
            << "going on or not is the user's choice";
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
