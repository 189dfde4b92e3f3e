// Files opened from outside the editor, as a desktop or a browser hands them over.

#include <gtest/gtest.h>

#include <vector>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "tests/files_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// A file opened from outside the editor opens at once, as its button would; with unsaved
// changes only after the question, answered by a click on Yes or No (or nothing: opened).
struct OutsideCase {
    const char* file;
    bool saved;
    const Rect* answer;
    bool opened;
    const char* said;
};

void PrintTo(const OutsideCase& c, std::ostream* out) {
    *out << c.file << (c.saved ? " saved" : " unsaved");
}

class OutsideFileTest : public FilesTest, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideFileTest, OpensAtOnceAfterTheQuestion) {
    const OutsideCase& c = GetParam();
    test::writeFile("numbered.rdf", numberedSet());
    test::writeFile("NUMBERS.PCX", pcxFile(0, 0, 63, 63, std::vector<uint8_t>(64 * 64, 9)));
    test::writeFile("broken.rdf", {'R', 'e', 'e', 'l'});
    icon().at(1, 1) = 77;
    redrawBoard(ed);
    ed.state.saved = c.saved;
    machine.filesToOpen.push_back(c.file);
    machine.idle().idle().idle().idle();  // polls for the button's press to be seen through
    if (c.answer) click(*c.answer);
    run();
    EXPECT_EQ(icon().at(1, 1) != 77, c.opened);
    EXPECT_EQ(message(), c.said);
    if (!c.saved) {
        EXPECT_EQ(message(3), "Data not saved!");
    }
    EXPECT_TRUE(machine.filesToOpen.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, OutsideFileTest,
    ::testing::Values(OutsideCase{"numbered.rdf", true, nullptr, true, "Ok."},
                      OutsideCase{"numbered.rdf", false, &layout::kYesButton, true, "Ok."},
                      OutsideCase{"numbered.rdf", false, &layout::kNoButton, false, "Aborted."},
                      OutsideCase{"NUMBERS.PCX", true, nullptr, true, "OK."},
                      OutsideCase{"NUMBERS.PCX", false, &layout::kNoButton, false, "Aborted."},
                      OutsideCase{"broken.rdf", true, nullptr, false, "Open error!"},
                      OutsideCase{"notes.txt", true, nullptr, false, "Ok."}));

}  // namespace
}  // namespace vld::test
