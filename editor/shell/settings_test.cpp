/*
 * Each test runs readSettings on files it puts into a temporary folder, then compares the editor
 * state and the machine's printer name with what the text should give. The table-driven suite
 * covers the syntax of single lines; the tests after it cover overlong lines, the order of the
 * places searched, the shipped file and garbage. The fixture starts with a spray density of 10, so
 * 10 in an expectation mostly means that no line took effect. The temporary folder must exist
 * before a file is written, since the names are relative to the current folder.
 */
#include "editor/shell/settings.h"

#include <gtest/gtest.h>

#include <cctype>

#include "tests/test_support.h"

namespace vld {
namespace {

struct SettingsCase {
    const char* file;
    int16_t spray;
    bool music;
    const char* pcxDirectory;
};
// Found by GoogleTest through the argument's namespace; a failure then shows the file's text
// quoted, with its line ends escaped.
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(std::string(c.file));
}

// The file's letters and digits and the case's number: readable, and the same in every build.
std::string caseName(const ::testing::TestParamInfo<SettingsCase>& info) {
    // The index keeps names apart that the filter makes equal: "SPRAY=25\n" becomes SPRAY25_0 and
    // "SPRAY= 25\n" SPRAY25_1.
    std::string name;
    for (const char* at = info.param.file; *at; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at))) name.push_back(*at);
    }
    return name + "_" + std::to_string(info.index);
}

class SettingsTest : public ::testing::TestWithParam<SettingsCase> {};

void writeIni(const std::string& text) {
    test::writeFile("vld.ini", std::vector<uint8_t>(text.begin(), text.end()));
}

TEST_P(SettingsTest, ReadsTheLine) {
    test::TemporaryDirectory directory;
    writeIni(GetParam().file);
    test::EditorFixture fixture;
    readSettings(fixture.ed);
    EXPECT_EQ(fixture.ed.state.sprayDensity, GetParam().spray);
    EXPECT_EQ(fixture.ed.state.musicOn, GetParam().music);
    EXPECT_EQ(fixture.ed.state.pcxDirectory.str(), GetParam().pcxDirectory);
    EXPECT_FALSE(fixture.ed.settingsFileMissing);
}

// 70000 keeps its low 16 bits, 70000 - 65536 = 4464, while 99999999999 exceeds 32 bits and gives
// 0, as does the space behind 25. An empty value, a name in small letters or a character before
// the name leaves the setting alone. Of two SPRAY lines the last wins, but MUSIC=N does not undo
// an earlier MUSIC=Y.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsTest,
    ::testing::Values(
        SettingsCase{"SPRAY=25\n", 25, false, ""}, SettingsCase{"SPRAY= 25\n", 25, false, ""},
        SettingsCase{"SPRAY=25 \n", 0, false, ""}, SettingsCase{"SPRAY=$1F\r\n", 31, false, ""},
        SettingsCase{"SPRAY=\n", 10, false, ""}, SettingsCase{"spray=25\n", 10, false, ""},
        SettingsCase{"SPRAY=-3\n", -3, false, ""}, SettingsCase{"SPRAY=70000\n", 4464, false, ""},
        SettingsCase{"SPRAY=99999999999\n", 0, false, ""}, SettingsCase{"SPRAY=+\n", 0, false, ""},
        SettingsCase{"MUSIC=yes\n", 10, true, ""}, SettingsCase{"MUSIC=Y\nMUSIC=N\n", 10, true, ""},
        SettingsCase{"MUSIC=N\n", 10, false, ""}, SettingsCase{"SPRAY=5\nSPRAY=7", 7, false, ""},
        SettingsCase{"PCXDIR=\n", 10, false, ""},
        SettingsCase{"PCXDIR=pics/\n", 10, false, "pics/"},
        SettingsCase{" PCXDIR=pics/\n", 10, false, ""},
        SettingsCase{"\x1aSPRAY=3\n", 10, false, ""}),
    caseName);

// The first line has 7 + 293 = 300 characters; 255 are kept, which leaves 255 - 7 = 248 for the
// value.
TEST(SettingsFileTest, LongLineIsCutAt255Characters) {
    test::TemporaryDirectory directory;
    writeIni("PCXDIR=" + std::string(293, 'd') + "\nSPRAY=4\n");
    test::EditorFixture fixture;
    readSettings(fixture.ed);
    EXPECT_EQ(fixture.ed.state.pcxDirectory.str(), std::string(248, 'd'));
    EXPECT_EQ(fixture.ed.state.sprayDensity, 4)
        << "the rest of the long line is skipped, not read as a line";
}

