// What every whole-icon and whole-set operation leaves behind, through the main loop.

#include <gtest/gtest.h>

#include <functional>

#include "editor/core/layout.h"
#include "editor/document/board.h"
#include "editor/document/document.h"
#include "tests/operations_fixture.h"
#include "tests/test_support.h"

namespace vld::test {
namespace {

// --- what every operation leaves behind ------------------------------------------------------

// One operation, clicked through: whether it marks the set unsaved, whether it takes an undo
// snapshot, its last message with its colour.
class OutcomeTest;

// One row of the table: the input to play and the state expected after it.
struct OutcomeCase {
    const char* name;
    // Takes the fixture by reference, which is why the class need only be declared above; the
    // clicks are queued here and played when the test runs the main loop.
    std::function<void(OutcomeTest&)> clicks;
    // Separate from the snapshot flag because the two can differ: swapping icons changes the set
    // but takes no snapshot.
    bool modifies;
    bool snapshot;
    // Only the newest message is compared; prompts and warnings before it are not checked.
    const char* message;
    // As the panel reports it: "Aborted." is sent in the error colour and expected as 12, "OK." in
    // the done colour and expected as 8.
    int colour;
};

void PrintTo(const OutcomeCase& c, std::ostream* out) {
    *out << c.name;
}

// The using declarations make the fixture's helpers public, since the lambdas in the table are not
// members and call them from outside.
class OutcomeTest : public ClipTest, public ::testing::WithParamInterface<OutcomeCase> {
  public:
    using ClipTest::click;
    using ClipTest::clickCell;
    using ClipTest::copy;
    using ClipTest::paste;
    // Gives the lambdas the scripted machine itself, for clicks at raw screen positions.
    ScriptedMachine& script() { return machine; }
};

// Starts from a patterned icon so that the operations have something to work on, then compares the
// state flags and the newest message rather than the pixels.
TEST_P(OutcomeTest, LeavesTheStateAndMessageItShould) {
    setIcon(pattern());
    GetParam().clicks(*this);
    run();
    // Also relies on the set counting as saved before the clicks, or the cases that change nothing
    // would fail.
    EXPECT_EQ(ed.state.saved, !GetParam().modifies);
    EXPECT_EQ(ed.state.undoAvailable, GetParam().snapshot);
    EXPECT_EQ(message(), GetParam().message);
    EXPECT_EQ(test::panelLine(ed, 1).colour, GetParam().colour);
    // No operation may leave a shape tool chosen, whichever way it ended.
    EXPECT_EQ(ed.state.shapeButton, ShapeButton::None);
}

const Rect kFirstSwatch{578, 250, 582, 254};  // colour 0 on the first palette page

// Each entry queues a complete dialogue, with every answer it waits for. The aborted ones expect
// neither a modified set nor a snapshot, so an operation must take its snapshot only once it is
// sure to go ahead.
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
                                      // The first colour is picked from the icon itself, the
                                      // second from the palette.
                                      on.click(layout::kSwapColourButton);
                                      on.clickCell(2, 1);
                                      on.click(kFirstSwatch);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"SwapAColourWithItselfAborts",
                                  [](OutcomeTest& on) {
                                      // Pressing the same cell twice gives the same colour twice,
                                      // which ends in the abort.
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
                                      // Yes means insert; the press on the board then picks row 5.
                                      on.click(layout::kRowsButton);
                                      on.click(layout::kYesButton);
                                      on.clickCell(5, 5);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"DeleteColumn",
                                  [](OutcomeTest& on) {
                                      // No means delete, not cancel, so this goes on to ask for a
                                      // column and changes the icon.
                                      on.click(layout::kColumnsButton);
                                      on.click(layout::kNoButton);
                                      on.clickCell(5, 5);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"Copy", [](OutcomeTest& on) { on.copy(1, 1, 3, 3); }, false,
                                  false, "Clip stored.", 12},
                      OutcomeCase{"Paste",
                                  [](OutcomeTest& on) {
                                      // Fills the clip first; a paste without it is the next case,
                                      // which still says "OK." but changes nothing and takes no
                                      // snapshot.
                                      on.copy(1, 1, 3, 3);
                                      on.paste(10, 10);
                                  },
                                  true, true, "OK.", 8},
                      OutcomeCase{"PasteOfAnEmptyClip",
                                  [](OutcomeTest& on) { on.click(layout::kPasteButton); }, false,
                                  false, "OK.", 8},
                      OutcomeCase{"NukeAnsweredNo",
                                  [](OutcomeTest& on) {
                                      // Leaves before undo is cleared and before any icon is
                                      // touched.
                                      on.click(layout::kNukeButton);
                                      on.click(layout::kNoButton);
                                  },
                                  false, false, "Aborted.", 12},
                      OutcomeCase{"SwapIcons",
                                  [](OutcomeTest& on) {
                                      on.click(layout::kSwapIconsButton);
                                      // A point inside the preview: it chooses icon 1.
                                      on.script().click(600, 190);
                                      // Browses on to icon 2; without this step both choices would
                                      // be the same and the swap would abort.
                                      on.click(layout::kIconSwitchButton, kRightButton);
                                      on.script().click(600, 190);
                                  },
                                  true, false, "OK.", 8}),
    [](const auto& outcome) { return outcome.param.name; });

}  // namespace
}  // namespace vld::test
