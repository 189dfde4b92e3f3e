/*
 * Tests the software pointer by reading pixels back from a screen filled with colour 3, which
 * neither the white nor the black of the shapes can be confused with. Mouse readings are scripted,
 * and each pollMouse uses up the next one. The tests cover following and restoring, the uneven
 * count of hides and shows, the strict borders of an area, the button mask and both shapes cell by
 * cell.
 */
#include "editor/screen/mouse_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/screen/graphics_kernel.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class PointerTest : public ::testing::Test {
  protected:
    test::EditorFixture fixture;
    Editor& ed = fixture.ed;
    ScriptedMachine& machine = fixture.machine;

    void SetUp() override {
        ed.pointer.shape = ed.arrowShape;
        setUpPointer(ed);
        // The fill has to follow setUpPointer, which clears the screen. The pointer is still
        // hidden, so the first show saves this colour as its background.
        ed.gfx.setSolidFill(3);
        ed.gfx.fillBar(0, 0, 639, 479);
    }
    // The arrow's tip is black; its inside at (1,1) white.
    bool pointerDrawnAt(int x, int y) {
        return ed.gfx.readPixel(x, y) == 0 && ed.gfx.readPixel(x + 1, y + 1) == 15;
    }
};

TEST_F(PointerTest, FollowsTheMouseAndRestoresWhatWasUnder) {
    showPointer(ed);
    machine.moveTo(100, 100).moveTo(200, 150);
    pollMouse(ed);
    EXPECT_TRUE(pointerDrawnAt(100, 100));
    pollMouse(ed);
    EXPECT_TRUE(pointerDrawnAt(200, 150));
    // These two pixels were the black tip and the white inside a moment ago, so both kinds of cell
    // are shown to be restored.
    EXPECT_EQ(ed.gfx.readPixel(100, 100), 3);
    EXPECT_EQ(ed.gfx.readPixel(101, 101), 3);
    hidePointer(ed);
    EXPECT_EQ(ed.gfx.readPixel(200, 150), 3);
}

TEST_F(PointerTest, OneShowUndoesTwoHides) {
    machine.moveTo(50, 50);
    showPointer(ed);
    pollMouse(ed);
    hidePointer(ed);
    // The second hide pastes the same background again and takes the count to -2, which a single
    // show brings back to 0.
    hidePointer(ed);
    showPointer(ed);
    EXPECT_EQ(ed.pointer.hideCount, 0);
    EXPECT_TRUE(pointerDrawnAt(50, 50));
}

TEST_F(PointerTest, ThreeHidesAndAShowDrawButDoNotFollow) {
    machine.moveTo(50, 50).moveTo(300, 300);
    showPointer(ed);
    pollMouse(ed);
    hidePointer(ed);
    hidePointer(ed);
    hidePointer(ed);
    // Three hides reach -3 and the show adds 2, leaving -1.
    showPointer(ed);
    EXPECT_EQ(ed.pointer.hideCount, -1);
    EXPECT_TRUE(pointerDrawnAt(50, 50));
    // The poll stores 300,300 in ed.mouse, but movePointer returns early because the count is not
    // 0.
    pollMouse(ed);
    EXPECT_TRUE(pointerDrawnAt(50, 50)) << "a hidden pointer does not move";
    EXPECT_EQ(ed.gfx.readPixel(300, 300), 3);
}

TEST_F(PointerTest, TheLastCellNeverPaints) {
    // The map is longer than the 255 cells that are drawn. Cell 254 is row 15, column 14 and is
    // painted at (414,415); cell 255 would be (415,415) and keeps the fill.
    ed.pointer.shape = std::string(300, 'x');
    drawPointerShape(ed, 400, 400);
    EXPECT_EQ(ed.gfx.readPixel(414, 415), 15);
    EXPECT_EQ(ed.gfx.readPixel(415, 415), 3);
}

