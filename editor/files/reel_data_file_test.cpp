// Saving and loading the reel data file through the editor's own commands, and reading one
// from disk.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

namespace fs = std::filesystem;

// Where a set has a file, Ctrl+S writes it back: no prompt (the script has no name for one)
// and no "File exists." for the very file the set came from.
TEST_F(FilesTest, CtrlSWritesBackTheFileTheSetWasLoadedFromOrSavedAs) {
    const std::string kCtrlS = "\x13";
    const size_t cell5x6 = 34 + ((6 - 1) * 64 + (5 - 1)) * 10;  // icon 1's byte
    test::writeFile("Fruit.RDF", numberedSet());
    load("fruit");
    clickCell(5, 6);
    machine.type(kCtrlS).idle();
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(ed.state.saved);
    EXPECT_EQ(test::readFile("Fruit.RDF")[cell5x6], 0) << "the loaded file is written";
    EXPECT_EQ(namesHere(), std::vector<std::string>{"Fruit.RDF"});

    save("mine");
    clickCell(5, 7);
    machine.type(kCtrlS).idle();
    run();
    EXPECT_EQ(test::readFile("mine.rdf")[cell5x6 + 640], 0) << "the file saved as is written";
    EXPECT_EQ(test::readFile("Fruit.RDF")[cell5x6 + 640], 1) << "not the one loaded before";
    EXPECT_EQ(ed.state.fileName.str(), "mine");
}

TEST_F(FilesTest, ASavedFileHasItsExactLayoutAndLoadsBack) {
    PixelGrid& first = ed.icons.icon(1);
    first.at(1, 1) = 10;  // the first pixel byte
    first.at(2, 1) = 13;
    first.at(3, 1) = 26;
    ed.icons.icon(10).at(64, 64) = 26;  // the last one
    ed.icons.description(1) = "ten chars!";
    ed.state.saved = false;
    redrawBoard(ed);
    save("reels");
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "reels");
    EXPECT_EQ(ed.icons.description(1).size(), 45u) << "padded in memory too";
    std::vector<uint8_t> bytes = test::readFile("reels.rdf");
    ASSERT_EQ(bytes.size(), 41470u);
    EXPECT_EQ(bytes[33], 26);
    EXPECT_EQ(bytes[34], 10);
    EXPECT_EQ(bytes[34 + 10], 13) << "pixel (2,1) of icon 1";
    EXPECT_EQ(bytes[40993], 26);
    EXPECT_EQ(std::string(bytes.begin() + 40994, bytes.begin() + 41041),
              "ten chars!" + std::string(35, ' ') + "\r\n");

    IconSet written = ed.icons;
    for (int icon = 1; icon <= kIconCount; ++icon) ed.icons.icon(icon).fill(0);
    ed.state.currentIcon = 3;
    ed.state.undoAvailable = true;
    load("REELS");  // found without regard to case
    run();
    EXPECT_EQ(message(), "Ok.");
    for (int icon = 1; icon <= kIconCount; ++icon)
        EXPECT_EQ(ed.icons.icon(icon), written.icon(icon));
    EXPECT_EQ(ed.icons.description(1).size(), 45u);
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_FALSE(ed.state.undoAvailable);
}

TEST_F(FilesTest, SavingOverAFileAsksFirst) {
    test::writeFile("Reels.RDF", {1, 2, 3});
    save("reels");
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(3), "File exists.");
    EXPECT_EQ(message(2), "Overwrite ?");
    EXPECT_EQ(message(1), "Aborted.");
    EXPECT_EQ(test::readFile("Reels.RDF").size(), 3u);
    save("reels");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(test::readFile("Reels.RDF").size(), 41470u)
        << "the file of the other case is the one written";
    EXPECT_EQ(namesHere(), std::vector<std::string>{"Reels.RDF"})
        << "no second file of another case";
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
    // A directory where the file should go cannot be replaced.
    fs::create_directory("blocked.rdf");
    ed.state.saved = false;
    ed.icons.description(1) = "short";
    save("blocked");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Save error.");
    EXPECT_FALSE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "<none>");
    EXPECT_EQ(ed.icons.description(1).str(), "short") << "padded only by a save that worked";

    // A full disk, simulated by a file size limit: the old file stays whole.
    VLD_POSIX_ONLY("a file size limit (setrlimit)");
#ifndef _WIN32
    test::writeFile("full.rdf", numberedSet());
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small{1000, old.rlim_max};  // the soft limit only, so that it can be lifted again
    setrlimit(RLIMIT_FSIZE, &small);
    save("full");
    click(layout::kYesButton);
    run();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(message(), "Save error.");
    EXPECT_EQ(test::readFile("full.rdf"), numberedSet());
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator("."))
        leftovers += entry.path().filename().string()[0] == '.';
    EXPECT_EQ(leftovers, 0) << "no half-written file is left behind";
