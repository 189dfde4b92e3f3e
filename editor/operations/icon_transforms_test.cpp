// Shifting, flipping, turning and spraying the icon, through the main loop.

#include <gtest/gtest.h>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "tests/operations_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// --- shift, flip, rotate, spray --------------------------------------------------------------

struct MoveCase {
    // Doubles as the suffix of the generated test's name, so it may hold letters, digits and
    // underscores only and must differ from case to case.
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

// Runs a single test body over the whole table below, with a fresh fixture for each case.
class OnePixelTest : public OperationsTest, public ::testing::WithParamInterface<MoveCase> {};

// A lone pixel makes the direction of each move visible, and comparing whole icons also catches
// stray copies.
TEST_P(OnePixelTest, MovesTheDarkPixelAndUndoBringsItBack) {
    const MoveCase& c = GetParam();
    setIcon(onePixel(c.fromX, c.fromY));
    // Matters to the spray case alone: with density 1 the draw runs from 0 to 0 and can't give the
    // 1 that paints, so the icon must stay as it was.
    ed.state.sprayDensity = 1;
    click(c.button, c.buttons);
    run();
    EXPECT_EQ(icon(), onePixel(c.x, c.y));
    // Holds for the spray that paints nothing too, since it marks the set modified without looking
    // at what changed.
    EXPECT_FALSE(ed.state.saved);
    undoAndKeep();
    run();
    EXPECT_EQ(icon(), onePixel(c.fromX, c.fromY));
}

// The end positions follow from the loops: in the turn, cell (64, 1) is read from preview cell (1,
// 65 - 64) = (1, 1). A wrapped line comes back at the opposite edge, so a right shift takes (64,
// 7) to (1, 7).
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
    // The right button shifts down; every line wraps round, so 64 steps make one full cycle.
    for (int shift = 0; shift < 64; ++shift) click(layout::kShiftUpDownButton, kRight);
    run();
    EXPECT_EQ(icon(), pattern());
    for (int turn = 0; turn < 2; ++turn) click(layout::kRotateButton);
    run();
    // Two quarter turns take (x, y) to (65 - x, 65 - y), which is also what the two flips give
    // together.
    PixelGrid halfTurn = icon();
    for (int turn = 0; turn < 2; ++turn) click(layout::kRotateButton);
    run();
    EXPECT_EQ(icon(), pattern());
    click(layout::kFlipTopBottomButton);
    click(layout::kFlipLeftRightButton);
    run();
    EXPECT_EQ(icon(), halfTurn);
}

// The missing undo snapshot shows that the shift never started, rather than moving the icon there
// and back.
TEST_F(OperationsTest, BothButtonsOnAShiftDoNothing) {
    setIcon(onePixel(1, 1));
    click(layout::kShiftLeftRightButton, kBoth);
    run();
    EXPECT_EQ(icon(), onePixel(1, 1));
    EXPECT_FALSE(ed.state.undoAvailable);
}

TEST_F(OperationsTest, SprayWithBothButtonsUsesTheRightColourAndLeavesItActive) {
    // Draws 0 or 1 evenly, so about half of the 4096 pixels, some 2048, are painted; the bounds
    // below leave wide room for chance.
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

}  // namespace
}  // namespace vld::test
