// Copy and paste through the clip, through the main loop.

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"
#include "tests/operations_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// --- clip -------------------------------------------------------------------------------------

TEST_F(ClipTest, OneCellGivesSizeOneByOne) {
    setIcon(onePixel(8, 8));
    // Both corners on one cell still count that cell, as the bounds are inclusive.
    copy(8, 8, 8, 8);
    run();
    EXPECT_EQ(message(2), "Size=1x1");
    EXPECT_EQ(message(1), "Clip stored.");
    EXPECT_EQ(ed.clipBuffer.at(1, 1), kDark);
    EXPECT_TRUE(ed.state.saved) << "copying changes nothing";
}

TEST_F(ClipTest, EveryCornerPairGivesTheWholeIcon) {
    setIcon(pattern());
    // The four ways to drag across the icon must give the same clip, unmirrored.
    for (auto [x1, y1, x2, y2] :
         {std::tuple{1, 1, 64, 64}, {64, 64, 1, 1}, {64, 1, 1, 64}, {1, 64, 64, 1}}) {
        copy(x1, y1, x2, y2);
        run();
        EXPECT_EQ(message(2), "Size=64x64");
        EXPECT_EQ(ed.clipBuffer, pattern());
    }
}

TEST_F(ClipTest, PastedAtTheLastCellOnlyItsTopLeftLands) {
    setIcon(pattern());
    copy(1, 1, 10, 10);
    // Pastes into another icon, so that every pixel but the pasted one is expected to be
    // background.
    click(layout::kIconSwitchButton, kRight);
    paste(64, 64);
    run();
    PixelGrid expected;
    expected.fill(kBackgroundColour);
    expected.at(64, 64) = pattern().at(1, 1);
    EXPECT_EQ(icon(), expected);
    undoAndKeep();
    run();
    // ASSERT stops at the first wrong pixel instead of reporting up to 4096 of them.
    for (uint8_t pixel : icon().bytes()) ASSERT_EQ(pixel, kBackgroundColour);
}

TEST_F(ClipTest, TheBackgroundAsTransparentColourKeepsTheDrawingUnder) {
    PixelGrid source;
    source.fill(kBackgroundColour);
    source.at(2, 2) = kDark;
    setIcon(source);
    copy(1, 1, 3, 3, kBackgroundColour, {1, 1});
    click(layout::kIconSwitchButton, kRight);
    // Has the copy and the switch carried out before setIcon lays down the drawing to paste over.
    run();
    setIcon(pattern());
    paste(10, 10);
    run();
    PixelGrid expected = pattern();
    // The dark pixel is the clip's (2,2), so pasting at (10,10) puts it at 10 + 1 = 11 both ways;
    // the other eight cells are marked and change nothing.
    expected.at(11, 11) = kDark;
    EXPECT_EQ(icon(), expected);
    EXPECT_EQ(ed.clipBuffer.at(1, 1), kTransparentMark);
}

TEST_F(ClipTest, ValuesOf224AndUpAreNotPasted) {
    PixelGrid source;
    source.fill(230);
    source.at(1, 1) = 5;
    source.at(2, 1) = 223;
    source.at(3, 1) = 224;
    setIcon(source);
    // Copied without transparency: 224 and 230 do enter the clip, and it is the paste that drops
    // them.
    copy(1, 1, 4, 1);
    click(layout::kIconSwitchButton, kRight);
    paste(1, 1);
    run();
    EXPECT_EQ(icon().at(1, 1), 5);
    EXPECT_EQ(icon().at(2, 1), 223) << "the last value pasted";
    EXPECT_EQ(icon().at(3, 1), kBackgroundColour) << "the first left out";
    EXPECT_EQ(icon().at(4, 1), kBackgroundColour);
}

TEST_F(ClipTest, TheSecondCornerIsWhereThePressIsLetGo) {
    setIcon(pattern());
    click(layout::kCopyButton);
    clickCell(2, 2);
    // The press goes down on (4,4) and comes up on (6,7). From (2,2) that is 5 x 6 cells; the
    // press position would have given 3 x 3.
    machine.moveTo(test::boardX(4), test::boardY(4))
        .press(kLeft)
        .moveTo(test::boardX(6), test::boardY(7));
    machine.release();
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(2), "Size=5x6");
    // The clip's (5,6) is the icon's (2 + 5 - 1, 2 + 6 - 1) = (6,7).
    EXPECT_EQ(ed.clipBuffer.at(5, 6), pattern().at(6, 7));
}

