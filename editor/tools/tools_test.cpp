// The drawing tools driven through the main loop with the mouse and keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/tools/flood_fill.h"
#include "tests/test_support.h"

namespace vld {
namespace {

using test::kBoth;
using test::kLeft;
using test::kRight;

// Drives the tools with scripted mouse and key input. Left draws in 40 and right in 90, so the
// colour of a pixel tells which button's colour was used.
class ToolTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        ed.state.leftColour = 40;
        ed.state.rightColour = 90;
    }
    void tool(const Rect& button) { fixture.clickOn(button); }
    int countOf(uint8_t colour) {
        int count = 0;
        for (uint8_t pixel : icon().bytes()) count += pixel == colour;
        return count;
    }
};

// --- freehand ---------------------------------------------------------------------------------

TEST_F(ToolTest, AClickWithoutMovementPaintsOnePixel) {
    clickCell(10, 20);
    run();
    EXPECT_EQ(icon().at(10, 20), 40);
    EXPECT_EQ(countOf(40), 1);
    EXPECT_TRUE(ed.state.undoAvailable);
    // The snapshot is taken before the stroke paints its first cell, so it still holds the
    // background here.
    EXPECT_EQ(ed.undoBuffer.at(10, 20), kBackgroundColour);
    EXPECT_FALSE(ed.state.saved);
}

TEST_F(ToolTest, AClickShorterThanAPollPaintsInTheColourOfItsButton) {
    clickCell(2, 2, kLeft);
    // Pressed and let go between two readings: the tool's first reading is the release.
    machine.moveTo(test::boardX(4), test::boardY(4)).press(kRight).release();
    run();
    EXPECT_EQ(icon().at(2, 2), 40);
    // The colour was taken from the press before the first poll; the reading with no button down
    // leaves it as it is and still paints the cell.
    EXPECT_EQ(icon().at(4, 4), 90);
}

TEST_F(ToolTest, AStrokeKeepsItsColourWhenTheOtherButtonJoins) {
    // The left button alone sets 40 at the first cell. From then on both are down, which matches
    // neither single button, so the active colour stays the same for the cells at columns 6 and 7.
    machine.moveTo(test::boardX(5), test::boardY(5)).press(kLeft).idle();
    machine.moveTo(test::boardX(6), test::boardY(5))
        .press(kBoth)
        .moveTo(test::boardX(7), test::boardY(5))
        .release();
    run();
    EXPECT_EQ(icon().at(5, 5), 40);
    EXPECT_EQ(icon().at(6, 5), 40);
    EXPECT_EQ(icon().at(7, 5), 40);
}

TEST_F(ToolTest, AStrokeWithBothButtonsDrawsInTheColourTheLastOperationLeft) {
    clickCell(1, 1, kRight);  // leaves the right colour active
    clickCell(3, 3, kBoth);
    run();
    EXPECT_EQ(icon().at(3, 3), 90);
}

TEST_F(ToolTest, LeavingTheBoardEndsTheStroke) {
    // The inside of cell 64 ends at screen column 7 * 64 + 4 = 452, so 460 is off the board. The
    // stroke returns there although the button is still down.
    machine.moveTo(test::boardX(64), test::boardY(30))
        .press(kLeft)
        .idle()
        .moveTo(460, test::boardY(30))
        .idle();
    machine.moveTo(test::boardX(63), test::boardY(30)).release();
    run();
    EXPECT_EQ(icon().at(64, 30), 40);
    EXPECT_EQ(icon().at(63, 30), kBackgroundColour)
        << "the still-held button is a new press only on the board";
}

// --- two-point shapes -------------------------------------------------------------------------