// Both fallback places are pointed at a folder that does not exist, or a settings file installed
// on the test machine could be found.
TEST(SettingsFileTest, MissingFileKeepsTheDefaultsAndIsNoted) {
    test::TemporaryDirectory directory;
    test::DataDirectoryOverride noData(directory.path() / "none");
    test::EnvironmentOverride noConfig("XDG_CONFIG_HOME", (directory.path() / "none").string());
    test::EditorFixture fixture;
    readSettings(fixture.ed);
    EXPECT_TRUE(fixture.ed.settingsFileMissing);
    EXPECT_EQ(fixture.ed.state.sprayDensity, 10);
}

TEST(SettingsFileTest, TheCurrentFolderThenTheUsersOwnThenTheInstalledDefault) {
    test::TemporaryDirectory directory;
    namespace fs = std::filesystem;
    fs::create_directories("config/veldamor");
    fs::create_directories("data");
    test::EnvironmentOverride config("XDG_CONFIG_HOME", (directory.path() / "config").string());
    test::DataDirectoryOverride data(directory.path() / "data");
    // A new fixture for each reading, so that no value carries over; -1 stands for no file found.
    // Files are added from the last place searched to the first, and each must win over those
    // before it.
    auto sprayRead = [] {
        test::EditorFixture fixture;
        readSettings(fixture.ed);
        return fixture.ed.settingsFileMissing ? -1 : fixture.ed.state.sprayDensity;
    };
    EXPECT_EQ(sprayRead(), -1);
    test::writeFile("data/VLD.INI", {'S', 'P', 'R', 'A', 'Y', '=', '3'});
    EXPECT_EQ(sprayRead(), 3);
    test::writeFile("config/veldamor/vld.ini", {'S', 'P', 'R', 'A', 'Y', '=', '2'});
    EXPECT_EQ(sprayRead(), 2);
    writeIni("SPRAY=1\n");
    EXPECT_EQ(sprayRead(), 1);
}

TEST(SettingsFileTest, TheShippedDefaultSetsTheStartValues) {
    test::TemporaryDirectory directory;
    test::EditorFixture fixture;
    test::writeFile("vld.ini", test::readFile(test::dataDirectory() / "vld.ini"));
    // Moved off the default, so that the 10 below can only come from the file's own line.
    fixture.ed.state.sprayDensity = 3;
    readSettings(fixture.ed);
    EXPECT_FALSE(fixture.ed.settingsFileMissing);
    EXPECT_EQ(fixture.ed.state.sprayDensity, 10);
    EXPECT_FALSE(fixture.ed.state.musicOn);
    EXPECT_EQ(fixture.ed.state.zvkDirectory.str(), "");
    EXPECT_EQ(fixture.machine.printerDevice, "");
}

TEST(SettingsFileTest, BinaryGarbageLeavesTheDefaults) {
    test::TemporaryDirectory directory;
    std::vector<uint8_t> garbage;
    // Computed rather than random, so each run reads the same bytes; the largest is 250 + 3, which
    // fits a byte.
    for (int i = 0; i < 4000; ++i)
        garbage.push_back(static_cast<uint8_t>((i * 7919) % 251 + (i % 13 == 0 ? 0 : 3)));
    test::writeFile("vld.ini", garbage);
    test::EditorFixture fixture;
    readSettings(fixture.ed);
    EXPECT_EQ(fixture.ed.state.sprayDensity, 10);
    EXPECT_FALSE(fixture.ed.state.musicOn);
    EXPECT_EQ(fixture.ed.state.zvkDirectory.str(), "");
}

TEST(SettingsFileTest, PrinterLineNamesTheDevice) {
    test::TemporaryDirectory directory;
    writeIni("ZVKDIR=reels/\nPRINTER=/tmp/printout\n");
    test::EditorFixture fixture;
    readSettings(fixture.ed);
    EXPECT_EQ(fixture.machine.printerDevice, "/tmp/printout");
    EXPECT_EQ(fixture.ed.state.zvkDirectory.str(), "reels/");
}

}  // namespace
}  // namespace vld
