#include "editor/shell/main_loop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "editor/shell/command_table.h"
#include "editor/shell/editor_screen.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class MainLoopTest : public test::ScreenTest {
  protected:
};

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

// --- keyboard shortcuts -----------------------------------------------------------------

struct ShortcutCase {
    const char* name;
    std::string keys;
    std::function<void(test::ScreenTest&, Editor&)> check;
    std::string atThePrompt = "";  // typed once the command asks
};
// Printed by its name, so that test names stay readable and the same from build to build.
void PrintTo(const ShortcutCase& c, std::ostream* out) {
    *out << c.name;
}

class ShortcutTest : public test::ScreenTest, public ::testing::WithParamInterface<ShortcutCase> {
  protected:
    std::string line(int linesUp) { return test::panelLine(ed, linesUp).text; }
};

TEST_P(ShortcutTest, RunsWhatItsButtonRuns) {
    // The button's release, then the two looks for waiting keys that a prompt makes first.
    machine.type(GetParam().keys).idle().idle().idle().type(GetParam().atThePrompt).idle();
    fixture.runMainLoop();
    GetParam().check(*this, ed);
}

const auto kNotPossible = [](test::ScreenTest&, Editor& ed) {
    EXPECT_EQ(test::panelLine(ed, 1).text, "Not possible.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 12);
};
auto selects(ToolCode tool, const char* message) {
    return [=](test::ScreenTest&, Editor& ed) {
        EXPECT_EQ(ed.state.currentTool, tool);
        EXPECT_EQ(test::panelLine(ed, 1).text, message);
    };
}
auto asksForAName(const char* label) {
    return [=](test::ScreenTest&, Editor& ed) {
        EXPECT_EQ(test::readText(ed, 510, 78, 15).text, label) << "its prompt, a line up";
        EXPECT_EQ(test::panelLine(ed, 1).text, "Aborted.");
    };
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(
        ShortcutCase{"CtrlS", "\x13", asksForAName("Save:"), "\r"},
        ShortcutCase{"CtrlO", "\x0f", asksForAName("Load:"), "\r"},
        ShortcutCase{"CtrlZ", "\x1a", kNotPossible},
        ShortcutCase{"CtrlQ", "\x11",
                     [](test::ScreenTest&, Editor& ed) {
                         EXPECT_EQ(test::panelLine(ed, 1).text, "Want to quit?");
                     }},
        ShortcutCase{"One", "1", selects(ToolCode::Draw, "Draw.")},
        ShortcutCase{"Two", "2", selects(ToolCode::Line, "Line.")},
        ShortcutCase{"Three", "3", selects(ToolCode::Box, "Box.")},
        ShortcutCase{"Four", "4", selects(ToolCode::Block, "Block.")},
        ShortcutCase{"Five", "5", selects(ToolCode::Circle, "Circle.")},
        ShortcutCase{"Six", "6", selects(ToolCode::Whole, "Whole.")},
        ShortcutCase{"Seven", "7", selects(ToolCode::Fill, "Fill.")},
        ShortcutCase{"PageUp", std::string("\0I", 2),
                     [](test::ScreenTest&, Editor& ed) { EXPECT_EQ(ed.state.currentIcon, 10); }},
        ShortcutCase{"PageDown", std::string("\0Q", 2),
                     [](test::ScreenTest&, Editor& ed) { EXPECT_EQ(ed.state.currentIcon, 2); }},
        ShortcutCase{"F1", std::string("\0;", 2),
                     [](test::ScreenTest&, Editor& ed) {
                         EXPECT_EQ(test::panelLine(ed, 1).text, "F1      Help");
                         EXPECT_EQ(test::panelLine(ed, 1).colour, 11);
                     }},
        ShortcutCase{"OtherKeysDoNothing", "x\x05",
                     [](test::ScreenTest&, Editor& ed) {
                         EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
                         EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
                     }}),
    [](const auto& shortcut) { return shortcut.param.name; });

TEST_F(MainLoopTest, AShortcutAnimatesItsButtonAndClicks) {
    ed.state.musicOn = true;
    auto before = screen();
    machine.type("2").idle();
    fixture.runMainLoop();
    EXPECT_FALSE(machine.tones.empty()) << "the button's click";
    EXPECT_NE(screen(), before);
}

TEST_F(MainLoopTest, NoShortcutActsInsideAPrompt) {
    test::TemporaryDirectory directory;
    fixture.clickOn(layout::kSaveButton);
    machine.idle().idle().type(std::string("1\x11\x1a", 3) + std::string("\0Q", 2) + "\r");
    fixture.runMainLoop();
    // The prompt reads Page Down as two keys, 0 and "Q", like every extended key.
    EXPECT_TRUE(std::filesystem::exists("1Q.rdf")) << "the digit is part of the name";
    EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
}

}  // namespace
}  // namespace vld
