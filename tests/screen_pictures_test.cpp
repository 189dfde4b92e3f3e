// What the user sees, pinned by reviewed pictures: the editor screen part way through commands,
// the title, the exit screen and the scroller's frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

#include "editor/core/layout.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/shell/start_sequence.h"
#include "platform/standard_colours.h"
#include "scroller/emulated_vga.h"
#include "scroller/scroll.h"
#include "tests/reviewed_picture.h"
#include "tests/test_support.h"

namespace vld {
namespace {

// --- the editor screen, a few steps into something --------------------------------------------

struct EditorScene {
    // Serves both as the test's name and as the picture's file name, so it must be unique among
    // the scenes and made of letters, digits and underscores, as GoogleTest asks.
    const char* name;
    // Queues the input and may change the editor directly; such changes take effect at once, the
    // input only when the main loop runs.
    std::function<void(Editor&, ScriptedMachine&)> steps;
    PixelRect area{0, 0, kScreenWidth - 1, kScreenHeight - 1};
};
void PrintTo(const EditorScene& scene, std::ostream* out) {
    *out << scene.name;
}

class EditorPictureTest : public test::ScreenTest,
                          public ::testing::WithParamInterface<EditorScene> {
  protected:
    test::TemporaryDirectory directory;
};

// Each scene runs until its script is used up, so a command waiting for input is seen waiting.
TEST_P(EditorPictureTest, LooksAsReviewed) {
    ed.state.leftColour = 40;
    ed.state.rightColour = 90;
    GetParam().steps(ed, machine);
    fixture.runMainLoop();
    EXPECT_TRUE(test::matchesPicture(
        GetParam().name, test::shotOf(machine.screen(), machine.dac(), GetParam().area)));
}

void cell(ScriptedMachine& machine, int x, int y, uint8_t buttons) {
    machine.click(test::boardX(x), test::boardY(y), buttons);
}
void on(ScriptedMachine& machine, const Rect& area, uint8_t buttons = kLeftButton) {
    machine.click((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2, buttons);
}
// The buttons are captured by value, as the steps run after this call has returned. The first two
// clicks span a finished box from cell 5,6 to 20,14; the pointer then rests at 40,36, away from
// the second box's corner, when the script ends.
auto boxWith(uint8_t buttons) {
    return [=](Editor&, ScriptedMachine& machine) {
        on(machine, layout::kBoxTool);
        cell(machine, 5, 6, buttons);
        cell(machine, 20, 14, buttons);
        cell(machine, 30, 30, buttons);  // a second box's first corner, pulsing
        machine.moveTo(test::boardX(40), test::boardY(36)).idle();
    };
}
// The sample set of slot symbols in the editor, as a load leaves it.
void loadSample(Editor& editor) {
    // Fills the editor's icons directly, before the main loop starts. An ASSERT that fails leaves
    // only this function, so the scene's remaining steps still run, with the test marked as
    // failed.
    std::vector<uint8_t> bytes = test::readFile(test::dataDirectory() / "samples" / "fruits.rdf");
    TextReader file;
    bool trailerOk = false;
    ASSERT_TRUE(file.openMemory(bytes));
    ASSERT_TRUE(readReelDataFile(file, editor.icons, trailerOk));
}
// The palette panel with its paging button, after the right button paged it on `pages` times.
EditorScene palettePage(const char* name, int pages) {
    // Each page adds 16 to the offset in the scene's name, as 3 pages go with palette_offset_48,
    // up to 160 at 10 pages; an eleventh click has a picture of its own.
    return {name,
            [=](Editor&, ScriptedMachine& machine) {
                for (int page = 0; page < pages; ++page)
                    on(machine, layout::kPalettePageButton, kRightButton);
                // Column 300 lies left of the area's 572 to 637, so the pointer rests outside the
                // compared part.
                machine.moveTo(300, 300).idle();
            },
            {572, 223, 637, 476}};
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EditorPictureTest,
    ::testing::Values(EditorScene{"box_left_button", boxWith(kLeftButton)},
                      EditorScene{"box_right_button", boxWith(kRightButton)},
                      EditorScene{"save_prompt_half_typed",
                                  [](Editor&, ScriptedMachine& machine) {
                                      // No Enter follows the three letters, so the prompt is still
                                      // open when the script ends.
                                      on(machine, layout::kSaveButton);
                                      machine.idle().idle().type("fru");
                                  }},
                      EditorScene{"list_paged",
                                  [](Editor&, ScriptedMachine& machine) {
                                      // The files are written while the steps are queued, so all
                                      // ten are there before the click on the directory button is
                                      // played.
                                      for (int n = 1; n <= 10; ++n)
                                          test::writeFile("set" + std::to_string(n) + ".rdf", {1});
                                      on(machine, layout::kDirButton);
                                      machine.idle().idle();
                                  }},
                      EditorScene{"quit_question",
                                  [](Editor& editor, ScriptedMachine& machine) {
                                      editor.state.saved = false;
                                      on(machine, layout::kQuitButton);
                                      machine.idle();
                                  }},
                      EditorScene{"description_being_typed",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kDescriptionButton);
                                      machine.idle().idle().type("Red apple, ripe").idle();
                                  }},
                      EditorScene{"rows_question",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kRowsButton);
                                      machine.idle();
                                  }},
                      EditorScene{"circle_radius_half_typed",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kCircleTool);
                                      cell(machine, 20, 24, kLeftButton);
                                      machine.idle().idle().type("1").idle();
                                  }},
                      EditorScene{"reels_stopping",
                                  [](Editor& editor, ScriptedMachine& machine) {
                                      loadSample(editor);
                                      editor.state.currentIcon = 5;
                                      // The length is given because a string made from the literal
                                      // alone would end at its leading zero byte and be empty.
                                      // Zero and then U, code 85, is the PC's two-byte form of
                                      // this key; the help scene's zero and semicolon, code 59, is
                                      // F1.
                                      machine.type(std::string("\0U", 2));  // Shift+F2
                                      // The shot is taken where the script ends, so these 240
                                      // empty polls decide at which moment the reels are caught.
                                      for (int poll = 0; poll < 2 * 120; ++poll) machine.idle();
                                  },
                                  {5, 5, 452, 452}},
                      EditorScene{"help_panel",
                                  [](Editor&, ScriptedMachine& machine) {
                                      machine.type(std::string("\0;", 2)).idle();
                                  }},
                      EditorScene{"current_file",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kCurrentFileButton);
                                      machine.idle();
                                  }},
                      EditorScene{"print_question",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kPrintButton);
                                      machine.idle();
                                  }},
                      EditorScene{"stamp_size_question",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kStampButton);
                                      machine.idle().type("A").idle();
                                  }},
                      EditorScene{"swap_icons_choosing",
                                  [](Editor&, ScriptedMachine& machine) {
                                      on(machine, layout::kSwapIconsButton);
                                      machine.idle();
                                      on(machine, layout::kIconSwitchButton, kRightButton);
                                      machine.idle();
                                  }},
                      EditorScene{"zvk_imported",
                                  [](Editor& editor, ScriptedMachine& machine) {
                                      // copy_file fails when its target exists, so this counts on
                                      // a directory that has no fruits.zvk yet.
                                      std::filesystem::copy_file(
                                          test::dataDirectory() / "samples" / "fruits.zvk",
                                          "fruits.zvk");
                                      editor.state.zvkDirectory = "";
                                      on(machine, layout::kZvkButton);
                                      machine.idle().idle().type("fruits\r").idle().idle();
                                  }},
                      palettePage("palette_offset_0", 0), palettePage("palette_offset_16", 1),
                      palettePage("palette_offset_32", 2), palettePage("palette_offset_48", 3),
                      palettePage("palette_offset_64", 4), palettePage("palette_offset_80", 5),
                      palettePage("palette_offset_96", 6), palettePage("palette_offset_112", 7),
                      palettePage("palette_offset_128", 8), palettePage("palette_offset_144", 9),
                      palettePage("palette_offset_160", 10),
                      palettePage("palette_offset_160_paged_again", 11)),
    [](const auto& scene) { return scene.param.name; });

