/*
 * Plays scripted mouse and keyboard input through the main loop and checks what is left behind:
 * panel text, pixels, tones, the current tool and saved files. The input has to be queued on the
 * machine before runMainLoop is called; a run ends when the script is used up or the tool becomes
 * Quit, and an idle step stands for a poll with nothing new. Panel lines are counted upwards from
 * the newest, which is 1. Tests that loop over cases needing an untouched editor build their own
 * EditorScreenFixture.
 */
#include "editor/shell/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "editor/screen/graphics_kernel.h"
#include "editor/screen/input_waits.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/shell/command_table.h"
#include "editor/shell/editor_screen.h"
#include "editor/shell/shortcuts.h"
#include "editor/tools/tool_table.h"
#include "tests/test_support.h"

namespace vld {
namespace {

class MainLoopTest : public test::ScreenTest {
  protected:
};

// The press alone decides which button is meant: it lands 10 pixels inside the Line button's
// corner, and the pointer is already at (100, 100) when the release comes.
TEST_F(MainLoopTest, AToolButtonReleasedOffTheButtonStillSelects) {
    const Rect& line = layout::kLineTool;
    machine.moveTo(line.x1 + 10, line.y1 + 10).press(kLeftButton).moveTo(100, 100).release();
    fixture.runMainLoop();
    EXPECT_EQ(ed.state.currentTool, ToolCode::Line);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Line.");
    EXPECT_EQ(test::panelLine(ed, 1).colour, 9);
}

// With no question waiting, a click on Yes or No adds no panel line, so the newest stays "Ok.";
// the white pixel one in from the corner shows that the button came up again.
TEST_F(MainLoopTest, YesAndNoOutsideAQuestionOnlyAnimate) {
    for (const Rect& answer : {layout::kYesButton, layout::kNoButton}) {
        fixture.clickOn(answer);
        fixture.runMainLoop();
        EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
        EXPECT_EQ(ed.gfx.readPixel(answer.x1 + 1, answer.y1 + 1), 15) << "the raised border";
        EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
    }
}

// The edge coordinates of a button rectangle belong to no button. The first click is on Draw's
// right edge, x 495, the second on Box's top edge, y 153; were edges counted as inside, a button
// would be animated and a tone recorded.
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

// Left and right held together form a mask that matches neither button alone, so none of these
// five entries may react. One run plays all five clicks against a single snapshot.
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

TEST_F(MainLoopTest, AQuestionTakesYAndNKeysAndDropsTheOtherKeysTypedWhileItWaited) {
    // An extended key arrives as a zero byte and a code: F1 is 0 and ";", Page Down is 0 and "Q".
    // The length 4 is needed because a string built from the literal alone would end at the first
    // zero.
    const std::string f1PageDown("\0;\0Q", 4);
    struct Case {
        std::string name;
        std::string typed;  // while "Want to quit?" waits
        bool clickNo;       // answered with the mouse
        bool quits;
    };
    // Page Down comes before the answer in two cases and after it in the third. Were it kept for
    // the main loop, the current icon would become 2 instead of staying 1. A y run leaves Quit as
    // the tool, so each case needs a new editor.
    for (const Case& c : {Case{"keys then No clicked", f1PageDown + "1", true, false},
                          Case{"n", f1PageDown + "n", false, false},
                          Case{"N, then keys", "N" + f1PageDown, false, false},
                          Case{"y", "2y", false, true}, Case{"Y", "Y", false, true}}) {
        test::EditorScreenFixture fresh;
        fresh.machine.type("\x11").idle().idle().type(c.typed).idle();  // Ctrl+Q
        if (c.clickNo) fresh.clickOn(layout::kNoButton);
        fresh.machine.idle().idle();
        fresh.runMainLoop();
        EXPECT_EQ(fresh.ed.state.currentTool, c.quits ? ToolCode::Quit : ToolCode::Draw) << c.name;
        EXPECT_EQ(fresh.ed.state.currentIcon, 1) << c.name << ": Page Down did not run";
        EXPECT_EQ(test::panelLine(fresh.ed, c.quits ? 1 : 2).text, "Want to quit?") << c.name;
        if (!c.quits) {
            EXPECT_EQ(test::panelLine(fresh.ed, 1).text, "Aborted.") << c.name;
        }
    }
}

TEST_F(MainLoopTest, KeysTypedOnTheEditorScreenLeaveLastKeyAndTheButtonsWaitAlone) {
    // Keys typed, then a press on a tool button: lastKey after it and the time it took.
    auto pressLineTool = [](const std::string& typed) {
        test::EditorScreenFixture fresh;
        fresh.machine.type(typed).idle();
        fresh.clickOn(layout::kLineTool);
        fresh.machine.idle();
        // Time is taken from the scripted machine's clock, so two runs with the same waits give
        // the same number and can be compared exactly.
        uint64_t start_ms = fresh.machine.clock_ms;
        fresh.runMainLoop();
        return std::pair{fresh.ed.state.lastKey, fresh.machine.clock_ms - start_ms};
    };
    auto [untouched, alone_ms] = pressLineTool("");
    EXPECT_EQ(untouched, 255);
    struct Case {
        std::string name;
        std::string typed;
        bool runsACommand;  // which takes its own time
    };
    // Keys that run a command are checked for lastKey only, since the command adds its own time.
    // The last case is three bytes: 0 and "I" for Page Up, then 8 for Backspace.
    for (const Case& c : {Case{"Backspace", "\b", false}, Case{"x Backspace", "x\b", false},
                          Case{"digit 1", "1", true}, Case{"F1", std::string("\0;", 2), true},
                          Case{"PgUp Backspace", std::string("\0I\b", 3), true}}) {
        auto [lastKey, taken_ms] = pressLineTool(c.typed);
        EXPECT_EQ(lastKey, 255) << c.name;
        if (!c.runsACommand) {
            EXPECT_EQ(taken_ms, alone_ms) << c.name << ": no wait for Backspace";
        }
    }
}

TEST_F(MainLoopTest, TheShortcutListGoesAPageAtATime) {
    const std::vector<std::string>& help = helpLines();
    // The script below holds one press for one pause, so the list must be longer than one page and
    // no longer than two; otherwise the expected lines would not fit.
    ASSERT_GT(help.size(), size_t{kLinesPerPage}) << "the list no longer takes a second page";
    ASSERT_LE(help.size(), size_t{2 * kLinesPerPage}) << "a third page takes a second press";
    // The panel's lines as the list leaves them, newest last: all of it after a left press at
    // the pause, the heading and the first page after a right press, which breaks off.
    std::vector<std::string> whole{"Shortcuts:"}, broken{"Shortcuts:"};
    whole.insert(whole.end(), help.begin(), help.end());
    broken.insert(broken.end(), help.begin(), help.begin() + kLinesPerPage);
    broken.push_back("<Break>.");
    constexpr size_t kPanelLines = 10;
    struct Case {
        uint8_t buttons;  // at the pause
        const std::vector<std::string>& lines;
    };
    for (const Case& c : {Case{kLeftButton, whole}, Case{kRightButton, broken}}) {
        test::EditorScreenFixture fresh;
        fresh.machine.type(std::string("\0;", 2)).idle();
        fresh.machine.moveTo(300, 300).press(c.buttons).idle().release().idle();
        fresh.runMainLoop();
        // Counting up from the newest line reads the expected list backwards: after a right press,
        // up = 1 is "<Break>." and up = 2 is the last line of the first page. The smaller of the
        // two sizes keeps the index from passing the list's start.
        for (size_t up = 1; up <= std::min(kPanelLines, c.lines.size()); ++up) {
            EXPECT_EQ(test::panelLine(fresh.ed, static_cast<int>(up)).text,
                      c.lines[c.lines.size() - up])
                << "buttons " << int{c.buttons} << ", " << up << " lines up";
        }
    }
}

// The right press that breaks off a long list is held a moment, as a hand holds it: over the
// board it must not paint with the right colour, over a button not run its command.
TEST_F(MainLoopTest, ARightPressThatEndsAPauseIsLetGoBeforeAnythingElse) {
    struct List {
        const char* name;
        std::function<void(test::EditorScreenFixture&)> start;
    };
    const List lists[] = {
        {"shortcuts (F1)",
         [](test::EditorScreenFixture& f) { f.machine.type(std::string("\0;", 2)).idle(); }},
        {"files (Dir)", [](test::EditorScreenFixture& f) {
             // Nine files, s1.rdf to s9.rdf, make the listing long enough to pause.
             for (int n = 1; n <= 9; ++n)
                 test::writeFile(std::string("s").append(std::to_string(n)).append(".rdf"), {1});
             f.clickOn(layout::kDirButton);
             f.machine.idle().idle();
         }}};
    struct Place {
        int x, y;
    };
    const Rect& clear = layout::kClearPanelButton;
    // A press still seen after the pause would paint cell (20, 20) of the board at the first
    // place, and run the clear button at the second, so that "<Break>." would no longer be the
    // newest line.
    const Place places[] = {{test::boardX(20), test::boardY(20)},
                            {(clear.x1 + clear.x2) / 2, (clear.y1 + clear.y2) / 2}};
    for (const List& list : lists) {
        for (Place at : places) {
            test::TemporaryDirectory folder;
            test::EditorScreenFixture fresh;
            list.start(fresh);
            // The button stays down for three more polls, so if the pause ended without waiting
            // for the release, the main loop would find it still pressed and act on it.
            fresh.machine.moveTo(at.x, at.y).press(kRightButton).idle().idle().idle().release();
            fresh.runMainLoop();
            PixelGrid& icon = fresh.ed.icons.icon(fresh.ed.state.currentIcon);
            EXPECT_EQ(icon.at(20, 20), kBackgroundColour) << list.name << ": the press painted";
            EXPECT_EQ(test::panelLine(fresh.ed, 1).text, "<Break>.")
                << list.name << ": the press ran a command at " << at.x << "," << at.y;
        }
    }
}

// A request to close the window goes through confirmQuit just like the Quit button: unsaved
// changes are warned about, and the tool becomes Quit only after Yes.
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

// Three runs on one editor, each going on from the state the last one left. With Fill, (200, 200)
// on the board gives the paint pot and (600, 300) beside it the arrow. Draw's tool row has no
// board pointer, so the paint pot set by hand must survive.
TEST_F(MainLoopTest, TheFillToolTurnsThePointerIntoThePaintPotOverTheBoard) {
    ed.state.currentTool = ToolCode::Fill;
    machine.moveTo(200, 200);
    fixture.runMainLoop();
    EXPECT_EQ(ed.pointer.shape, ed.paintPotShape);
    machine.moveTo(600, 300);
    fixture.runMainLoop();
    EXPECT_EQ(ed.pointer.shape, ed.arrowShape);
    ed.state.currentTool = ToolCode::Draw;
    ed.pointer.shape = ed.paintPotShape;
    machine.moveTo(700, 300);
    fixture.runMainLoop();
    EXPECT_EQ(ed.pointer.shape, ed.paintPotShape) << "other tools leave the shape alone";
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

// Lets one test body serve the whole table through GetParam(). gtest makes a new object per case,
// so the checks can count on the starting values, icon 1 and tool Draw.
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
// The lambda is kept in the case table after this call returns, so it captures by value; the
// message is only a pointer and must live as long, as a string literal does.
auto selects(ToolCode tool, const char* message) {
    return [=](test::ScreenTest&, Editor& ed) {
        EXPECT_EQ(ed.state.currentTool, tool);
        EXPECT_EQ(test::panelLine(ed, 1).text, message);
    };
}
// Keys that are no shortcut: a letter, the digit after the last tool's, Ctrl+A and F10.
const std::string kNoShortcutKeys =
    std::string{'x', static_cast<char>(kTools.back().key + 1), '\x01'} + std::string("\0D", 2);

// For commands that ask for a file name and get Enter alone: the empty name aborts them, while the
// label can still be read on the prompt line.
auto asksForAName(const char* label) {
    return [=](test::ScreenTest&, Editor& ed) {
        EXPECT_EQ(test::readText(ed, 510, 78, 15).text, label) << "its prompt, a line up";
        EXPECT_EQ(test::panelLine(ed, 1).text, "Aborted.");
    };
}

// Page Up from icon 1 goes round to icon 10, Page Down goes on to 2. The last lambda turns case
// names into test names, which gtest requires to be unique.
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
                         EXPECT_EQ(test::panelLine(ed, 1).text, helpLines()[kLinesPerPage - 1])
                             << "the first page's last line";
                         EXPECT_EQ(test::panelLine(ed, 1).colour, 11);
                         EXPECT_EQ(test::panelLine(ed, 0).text, "LB=More RB=Esc");
                     }},
        ShortcutCase{"OtherKeysDoNothing", kNoShortcutKeys,
                     [](test::ScreenTest&, Editor& ed) {
                         EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
                         EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
                     }}),
    [](const auto& shortcut) { return shortcut.param.name; });