TEST_F(PointerTest, InsideIsStrictAndReadsTheMouseAsItIsNow) {
    machine.moveTo(10, 20);
    pollMouse(ed);
    EXPECT_TRUE(pointerInside(ed, 9, 19, 11, 21));
    EXPECT_FALSE(pointerInside(ed, 10, 19, 11, 21)) << "on the left border";
    EXPECT_FALSE(pointerInside(ed, 9, 19, 11, 20)) << "on the bottom border";
    // No whole number lies strictly between 10 and 11.
    EXPECT_FALSE(pointerInside(ed, 10, 20, 11, 21)) << "corners one pixel apart contain nothing";
    machine.setMousePosition(300, 300);  // the driver moved on; MouseState is older
    EXPECT_TRUE(pointerInside(ed, 299, 299, 301, 301));
    EXPECT_EQ(ed.mouse.x, 10);
}

TEST_F(PointerTest, ButtonCodesIgnoreTheMiddleButton) {
    // 4 is the middle button: alone it reads as no button, and together with the left one as the
    // left one only.
    machine.press(kLeftButton | kRightButton).press(4).press(4 | kLeftButton);
    pollMouse(ed);
    EXPECT_EQ(ed.mouse.buttons, 3);
    pollMouse(ed);
    EXPECT_EQ(ed.mouse.buttons, 0);
    pollMouse(ed);
    EXPECT_EQ(ed.mouse.buttons, 1);
}

TEST_F(PointerTest, SetUpLeavesThePointerHiddenInsideTheNormalLimits) {
    EXPECT_EQ(ed.pointer.hideCount, -1);
    EXPECT_EQ(machine.mouseLimits.x1, 1);
    EXPECT_EQ(machine.mouseLimits.x2, 624);
    EXPECT_EQ(machine.mouseLimits.y2, 463);
}

// The two shapes as the screen must show them: "x" white, "#" black, "." the screen as it was.
const std::vector<std::string> kArrowArt = {
    "###############.", "#xxxxxxxxxxxx#..", "#xxxxxxxxxxx#...", "#xxxxxxxxxx#....",
    "#xxxxxxxxx#.....", "#xxxxxxxx#......", "#xxxxxxxxx#.....", "#xxxxxxxxxx#....",
    "#xxxxxxxxxxx#...", "#xxxx#xxxxxxx#..", "#xxx#.#xxxxxxx#.", "#xx#...#xxxxxxx#",
    "#x#.....#xxxxx#.", "##.......#xxx#..", "#.........#x#...", "...........#....",
};
const std::vector<std::string> kFillArt = {
    "#############...", ".#xxxxxxxxxx#...", "..#xxxxxxxxx#.#.", "...#xxxxxxxx##x#",
    "...#xx####xx#xx#", "...#xx#xxxxx#xx#", "...#xx###xxx#xx#", "...#xx#xxxxx##x#",
    "...#xx#xxxxx#.#.", "...#xxxxxxxx#...", "...#xxxxxxxx#...", "...##########...",
    "................", "................", "................", "................",
};

TEST_F(PointerTest, BothShapesDrawEveryCellOfTheirMaps) {
    struct Shape {
        const char* name;
        PointerShape shape;
        const std::vector<std::string>& art;
    };
    for (const Shape& s :
         {Shape{"arrow", ed.arrowShape, kArrowArt}, {"fill", ed.paintPotShape, kFillArt}}) {
        const auto& [name, shape, art] = s;
        // The field is filled again for each shape, so nothing of the arrow is left when the
        // second shape is checked.
        ed.gfx.setSolidFill(3);
        ed.gfx.fillBar(0, 0, 639, 479);
        ed.pointer.shape = shape;
        drawPointerShape(ed, 200, 100);
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 16; ++column) {
                char cell = art[static_cast<size_t>(row)][static_cast<size_t>(column)];
                // A '.' cell must still show the fill, so the test also catches pixels painted
                // where the shape is transparent.
                int expected = cell == 'x' ? 15 : cell == '#' ? 0 : 3;
                ASSERT_EQ(ed.gfx.readPixel(200 + column, 100 + row), expected)
                    << name << " row " << row + 1 << " column " << column + 1;
            }
        }
    }
}

}  // namespace
}  // namespace vld