// --- the start and the end ----------------------------------------------------------------------

class ProgramPictureTest : public ::testing::Test {
  protected:
    // Declared ahead of the machine, so it is set up before the machine and outlives it.
    test::TemporaryDirectory directory;
    ScriptedMachine machine;
};

TEST_F(ProgramPictureTest, TheTitleAfterItsFade) {
    Editor ed(machine);
    // No input is queued, so the run ends with ScriptEnded once the program wants some. The
    // machine belongs to the fixture and keeps its screen and DAC for the shot after that.
    EXPECT_THROW(runEditor(ed), ScriptEnded) << "the title waits for a click";
    EXPECT_TRUE(
        test::matchesPicture("title_faded_in", test::shotOf(machine.screen(), machine.dac())));
}

// The console's 80 x 25 cells drawn in the editor's font and the PC's sixteen colours: each
// cell in its attribute's background, its character in the attribute's foreground.
test::Shot consoleShot(const ScriptedConsole& console) {
    // A second editor, with a machine of its own, serves as the canvas, so the console's machine
    // is left as it was.
    test::EditorFixture painter;
    GraphicsKernel& gfx = painter.ed.gfx;
    for (int row = 1; row <= kConsoleRows; ++row) {
        for (int column = 1; column <= kConsoleColumns; ++column) {
            const ScriptedConsole::Cell& c = console.cell(column, row);
            // Cells count from 1 and pixels from 0: column 80, row 25 covers x 632 to 639 and y
            // 192 to 199.
            int x = 8 * (column - 1), y = 8 * (row - 1);
            // The upper four bits are the background and the lower four the foreground: 0x1F is
            // colour 15 on 1. The top bit thus picks a bright background, not blinking. The bar
            // must come before the character, which it would otherwise cover.
            gfx.setSolidFill(static_cast<uint8_t>(c.attribute >> 4));
            gfx.fillBar(x, y, x + 7, y + 7);
            gfx.setDrawColour(c.attribute & 15);
            gfx.drawText(x, y, std::string(1, static_cast<char>(c.character)));
        }
    }
    // The attributes' colour numbers refer to the PC's standard palette, so that goes into the
    // shot in place of the painter's own DAC.
    return test::shotOf(painter.machine.screen(), standardVgaColours(),
                        {0, 0, 8 * kConsoleColumns - 1, 8 * kConsoleRows - 1});
}

