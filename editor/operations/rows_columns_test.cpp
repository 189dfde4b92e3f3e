// Inserting and deleting rows and columns, through the main loop.

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "tests/operations_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// --- rows and columns -------------------------------------------------------------------------

struct LineCase {
    // Becomes the last part of the test name, so it must be unique and free of spaces.
    const char* name;
    Rect button;
    // Yes inserts and No deletes.
    Rect answer;
    // Screen pixels rather than cell numbers, so that a case can aim at the exact border between
    // two cells.
    int pointerX, pointerY;
    // Decides which side of the picked line moves; the other side stays where it is.
    uint8_t buttons;
    // Rows of letters for the top left corner of the icon, read through the legend below.
    std::vector<std::string> before, after;
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case runs on its own fixture, so the lines lost in one can't affect the next.
class LinesTest : public OperationsTest, public ::testing::WithParamInterface<LineCase> {};

// One letter per colour, used both to build the icon and to read it back; the dot marks a line
// that was cleared.
const std::map<char, uint8_t> kLegend{
    {'.', kBackgroundColour}, {'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};

// Plays the whole dialogue: the button, the insert or delete answer, then the press that picks the
// line.
TEST_P(LinesTest, MovesTheLines) {
    const LineCase& c = GetParam();
    setIcon(test::iconFromArt(c.before, kLegend));
    click(c.button);
    click(c.answer);
    machine.click(c.pointerX, c.pointerY, c.buttons);
    run();
    // Only the 4 by 4 corner is compared; lines pushed further out are not seen here.
    EXPECT_EQ(test::artOf(icon(), 4, 4, kLegend), c.after);
    EXPECT_EQ(message(), "OK.");
}

// No two rows and no two columns are alike, so a line copied to the wrong place or moved the wrong
// way shows in the result.
const std::vector<std::string> kSquare{"abcd", "bcda", "cdab", "dabc"};

// With the left button the lines before the picked one move, with the right button those after it.
// Inserting at row 2 with the right button sends rows 2, 3 and 4 to 3, 4 and 5, so "dabc" leaves
// the compared corner. Deleting row 2 with the left button copies row 1 over it and clears row 1.
// Inserting at column 2 with the left button moves column 2 onto column 1, whose "abcd" is lost,
// and clears column 2. Pointer 11 and 12 pin the border between the first two columns.
INSTANTIATE_TEST_SUITE_P(Cases, LinesTest,
                         ::testing::Values(LineCase{"InsertRowOneLeft",
                                                    layout::kRowsButton,
                                                    layout::kYesButton,
                                                    100,
                                                    8,
                                                    kLeft,
                                                    kSquare,
                                                    {"....", "bcda", "cdab", "dabc"}},
                                           LineCase{"InsertRowTwoRight",
                                                    layout::kRowsButton,
                                                    layout::kYesButton,
                                                    100,
                                                    14,
                                                    kRight,
                                                    kSquare,
                                                    {"abcd", "....", "bcda", "cdab"}},
                                           LineCase{"DeleteRowOneLeft",
                                                    layout::kRowsButton,
                                                    layout::kNoButton,
                                                    100,
                                                    6,
                                                    kLeft,
                                                    kSquare,
                                                    {"....", "bcda", "cdab", "dabc"}},
                                           LineCase{"DeleteRowTwoLeft",
                                                    layout::kRowsButton,
                                                    layout::kNoButton,
                                                    100,
                                                    14,
                                                    kLeft,
                                                    kSquare,
                                                    {"....", "abcd", "cdab", "dabc"}},
                                           LineCase{"DeleteRowOneRight",
                                                    layout::kRowsButton,
                                                    layout::kNoButton,
                                                    100,
                                                    8,
                                                    kRight,
                                                    kSquare,
                                                    {"bcda", "cdab", "dabc", "...."}},
                                           LineCase{"PointerElevenIsColumnOne",
                                                    layout::kColumnsButton,
                                                    layout::kNoButton,
                                                    11,
                                                    100,
                                                    kRight,
                                                    kSquare,
                                                    {"bcd.", "cda.", "dab.", "abc."}},
                                           LineCase{"PointerTwelveIsColumnTwo",
                                                    layout::kColumnsButton,
                                                    layout::kNoButton,
                                                    12,
                                                    100,
                                                    kRight,
                                                    kSquare,
                                                    {"acd.", "bda.", "cab.", "dbc."}},
                                           LineCase{"InsertColumnTwoLeft",
                                                    layout::kColumnsButton,
                                                    layout::kYesButton,
                                                    14,
                                                    100,
                                                    kLeft,
                                                    kSquare,
                                                    {"b.cd", "c.da", "d.ab", "a.bc"}}),
                         [](const auto& line) { return line.param.name; });

// At an edge the moving side is empty. Inserting at row 64 with the right button would copy from
// 64 down to 65, and deleting column 1 with the left button from 1 down to 2; neither loop runs,
// so clearing the line is all that happens.
TEST_F(OperationsTest, TheEdgeRowsAndColumnsOnlyClear) {
    struct Edge {
        Rect button, answer;
        int x, y;
        uint8_t buttons;
    };
    // Position 451 falls in the last row or column and position 6 in the first; the other
    // coordinate only has to be on the board.
    for (const Edge& edge : {Edge{layout::kRowsButton, layout::kYesButton, 100, 451, kRight},
                             Edge{layout::kRowsButton, layout::kNoButton, 100, 451, kRight},
                             Edge{layout::kColumnsButton, layout::kYesButton, 451, 100, kRight},
                             Edge{layout::kColumnsButton, layout::kNoButton, 6, 100, kLeft}}) {
        // Restored for every edge, or lines cleared by earlier rounds would still be missing.
        setIcon(pattern());
        click(edge.button);
        click(edge.answer);
        machine.click(edge.x, edge.y, edge.buttons);
        run();
        // Uses the same conversion as the operation itself, so the expected line follows the
        // pointer without a second formula.
        Cell cleared = cellAtPointer(edge.x, edge.y);
        // Tells rows from columns by the height of the button, which needs the two buttons to
        // stand at different heights.
        bool rows = edge.button.y1 == layout::kRowsButton.y1;
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) {
                bool onLine = rows ? y == cleared.y : x == cleared.x;
                ASSERT_EQ(icon().at(x, y), onLine ? kBackgroundColour : pattern().at(x, y))
                    << x << "," << y;
            }
        }
    }
}

// Deleting row 30 with the right button moves rows 31 to 64 up one and clears the last; inserting
// there moves them all back down. Only the old row 30 is lost, and not even row 64 suffers, since
// it waited in row 63.
TEST_F(OperationsTest, DeleteThenInsertOnTheSameRowClearsOnlyIt) {
    setIcon(pattern());
    // The order matters: No comes first and deletes, then Yes inserts.
    for (const Rect& answer : {layout::kNoButton, layout::kYesButton}) {
        click(layout::kRowsButton);
        click(answer);
        // The right button both times, so that the two moves act on the same side and cancel out.
        clickCell(10, 30, kRight);
    }
    run();
    for (int x = 1; x <= kIconSize; ++x) {
        EXPECT_EQ(icon().at(x, 30), kBackgroundColour);
        EXPECT_EQ(icon().at(x, 31), pattern().at(x, 31));
        EXPECT_EQ(icon().at(x, 29), pattern().at(x, 29));
    }
    undoAndKeep();
    run();
    // One undo takes back the insert alone, so row 30 again holds what the delete moved up from
    // row 31.
    EXPECT_EQ(icon().at(1, 30), pattern().at(1, 31))
        << "undo brings back the icon as the delete left it";
}

// The press that lands on neither answer must not be swallowed: the abort returns without waiting
// for the release, and the same press then works as an ordinary click.
TEST_F(OperationsTest, AnAbortedChoiceLeavesThePressToTheMainLoop) {
    click(layout::kRowsButton);
    // The idle step keeps the button down for a while after the press, so that the main loop still
    // finds it held once the choice has been aborted.
    machine.moveTo(layout::kLineTool.x1 + 10, layout::kLineTool.y1 + 10)
        .press(kLeft)
        .idle()
        .release();
    run();
    EXPECT_EQ(message(2), "Aborted.");
    EXPECT_EQ(message(1), "Line.") << "the still-held press chose the line tool";
}

// Here, unlike an abort at the insert or delete question, the press is waited out and must do
// nothing more.
TEST_F(OperationsTest, APressOffTheBoardOrWithBothButtonsAborts) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(layout::kColumnsButton);
        click(layout::kYesButton);
        // Off the board, so no column can be picked.
        if (attempt == 0) machine.click(600, 300);
        // On the board, but both buttons together name no side to move.
        if (attempt == 1) clickCell(5, 5, kBoth);
    }
    run();
    EXPECT_EQ(message(), "Aborted.");
    // Covers both attempts: neither took a snapshot, and the second press, waited out on the
    // board, did not turn into a drawing stroke.
    EXPECT_FALSE(ed.state.undoAvailable);
}

}  // namespace
}  // namespace vld::test