struct TwoPointCase {
    // One shape drawn with two left clicks: the tool's button, the cells of the first and second
    // click, and how many icon pixels must end in the left colour.
    const char* name;
    Rect tool;
    int x1, y1, x2, y2;
    int painted;
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const TwoPointCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoPointTest : public ToolTest, public ::testing::WithParamInterface<TwoPointCase> {};

TEST_P(TwoPointTest, DrawsThroughThePreview) {
    const TwoPointCase& c = GetParam();
    tool(c.tool);
    clickCell(c.x1, c.y1);
    clickCell(c.x2, c.y2);
    run();
    EXPECT_EQ(countOf(40), c.painted);
    // The first cell holds the marker colour in the icon while the second click is awaited;
    // reading the preview back must replace it.
    EXPECT_EQ(countOf(kMarkerColour), 0) << "the marker is drawn over";
    EXPECT_EQ(ed.state.shapeButton, ShapeButton::None);
    // During the wait the mouse is held to the board; endShape sets the normal limits again.
    EXPECT_EQ(machine.mouseLimits.x2, 624) << "the mouse is free again";
}

// From 20 back to 11 is 10 cells each way: the line has 10 pixels, the box 4 * 10 - 4 = 36 because
// its corners are shared, the block 10 * 10 = 100. On one cell all three shrink to a single pixel.
// The cases running up and left give box and block their corners in the wrong order, which the
// tool has to sort.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TwoPointTest,
    ::testing::Values(TwoPointCase{"LineOnOneCell", layout::kLineTool, 9, 9, 9, 9, 1},
                      TwoPointCase{"BoxOnOneCell", layout::kBoxTool, 9, 9, 9, 9, 1},
                      TwoPointCase{"BlockOnOneCell", layout::kBlockTool, 9, 9, 9, 9, 1},
                      TwoPointCase{"LineUpAndLeft", layout::kLineTool, 20, 20, 11, 11, 10},
                      TwoPointCase{"BoxUpAndLeft", layout::kBoxTool, 20, 20, 11, 11, 36},
                      TwoPointCase{"BlockUpAndLeft", layout::kBlockTool, 20, 20, 11, 11, 100}),
    [](const auto& shape) { return shape.param.name; });

TEST_F(ToolTest, ABoxFromBottomRightEqualsOneFromTopLeft) {
    // The corners are sorted on each axis, so a first click at (30, 40) and a second at (10, 12)
    // reach the kernel as (10, 12) and (30, 40).
    tool(layout::kBoxTool);
    clickCell(30, 40);
    clickCell(10, 12);
    run();
    PixelGrid upwards = icon();
    icon().fill(kBackgroundColour);
    clickCell(10, 12);
    clickCell(30, 40);
    run();
    EXPECT_EQ(icon(), upwards);
}

TEST_F(ToolTest, APulseStepShowsOnlyTheMarkersCell) {
    tool(layout::kLineTool);
    clickCell(20, 20);
    machine.moveTo(test::boardX(40), test::boardY(40)).idle().idle().idle();
    fixture.runMainLoop();  // the script ends while the line waits, the marker pulsing
    PixelRect shown = machine.lastShown;
    // The cell's inside, columns and rows 7x - 1 .. 7x + 4.
    EXPECT_EQ(shown.x1, 7 * 20 - 1);
    EXPECT_EQ(shown.y1, 7 * 20 - 1);
    EXPECT_EQ(shown.x2, 7 * 20 + 4);
    EXPECT_EQ(shown.y2, 7 * 20 + 4);
}

TEST_F(ToolTest, TheOtherButtonDoesNotEndALeftLine) {
    tool(layout::kLineTool);
    clickCell(5, 5);
    clickCell(5, 30, kRight);  // ignored: the line waits for the left button
    clickCell(5, 10);
    run();
    // Rows 5 to 10 of column 5, both ends counted, make 6 pixels. Had the right click ended the
    // line, it would have run down to row 30.
    EXPECT_EQ(countOf(40), 6);
    EXPECT_EQ(icon().at(5, 10), 40);
    EXPECT_EQ(icon().at(5, 30), kBackgroundColour);
}

TEST_F(ToolTest, AFirstClickWithBothButtonsEndsWhereTheyAreReleasedInTheRightColour) {
    tool(layout::kBlockTool);
    machine.moveTo(test::boardX(2), test::boardY(2))
        .press(kBoth)
        .moveTo(test::boardX(4), test::boardY(3))
        .release();
    machine.idle();  // the poll that finds the buttons up
    run();
    // From (2, 2) to (4, 3) is 3 columns by 2 rows, so 6 pixels. No single button was noted at the
    // first click, so the tool waits for no second one, and the colour falls to the right button's
    // 90.
    EXPECT_EQ(countOf(90), 6);
    EXPECT_EQ(icon().at(4, 3), 90);
}