TEST_F(ProgramPictureTest, TheExitScreensTextAndAttributes) {
    // One Escape is the whole script: runEditor must return by itself on it, or ScriptEnded would
    // fail the test.
    machine.type("\x1b");
    Editor ed(machine);
    EXPECT_EQ(runEditor(ed), 0);
    EXPECT_TRUE(test::matchesPicture("exit_screen", consoleShot(machine.textConsole)));
}

// --- the scroller's frames
// ------------------------------------------------------------------------

// Keeps the frames asked for by number, as the card shows them, and counts them all.
struct FrameKeeper : ScriptedMachine {
    // Wanted frames are entered before the run with an empty shot; the entry's presence is the
    // request. One that never comes stays 0 x 0 and fails the comparison of sizes.
    std::map<size_t, test::Shot> kept;
    size_t frames = 0;
    void waitRetrace() override {
        ScriptedMachine::waitRetrace();
        // The count goes up at each retrace, wanted or not, so the first is frame 0 and the count
        // ends one above the last frame's number.
        if (auto wanted = kept.find(frames++); wanted != kept.end())
            wanted->second = test::shotOf(screen(), dac());
    }
};

FrameKeeper scroll(std::vector<size_t> wanted = {}) {
    FrameKeeper machine;
    for (size_t frame : wanted) machine.kept[frame] = {};
    EmulatedVga vga(machine, {});
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
    EXPECT_EQ(runScroller(vga, machine, test::dataDirectory() / "qmzscrol.gra"), 0);
    return machine;
}

TEST(ScrollerPictureTest, TheRibbonAtItsStartItsMiddleAndItsLastRow) {
    // The first run only counts, since the middle and the end depend on the length; the second
    // keeps the shots. This relies on both runs having the same number of frames.
    size_t frames = scroll().frames;
    // Keeps frames - 55 from wrapping below zero, and the three frames apart and in order: at 201
    // frames they are 40, 100 and 146.
    ASSERT_GT(frames, 200u);
    // A frame moves the ribbon 3 rows on, in from the right: at frame 40 its first 120 rows are
    // in; about 55 frames before the end its last row stands near the middle, black behind it.
    FrameKeeper machine = scroll({40, frames / 2, frames - 55});
    EXPECT_TRUE(test::matchesPicture("scroller_start", machine.kept[40]));
    EXPECT_TRUE(test::matchesPicture("scroller_middle", machine.kept[frames / 2]));
    EXPECT_TRUE(test::matchesPicture("scroller_last_row", machine.kept[frames - 55]));
}

}  // namespace
}  // namespace vld