TEST_F(MainLoopTest, KeysThatAreNoShortcutLeaveScreenAndSpeakerAlone) {
    ed.state.musicOn = true;
    auto before = screen();
    machine.type(kNoShortcutKeys).idle();
    fixture.runMainLoop();
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(machine.tones.empty());
}

// The borders of a button drawn pressed (8, 7, 7 from the outside in) or raised (white top and
// left, dark grey bottom and right), looked at in the middle of each side.
void expectPressed(Editor& ed, const Rect& b) {
    // Insets count inwards from the rectangle's edge line, which is not checked itself. Each side
    // is read at its middle because two sides with different colours may meet at a corner.
    for (auto [inset, colour] : {std::pair{1, 8}, {2, 7}, {3, 7}}) {
        SCOPED_TRACE("pressed border " + std::to_string(inset));
        int midX = (b.x1 + b.x2) / 2, midY = (b.y1 + b.y2) / 2;
        EXPECT_EQ(ed.gfx.readPixel(b.x1 + inset, midY), colour);
        EXPECT_EQ(ed.gfx.readPixel(b.x2 - inset, midY), colour);
        EXPECT_EQ(ed.gfx.readPixel(midX, b.y1 + inset), colour);
        EXPECT_EQ(ed.gfx.readPixel(midX, b.y2 - inset), colour);
    }
}
void expectRaised(Editor& ed, const Rect& b) {
    for (int inset : {1, 2}) {
        SCOPED_TRACE("raised border " + std::to_string(inset));
        int midX = (b.x1 + b.x2) / 2, midY = (b.y1 + b.y2) / 2;
        EXPECT_EQ(ed.gfx.readPixel(b.x1 + inset, midY), 15);
        EXPECT_EQ(ed.gfx.readPixel(midX, b.y1 + inset), 15);
        EXPECT_EQ(ed.gfx.readPixel(b.x2 - inset, midY), 8);
        EXPECT_EQ(ed.gfx.readPixel(midX, b.y2 - inset), 8);
    }
}