TEST_F(ToolTest, AShapeInAColourThePreviewHasLeavesThosePixels) {
    icon().at(5, 5) = 40;
    // The pixel was written to the icon alone; this brings it to the preview, which the tool
    // compares with the icon.
    redrawBoard(ed);
    tool(layout::kLineTool);
    clickCell(1, 5);
    clickCell(10, 5);
    run();
    // The line covers columns 1 to 10 of row 5. At column 5 preview and icon already agree on 40,
    // so that pixel is skipped and still counts.
    EXPECT_EQ(countOf(40), 10);
}

// --- circle and whole ---------------------------------------------------------------------------

TEST_F(ToolTest, ACircleNearACornerIsCutAtTheEdges) {
    tool(layout::kCircleTool);
    clickCell(3, 3);
    machine.idle().type("40\r");
    run();
    // The centre is 3 cells from the left and top edges, so with radius 40 much of the outline
    // falls outside the icon. What remains must still be drawn.
    EXPECT_GT(countOf(40), 10);
    // The centre was marked only on the board, so the icon has its background there without
    // anything being put back.
    EXPECT_EQ(icon().at(3, 3), kBackgroundColour) << "an outline only";
    EXPECT_EQ(icon().at(43, 3), 40) << "40 to the right of the centre";
    EXPECT_EQ(icon().at(3, 43), 40);
}

TEST_F(ToolTest, ACircleLeavingTheIconOnEverySideLeavesTheScreenAroundThePreview) {
    Framebuffer::Pixels before = screen();
    tool(layout::kCircleTool);
    clickCell(32, 32);
    machine.idle().type("40\r");  // through the four corners, outside the icon on every side
    run();
    // On the diagonal a radius of 40 lies about 28 cells from the centre both ways, so the arcs
    // pass near 32 - 28 = 4 and 32 + 28 = 60. These are the parts of the circle that are inside
    // the icon.
    for (auto [x, y] : {std::pair{5, 5}, {60, 5}, {5, 60}, {60, 60}}) {
        bool near = false;
        for (int dy = -4; dy <= 4; ++dy) {
            // Four cells of play allow for how the circle is rounded. The search runs over 1 to 9
            // and 56 to 64 and so never leaves the icon.
            for (int dx = -4; dx <= 4; ++dx) near = near || icon().at(x + dx, y + dy) == 40;
        }
        EXPECT_TRUE(near) << "an arc near the corner " << x << "," << y;
    }
    // Above the centre the circle would be at row 32 - 40 = -8, so the middle of the top edge
    // stays empty.
    EXPECT_EQ(icon().at(32, 1), kBackgroundColour);
    Framebuffer::Pixels after = screen();
    const Rect& preview = layout::kPreview;
    // Compares a frame 8 pixels wide around the preview with the screen before the drawing.
    // Without clipping, the parts of the circle beyond the icon would show up here.
    for (int y = preview.y1 - 8; y <= preview.y2 + 8; ++y) {
        // The frame is cut at 639, so that a read past the end of a row does not land in the next
        // one.
        for (int x = preview.x1 - 8; x <= std::min(639, preview.x2 + 8); ++x) {
            bool inside = x >= preview.x1 && x <= preview.x2 && y >= preview.y1 && y <= preview.y2;
            if (inside) continue;
            ASSERT_EQ(after[static_cast<size_t>(y) * kScreenWidth + x],
                      before[static_cast<size_t>(y) * kScreenWidth + x])
                << x << "," << y;
        }
    }
}

TEST_F(ToolTest, AWholeIsAFilledDisc) {
    tool(layout::kWholeTool);
    clickCell(32, 32, kRight);
    machine.idle().type("5\r");
    run();
    EXPECT_EQ(icon().at(32, 32), 90);
    // 32 + 5 = 37 is the last filled column and 38 the first one outside, so the radius does not
    // count the centre cell.
    EXPECT_EQ(icon().at(37, 32), 90);
    EXPECT_EQ(icon().at(38, 32), kBackgroundColour);
}

// Keys typed at the radius prompt and the radius they must leave in the editor state; 99 stands
// for an aborted entry.
struct RadiusCase {
    const char* name;
    const char* keys;
    int radius;
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const RadiusCase& c, std::ostream* out) {
    *out << c.name;
}

