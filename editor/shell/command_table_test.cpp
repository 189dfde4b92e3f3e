// The command table and the tool buttons, checked against the screen's own table written out
// here by hand: a wrong rectangle constant, condition or command fails even where the layout
// agrees with itself.

#include "editor/shell/command_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/document/description_line.h"
#include "editor/document/document.h"
#include "editor/document/palette_panel.h"
#include "editor/document/undo.h"
#include "editor/files/file_lists.h"
#include "editor/files/pcx_import.h"
#include "editor/files/printing.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/zvk_import.h"
#include "editor/operations/clip.h"
#include "editor/operations/colour_operations.h"
#include "editor/operations/icon_transforms.h"
#include "editor/operations/nuke_swap.h"
#include "editor/operations/rows_columns.h"
#include "editor/shell/main_loop.h"
#include "editor/tools/character_stamp.h"
#include "editor/tools/flood_fill.h"
#include "editor/tools/freehand.h"
#include "editor/tools/shapes.h"
#include "editor/tools/tool_table.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// 0 is the value a CommandCondition holds for "any button", so the expected rows compare directly
// with the table.
constexpr uint8_t kAny = 0, kL = kLeftButton, kR = kRightButton;
constexpr ToolCode kAnyTool = ToolCode::Any;

// A null command here means "not compared", not "must be null"; only the first two rows are also
// required to have none.
struct Row {
    Rect area;
    uint8_t buttons;
    ToolCode tool;
    Command command;  // nothing where the entry's command is a tool choice, an icon step or none
};

// Seven rows share this rectangle and differ only in their tool.
const Rect kBoard{5, 5, 452, 452};

// The table in its order of testing: rectangle, buttons, tool, command.
const Row kExpected[] = {
    {{577, 107, 603, 130}, kAny, kAnyTool, nullptr},
    {{606, 107, 632, 130}, kAny, kAnyTool, nullptr},
    {kBoard, kAny, ToolCode::Draw, paintFreehand},
    {kBoard, kAny, ToolCode::Line, drawLine},
    {kBoard, kAny, ToolCode::Box, drawBox},
    {kBoard, kAny, ToolCode::Block, drawBlock},
    {kBoard, kAny, ToolCode::Circle, drawCircle},
    {kBoard, kAny, ToolCode::Whole, drawWhole},
    {kBoard, kAny, ToolCode::Fill, fillRegion},
    {{465, 10, 502, 30}, kAny, kAnyTool, loadReelFile},
    {{465, 35, 502, 55}, kAny, kAnyTool, saveReelFile},
    {{465, 60, 502, 80}, kAny, kAnyTool, listReelFiles},
    {{465, 85, 502, 105}, kAny, kAnyTool, clearMessagePanel},
    {{459, 117, 495, 153}, kAny, kAnyTool, nullptr},
    {{495, 117, 531, 153}, kAny, kAnyTool, nullptr},
    {{459, 153, 495, 189}, kAny, kAnyTool, nullptr},
    {{495, 153, 531, 189}, kAny, kAnyTool, nullptr},
    {{459, 189, 495, 225}, kAny, kAnyTool, nullptr},
    {{495, 189, 531, 225}, kAny, kAnyTool, nullptr},
    {{495, 333, 531, 369}, kAny, kAnyTool, nullptr},
    {{531, 117, 567, 153}, kL, kAnyTool, shiftIconLeft},
    {{531, 117, 567, 153}, kR, kAnyTool, shiftIconRight},
    {{531, 153, 567, 189}, kL, kAnyTool, shiftIconUp},
    {{531, 153, 567, 189}, kR, kAnyTool, shiftIconDown},
    {{459, 225, 495, 261}, kAny, kAnyTool, flipIconTopBottom},
    {{495, 225, 531, 261}, kAny, kAnyTool, flipIconLeftRight},
    {{531, 225, 567, 261}, kAny, kAnyTool, rotateIcon},
    {{531, 189, 567, 225}, kAny, kAnyTool, sprayIcon},
    {{459, 404, 495, 440}, kAny, kAnyTool, zapColour},
    {{495, 404, 531, 440}, kAny, kAnyTool, nukeIconSet},
    {{531, 404, 567, 440}, kAny, kAnyTool, undoLastChange},
    {{459, 261, 495, 297}, kAny, kAnyTool, swapIcons},
    {{495, 261, 531, 297}, kAny, kAnyTool, swapColour},
    {{531, 261, 567, 297}, kAny, kAnyTool, chooseRowOperation},
    {{459, 297, 495, 333}, kAny, kAnyTool, copyClip},
    {{495, 297, 531, 333}, kAny, kAnyTool, pasteClip},
    {{531, 297, 567, 333}, kAny, kAnyTool, chooseColumnOperation},
    {{459, 333, 495, 369}, kAny, kAnyTool, editDescription},
    {{531, 333, 567, 369}, kAny, kAnyTool, stampCharacter},
    {{459, 369, 495, 404}, kAny, kAnyTool, checkerIcon},
    {{495, 369, 531, 404}, kL, kAnyTool, importZvkFile},
    {{495, 369, 531, 404}, kR, kAnyTool, listZvkFiles},
    {{531, 369, 567, 404}, kL, kAnyTool, importPcxFile},
    {{531, 369, 567, 404}, kR, kAnyTool, listPcxFiles},
    {{572, 138, 637, 158}, kAny, kAnyTool, showCurrentFile},
    {{459, 440, 495, 476}, kAny, kAnyTool, printOrderForm},
    {{495, 440, 531, 476}, kAny, kAnyTool, pickBoardColour},
    {{531, 440, 567, 476}, kAny, kAnyTool, confirmQuit},
    {{572, 223, 602, 241}, kL, kAnyTool, nullptr},
    {{572, 223, 602, 241}, kR, kAnyTool, nullptr},
    {{607, 227, 637, 245}, kAny, kAnyTool, pagePalette},
    {{577, 249, 633, 473}, kAny, kAnyTool, pickPaletteColour},
};

