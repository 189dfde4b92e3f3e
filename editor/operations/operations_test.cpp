// The whole-icon and whole-set operations and the clip, through the main loop.

#include <gtest/gtest.h>

#include <functional>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "tests/test_support.h"

namespace vld {
namespace {

constexpr uint8_t kLeft = kLeftButton, kRight = kRightButton, kBoth = kLeftButton | kRightButton;
constexpr uint8_t kDark = 1;

class OperationsTest : public test::ScreenTest {
  protected:
    void SetUp() override {
        ed.state.leftColour = 40;
        ed.state.rightColour = 90;
    }
    PixelGrid& icon(int number = 0) {
        return ed.icons.icon(number ? number : ed.state.currentIcon);
    }
    void setIcon(const PixelGrid& picture) {
        icon() = picture;
        redrawBoard(ed);
    }
    // A picture with a different colour almost everywhere.
    static PixelGrid pattern() {
        PixelGrid picture;
        for (int y = 1; y <= kIconSize; ++y) {
            for (int x = 1; x <= kIconSize; ++x)
                picture.at(x, y) = static_cast<uint8_t>((x * 7 + y * 13) % 200);
        }
        return picture;
    }
    static PixelGrid onePixel(int x, int y) {
        PixelGrid picture;
        picture.fill(kBackgroundColour);
        picture.at(x, y) = kDark;
        return picture;
    }
    void undoAndKeep() {
        click(layout::kUndoButton);
        click(layout::kNoButton);
    }
};

// --- shift, flip, rotate, spray --------------------------------------------------------------

struct MoveCase {
    const char* name;
    Rect button;
    uint8_t buttons;
    int x, y;                  // where the pixel ends
    int fromX = 1, fromY = 1;  // where it starts
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class OnePixelTest : public OperationsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(OnePixelTest, MovesTheDarkPixelAndUndoBringsItBack) {
    const MoveCase& c = GetParam();
    setIcon(onePixel(c.fromX, c.fromY));
    ed.state.sprayDensity = 1;
    click(c.button, c.buttons);
    run();
    EXPECT_EQ(icon(), onePixel(c.x, c.y));
    EXPECT_FALSE(ed.state.saved);
    undoAndKeep();
    run();
    EXPECT_EQ(icon(), onePixel(c.fromX, c.fromY));
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OnePixelTest,
    ::testing::Values(
        MoveCase{"Rotate", layout::kRotateButton, kLeft, 64, 1},
        MoveCase{"FlipTopBottom", layout::kFlipTopBottomButton, kRight, 1, 64},
        MoveCase{"FlipLeftRight", layout::kFlipLeftRightButton, kBoth, 64, 1},
        MoveCase{"ShiftLeft", layout::kShiftLeftRightButton, kLeft, 64, 1},
        MoveCase{"ShiftRight", layout::kShiftLeftRightButton, kRight, 2, 1},
        MoveCase{"ShiftRightWraps", layout::kShiftLeftRightButton, kRight, 1, 7, 64, 7},
        MoveCase{"ShiftLeftInside", layout::kShiftLeftRightButton, kLeft, 9, 7, 10, 7},
        MoveCase{"ShiftDownWraps", layout::kShiftUpDownButton, kRight, 7, 1, 7, 64},
        MoveCase{"ShiftUp", layout::kShiftUpDownButton, kLeft, 1, 64},
        MoveCase{"ShiftDown", layout::kShiftUpDownButton, kRight, 1, 2},
        MoveCase{"SprayOfDensityOne", layout::kSprayButton, kLeft, 1, 1}),
    [](const auto& move) { return move.param.name; });

TEST_F(OperationsTest, SixtyFourShiftsAndFourTurnsGiveTheIconBack) {
    setIcon(pattern());
    for (int shift = 0; shift < 64; ++shift) click(layout::kShiftUpDownButton, kRight);
    run();
    EXPECT_EQ(icon(), pattern());
    for (int turn = 0; turn < 2; ++turn) click(layout::kRotateButton);
    run();
    PixelGrid halfTurn = icon();
    for (int turn = 0; turn < 2; ++turn) click(layout::kRotateButton);
    run();
    EXPECT_EQ(icon(), pattern());
    click(layout::kFlipTopBottomButton);
    click(layout::kFlipLeftRightButton);
    run();
    EXPECT_EQ(icon(), halfTurn);
}

TEST_F(OperationsTest, BothButtonsOnAShiftDoNothing) {
    setIcon(onePixel(1, 1));
    click(layout::kShiftLeftRightButton, kBoth);
    run();
    EXPECT_EQ(icon(), onePixel(1, 1));
    EXPECT_FALSE(ed.state.undoAvailable);
}

TEST_F(OperationsTest, SprayWithBothButtonsUsesTheRightColourAndLeavesItActive) {
    ed.state.sprayDensity = 2;
    click(layout::kSprayButton, kBoth);
    clickCell(10, 10, kBoth);
    run();
    int sprayed = 0;
    for (uint8_t pixel : icon().bytes()) sprayed += pixel == 90;
    EXPECT_GT(sprayed, 1500);
    EXPECT_LT(sprayed, 2600);
    EXPECT_EQ(icon().at(10, 10), 90) << "a both-button stroke draws in the spray's colour";
}

// --- zap, swap colour, checker -------------------------------------------------------------

TEST_F(OperationsTest, ZapThroughTheBFillsWithBackground) {
    setIcon(pattern());
    click(layout::kZapButton);
    machine.click(596, 367);  // on the B
    run();
    EXPECT_EQ(message(), "Zapped !");
    for (uint8_t pixel : icon().bytes()) ASSERT_EQ(pixel, kBackgroundColour);
    undoAndKeep();
    run();
    EXPECT_EQ(icon(), pattern());
}

TEST_F(OperationsTest, ZapAbortedOnAGridLineLeaves236Active) {
    click(layout::kZapButton);
    machine.click(591, 300);  // a swatch border
    clickCell(3, 3, kBoth);
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_EQ(icon().at(3, 3), kGridColour);
}

TEST_F(OperationsTest, ZapAbortedOnTheBoardAndBothButtonsWait) {
    click(layout::kZapButton);
    machine.click(600, 300, kBoth);  // ignored: the pick waits on
    machine.moveTo(test::boardX(3), test::boardY(3)).press(kLeft).release();
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_TRUE(ed.state.saved);
    EXPECT_TRUE(ed.state.undoAvailable) << "the snapshot comes first";
}

TEST_F(OperationsTest, PagingWhileAZapWaits) {
    click(layout::kZapButton);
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
    click(layout::kSwapColourButton);
    machine.click(layout::kRightIndicatorX, layout::kRightIndicatorY);  // 15 ...
    machine.click(580, 252);                                            // ... with 0
    run();
    EXPECT_EQ(test::readText(ed, 510, 70, 15).text, "Swap color: \xDB");
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, "with color:")
        << "a swatch of colour 0 is black on black";
    EXPECT_EQ(message(), "OK.");
    EXPECT_TRUE(ed.state.undoAvailable);
}

TEST_F(OperationsTest, SwapColourPickedByDraggingFromAGridLineOntoACell) {
    setIcon(onePixel(5, 5));
    click(layout::kSwapColourButton);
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
    EXPECT_EQ(icon().at(1, 1), 40);
    EXPECT_EQ(icon().at(2, 1), 90);
    EXPECT_EQ(icon().at(64, 1), 90);
    EXPECT_EQ(icon().at(1, 64), 90);
    EXPECT_EQ(icon().at(64, 64), 40);
    click(layout::kCheckerButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(), "Aborted.");
}

// --- rows and columns -------------------------------------------------------------------------

struct LineCase {
    const char* name;
    Rect button;
    Rect answer;
    int pointerX, pointerY;
    uint8_t buttons;
    std::vector<std::string> before, after;
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.name;
}

class LinesTest : public OperationsTest, public ::testing::WithParamInterface<LineCase> {};

const std::map<char, uint8_t> kLegend{
    {'.', kBackgroundColour}, {'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}};

TEST_P(LinesTest, MovesTheLines) {
    const LineCase& c = GetParam();
    setIcon(test::iconFromArt(c.before, kLegend));
    click(c.button);
    click(c.answer);
    machine.click(c.pointerX, c.pointerY, c.buttons);
    run();
    EXPECT_EQ(test::artOf(icon(), 4, 4, kLegend), c.after);
    EXPECT_EQ(message(), "OK.");
}

const std::vector<std::string> kSquare{"abcd", "bcda", "cdab", "dabc"};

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

TEST_F(OperationsTest, TheEdgeRowsAndColumnsOnlyClear) {
    struct Edge {
        Rect button, answer;
        int x, y;
        uint8_t buttons;
    };
    for (const Edge& edge : {Edge{layout::kRowsButton, layout::kYesButton, 100, 451, kRight},
                             Edge{layout::kRowsButton, layout::kNoButton, 100, 451, kRight},
                             Edge{layout::kColumnsButton, layout::kYesButton, 451, 100, kRight},
                             Edge{layout::kColumnsButton, layout::kNoButton, 6, 100, kLeft}}) {
        setIcon(pattern());
        click(edge.button);
        click(edge.answer);
        machine.click(edge.x, edge.y, edge.buttons);
        run();
        Cell cleared = cellAtPointer(edge.x, edge.y);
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

TEST_F(OperationsTest, DeleteThenInsertOnTheSameRowClearsOnlyIt) {
    setIcon(pattern());
    for (const Rect& answer : {layout::kNoButton, layout::kYesButton}) {
        click(layout::kRowsButton);
        click(answer);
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
    EXPECT_EQ(icon().at(1, 30), pattern().at(1, 31))
        << "undo brings back the icon as the delete left it";
}

TEST_F(OperationsTest, AnAbortedChoiceLeavesThePressToTheMainLoop) {
    click(layout::kRowsButton);
    machine.moveTo(layout::kLineTool.x1 + 10, layout::kLineTool.y1 + 10)
        .press(kLeft)
        .idle()
        .release();
    run();
    EXPECT_EQ(message(2), "Aborted.");
    EXPECT_EQ(message(1), "Line.") << "the still-held press chose the line tool";
}

TEST_F(OperationsTest, APressOffTheBoardOrWithBothButtonsAborts) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        click(layout::kColumnsButton);
        click(layout::kYesButton);
        if (attempt == 0) machine.click(600, 300);
        if (attempt == 1) clickCell(5, 5, kBoth);
    }
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_FALSE(ed.state.undoAvailable);
}

// --- nuke and swap ----------------------------------------------------------------------------

TEST_F(OperationsTest, NukeWarnsThenEmptiesEverything) {
    for (int number = 1; number <= kIconCount; ++number) {
        ed.icons.icon(number) = pattern();
        ed.icons.description(number) = "x";
    }
    ed.state.saved = false;
    ed.state.fileName = "REELS";
    ed.state.clipWidth = 3;
    click(layout::kNukeButton);
    click(layout::kYesButton);
    click(layout::kUndoButton);
    run();
    EXPECT_EQ(message(4), "Data not saved!");
    EXPECT_EQ(message(3), "Want to Nuke?");
    EXPECT_EQ(message(2), "Nuke'd !");
    EXPECT_EQ(message(1), "Not possible.");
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

TEST_F(OperationsTest, NukeAnsweredNoChangesNothing) {
    setIcon(pattern());
    clickCell(1, 1);
    click(layout::kNukeButton);
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_EQ(icon().at(2, 2), pattern().at(2, 2));
    EXPECT_TRUE(ed.state.undoAvailable);
}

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
    EXPECT_EQ(ed.state.currentIcon, 5);
    EXPECT_EQ(ed.icons.icon(5), onePixel(3, 3));
    EXPECT_EQ(ed.icons.icon(3), onePixel(5, 5));
    EXPECT_EQ(ed.icons.description(5).str(), "three");
    EXPECT_EQ(ed.icons.label(5).str(), "Icon 5");
    EXPECT_EQ(message(), "OK.");
    EXPECT_EQ(test::readText(ed, 510, 78, 15).text, " for icon:5");
    EXPECT_EQ(test::readText(ed, 510, 70, 15).text, "Swap icon:3");
    EXPECT_EQ(machine.mouseLimits.x1, 1);
}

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
    ed.state.saved = true;
    click(layout::kSwapIconsButton);
    machine.click(300, 300);  // the mouse is confined: this lands beside the preview, ignored
    machine.click(600, 190);
    machine.click(600, 190);
    run();
    EXPECT_EQ(message(), "Aborted.");
    EXPECT_TRUE(ed.state.saved);
}

// --- clip -------------------------------------------------------------------------------------

class ClipTest : public OperationsTest {
  protected:
    void copy(int x1, int y1, int x2, int y2, std::optional<uint8_t> transparentFromCell = {},
              std::pair<int, int> transparentCell = {}) {
        click(layout::kCopyButton);
        clickCell(x1, y1);
        clickCell(x2, y2);
        click(transparentFromCell ? layout::kYesButton : layout::kNoButton);
        if (transparentFromCell) clickCell(transparentCell.first, transparentCell.second);
    }
    void paste(int x, int y) {
        click(layout::kPasteButton);
        clickCell(x, y);
    }
};

TEST_F(ClipTest, OneCellGivesSizeOneByOne) {
    setIcon(onePixel(8, 8));
    copy(8, 8, 8, 8);
    run();
    EXPECT_EQ(message(2), "Size=1x1");
    EXPECT_EQ(message(1), "Clip stored.");
    EXPECT_EQ(ed.clipBuffer.at(1, 1), kDark);
    EXPECT_TRUE(ed.state.saved) << "copying changes nothing";
}

TEST_F(ClipTest, EveryCornerPairGivesTheWholeIcon) {
    setIcon(pattern());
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
    click(layout::kIconSwitchButton, kRight);
    paste(64, 64);
    run();
    PixelGrid expected;
    expected.fill(kBackgroundColour);
    expected.at(64, 64) = pattern().at(1, 1);
    EXPECT_EQ(icon(), expected);
    undoAndKeep();
    run();
    for (uint8_t pixel : icon().bytes()) ASSERT_EQ(pixel, kBackgroundColour);
}

TEST_F(ClipTest, TheBackgroundAsTransparentColourKeepsTheDrawingUnder) {
    PixelGrid source;
    source.fill(kBackgroundColour);
    source.at(2, 2) = kDark;
    setIcon(source);
    copy(1, 1, 3, 3, kBackgroundColour, {1, 1});
    click(layout::kIconSwitchButton, kRight);
    run();
    setIcon(pattern());
    paste(10, 10);
    run();
    PixelGrid expected = pattern();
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
    machine.moveTo(test::boardX(4), test::boardY(4))
        .press(kLeft)
        .moveTo(test::boardX(6), test::boardY(7));
    machine.release();
    click(layout::kNoButton);
    run();
    EXPECT_EQ(message(2), "Size=5x6");
    EXPECT_EQ(ed.clipBuffer.at(5, 6), pattern().at(6, 7));
}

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
    EXPECT_EQ(icon(), onePixel(30, 30));
}

TEST_F(ClipTest, TheClickThatPicksTheTransparentColourRunsNoTool) {
    setIcon(onePixel(5, 5));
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
    paintBoardCell(ed, 3, 3, kGridColour);
    showPointer(ed);
    copy(2, 3, 3, 3);  // the first corner is another cell, whose marker is painted back
    fixture.runMainLoop();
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
    EXPECT_EQ(ed.gfx.readPixel(514, top), kBackgroundColour);
}

// --- what every operation leaves behind ------------------------------------------------------

// One operation, clicked through: whether it marks the set unsaved, whether it takes an undo
// snapshot, its last message with its colour.
class OutcomeTest;

struct OutcomeCase {
    const char* name;
    std::function<void(OutcomeTest&)> clicks;
    bool modifies;
    bool snapshot;
    const char* message;
    int colour;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

class OutcomeTest : public ClipTest, public ::testing::WithParamInterface<OutcomeCase> {
  public:
    using ClipTest::click;
    using ClipTest::clickCell;
    using ClipTest::copy;
    using ClipTest::paste;
    ScriptedMachine& script() { return machine; }
};

TEST_P(OutcomeTest, LeavesTheStateAndMessageItShould) {
    setIcon(pattern());
    GetParam().clicks(*this);
    run();
    EXPECT_EQ(ed.state.saved, !GetParam().modifies);
    EXPECT_EQ(ed.state.undoAvailable, GetParam().snapshot);
    EXPECT_EQ(message(), GetParam().message);
    EXPECT_EQ(test::panelLine(ed, 1).colour, GetParam().colour);
    EXPECT_EQ(ed.state.shapeButton, ShapeButton::None);
}

const Rect kFirstSwatch{578, 250, 582, 254};  // colour 0 on the first palette page

INSTANTIATE_TEST_SUITE_P(
    Operations, OutcomeTest,
    ::testing::Values(OutcomeCase{"Zap",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kZapButton);
                                      on.click(kFirstSwatch);
                                  },
                                  true, true, "Zapped !", 12},
                      OutcomeCase{"ColourSwap",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kSwapColourButton);
                                      on.clickCell(2, 1);
                                      on.click(kFirstSwatch);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"SwapAColourWithItselfAborts",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kSwapColourButton);
                                      on.clickCell(2, 1);
                                      on.clickCell(2, 1);
                                  },
                                  false, false, "Aborted.", 12},
                      OutcomeCase{"Checker",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kCheckerButton);
                                      on.click(layout::kYesButton);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"InsertRow",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kRowsButton);
                                      on.click(layout::kYesButton);
                                      on.clickCell(5, 5);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"DeleteColumn",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kColumnsButton);
                                      on.click(layout::kNoButton);
                                      on.clickCell(5, 5);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"Copy", [](OutcomeTest& on) { on.copy(1, 1, 3, 3); }, false,
                                  false, "Clip stored.", 12},
                      OutcomeCase{"Paste",
                                  [](OutcomeTest& on) {
                                      on.copy(1, 1, 3, 3);
                                      on.paste(10, 10);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"PasteOfAnEmptyClip",
                                  [](OutcomeTest& on) { on.click(layout::kPasteButton); }, false,
                                  false, "OK.", 8},
                      OutcomeCase{"NukeAnsweredNo",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kNukeButton);
                                      on.click(layout::kNoButton);
                                  },
                                  false, false, "Aborted.", 12},
                      OutcomeCase{"SwapIcons",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kSwapIconsButton);
                                      on.script().click(600, 190);
                                      on.click(layout::kIconSwitchButton, kRightButton);
                                      on.script().click(600, 190);
                                  },
                                  true, false, "OK.", 8}),
    [](const auto& outcome) { return outcome.param.name; });

}  // namespace
}  // namespace vld