class RadiusTest : public ToolTest, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(RadiusTest, ReadsAtMostTwoDigits) {
    tool(layout::kCircleTool);
    clickCell(32, 32);
    machine.idle().type(GetParam().keys);
    run();
    EXPECT_EQ(ed.state.radius, GetParam().radius);
    bool aborted = GetParam().radius == 99;
    if (aborted) {
        EXPECT_EQ(test::panelLine(ed, 1).text, "Aborted.");
    } else {
        // The colon stays a line up, the digits one pixel right of the character grid.
        EXPECT_EQ(test::readText(ed, 510, 86, 1).text, ":");
        EXPECT_EQ(test::readText(ed, 519, 86, 2).text, std::to_string(GetParam().radius));
    }
    // Pixels in the drawing colour must appear exactly when the entry was accepted.
    EXPECT_EQ(countOf(40) > 0, !aborted);
    EXPECT_TRUE(ed.state.undoAvailable) << "the snapshot stands even when aborted";
    // The document is marked as modified only once a radius has been accepted, so an aborted
    // circle leaves it saved.
    EXPECT_EQ(ed.state.saved, aborted);
}

// In "123" the third digit is turned into a space and dropped, which leaves 12. In "7\b5" the 7 is
// taken back before the 5 comes. A typed 99 is the same as no entry at all. The literal after \x1b
// is split because the 3 would otherwise be read as one more hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(Keys, RadiusTest,
                         ::testing::Values(RadiusCase{"ThreeDigits", "123\r", 12},
                                           RadiusCase{"Backspace", "7\b5\r", 5},
                                           RadiusCase{"EnterAlone", "\r", 99},
                                           RadiusCase{"NinetyNine", "99\r", 99},
                                           RadiusCase{"OtherKeysIgnored",
                                                      "x\x1b"
                                                      "3\r",
                                                      3}),
                         [](const auto& radius) { return radius.param.name; });

// --- fill ---------------------------------------------------------------------------------------

class FillTest : public ToolTest {
  protected:
    void SetUp() override {
        // The colours of both buttons come from the base fixture. The tool is then set directly,
        // without a click on its button.
        ToolTest::SetUp();
        ed.state.currentTool = ToolCode::Fill;
    }
    // Puts the drawing into the icon and clicks once at the given cell. The redraw in between is
    // needed because the fill tool reads the colour under the click from the preview, not from the
    // icon.
    void fillFrom(const std::vector<std::string>& art, int x, int y, uint8_t buttons = kLeft) {
        icon() = test::iconFromArt(art, legend);
        redrawBoard(ed);
        clickCell(x, y, buttons);
        run();
    }
    // Used both ways, to build an icon from text and to turn the result back into text. The
    // letters o and r are the colours of the left and right button.
    const std::map<char, uint8_t> legend{{'.', kBackgroundColour}, {'#', 0}, {'o', 40}, {'r', 90}};
};

TEST_F(FillTest, FillsAnEmptyIcon) {
    fillFrom({}, 30, 30);
    // 64 * 64 pixels, so the fill has reached every edge and corner.
    EXPECT_EQ(countOf(40), 4096);
}

TEST_F(FillTest, DoesNotCrossADiagonalOutline) {
    // The pixels of the diamond touch only at their corners. A fill that also stepped diagonally
    // would slip out between them and colour the surroundings.
    fillFrom({"...#....", "..#.#...", ".#...#..", "#.....#.", ".#...#..", "..#.#...", "...#...."},
             4, 4);
    EXPECT_EQ(test::artOf(icon(), 8, 7, legend),
              (std::vector<std::string>{"...#....", "..#o#...", ".#ooo#..", "#ooooo#.", ".#ooo#..",
                                        "..#o#...", "...#...."}));
}

TEST_F(FillTest, FollowsARegionThatWindsBackUpAndLeft) {
    // The corridor runs from the seed down into the lower bends, up both sides and along the top,
    // so a fill that missed one of the four directions, or scanned only downwards, would leave
    // parts of it empty.
    fillFrom(
        {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#...#...#", "#########"},
        4, 4, kRight);
    EXPECT_EQ(test::artOf(icon(), 9, 7, legend),
              (std::vector<std::string>{"#########", "#rrrrrrr#", "#r#####r#", "#r#rrr#r#",
                                        "#r#r#r#r#", "#rrr#rrr#", "#########"}));
}

TEST_F(FillTest, TheSameColourChangesNothing) {
    ed.state.saved = true;
    fillFrom({}, 30, 30, kBoth);  // both buttons: the right colour
    EXPECT_EQ(countOf(90), 4096);
    // The first fill marked the document as modified. Setting this again lets the check below show
    // that the second click did not.
    ed.state.saved = true;
    ed.state.undoAvailable = false;  // the first fill's snapshot must not count
    clickCell(5, 5, kRight);
    run();
    EXPECT_EQ(test::panelLine(ed, 1).text, "Same color!");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 11);
    EXPECT_TRUE(ed.state.saved);
    // The snapshot is taken before the tool finds that the colours are equal.
    EXPECT_TRUE(ed.state.undoAvailable);
}

