// Undo, icon switching, the palette panel and the description line, through the main loop.

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/mouse_pointer.h"
#include "tests/test_support.h"

namespace vld {
namespace {

using test::kBoth;
using test::kLeft;
using test::kRight;

// Colour 40 differs from the background 24 and from the start colours 0 and 15, so a cell that
// holds it was painted by a left click of the test. This SetUp does not call the base class's, so
// `ed` has to be usable from construction on.
class EditingTest : public test::ScreenTest {
  protected:
    void SetUp() override { ed.state.leftColour = 40; }
};

// --- undo ---------------------------------------------------------------------------------------

TEST_F(EditingTest, UndoAnsweredNoIsFinal) {
    // Clicks and keys are scripted first and take effect in run(), so results are checked only
    // after it.
    clickCell(4, 4);
    click(layout::kUndoButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(icon().at(4, 4), kBackgroundColour);
    // message(n) counts back from the newest line, so these checks read the dialogue backwards:
    // "Un-done." came first, then the question, then "OK." for the answer.
    EXPECT_EQ(message(3), "Un-done.");
    EXPECT_EQ(message(2), "Undo the undo?");
    EXPECT_EQ(message(1), "OK.");
    // Answering No gives up the snapshot, so a second undo has nothing to go back to.
    click(layout::kUndoButton);
    run();
    EXPECT_EQ(message(), "Not possible.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 12);
}

TEST_F(EditingTest, UndoTheUndoBringsTheDrawingBackAndCanBeUndoneAgain) {
    clickCell(4, 4);
    click(layout::kUndoButton);
    machine.click(300, 300);  // elsewhere: the question ignores it
    click(layout::kYesButton);
    run();
    EXPECT_EQ(icon().at(4, 4), 40);
    // Yes puts the drawing back and keeps undo available. This second round, answered No, takes it
    // away for good.
    click(layout::kUndoButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(icon().at(4, 4), kBackgroundColour);
    EXPECT_FALSE(ed.state.saved) << "undo leaves the saved flag alone";
}

TEST_F(EditingTest, AnUndoAfterASaveMakesTheSetUnsavedAndQuitWarns) {
    clickCell(4, 4);
    run();
    // The flag is set by hand between two runs, without writing a file. Whatever clears it
    // afterwards must come from the clicks below.
    ed.state.saved = true;  // as a save leaves it
    click(layout::kUndoButton);
    click(layout::kNoButton);
    click(layout::kQuitButton);
    // Two questions need two answers: the first No settles "Undo the undo?", this one declines to
    // quit.
    click(layout::kNoButton);
    run();
    EXPECT_EQ(icon().at(4, 4), kBackgroundColour);
    EXPECT_FALSE(ed.state.saved) << "the icon differs from the file now";
    EXPECT_EQ(message(3), "Data not saved!");
    EXPECT_EQ(message(2), "Want to quit?");
}

TEST_F(EditingTest, SwitchingIconsMakesUndoUnavailable) {
    clickCell(4, 4);
    // Right and then left leads back to icon 1, where the drawing still stands. Undo is refused
    // all the same, because a switch drops the snapshot even when the same icon returns.
    click(layout::kIconSwitchButton, kRight);
    click(layout::kIconSwitchButton, kLeft);
    click(layout::kUndoButton);
    run();
    EXPECT_EQ(message(), "Not possible.");
    EXPECT_EQ(icon().at(4, 4), 40);
}

TEST_F(EditingTest, AnAbortedRadiusStillLeavesAnUndoOfTheSamePicture) {
    clickCell(9, 9);
    click(layout::kCircleTool);
    clickCell(20, 20);
    // Enter without digits aborts the circle after its centre was clicked. By then a new snapshot,
    // with cell (9,9) already painted, has replaced the older one, so the undo succeeds but
    // changes nothing. With the older snapshot the cell would turn to background.
    machine.idle().type("\r");
    click(layout::kUndoButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(icon().at(9, 9), 40);
    EXPECT_EQ(message(3), "Un-done.");
}

TEST_F(EditingTest, ADescriptionTakesNoSnapshot) {
    clickCell(9, 9);
    click(layout::kDescriptionButton);
    machine.idle().type("bell\r");
    // Typing the description left the snapshot from before the drawing in place, so this undo
    // removes the cell at (9,9) and leaves the text alone.
    click(layout::kUndoButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(icon().at(9, 9), kBackgroundColour);
    EXPECT_EQ(ed.icons.description(1).str(), "bell");
}

// --- switching icons ------------------------------------------------------------------------

TEST_F(EditingTest, ACellThatShowedTheGridColourTakesTheNextColour) {
    // A cell in the grid colour merges with the lines around it, so its edge cannot be found by
    // looking for that colour. The pixels are set directly in the icons, hence the redrawBoard
    // before the switch.
    ed.icons.icon(1).at(3, 3) = kGridColour;
    ed.icons.icon(2).at(3, 3) = 5;
    redrawBoard(ed);
    click(layout::kIconSwitchButton, kRight);
    run();
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3), test::boardY(3)), 5);
    // The grid around the cell is whole: the next cell still paints only its inside.
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3) + 5, test::boardY(3)), kGridColour);
    // Offset +4 is the cell's last inner pixel, one short of the grid line at +5: the new colour
    // reaches the corner without crossing the line.
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3) + 4, test::boardY(3) + 4), 5);
    click(layout::kIconSwitchButton, kLeft);
    run();
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3) + 4, test::boardY(3) + 4), kGridColour);
    // Offsets -1 and +4 are opposite inner corners of the cell, so the way back must also repaint
    // all of it.
    EXPECT_EQ(ed.gfx.readPixel(test::boardX(3) - 1, test::boardY(3) - 1), kGridColour);
}