TEST_F(MainLoopTest, AKeyAnsweringAQuestionPressesItsButton) {
    for (auto [key, pressed, raised] : {std::tuple{"y", layout::kYesButton, layout::kNoButton},
                                        std::tuple{"n", layout::kNoButton, layout::kYesButton}}) {
        test::EditorScreenFixture fresh;
        fresh.ed.state.musicOn = true;
        // The script ends at the poll that waits for the mouse button's release.
        fresh.machine.type("\x11").idle().idle().idle().type(key);
        fresh.runMainLoop();
        expectPressed(fresh.ed, pressed);
        expectRaised(fresh.ed, raised);
        // A press or a raise records two entries, the tone and the 0 that silences it, so three
        // movements give 3 * 2 = 6.
        EXPECT_EQ(fresh.machine.tones.size(), 6u) << "Quit pressed and raised, the answer pressed";
    }
}

// Draw is the current tool at the start, yet its button is expected raised: the selected tool's
// button is not kept down. The press sounds 200 Hz, silenced 10 ms later.
TEST_F(MainLoopTest, AShortcutPressesItsOwnButtonWithTheFirstTone) {
    ed.state.musicOn = true;
    // The pointer rests on the board; the script ends at the poll that waits for the release.
    machine.type("2");
    fixture.runMainLoop();
    expectPressed(ed, layout::kLineTool);
    expectRaised(ed, layout::kDrawTool);
    ASSERT_EQ(machine.tones.size(), 2u);
    EXPECT_EQ(machine.tones[0].tone_hz, 200);
    EXPECT_EQ(machine.tones[1].tone_hz, 0);
    EXPECT_EQ(machine.tones[1].at_ms - machine.tones[0].at_ms, 10u);
}

