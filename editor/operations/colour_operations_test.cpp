// Zap, swap colour and checker, through the main loop.

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "tests/operations_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// --- zap, swap colour, checker -------------------------------------------------------------

TEST_F(OperationsTest, ZapThroughTheBFillsWithBackground) {
    setIcon(pattern());
    click(layout::kZapButton);
    machine.click(596, 367);  // on the B
    run();
    EXPECT_EQ(message(), "Zapped !");
    for (uint8_t pixel : icon().bytes()) ASSERT_EQ(pixel, kBackgroundColour);
    // zapColour takes its snapshot before it fills, so the undo gives the whole pattern back.
    undoAndKeep();
    run();
    EXPECT_EQ(icon(), pattern());
}

TEST_F(OperationsTest, ZapAbortedOnAGridLineLeaves236Active) {
    click(layout::kZapButton);
    // The pick makes the pixel the active colour before it rejects the grid colour, so the abort
    // leaves that colour behind.
    machine.click(591, 300);  // a swatch border
    // Pressing both buttons draws with the active colour, which shows what the abort left there.
    clickCell(3, 3, kBoth);
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_EQ(icon().at(3, 3), kGridColour);
}

TEST_F(OperationsTest, ZapAbortedOnTheBoardAndBothButtonsWait) {
    click(layout::kZapButton);
    machine.click(600, 300, kBoth);  // ignored: the pick waits on
    // A single button off the palette panel ends the pick without a colour, hence the abort.
    machine.moveTo(test::boardX(3), test::boardY(3)).press(kLeft).release();
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_TRUE(ed.state.saved);
    EXPECT_TRUE(ed.state.undoAvailable) << "the snapshot comes first";
}

TEST_F(OperationsTest, PagingWhileAZapWaits) {
    click(layout::kZapButton);
    // The pick's own waiting loop handles the paging button, so turning pages neither chooses a
    // colour nor aborts the zap.
    click(layout::kPalettePageButton, kRight);
    click(layout::kPalettePageButton, kRight);
    machine.click(580, 252);  // the first swatch, now colour 32
    run();
    EXPECT_EQ(ed.state.paletteOffset, 32);
    EXPECT_EQ(icon().at(1, 1), 32);
    EXPECT_EQ(ed.state.activeColour, 32);
    EXPECT_EQ(ed.state.leftColour, 32) << "the press still held is a palette pick there";
}

TEST_F(OperationsTest, AButtonStillHeldAfterAZapIsAPalettePickThere) {
    struct Case {
        const char* name;
        uint8_t buttons;
        int leftColour, rightColour;
    };
    for (const Case& c : {Case{"left", kLeft, 5, 15}, Case{"right", kRight, 0, 5}}) {
        // A new screen for each case, as the first one's picks would change the colours the second
        // expects to find untouched: 0 on the left, 15 on the right.
        test::EditorScreenFixture fresh;
        fresh.clickOn(layout::kZapButton);
        // Held over colour 5's swatch for a while after the pick.
        fresh.machine.moveTo(580, 252 + 14 * 5).press(c.buttons).idle().idle().idle().release();
        fresh.runMainLoop();
        EXPECT_EQ(fresh.ed.icons.icon(1).at(1, 1), 5) << c.name;
        EXPECT_EQ(fresh.ed.state.leftColour, c.leftColour) << c.name;
        EXPECT_EQ(fresh.ed.state.rightColour, c.rightColour) << c.name;
    }
}

TEST_F(OperationsTest, SwapColourOfAnAbsentColourStillSaysOk) {
    setIcon(pattern());
    // swapColour refuses only two equal colours. It does not check that the first occurs in the
    // icon, so the snapshot and the "OK." come even when no pixel changes.
    click(layout::kSwapColourButton);
    machine.click(layout::kRightIndicatorX, layout::kRightIndicatorY);  // 15 ...
    machine.click(580, 252);                                            // ... with 0
    run();
    // The prompt does not scroll and the swatch is printed after 12 blanks, so both end up on one
    // line: 11 characters, a blank and the block.
    EXPECT_EQ(test::readText(ed, 510, 70, 15).text, "Swap color: \xDB");
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, "with color:")
        << "a swatch of colour 0 is black on black";
    EXPECT_EQ(message(), "OK.");
    EXPECT_TRUE(ed.state.undoAvailable);
}

TEST_F(OperationsTest, SwapColourPickedByDraggingFromAGridLineOntoACell) {
    setIcon(onePixel(5, 5));
    click(layout::kSwapColourButton);
    // The grid colour is above the limit of 224 for picks, so pickFromAnywhere keeps polling while
    // the button is down and takes the first cell colour it is dragged onto.
    machine.moveTo(test::boardX(5) - 2, test::boardY(5)).press(kLeft);  // grid line: refused
    machine.moveTo(test::boardX(5), test::boardY(5)).idle().release();  // the dark pixel
    machine.click(596, 367);                                            // with the background
    run();
    for (uint8_t pixel : icon().bytes()) ASSERT_EQ(pixel, kBackgroundColour);
}

TEST_F(OperationsTest, CheckerCorners) {
    click(layout::kCheckerButton);
    click(layout::kYesButton);
    run();
    // Even sums of x and y take the left colour, expected here as 40, and odd sums the right one,
    // 90: (1,1) and (64,64) sum to 2 and 128, (64,1) to 65.
    EXPECT_EQ(icon().at(1, 1), 40);
    EXPECT_EQ(icon().at(2, 1), 90);
    EXPECT_EQ(icon().at(64, 1), 90);
    EXPECT_EQ(icon().at(1, 64), 90);
    EXPECT_EQ(icon().at(64, 64), 40);
    click(layout::kCheckerButton);
    // On a no, checkerIcon returns before its snapshot and prints nothing itself; the "Aborted."
    // comes from the question.
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(), "Aborted.");
}

}  // namespace
}  // namespace vld::test