TEST_F(EditingTest, IconSwitchingWrapsAround) {
    click(layout::kIconSwitchButton, kLeft);
    run();
    EXPECT_EQ(ed.state.currentIcon, 10);
    // The label's start depends on its length: seven characters begin at x 577, six at 580.
    EXPECT_EQ(test::readText(ed, 577, 145, 7, 7).text, "Icon 10");
    // From icon 10 the first click wraps to 1 and the second goes on to 2.
    click(layout::kIconSwitchButton, kRight);
    click(layout::kIconSwitchButton, kRight);
    run();
    EXPECT_EQ(ed.state.currentIcon, 2);
    EXPECT_EQ(test::readText(ed, 580, 145, 6, 7).text, "Icon 2");
}

TEST_F(EditingTest, SwitchingBetweenIdenticalIconsRepaintsNoCell) {
    ed.icons.icon(2) = ed.icons.icon(1);
    // The pictures are equal but the descriptions differ, so the text in the bar proves at the end
    // that the switch took place.
    ed.icons.description(2) = "second";
    // The pointer is part of the screen's pixels. It is hidden for both pictures, or its own
    // movement would count as a difference.
    hidePointer(ed);
    Framebuffer::Pixels before = machine.screen().pixels;
    showPointer(ed);
    click(layout::kIconSwitchButton, kRight);
    run();
    hidePointer(ed);
    // 5..452 is the whole board, from the grid line of cell 1 to the last column of cell 64.
    for (int y = 5; y <= 452; ++y) {
        for (int x = 5; x <= 452; ++x)
            ASSERT_EQ(machine.screen().at(x, y), before[y * kScreenWidth + x]);
    }
    EXPECT_EQ(test::readText(ed, 12, 464, 6, 8).text, "second");
}

// --- palette and colours --------------------------------------------------------------------

TEST_F(EditingTest, PagingStopsAt160AndAt0AndAlwaysAnimates) {
    ed.state.musicOn = true;
    // Each click moves the offset by 16, so ten clicks lead from 0 to 160.
    for (int page = 0; page < 10; ++page) click(layout::kPalettePageButton, kRight);
    run();
    EXPECT_EQ(ed.state.paletteOffset, 160);
    EXPECT_EQ(ed.gfx.readPixel(579, 251), 160);
    // The last swatch, column 3 and row 15, shows 160 + 48 + 15 = 223.
    EXPECT_EQ(ed.gfx.readPixel(621, 251 + 14 * 15), 223);
    EXPECT_EQ(machine.tones.size(), 40u) << "a click on the way in and out, every time";
    // Ten clicks lead back to 0; the other two find the offset at its lower end and leave it
    // there.
    for (int page = 0; page < 12; ++page) click(layout::kPalettePageButton, kLeft);
    run();
    EXPECT_EQ(ed.state.paletteOffset, 0);
    // Colour 24 is in column 1, row 8. Its seed is (579 + 14, 251 + 8 * 14) = (593,363), and the
    // letter starts two pixels further each way.
    EXPECT_EQ(ed.gfx.readPixel(595 + 1, 365 + 1), kBackgroundMarkColour) << "the B on colour 24";
}

TEST_F(EditingTest, TheBMoves) {
    click(layout::kPalettePageButton, kRight);
    run();
    // At offset 16 this swatch shows 16 + 16 + 8 = 40, while colour 24 has moved to column 0, row
    // 8.
    EXPECT_EQ(ed.gfx.readPixel(593, 363), 40) << "colour 40 where 24 stood";
    EXPECT_EQ(test::readText(ed, 581, 365, 1, kBackgroundColour).text, "B");
    click(layout::kPalettePageButton, kRight);
    run();
    // At offset 32 the panel shows 32..95, without colour 24, so no swatch may have the letter's
    // left stroke.
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 4; ++column) {
            ASSERT_NE(ed.gfx.readPixel(581 + 14 * column, 253 + 14 * row), kBackgroundMarkColour);
        }
    }
}