#endif
}

TEST_F(FilesTest, ASaveTheStorageRefusesIsASaveError) {
    // A browser's storage that refuses what was written (full, blocked): the write itself went
    // well, and yet nothing may say the set is saved.
    machine.keepsFiles = false;
    ed.state.saved = false;
    save("refused");
    run();
    EXPECT_EQ(message(), "Save error.");
    EXPECT_FALSE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "<none>");
    EXPECT_TRUE(fs::exists("refused.rdf")) << "the file stays in the folder until it is kept";
}

TEST_F(FilesTest, AHeaderInAnotherCaseIsAnOpenError) {
    std::vector<uint8_t> bytes = numberedSet();
    bytes[0] = 'r';
    test::writeFile("odd.rdf", bytes);
    load("odd");
    load("missing");
    run();
    EXPECT_EQ(message(3), "Open error!");
    EXPECT_EQ(message(2), "Load:missing");
    EXPECT_EQ(message(1), "Open error!");
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), kBackgroundColour);
}

TEST_F(FilesTest, CrLfInsteadOf26ShiftsThePixelsByOne) {
    std::vector<uint8_t> bytes = numberedSet();
    bytes[33] = 13;
    bytes.insert(bytes.begin() + 34, 10);
    test::writeFile("shift.rdf", bytes);
    load("shift");
    run();
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 10) << "the LF is the first pixel";
    EXPECT_EQ(ed.icons.icon(2).at(1, 1), 1);
}

TEST_F(FilesTest, AFileCutInsideThePixelsLoadsWith26s) {
    std::vector<uint8_t> bytes = numberedSet();
    bytes.resize(34 + 5000);
    test::writeFile("cut.rdf", bytes);
    ed.icons.description(4) = "gone";
    load("cut");
    run();
    EXPECT_EQ(message(2), "EOF bad.");
    EXPECT_EQ(message(1), "Ok.");
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 1);
    EXPECT_EQ(ed.icons.icon(1).at(64, 64), 26);
    EXPECT_EQ(ed.icons.description(4).size(), 0u);
}

TEST_F(FilesTest, LoadingUnsavedWarnsAndAnEmptyNameAborts) {
    ed.icons.icon(1).at(1, 1) = 5;
    redrawBoard(ed);
    ed.state.saved = false;
    load("");
    run();
    EXPECT_EQ(message(3), "Data not saved!");
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, "Load:");
    EXPECT_EQ(message(1), "Aborted.");
    EXPECT_EQ(ed.icons.icon(1).at(1, 1), 5);
}

TEST_F(FilesTest, ALongerFileLoadsItsLayoutAndIgnoresTheRest) {
    std::vector<uint8_t> bytes = numberedSet();
    bytes.insert(bytes.end(), 5000, 'x');
    test::writeFile("long.rdf", bytes);
    load("long");
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_EQ(ed.icons.icon(10).at(64, 64), 10);
}

// A reel file read from disk, whole or cut anywhere (within the first block, across a block's
// end, near the pixels' end): each pixel is its byte in the file, and past the end 26, as a
// byte read there gives.
TEST(ReelDataFileTest, PixelsReadAcrossBlocksAndPastACutEnd) {
    test::TemporaryDirectory directory;
    std::vector<uint8_t> whole = test::readFile(test::dataDirectory() / "samples" / "fruits.rdf");
    const size_t kPixelsAt = kReelHeader.size() + 1;  // after the header and its 26
    for (size_t length : {whole.size(), size_t{100}, size_t{4096}, size_t{4103}, size_t{41029}}) {
        SCOPED_TRACE(length);
        test::writeFile("cut.rdf", std::vector<uint8_t>(whole.begin(),
                                                        whole.begin() + static_cast<long>(length)));
        TextReader file;
        IconSet set;
        bool trailerOk = false;
        ASSERT_TRUE(file.open("cut.rdf") && readReelDataFile(file, set, trailerOk));
        EXPECT_EQ(trailerOk, length == whole.size());
        for (size_t at = 0; at < size_t{kIconCount} * kIconSize * kIconSize; ++at) {
            int icon = static_cast<int>(at % kIconCount) + 1;
            int x = static_cast<int>(at / kIconCount % kIconSize) + 1;
            int y = static_cast<int>(at / kIconCount / kIconSize) + 1;
            uint8_t want = kPixelsAt + at < length ? whole[kPixelsAt + at] : kEndOfText;
            ASSERT_EQ(set.icon(icon).at(x, y), want) << "icon " << icon << " " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace vld::test