// The idle step is read as the release, so the button comes up and the tool is chosen. Tones 0 and
// 1 belong to the press, 2 and 3 to the raise: 280 Hz for 5 ms.
TEST_F(MainLoopTest, AShortcutRaisesItsButtonAgainWithTheSecondTone) {
    ed.state.musicOn = true;
    machine.type("2").idle();
    fixture.runMainLoop();
    hidePointer(ed);
    expectRaised(ed, layout::kLineTool);
    ASSERT_EQ(machine.tones.size(), 4u);
    EXPECT_EQ(machine.tones[2].tone_hz, 280);
    EXPECT_EQ(machine.tones[3].tone_hz, 0);
    EXPECT_EQ(machine.tones[3].at_ms - machine.tones[2].at_ms, 5u);
    EXPECT_EQ(ed.state.currentTool, ToolCode::Line);
}

TEST_F(MainLoopTest, NoShortcutActsInsideAPrompt) {
    test::TemporaryDirectory directory;
    fixture.clickOn(layout::kSaveButton);
    // Of 1, Ctrl+Q, Ctrl+Z, 0, Q and Enter, the prompt keeps the printable 1 and Q, which gives
    // the name 1Q. The explicit lengths matter for the part with the zero byte, which would
    // otherwise be lost.
    machine.idle().idle().type(std::string("1\x11\x1a", 3) + std::string("\0Q", 2) + "\r");
    fixture.runMainLoop();
    // The prompt reads Page Down as two keys, 0 and "Q", like every extended key.
    EXPECT_TRUE(std::filesystem::exists("1Q.rdf")) << "the digit is part of the name";
    EXPECT_EQ(ed.state.currentTool, ToolCode::Draw);
    EXPECT_EQ(ed.state.currentIcon, 1);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
}

