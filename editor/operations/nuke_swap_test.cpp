// Nuke and swapping icons, through the main loop.

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "tests/operations_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// --- nuke and swap ----------------------------------------------------------------------------

TEST_F(OperationsTest, NukeWarnsThenEmptiesEverything) {
    // Every icon gets a picture and a description, so one that the loop skips would show up below.
    for (int number = 1; number <= kIconCount; ++number) {
        ed.icons.icon(number) = pattern();
        ed.icons.description(number) = "x";
    }
    ed.state.saved = false;
    ed.state.fileName = "REELS";
    // The clip is no part of the icon set; its width must survive the nuke.
    ed.state.clipWidth = 3;
    click(layout::kNukeButton);
    click(layout::kYesButton);
    // Undo pressed right after the nuke must be refused, which gives the fourth message.
    click(layout::kUndoButton);
    run();
    // Messages count back from the newest, so the warning, which comes before the question, is
    // number 4.
    EXPECT_EQ(message(4), "Data not saved!");
    EXPECT_EQ(message(3), "Want to Nuke?");
    EXPECT_EQ(message(2), "Nuke'd !");
    EXPECT_EQ(message(1), "Not possible.");
    // A wrong pixel stops the test at once instead of being reported up to 4096 times per icon.
    for (int number = 1; number <= kIconCount; ++number) {
        for (uint8_t pixel : ed.icons.icon(number).bytes()) ASSERT_EQ(pixel, kBackgroundColour);
        EXPECT_EQ(ed.icons.description(number).size(), 0u);
        EXPECT_EQ(ed.icons.label(number).str(), "Icon " + std::to_string(number));
    }
    EXPECT_TRUE(ed.state.saved);
    EXPECT_EQ(ed.state.fileName.str(), "<none>");
    EXPECT_EQ(ed.state.clipWidth, 3);
}

// Any press inside the preview chooses, the right button's too; only on the switch does the
// right button browse on.
TEST_F(OperationsTest, SwapIconsChoosesWithARightPressOnThePreview) {
    icon(1) = onePixel(1, 1);
    icon(2) = onePixel(2, 2);
    redrawBoard(ed);
    click(layout::kSwapIconsButton);
    click(layout::kPreview, kRight);           // the first: icon 1
    click(layout::kIconSwitchButton, kRight);  // on to icon 2
    click(layout::kPreview, kRight);           // the second
    run();
    EXPECT_EQ(icon(1), onePixel(2, 2));
    EXPECT_EQ(icon(2), onePixel(1, 1));
    EXPECT_EQ(message(1), "OK.");
}

// Answering No must leave undo alone as well as the picture.
TEST_F(OperationsTest, NukeAnsweredNoChangesNothing) {
    setIcon(pattern());
    // A stroke first makes undo available; otherwise the last check could not tell a refused nuke
    // from one that went through and cleared it. It draws on cell (1, 1), so the picture is
    // compared at (2, 2).
    clickCell(1, 1);
    click(layout::kNukeButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_EQ(icon().at(2, 2), pattern().at(2, 2));
    EXPECT_TRUE(ed.state.undoAvailable);
}

// Browsing starts from an icon other than the first, so the numbers must come from the current
// icon, not from a count of clicks.
TEST_F(OperationsTest, SwapIconsThreeAndFive) {
    ed.icons.icon(3) = onePixel(3, 3);
    ed.icons.description(3) = "three";
    ed.icons.icon(5) = onePixel(5, 5);
    ed.icons.description(5) = "five";
    click(layout::kIconSwitchButton, kRight);
    click(layout::kIconSwitchButton, kRight);  // icon 3
    click(layout::kSwapIconsButton);
    machine.click(600, 190);  // the preview: 3
    click(layout::kIconSwitchButton, kRight);
    click(layout::kIconSwitchButton, kRight);
    machine.click(600, 190);  // 5
    run();
    // Swapping does not go back to the icon it began with: the second choice stays current and now
    // shows the first one's picture.
    EXPECT_EQ(ed.state.currentIcon, 5);
    EXPECT_EQ(ed.icons.icon(5), onePixel(3, 3));
    EXPECT_EQ(ed.icons.icon(3), onePixel(5, 5));
    EXPECT_EQ(ed.icons.description(5).str(), "three");
    // The label belongs to the position, so it does not travel with the description.
    EXPECT_EQ(ed.icons.label(5).str(), "Icon 5");
    EXPECT_EQ(message(), "OK.");
    // Each number shares a line with its prompt because the prompt did not scroll and the number
    // was padded past it.
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, " for icon:5");
    EXPECT_EQ(test::readText(ed, 510, 70, 15).text, "Swap icon:3");
    // Shows that the confinement to the preview and the switch was lifted.
    EXPECT_EQ(machine.mouseLimits.x1, 1);
}

// Aims beyond the right edge on purpose; both presses count as choices only if the limits hold the
// pointer back.
TEST_F(OperationsTest, TheMouseStaysOnThePreviewWhileIconsAreChosen) {
    ed.icons.icon(2) = onePixel(2, 2);
    click(layout::kSwapIconsButton);
    // Far right of the preview: held at x 624 by the limits, which is inside the preview.
    machine.click(700, 190);
    click(layout::kIconSwitchButton, kRight);
    machine.click(700, 190);
    run();
    EXPECT_EQ(message(), "OK.");
    EXPECT_EQ(ed.icons.icon(1), onePixel(2, 2));
    EXPECT_EQ(machine.mouseLimits.x2, 624) << "the normal limits are back";
    EXPECT_EQ(machine.mouseLimits.y2, 463);
}

TEST_F(OperationsTest, SwapIconsWithTheSameIconTwiceAborts) {
    // Set explicitly, so that the check at the end proves the abort did not mark the set modified.
    ed.state.saved = true;
    click(layout::kSwapIconsButton);
    machine.click(300, 300);  // the mouse is confined: this lands beside the preview, ignored
    machine.click(600, 190);
    // Without browsing in between, both choices are icon 1.
    machine.click(600, 190);
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_TRUE(ed.state.saved);
}

}  // namespace
}  // namespace vld::test
