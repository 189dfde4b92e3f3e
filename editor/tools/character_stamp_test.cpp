/*
 * Plays scripted clicks and keys through the stamp tool and then checks the pixels of icon 1, the
 * lines of the message panel and the undo and saved flags. Input is queued first, and run() then
 * plays it. The two buttons have different colours, so the colour found in the icon tells which
 * button stamped.
 */
#include "editor/tools/character_stamp.h"

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class StampTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        ed.state.leftColour = 40;
        ed.state.rightColour = 90;
    }
    // Stamps: the button, the keys at "Character:", the size, a click at the cell.
    void stamp(const std::string& keys, char size, int x, int y, uint8_t buttons = kLeftButton) {
        fixture.clickOn(layout::kStampButton);
        // The idle steps keep the answers apart: the tool drops keys waiting when it starts and
        // takes the last of several, so keys sent in one go would be lost or merged.
        machine.idle().type(keys).idle().type(std::string(1, size));
        machine.click(test::boardX(x), test::boardY(y), buttons);
    }
    // The smallest rectangle around the icon's pixels of this colour, in cells from 1 to
    // kIconSize; it stays empty when there are none.
    PixelRect changedPixels(uint8_t colour) {
        PixelRect changed;
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x) {
                if (ed.icons.icon(1).at(x, y) == colour) changed.include(x, y, x, y);
            }
        }
        return changed;
    }
};

TEST_F(StampTest, ALetterInSizeOneFitsItsEightByEight) {
    stamp("A", '1', 1, 1);
    run();
    PixelRect changed = changedPixels(40);
    ASSERT_FALSE(changed.empty());
    EXPECT_GE(changed.x1, 1);
    EXPECT_LE(changed.x2, 8);
    EXPECT_LE(changed.y2, 8);
    EXPECT_EQ(test::panelLine(ed, 1).text, "OK.");
    EXPECT_EQ(test::panelLine(ed, 2).text, "Where ?");
    EXPECT_EQ(test::panelLine(ed, 3).text, "Size(1-4):1");
    EXPECT_EQ(test::panelLine(ed, 4).text, "Character:A");
}

TEST_F(StampTest, SizeFourNearTheCornerIsCutAndLeavesTheScreenAroundThePreview) {
    Framebuffer::Pixels before = screen();
    stamp("\xDB", '4', 60, 60, kRightButton);  // a solid block: 32 x 32 from (60,60)
    run();
    // The block would cover cells 60 to 91 each way; the icon ends at 64, so 5 by 5 cells remain.
    PixelRect changed = changedPixels(90);
    EXPECT_EQ(changed.x1, 60);
    EXPECT_EQ(changed.y1, 60);
    EXPECT_EQ(changed.x2, 64);
    EXPECT_EQ(changed.y2, 64);
    EXPECT_EQ(test::panelLine(ed, 1).text, "OK.") << "text is back to size 1 for the panel";
    Framebuffer::Pixels after = screen();
    for (int y = 158; y <= 288; ++y) {
        for (int x = 572; x <= 639; ++x) {
            bool preview = x >= 573 && x <= 636 && y >= 159 && y <= 222;
            if (preview) continue;
            ASSERT_EQ(after[y * kScreenWidth + x], before[y * kScreenWidth + x]) << x << "," << y;
        }
    }
}

// Snapshot and modified mark do not depend on whether drawing changed a pixel.
TEST_F(StampTest, ASpaceChangesNoPixelYetCounts) {
    stamp(" ", '2', 10, 10);
    run();
    EXPECT_TRUE(changedPixels(40).empty());
    EXPECT_FALSE(ed.state.saved);
    EXPECT_TRUE(ed.state.undoAvailable);
}

TEST_F(StampTest, TheLastOfSeveralKeysCountsAndOtherSizesAreIgnored) {
    fixture.clickOn(layout::kStampButton);
    // "QWE" gives E. "x9" gives 9, which is out of range, so the size is still awaited when "1"
    // comes.
    machine.idle().type("QWE").idle().type("x9").idle().type("1");
    machine.click(test::boardX(5), test::boardY(5), kLeftButton | kRightButton);  // not accepted
    machine.click(test::boardX(5), test::boardY(5), kRightButton);
    run();
    EXPECT_EQ(test::panelLine(ed, 4).text, "Character:E");
    EXPECT_FALSE(changedPixels(90).empty()) << "the right button stamps in the right colour";
}

TEST_F(StampTest, AClickOffTheBoardAborts) {
    fixture.clickOn(layout::kStampButton);
    machine.idle().type("A").idle().type("1");
    // This point is off the board, which stamp() cannot express because it takes board cells.
    machine.click(600, 300);
    run();
    EXPECT_EQ(test::panelLine(ed, 1).text, "Aborted.");
    EXPECT_FALSE(ed.state.undoAvailable);
    EXPECT_TRUE(ed.state.saved);
}

}  // namespace
}  // namespace vld