// Guards the wait for release after the pick in copyClip: without it the main loop would find the
// button still down on cell (5,5).
TEST_F(ClipTest, ThePressThatPicksTheTransparentColourNeverReachesTheBoard) {
    setIcon(pattern());
    click(layout::kCopyButton);
    clickCell(1, 1);
    clickCell(2, 2);
    click(layout::kYesButton);
    // Held on a cell for a while after the pick, as the freehand tool would take it.
    machine.moveTo(test::boardX(5), test::boardY(5)).press(kLeft).idle().idle().idle().release();
    run();
    EXPECT_EQ(message(), "Clip stored.");
    EXPECT_EQ(icon(), pattern());
    EXPECT_TRUE(ed.state.saved);
}

TEST_F(ClipTest, TransparentCellsLeaveThePanelUnderTheClipsPreview) {
    PixelGrid source;
    source.fill(kBackgroundColour);
    source.at(2, 1) = 7;
    setIcon(source);
    copy(1, 1, 2, 1, kBackgroundColour, {1, 1});
    run();
    // Comes to 76. The row itself takes one pixel line, and each line of text scrolls the panel by
    // 8.
    int row = 101 - 1 - 8 - 16;  // the clip's one row, a blank line and two messages above
    EXPECT_EQ(ed.gfx.readPixel(layout::kClipPreviewX + 1, row), 0) << "transparent: panel black";
    EXPECT_EQ(ed.gfx.readPixel(layout::kClipPreviewX + 2, row), 7);
}

TEST_F(ClipTest, APasteAfterANukeAndWithNothingCopied) {
    paste(1, 1);
    run();
    EXPECT_EQ(message(2), "Board empty.");
    EXPECT_EQ(message(1), "OK.");
    setIcon(onePixel(1, 1));
    copy(1, 1, 1, 1);
    click(layout::kNukeButton);
    click(layout::kYesButton);
    paste(30, 30);
    run();
    // The clip outlives the nuke: its single pixel is all that the emptied icon holds.
    EXPECT_EQ(icon(), onePixel(30, 30));
}

TEST_F(ClipTest, TheClickThatPicksTheTransparentColourRunsNoTool) {
    setIcon(onePixel(5, 5));
    // The fill tool is chosen before the copy, so a leaked press would flood from cell (10,10)
    // rather than draw one cell.
    click(layout::kFillTool);
    click(layout::kCopyButton);
    clickCell(1, 1);
    clickCell(2, 2);
    click(layout::kYesButton);
    // The colour is picked on the board with a press held over several polls.
    machine.moveTo(test::boardX(10), test::boardY(10)).press(kLeft).idle().idle().idle().release();
    run();
    EXPECT_EQ(icon(), onePixel(5, 5)) << "the fill tool did not flood the icon";
    EXPECT_TRUE(ed.state.saved);
    EXPECT_EQ(message(1), "Clip stored.");
}

TEST_F(ClipTest, CopyTakesTheIconsPixelsWhereTheBoardOnceShowedTheGridColour) {
    icon(2).at(3, 3) = kGridColour;
    icon(1).at(3, 3) = kDark;
    click(layout::kIconSwitchButton, kRight);
    click(layout::kIconSwitchButton, kLeft);
    run();
    // The board lags behind the icon: its cell still shows the grid colour.
    hidePointer(ed);
    // Changes the screen only; the icon's pixel stays dark, and that is what the copy must read.
    paintBoardCell(ed, 3, 3, kGridColour);
    showPointer(ed);
    copy(2, 3, 3, 3);  // the first corner is another cell, whose marker is painted back
    fixture.runMainLoop();
    // From (2,3) to (3,3) is one row of two cells, so the clip's (2,1) is the icon's (3,3).
    EXPECT_EQ(ed.clipBuffer.at(2, 1), kDark);
}

TEST_F(ClipTest, ThePreviewRisesIntoThePanel) {
    PixelGrid source;
    source.fill(kBackgroundColour);
    source.at(1, 1) = 7;
    source.at(2, 2) = 9;
    setIcon(source);
    copy(1, 1, 2, 2);
    run();
    // Two rows, one blank line and two messages above the bottom line.
    int top = 101 - 2 - 8 - 16;
    EXPECT_EQ(ed.gfx.readPixel(513, top), 7);
    EXPECT_EQ(ed.gfx.readPixel(514, top + 1), 9);
    // Background copied without transparency is drawn like any other colour, not left as panel
    // black.
    EXPECT_EQ(ed.gfx.readPixel(514, top), kBackgroundColour);
}

}  // namespace
}  // namespace vld::test
