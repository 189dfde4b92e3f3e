// Exporting the set as PNGs (Ctrl+E): whole or not at all, and asked before a link is written
// through.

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

// The limit has to fall between the two sizes: the icons' files fit, and the sheet, which
// reelSetPngs puts last, fails once they are already staged.
TEST_F(FilesTest, AFailedExportOfThePngsLeavesTheFolderAsItWas) {
    TextReader sample;
    bool trailerOk = false;
    ASSERT_TRUE(sample.open(test::dataDirectory() / "samples" / "fruits.rdf") &&
                readReelDataFile(sample, ed.icons, trailerOk));
    redrawBoard(ed);
    // This is a name the export will write, so the overwrite question comes up, and its three
    // bytes show later whether it was touched.
    test::writeFile("pngs-01.png", {'o', 'l', 'd'});
    // A disk that takes the icons (about 1 KB each) but not the sheet of all ten.
    VLD_POSIX_ONLY("a file size limit (setrlimit)");
#ifndef _WIN32
    // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write fails
    // with an error that the export can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit drops to 2000 bytes; the hard limit is kept so that the old value can be
    // set again below.
    rlimit small{2000, old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    machine.type("\x05");  // Ctrl+E
    typeAtPrompt("pngs\r");
    click(layout::kYesButton);
    run();
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(message(), "Export error.");
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator("."))
        left.push_back(entry.path().filename().string());
    // directory_iterator lists hidden entries too, so this also shows that the job's hidden folder
    // is gone.
    EXPECT_EQ(left, std::vector<std::string>{"pngs-01.png"}) << "only what was there before";
    EXPECT_EQ(test::readFile("pngs-01.png"), (std::vector<uint8_t>{'o', 'l', 'd'}));

    machine.type("\x05");
    typeAtPrompt("pngs\r");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_EQ(fs::file_size("pngs-sheet.png") > 2000, true);
    EXPECT_NE(test::readFile("pngs-01.png").size(), 3u) << "replaced once the disk takes it";
#endif
}

TEST_F(FilesTest, AnExportWhoseTwoNamesAreOneFileWritesNothing) {
    VLD_POSIX_ONLY("symbolic links, which wine does not make");
#ifndef _WIN32
    test::writeFile("set-02.png", {'o', 'l', 'd'});
    // Writing set-01.png would land in set-02.png, so jobFiles meets the same target twice and
    // refuses before the hidden folder is made.
    fs::create_symlink("set-02.png", "set-01.png");
    machine.type("\x05");
    typeAtPrompt("set\r");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Export error.");
    EXPECT_EQ(message(2), "One file twice.");
    EXPECT_EQ(test::readFile("set-02.png"), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists("set-sheet.png"));
#endif
}

TEST_F(FilesTest, AnExportThroughALinkToNothingYetAsksFirst) {
    VLD_POSIX_ONLY("symbolic links, which wine does not make");
#ifndef _WIN32
    fs::create_directory("elsewhere");
    // The only name of the set present is a dangling link, which plain fs::exists would report as
    // missing; the question rests on symlink_status.
    fs::create_symlink("elsewhere/taken.png", "set-03.png");
    machine.type("\x05");
    typeAtPrompt("set\r");
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(2), "Overwrite ?");
    EXPECT_FALSE(fs::exists("elsewhere/taken.png")) << "nothing is written without a yes";
    EXPECT_FALSE(fs::exists("set-sheet.png"));

    machine.type("\x05");
    typeAtPrompt("set\r");
    click(layout::kYesButton);
    run();
    EXPECT_EQ(message(), "Ok.");
    EXPECT_TRUE(fs::is_regular_file("elsewhere/taken.png")) << "asked, the link is followed";
#endif
}

}  // namespace
}  // namespace vld::test