TEST_F(EditingTest, PickingTheBGivesTheBackgroundAndGridLinesAreIgnored) {
    // The B's left stroke at (595,365) and a grid line at x 591.
    machine.click(595, 366, kLeft);
    machine.click(591, 300, kRight);
    run();
    EXPECT_EQ(ed.state.leftColour, kBackgroundColour);
    EXPECT_EQ(ed.state.rightColour, 15);
    EXPECT_EQ(ed.gfx.readPixel(layout::kLeftIndicatorX, layout::kLeftIndicatorY),
              kBackgroundColour);
    machine.click(622, 300, kRight);
    run();
    // x 622 is in column 3 and y 300 in row 3: 3 * 16 + 3 = 51.
    EXPECT_EQ(ed.state.rightColour, 51);
    EXPECT_EQ(ed.gfx.readPixel(layout::kRightIndicatorX, layout::kRightIndicatorY), 51);
}

TEST_F(EditingTest, ColorTakesABoardPixelAsItIs) {
    icon().at(7, 7) = kBackgroundMarkColour;
    // 230 is beyond 223, the last colour the panel shows, but the board can still supply it.
    icon().at(8, 8) = 230;
    redrawBoard(ed);
    click(layout::kPickColourButton);
    clickCell(7, 7, kLeft);
    click(layout::kPickColourButton);
    clickCell(8, 8, kRight);
    run();
    EXPECT_EQ(ed.state.leftColour, kBackgroundMarkColour);
    EXPECT_EQ(ed.state.rightColour, 230);
    EXPECT_EQ(message(), "OK.");
}

TEST_F(EditingTest, ColorWithBothButtonsOrOffTheBoard) {
    click(layout::kPickColourButton);
    // Both buttons together match neither side, so the pick ends with "OK." and changes no colour.
    clickCell(7, 7, kBoth);
    run();
    EXPECT_EQ(message(2), "Color:");
    EXPECT_EQ(message(), "OK.");
    EXPECT_EQ(ed.state.leftColour, 40);
    EXPECT_EQ(ed.state.rightColour, 15);
    click(layout::kPickColourButton);
    machine.click(600, 300);
    machine.click(test::boardX(7) - 2, test::boardY(7));  // a grid line
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 12);
}

// --- description line -------------------------------------------------------------------------

struct DescriptionCase {
    const char* name;
    // A std::string with its length, because the extended key's input contains a zero byte.
    std::string keys;
    std::string description;
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const DescriptionCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to the plain fixture, so each case starts with an editor of its own.
class DescriptionTest : public EditingTest,
                        public ::testing::WithParamInterface<DescriptionCase> {};

TEST_P(DescriptionTest, TypesTheLineAnew) {
    // None of the expected texts contains this one, so each case also shows that typing starts
    // from an empty line.
    ed.icons.description(1) = "old text";
    ed.state.saved = true;
    click(layout::kDescriptionButton);
    machine.idle();
    for (char key : GetParam().keys) machine.type(std::string(1, key));
    run();
    EXPECT_EQ(ed.icons.description(1).str(), GetParam().description);
    EXPECT_FALSE(ed.state.saved);
    // Reads 46 places, one more than the longest description, so a cursor left behind a full line
    // would show up.
    EXPECT_EQ(test::readText(ed, 12, 464, 46, 8).text, GetParam().description)
        << "shown in the bar, cursor gone";
}

// Backspace on an empty line does nothing: in the second case "ab" is erased, then "cd" loses its
// "d" and gains "x", giving "cx". The extended key passes its length of 6, as a plain literal
// would end at the zero byte. In the last case 45 of the 50 letters fit, one is erased, and "y"
// takes the 45th place.
INSTANTIATE_TEST_SUITE_P(Keys, DescriptionTest,
                         ::testing::Values(DescriptionCase{"EnterAtOnce", "\r", ""},
                                           DescriptionCase{"Backspace", "\bab\b\bcd\bx\r", "cx"},
                                           DescriptionCase{"EscAndTabIgnored", "a\x1b\tb\r", "ab"},
                                           DescriptionCase{"ExtendedKeyGivesItsSecondCode",
                                                           std::string("up:\0H\r", 6), "up:H"},
                                           DescriptionCase{"AboveAscii", "\x9b\xfe\r", "\x9b\xfe"},
                                           DescriptionCase{"FullAt45",
                                                           std::string(50, 'x') + "\by\r",
                                                           std::string(44, 'x') + "y"}),
                         [](const auto& line) { return line.param.name; });

TEST_F(EditingTest, ADescriptionIsTypedOnlyForTheCurrentIcon) {
    // Moves to icon 2 first, so text stored under a fixed icon 1 would be noticed.
    click(layout::kIconSwitchButton, kRight);
    click(layout::kDescriptionButton);
    machine.idle().type("lemon\r");
    run();
    EXPECT_EQ(ed.icons.description(2).str(), "lemon");
    EXPECT_EQ(ed.icons.description(1).str(), "");
}

}  // namespace
}  // namespace vld