// The fill on the icon alone: the pixels it reaches and the box it reports as changed.
struct RegionCase {
    // The walls and the seed are chosen so that the region always fills its whole box; the pixel
    // check relies on that.
    const char* name;
    int wallColumn;  // a column of colour 0 from top to bottom (0: none)
    int wallRow;     // a row of colour 0 from left to right (0: none)
    Cell seed;
    uint8_t colour;
    PixelRect changed;
};
void PrintTo(const RegionCase& c, std::ostream* out) {
    *out << c.name;
}

class IconRegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(IconRegionTest, RecoloursTheRegionAndReportsItsBox) {
    const RegionCase& c = GetParam();
    // The icon lies between two others of its colour, as in a set: a fill that ran past one
    // of its edges would show there or on the far side of the icon.
    std::array<PixelGrid, 3> set;
    for (PixelGrid& grid : set) grid.fill(kBackgroundColour);
    PixelGrid& icon = set[1];
    for (int at = 1; at <= kIconSize; ++at) {
        // Colour 0 differs from the background, so the wall bounds the fill; a seed on the wall
        // instead makes the wall itself the region.
        if (c.wallColumn > 0) icon.at(c.wallColumn, at) = 0;
        if (c.wallRow > 0) icon.at(at, c.wallRow) = 0;
    }
    PixelGrid before = icon;
    PixelRect changed = fillIconRegion(icon, c.seed, c.colour);
    auto untouched = [](const PixelGrid& grid) {
        return std::all_of(grid.bytes().begin(), grid.bytes().end(),
                           [](uint8_t colour) { return colour == kBackgroundColour; });
    };
    EXPECT_TRUE(untouched(set[0])) << "the icon before it";
    EXPECT_TRUE(untouched(set[2])) << "the icon after it";
    // Compares all four sides of the box at once, the empty box of an unchanged icon included.
    EXPECT_EQ(std::tie(changed.x1, changed.y1, changed.x2, changed.y2),
              std::tie(c.changed.x1, c.changed.y1, c.changed.x2, c.changed.y2));
    for (int y = 1; y <= kIconSize; ++y) {
        for (int x = 1; x <= kIconSize; ++x) {
            // An empty box is ruled out first, so its sides are not used as limits when nothing
            // was changed.
            bool inside = !changed.empty() && x >= changed.x1 && x <= changed.x2 &&
                          y >= changed.y1 && y <= changed.y2;
            // Inside the box each pixel must have the new colour and outside it the old one, walls
            // included. A region that left gaps in its box would fail here.
            ASSERT_EQ(icon.at(x, y), inside ? c.colour : before.at(x, y)) << x << "," << y;
        }
    }
}

// The edge cases start in a corner of a strip one pixel wide. With the wall at column 2 and the
// seed at (1, 64) the fill has to climb column 1 to its top, which gives the box {1, 1, 1, 64}.
// The last case asks for the colour the seed already has and expects the default, empty box.
INSTANTIATE_TEST_SUITE_P(
    Regions, IconRegionTest,
    ::testing::Values(RegionCase{"WholeIconFromItsMiddle", 0, 0, {30, 30}, 5, {1, 1, 64, 64}},
                      RegionCase{"LeftEdgeUpToAWall", 2, 0, {1, 64}, 5, {1, 1, 1, 64}},
                      RegionCase{"RightEdgeUpToAWall", 63, 0, {64, 1}, 5, {64, 1, 64, 64}},
                      RegionCase{"TopEdgeUpToAWall", 0, 2, {64, 1}, 5, {1, 1, 64, 1}},
                      RegionCase{"BottomEdgeUpToAWall", 0, 63, {1, 64}, 5, {1, 64, 64, 64}},
                      RegionCase{"TheWallItself", 40, 0, {40, 17}, 7, {40, 1, 40, 64}},
                      RegionCase{"TheSeedsOwnColour", 0, 0, {9, 9}, kBackgroundColour, {}}),
    [](const auto& region) { return region.param.name; });

}  // namespace
}  // namespace vld