// Compares position by position, so an entry that is right but in the wrong place fails too. That
// matters because the first fitting entry is the one that runs.
TEST(CommandTableTest, EveryEntryIsTheScreensOwn) {
    // An ASSERT, not an EXPECT: with unequal sizes the loop could index past the end of kExpected.
    // The 52 rows are 2 answers, 7 boards, 42 entries for the other buttons and the palette panel.
    ASSERT_EQ(kCommandTable.size(), std::size(kExpected));
    for (size_t i = 0; i < kCommandTable.size(); ++i) {
        const CommandEntry& entry = kCommandTable[i];
        const Row& row = kExpected[i];
        // Counts from 1, so "entry 1" is the first row of kExpected.
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(entry.area, row.area);
        EXPECT_EQ(entry.condition.buttons, row.buttons);
        EXPECT_EQ(entry.condition.tool, row.tool);
        // The answer buttons and the tool buttons are animated by the main loop.
        bool toolButton = std::any_of(kTools.begin(), kTools.end(), [&](const ToolRow& tool) {
            // The tool condition keeps the board rows out; only a row open to any tool can be a
            // tool's button.
            return tool.button == row.area && row.tool == kAnyTool;
        });
        // Nine rows expect animation: the two answers and the seven tool buttons.
        EXPECT_EQ(entry.animate, i < 2 || toolButton);
        // The tool choices and icon steps are local to the file that builds the table and can't be
        // named here, so their rows hold null and are skipped.
        if (row.command) {
            EXPECT_EQ(entry.command, row.command);
        }
        // Checked apart, since the test above passes over null rows: a command on an answer button
        // would otherwise go unnoticed.
        if (i < 2) {
            EXPECT_EQ(entry.command, nullptr);
        }
    }
}

// What a press on each tool button must give, written out apart from the tool table.
struct ExpectedToolButton {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    Rect button;
    ToolCode code;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ExpectedToolButton. Without it a failure would print the struct's raw bytes.
void PrintTo(const ExpectedToolButton& row, std::ostream* out) {
    *out << row.name;
}

// Joins the screen fixture to a parameter, so one test body serves each row.
class ToolButtonTest : public test::ScreenTest,
                       public ::testing::WithParamInterface<ExpectedToolButton> {};

// Checks both sides of a press: the tool and its message change, while the first icon, the saved
// flag and the undo state do not, because choosing a tool is no edit.
TEST_P(ToolButtonTest, SelectsItsToolWithItsMessage) {
    ed.state.currentTool = ToolCode::Circle;  // so that selecting the draw tool shows a change
    // Circle's own case must start elsewhere, or the check on the current tool would hold even if
    // the click did nothing.
    if (GetParam().code == ToolCode::Circle) ed.state.currentTool = ToolCode::Draw;
    // A copy taken before the click, since the comparison below needs the old pixels.
    auto before = ed.icons;
    // The right button is used because a tool's entry takes any button; an entry limited to the
    // left one would fail here.
    click(GetParam().button, kRightButton);  // either mouse button chooses
    run();
    EXPECT_EQ(ed.state.currentTool, GetParam().code);
    EXPECT_EQ(test::panelLine(ed, 1).text, GetParam().message);
    EXPECT_EQ(test::panelLine(ed, 1).colour, 9);
    EXPECT_EQ(ed.icons.icon(1), before.icon(1));
    EXPECT_TRUE(ed.state.saved);
    EXPECT_FALSE(ed.state.undoAvailable);
}

// Makes one test per tool, named by the lambda, such as
// "Tools/ToolButtonTest.SelectsItsToolWithItsMessage/Draw". A new tool needs a row here as well as
// its board and button rows in kExpected.
INSTANTIATE_TEST_SUITE_P(
    Tools, ToolButtonTest,
    ::testing::Values(ExpectedToolButton{"Draw", {459, 117, 495, 153}, ToolCode::Draw, "Draw."},
                      ExpectedToolButton{"Line", {495, 117, 531, 153}, ToolCode::Line, "Line."},
                      ExpectedToolButton{"Box", {459, 153, 495, 189}, ToolCode::Box, "Box."},
                      ExpectedToolButton{"Block", {495, 153, 531, 189}, ToolCode::Block, "Block."},
                      ExpectedToolButton{
                          "Circle", {459, 189, 495, 225}, ToolCode::Circle, "Circle."},
                      ExpectedToolButton{"Whole", {495, 189, 531, 225}, ToolCode::Whole, "Whole."},
                      ExpectedToolButton{"Fill", {495, 333, 531, 369}, ToolCode::Fill, "Fill."}),
    [](const auto& tool) { return tool.param.name; });

}  // namespace
}  // namespace vld
