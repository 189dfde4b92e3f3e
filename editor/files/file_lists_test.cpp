// The lists of reel and PCX files with their pause, and the current file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/core/layout.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

namespace fs = std::filesystem;

TEST_F(FilesTest, AListOfEightPausesOnceAndCounts) {
    // Odd numbers get ".rdf" and even ones ".RDF", so both spellings must be counted.
    for (int n = 1; n <= 8; ++n)
        test::writeFile("set" + std::to_string(n) + (n % 2 ? ".rdf" : ".RDF"), {1});
    test::writeFile("other.pcx", {1});
    // Neither the other extension nor a directory named like a reel file may raise the count above
    // 8.
    fs::create_directory("dir.rdf");
    click(layout::kDirButton);
    machine.idle().idle();
    // Eight names fill a page, so the list waits for this click before it prints the count.
    machine.click(300, 300, kLeft);  // more
    run();
    EXPECT_EQ(message(3), "set8.RDF");
    EXPECT_EQ(message(2), " 8 file(s)");
    EXPECT_EQ(message(1), "Ok.");
    EXPECT_EQ(test::panelLine(ed, 0).text, "") << "the hint is blotted out";
}

TEST_F(FilesTest, ARightClickAtThePauseBreaks) {
    fs::create_directory("pics");
    // One file more than a page holds: after the break p9 must not appear, nor any count.
    for (int n = 1; n <= 9; ++n) test::writeFile("pics/p" + std::to_string(n) + ".pcx", {1});
    ed.state.pcxDirectory = "pics/";
    click(layout::kPcxButton, kRight);
    machine.idle().idle();
    machine.click(300, 300, kRight);
    run();
    EXPECT_EQ(message(2), "p8.pcx");
    EXPECT_EQ(message(1), "<Break>.");
}

TEST_F(FilesTest, CurrentFileAndClear) {
    click(layout::kCurrentFileButton);
    run();
    EXPECT_EQ(message(3), "Current file:");
    EXPECT_EQ(message(2), "<none>");
    click(layout::kClearPanelButton);
    run();
    EXPECT_EQ(message(1), "Ok.");
    // The line above is empty, so the earlier messages were wiped and not just scrolled up.
    EXPECT_EQ(message(2), "");
}

}  // namespace
}  // namespace vld::test