// --- keys typed while a button is held ----------------------------------------------------

struct TypeAheadCase {
    const char* name;
    std::function<void(ScriptedMachine&)> pressTheButton;  // press it, still held
    std::string answer;                                    // typed once the command asks
    std::function<void(Editor&)> check;
};
// gtest finds this through argument-dependent lookup, so it has to stay in the namespace of
// TypeAheadCase.
void PrintTo(const TypeAheadCase& c, std::ostream* out) {
    *out << c.name;
}

class TypeAheadTest : public test::ScreenTest, public ::testing::WithParamInterface<TypeAheadCase> {
  protected:
    // Each case gets its own folder, so a file saved by one case cannot make another's check for
    // existing files pass or fail.
    test::TemporaryDirectory directory;
};

// A key typed while the press on a button is held comes before the command asks: the prompt
// throws it away, and the answer holds only what was typed after the question.
TEST_P(TypeAheadTest, NeverReachesThePrompt) {
    GetParam().pressTheButton(machine);
    // If the 7 were kept, it would stand in front of the answer: "7ab" instead of "ab" as a name,
    // 73 instead of 3 as a radius.
    machine.type("7").release().idle().idle().idle().type(GetParam().answer).idle();
    fixture.runMainLoop();
    GetParam().check(ed);
}

void pressOn(ScriptedMachine& machine, const Rect& area) {
    machine.moveTo((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2).press(kLeftButton);
}

INSTANTIATE_TEST_SUITE_P(
    Prompts, TypeAheadTest,
    ::testing::Values(
        TypeAheadCase{"SaveName", [](ScriptedMachine& m) { pressOn(m, layout::kSaveButton); },
                      "ab\r",
                      [](Editor&) {
                          EXPECT_TRUE(std::filesystem::exists("ab.rdf"));
                          EXPECT_FALSE(std::filesystem::exists("7ab.rdf"));
                      }},
        TypeAheadCase{"Description",
                      [](ScriptedMachine& m) { pressOn(m, layout::kDescriptionButton); }, "ab\r",
                      [](Editor& ed) { EXPECT_EQ(ed.icons.description(1).str(), "ab"); }},
        TypeAheadCase{
            "Radius",
            [](ScriptedMachine& m) {
                // The radius is asked for after a press on the board with Circle selected, so the
                // tool is clicked and released first; the second press stays held for the test
                // body.
                m.click((layout::kCircleTool.x1 + layout::kCircleTool.x2) / 2, 200).idle();
                m.moveTo(test::boardX(30), test::boardY(30)).press(kLeftButton);
            },
            "3\r", [](Editor& ed) { EXPECT_EQ(ed.state.radius, 3); }},
        TypeAheadCase{"StampCharacter",
                      [](ScriptedMachine& m) { pressOn(m, layout::kStampButton); }, "A",
                      [](Editor& ed) { EXPECT_EQ(test::panelLine(ed, 1).text, "Character:A"); }}),
    [](const auto& c) { return c.param.name; });
}  // namespace
}  // namespace vld
