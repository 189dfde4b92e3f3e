#include "editor/shell/main_loop.h"

#include <gtest/gtest.h>

#include "editor/shell/command_table.h"
#include "editor/shell/editor_screen.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class MainLoopTest : public test::ScreenTest {
  protected:
};

TEST_F(MainLoopTest, TheTableHasEveryEntryInItsOrder) {
    EXPECT_EQ(kCommandTable.size(), 52u);
    EXPECT_EQ(kCommandTable[0].area.x1, layout::kYesButton.x1);
    EXPECT_EQ(kCommandTable[2].condition.tool, ToolCode::Draw);
    EXPECT_EQ(kCommandTable[8].condition.tool, ToolCode::Fill);
    EXPECT_EQ(kCommandTable[47].command, &confirmQuit);
    EXPECT_EQ(kCommandTable[51].area.y2, layout::kPalettePanel.y2);
}

TEST_F(MainLoopTest, AToolButtonReleasedOffTheButtonStillSelects) {
    const Rect& line = layout::kLineTool;
    machine.moveTo(line.x1 + 10, line.y1 + 10).press(kLeftButton).moveTo(100, 100).release();
    fixture.runMainLoop();
    EXPECT_EQ(ed.state.currentTool, ToolCode::Line);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Line.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 9);
}

TEST_F(MainLoopTest, YesAndNoOutsideAQuestionOnlyAnimate) {
    for (const Rect& answer : {layout::kYesButton, layout::kNoButton}) {
        fixture.clickOn(answer);
        fixture.runMainLoop();
        EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
        EXPECT_EQ(ed.gfx.readPixel(answer.x1 + 1, answer.y1 + 1), 15) << "the raised border";
        EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
    }
}

TEST_F(MainLoopTest, GridLinesBetweenButtonsRunNothing) {
    ed.state.musicOn = true;  // an animated button would click
    auto before = screen();
    machine.moveTo(layout::kDrawTool.x2, 135).press(kLeftButton).release();  // x 495
    machine.moveTo(480, layout::kBoxTool.y1).press(kLeftButton).release();   // y 153
    fixture.runMainLoop();
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(machine.tones.empty());
    EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
}

TEST_F(MainLoopTest, BothButtonsOnAOneButtonEntryRunNothing) {
    ed.state.musicOn = true;  // an animated button would click
    auto before = screen();
    for (const Rect& area : {layout::kShiftLeftRightButton, layout::kShiftUpDownButton,
                             layout::kZvkButton, layout::kPcxButton, layout::kIconSwitchButton}) {
        fixture.clickOn(area, kLeftButton | kRightButton);
    }
    fixture.runMainLoop();
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(machine.tones.empty());
}

TEST_F(MainLoopTest, QuitAnsweredNoGoesOn) {
    fixture.clickOn(layout::kLineTool);
    fixture.clickOn(layout::kQuitButton);
    machine.idle();
    machine.moveTo(400, 400).press(kLeftButton).release();  // elsewhere: ignored
    fixture.clickOn(layout::kNoButton);
    fixture.runMainLoop();
    EXPECT_EQ(test::panelLine(ed, 2).text, "Want to quit?");
    EXPECT_EQ(test::panelLine(ed, 2).colour, 10);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Aborted.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 12);
    EXPECT_EQ(ed.state.currentTool, ToolCode::Line);
}

TEST_F(MainLoopTest, QuitWithUnsavedChangesWarnsFirstAndYesEnds) {
    ed.state.saved = false;
    fixture.clickOn(layout::kQuitButton);
    machine.idle();
    fixture.clickOn(layout::kYesButton);
    fixture.runMainLoop();
    EXPECT_EQ(ed.state.currentTool, ToolCode::Quit);
    EXPECT_EQ(test::panelLine(ed, 2).text, "Data not saved!");
    EXPECT_EQ(test::panelLine(ed, 1).text, "Want to quit?");
    EXPECT_EQ(machine.stepsLeft(), 0u);
}

TEST_F(MainLoopTest, ClosingTheWindowAsksTheQuitQuestion) {
    ed.state.saved = false;
    machine.quitRequest = true;
    machine.idle();
    machine.idle();
    fixture.clickOn(layout::kYesButton);
    fixture.runMainLoop();
    EXPECT_EQ(test::panelLine(ed, 2).text, "Data not saved!");
    EXPECT_EQ(ed.state.currentTool, ToolCode::Quit);
}

TEST_F(MainLoopTest, TheFillToolTurnsThePointerIntoThePaintPotOverTheBoard) {
    ed.state.currentTool = ToolCode::Fill;
    machine.moveTo(200, 200);
    fixture.runMainLoop();
    EXPECT_EQ(ed.pointer.shape, ed.fillShape);
    machine.moveTo(600, 300);
    fixture.runMainLoop();
    EXPECT_EQ(ed.pointer.shape, ed.arrowShape);
    ed.state.currentTool = ToolCode::Draw;
    ed.pointer.shape = ed.fillShape;
    machine.moveTo(700, 300);
    fixture.runMainLoop();
    EXPECT_EQ(ed.pointer.shape, ed.fillShape) << "other tools leave the shape alone";
}

}  // namespace
}  // namespace vld
