/*
 * Runs the whole editor, from the startup checks to the exit screen, on a scripted machine that
 * plays queued mouse and key steps and records console text, notices, window title and clock. A
 * test queues its steps first, calls runEditor, and then reads the outcome from the machine, the
 * editor state or the files written. A run ends by Esc on the title, by Quit, by a failed check or
 * by a scripted request to terminate; where the script simply runs out, ScriptEnded leaves
 * runEditor and the test catches it. The current folder is a temporary one, so relative names stay
 * inside it.
 */
#include "editor/shell/start_sequence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "editor/core/layout.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/text_reader.h"
#include "editor/shell/exit_screen.h"
#include "tests/test_support.h"

namespace vld {
namespace {

namespace fs = std::filesystem;

constexpr char kEscape[] = "\x1b";

class StartSequenceTest : public ::testing::Test {
  protected:
    // Declared before the machine and the editors, so the temporary folder outlives them.
    test::TemporaryDirectory directory;
    ScriptedMachine machine;

    // The editor is gone when this returns, so only the machine and the files can be examined
    // afterwards. Tests that look at the editor's state or its panel build their own Editor.
    int run(std::vector<std::string> arguments = {}) {
        Editor ed(machine, std::move(arguments));
        return runEditor(ed);
    }
    // Aims at the middle of the area, which keeps the click off the button's edges. The steps are
    // only queued here and are played once the editor runs.
    void clickOn(const Rect& area) {
        machine.moveTo((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2)
            .press(kLeftButton)
            .release();
    }
    std::string console() const { return machine.textConsole.transcript; }
};

TEST_F(StartSequenceTest, EscOnTheTitleGoesStraightToTheExitScreen) {
    machine.type(kEscape);
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(machine.displayOpen);
    EXPECT_NE(console().find("This program requires Microsoft Windows.   ... NOT !"),
              std::string::npos);
    // The stored screen's first row, and the countdown that ends at 0.
    EXPECT_EQ(machine.textConsole.cell(1, 1).character, 201);
    EXPECT_EQ(machine.textConsole.cell(39, 24).character, ' ') << "row 24 is cleared at the end";
    // The numbers 10, 9, 8 down to 0 follow each other in the transcript with nothing between
    // them, as it holds the written text without cursor positions.
    EXPECT_NE(console().find("109876543210"), std::string::npos);
    EXPECT_EQ(machine.textConsole.attribute, 7);
}

TEST_F(StartSequenceTest, TheBannerWaitsAndTheCountdownStandsAtColumn39OfRow24) {
    struct Watch : ScriptedMachine {
        // The last 12 characters are enough to tell which text a delay follows: "   ... NOT !" is
        // exactly 12 long, so the second banner delay can be compared as a whole.
        std::vector<std::pair<uint32_t, std::string>> delays;  // with the console's last text
        std::vector<uint8_t> countdown;                        // cell (39, 24) at every second
        void delayMs(uint32_t delay_ms) override {
            const std::string& said = textConsole.transcript;
            delays.emplace_back(delay_ms, said.substr(said.size() < 12 ? 0 : said.size() - 12));
            // Only the countdown waits exactly 1000 ms; the banner's 900 and 1100 pass by this
            // test. The cell is taken before the delay, while the number is on the screen.
            if (delay_ms == 1000) countdown.push_back(textConsole.cell(39, 24).character);
            ScriptedMachine::delayMs(delay_ms);
        }
    } watched;
    watched.type(kEscape);
    Editor ed(watched);
    EXPECT_EQ(runEditor(ed), 0);
    auto banner = std::find_if(watched.delays.begin(), watched.delays.end(),
                               [](const auto& d) { return d.second.ends_with("Windows."); });
    ASSERT_NE(banner, watched.delays.end());
    EXPECT_EQ(banner->first, 900u);
    // The iterator after the banner's delay must be checked before it is read, as the banner's
    // could have been the last one recorded.
    ASSERT_NE(banner + 1, watched.delays.end());
    EXPECT_EQ((banner + 1)->first, 1100u);
    EXPECT_EQ((banner + 1)->second, "   ... NOT !");
    EXPECT_EQ(watched.countdown,
              (std::vector<uint8_t>{'1', '9', '8', '7', '6', '5', '4', '3', '2', '1'}))
        << "10 (its 1 at column 39), then 9 down to 1, each shown for a second";
    // Set at start: the mouse speed and the limits that keep the whole pointer on screen.
    EXPECT_EQ(watched.mouseSpeedH, 6);
    EXPECT_EQ(watched.mouseSpeedV, 6);
    EXPECT_EQ(watched.mouseLimits.x1, 1);
    EXPECT_EQ(watched.mouseLimits.y1, 1);
    EXPECT_EQ(watched.mouseLimits.x2, 624);
    EXPECT_EQ(watched.mouseLimits.y2, 463);
}

// The bound adds up to 2000 + 4266 + 10000 = 16266 ms, the fade's 256 * 1000 / 60 being cut to
// whole milliseconds. It is a lower bound, so further short waits do no harm.
TEST_F(StartSequenceTest, TheTitleFadesInBeforeAnyInputIsRead) {
    machine.type(kEscape);
    run();
    // 2 s of banner, 256 frames of fade, then ten seconds of countdown: all on the clock.
    EXPECT_GE(machine.clock_ms, 2000u + 256u * 1000u / 60u + 10000u);
    EXPECT_GE(machine.retraces, 256u);
}

TEST_F(StartSequenceTest, StartQuitYesEndsThroughTheExitScreen) {
    machine.idle();
    clickOn(layout::kTitleStartButton);
    clickOn(layout::kQuitButton);
    machine.idle();
    clickOn(layout::kYesButton);
    EXPECT_EQ(run(), 0);
    // No step left over means that the run got through the whole script, the Yes included, and did
    // not end early for another reason.
    EXPECT_EQ(machine.stepsLeft(), 0u);
    EXPECT_EQ(machine.textConsole.cell(1, 1).character, 201);
}

TEST_F(StartSequenceTest, APressOnPrintLetGoOnStartDoesNotEnterTheEditor) {
    machine.idle();
    // Pressed at (360, 360) and released at (250, 360), which lies on the start button. If the
    // release alone decided, the editor screen would come up and Esc would not lead to the exit
    // screen.
    machine.moveTo(360, 360).press(kLeftButton).moveTo(250, 360).release().type("n");
    machine.idle().type(kEscape);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(machine.stepsLeft(), 0u);
    EXPECT_EQ(machine.textConsole.cell(1, 1).character, 201) << "the editor was never entered";
    EXPECT_TRUE(machine.printJobs.empty());
}

TEST_F(StartSequenceTest, WithoutATerminalNothingWaitsForTheConsoleAndProblemsAreShown) {
    // Without a keyboard the console is not interactive: showBanner returns at once, and messages
    // for the user also go to the notices.
    machine.textConsole.keyboard = false;
    machine.type(kEscape);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(console().find("Microsoft Windows"), std::string::npos) << "no banner";
    EXPECT_EQ(console().find("109876543210"), std::string::npos) << "no countdown";
    // The limit is 2000 + 4266 = 6266 ms; the fade takes about 4266 of it, so a banner of 2
    // seconds or a countdown of 10 would go over it.
    EXPECT_LT(machine.clock_ms, 2000u + 256u * 1000u / 60u) << "no wait but the title's fade";
    EXPECT_TRUE(machine.notices.empty());

    // A check that would ask "press Y" fails instead, and says so where a desktop user looks.
    machine = ScriptedMachine{};
    machine.textConsole.keyboard = false;
    machine.hasDisplay = false;
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(machine.notices.size(), 1u);
    EXPECT_NE(machine.notices[0].find("VGA card not detected."), std::string::npos);
    EXPECT_EQ(console().find("press Y"), std::string::npos);

    // A new machine drops the transcript, the notices and the steps of the run before, so the one
    // notice counted below belongs to this run.
    machine = ScriptedMachine{};
    machine.textConsole.keyboard = false;
    test::DataDirectoryOverride nowhere(directory.path() / "none");
    EXPECT_EQ(run(), 1);
    ASSERT_EQ(machine.notices.size(), 1u);
    EXPECT_EQ(machine.notices[0].find("The file VLD.001 is missing."), 0u);
}

TEST_F(StartSequenceTest, TheCountdownHidesTheKeysTypedMeanwhile) {
    // Starts as true, so the test also fails if no delay of a second ever comes. Each such delay
    // overwrites it, which leaves the echo as it was in the last second of the countdown.
    bool echoDuringCountdown = true;
    struct EchoWatch : ScriptedMachine {
        bool* seen = nullptr;
        void delayMs(uint32_t delay_ms) override {
            if (delay_ms == 1000) *seen = textConsole.echo;
            ScriptedMachine::delayMs(delay_ms);
        }
    } watched;
    watched.seen = &echoDuringCountdown;
    watched.type(kEscape);
    Editor ed(watched);
    EXPECT_EQ(runEditor(ed), 0);
    EXPECT_FALSE(echoDuringCountdown);
    EXPECT_TRUE(watched.textConsole.echo) << "echo is back at the end";
}

TEST_F(StartSequenceTest, AReelFileNamedOnTheCommandLineIsLoadedAndNamedInTheTitle) {
    // With the home folder set to the current one, the title shows the folder as "~" whatever the
    // temporary folder is called.
    test::EnvironmentOverride home("HOME", directory.path().string());
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "fruits.rdf");
    struct Case {
        std::vector<std::string> arguments;
        bool loads;
    };
    // The switch may stand before or after the file's name and in either case of the letter; it
    // must not be taken for the name, nor hide it.
    for (const Case& c : {Case{{"fruits.rdf"}, true}, Case{{"/O", "fruits.rdf"}, true},
                          Case{{"fruits.rdf", "/o"}, true}}) {
        machine = ScriptedMachine{};
        machine.idle();
        clickOn(layout::kTitleStartButton);
        // The editing area shows an icon pixel as 7 by 7 screen pixels, so (35, 42) is pixel (5,
        // 6). The change after the load is what puts the "*" into the title.
        machine.click(7 * 5, 7 * 6);  // a pixel drawn after the load
        Editor ed(machine, c.arguments);
        // The script has no step that ends the editor. ScriptEnded passes through runEditor, which
        // does not catch it, and the state is left as it was at the last step.
        try {
            runEditor(ed);
        } catch (const ScriptEnded&) {
        }
        std::string name = c.loads ? "fruits" : "missing";
        EXPECT_EQ(test::panelLine(ed, c.loads ? 2 : 1).text, c.loads ? "Ok." : "Open error!")
            << name;
        EXPECT_EQ(ed.icons.description(1).str().substr(0, 8), c.loads ? "Cherries" : "");
        EXPECT_EQ(ed.state.fileName.str(), c.loads ? "fruits" : "<none>");
        EXPECT_EQ(machine.title, c.loads ? "VELDAMOR - fruits * (~)" : "VELDAMOR * (~)");
    }
}

TEST_F(StartSequenceTest, ANamedFileNotThereYetIsANewSetOfThatNameThatCtrlSCreates) {
    test::EnvironmentOverride home("HOME", directory.path().string());
    // The folder has to be there: a new name in a folder that does not exist is refused, and only
    // a missing file in an existing folder starts a new set.
    fs::create_directory("reels");
    machine.idle();
    clickOn(layout::kTitleStartButton);
    machine.click(7 * 5, 7 * 6);
    // Ctrl with a letter gives the letter's place in the alphabet: S is the 19th, hex 13.
    machine.type("\x13").idle();  // Ctrl+S
    Editor ed(machine, {"reels/new.rdf"});
    try {
        runEditor(ed);
    } catch (const ScriptEnded&) {
    }
    EXPECT_NE(console().find("reels/new.rdf: no such file yet; a new set that Ctrl+S saves there."),
              std::string::npos);
    EXPECT_EQ(test::panelLine(ed, 1).text, "Ok.");
    // The "*" of the drawn pixel is gone again, as saving leaves nothing unsaved.
    EXPECT_EQ(machine.title, "VELDAMOR - new (~/reels)");
    // Named from the start folder, which is current again: the work folder entered by runEditor is
    // left when the exception unwinds it.
    std::vector<uint8_t> written = test::readFile("reels/new.rdf");
    ASSERT_EQ(written.size(), kReelFileSize);
    // Pixel (5, 6) counted from 1, in rows of 64 pixels with 10 bytes each, behind the first 34
    // bytes: 34 + (5 * 64 + 4) * 10 = 3274. The editor starts on icon 1, whose byte is the first
    // of the ten.
    EXPECT_EQ(written[34 + ((6 - 1) * 64 + (5 - 1)) * 10], 0) << "the pixel drawn";
}

// Neither the name nor the folder of what was refused is taken: the title names no folder, and
// work kept on the way out goes where the editor started.
TEST_F(StartSequenceTest, ANamedFileThatIsNoReelFileIsRefusedWithItsReasonAndItsFolderLeftAlone) {
    fs::create_directory("notes");
    test::writeFile("notes/hello.txt", {'h', 'i', 10});
    struct Case {
        std::string named;
        std::string reason;
        bool terminal;
    };
    for (const Case& c :
         {Case{"notes/hello.txt", "not a reel data file", true}, Case{"notes", "not a file", true},
          Case{"gone/x.rdf", "no such folder", true},
          Case{"notes/hello.txt", "not a reel data file", false}}) {
        machine = ScriptedMachine{};
        machine.textConsole.keyboard = c.terminal;
        machine.idle();
        clickOn(layout::kTitleStartButton);
        // The drawn pixel makes the set unsaved, and being told to end then writes the recovery
        // file, whose place shows which folder the editor worked in.
        machine.click(7 * 5, 7 * 6).then(ScriptStep::terminate());
        Editor ed(machine, {c.named});
        EXPECT_EQ(runEditor(ed), 1);
        const std::string note = c.named + ": " + c.reason + "; starting without it.";
        EXPECT_NE(console().find(note), std::string::npos) << c.named;
        if (!c.terminal) {
            EXPECT_NE(std::find(machine.notices.begin(), machine.notices.end(), note),
                      machine.notices.end())
                << "a box says it when there is no terminal";
        }
        EXPECT_EQ(machine.title, "VELDAMOR *") << c.named;
        EXPECT_EQ(ed.state.fileName.str(), "<none>");
        EXPECT_TRUE(fs::exists("recovery.rdf")) << c.named << ": kept where the editor started";
        EXPECT_FALSE(fs::exists("notes/recovery.rdf")) << c.named;
        // Left in place, it would be reported at the next start, and that run would keep its work
        // under the next free name instead of this one.
        fs::remove("recovery.rdf");
    }
}

TEST_F(StartSequenceTest, AFileOpenedFromAnotherFolderIsSavedAndKeptThereAndDataStillFound) {
    test::EnvironmentOverride home("HOME", directory.path().string());
    fs::path start = fs::current_path();
    fs::create_directory("reels");
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "reels/fruits.rdf");
    // Lies in the start folder, while runEditor has already entered "reels" when the settings are
    // read. The 37 differs from the start value of 10, so it proves that this file was found.
    test::writeFile("vld.ini", {'S', 'P', 'R', 'A', 'Y', '=', '3', '7', 13, 10});
    for (const std::string& named :
         {std::string("reels/fruits.rdf"), (directory.path() / "reels" / "fruits.rdf").string()}) {
        machine = ScriptedMachine{};
        machine.idle();
        clickOn(layout::kTitleStartButton);
        machine.click(7 * 5, 7 * 6);  // black into the cherry's background
        clickOn(layout::kSaveButton);
        machine.idle().idle().type("fruits\r");  // past the keys the prompt throws away
        clickOn(layout::kYesButton);             // "Overwrite ?"
        // A second pixel after the save makes the set unsaved again; without it there would be
        // nothing to keep and no recovery file.
        machine.click(7 * 9, 7 * 9).then(ScriptStep::terminate());
        Editor ed(machine, {named});
        EXPECT_EQ(runEditor(ed), 1) << named;
        EXPECT_EQ(test::readFile("reels/fruits.rdf")[34 + ((6 - 1) * 64 + (5 - 1)) * 10], 0)
            << named << ": the opened file is the one saved";
        EXPECT_TRUE(fs::exists("reels/recovery.rdf")) << named << ": recovery beside it";
        EXPECT_EQ(machine.title, "VELDAMOR - fruits * (~/reels)");
        EXPECT_EQ(ed.state.sprayDensity, 37) << "settings from the start folder";
        EXPECT_EQ(fs::current_path(), start) << "the start folder is current again";
        fs::remove("reels/recovery.rdf");
    }
    // A save or a recovery that went by the start folder instead of the opened file's would have
    // left one of these behind.
    EXPECT_FALSE(fs::exists("fruits.rdf"));
    EXPECT_FALSE(fs::exists("recovery.rdf"));
}

TEST_F(StartSequenceTest, TheTitleNamesTheFolderBelowHomeWithATilde) {
    fs::create_directories("reels");
    fs::copy_file(test::dataDirectory() / "samples" / "fruits.rdf", "reels/fruits.rdf");
    const std::string reels = (directory.path() / "reels").string();
    struct Case {
        std::string home;
        std::string shown;
    };
    // In order: a folder below home, home itself, home written with a slash at its end, a home
    // beside the folder, and an empty HOME. For the fourth the relative path would begin with
    // "..", so the full path is shown, as it is when HOME is empty.
    for (const Case& c :
         {Case{directory.path().string(), "~/reels"}, Case{reels, "~"}, Case{reels + "/", "~"},
          Case{(directory.path() / "other").string(), reels}, Case{"", reels}}) {
        test::EnvironmentOverride home("HOME", c.home);
        machine = ScriptedMachine{};
        machine.idle();
        clickOn(layout::kTitleStartButton);
        machine.idle();
        Editor ed(machine, {"reels/fruits.rdf"});
        try {
            runEditor(ed);
        } catch (const ScriptEnded&) {
        }
        EXPECT_EQ(machine.title, "VELDAMOR - fruits (" + c.shown + ")") << "HOME=" << c.home;
    }
}

// The point (250, 360) lies on the start button, so the press alone would enter the editor.
TEST_F(StartSequenceTest, EscWaitingWinsOverTheStartButton) {
    // The press is read first; the key already typed is read with it.
    machine.moveTo(250, 360).press(kLeftButton).type(kEscape);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(machine.stepsLeft(), 0u);
    EXPECT_EQ(machine.textConsole.cell(1, 1).character, 201) << "the editor was never entered";
}

TEST_F(StartSequenceTest, WithoutADisplayTheProgramSaysSoAndEndsWithOneEvenWithSlashO) {
    // The switch lets the editor go on after a graphics error, but startGraphics tests for an open
    // display before it looks at the switch. The last row puts a file name in front, which becomes
    // a new set and must not change the outcome.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"/O"}, {"/o"}, {"x", "/O"}}) {
        machine = ScriptedMachine{};
        machine.hasDisplay = false;
        machine.textConsole.keys = {'y'};  // go on without a VGA
        machine.type(kEscape);
        EXPECT_EQ(run(arguments), 1);
        EXPECT_NE(
            console().find("No display: VELDAMOR needs a graphical desktop for its window.\n"),
            std::string::npos);
        EXPECT_EQ(machine.stepsLeft(), 1u) << "no title waits unseen";
    }
}

// The script is empty: the check for the data files ends the run before any input is asked for.
TEST_F(StartSequenceTest, AMissingDataFileEndsWithOne) {
    test::DataDirectoryOverride nowhere(directory.path() / "none");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(console().find("The file VLD.001 is missing."), std::string::npos);
}

TEST_F(StartSequenceTest, NoAtTheQuestionWithoutADisplayStillSaysSoAndEndsWithOne) {
    machine.hasDisplay = false;
    // Refusing to go on without the card leads to the same message and exit code as going on does.
    machine.textConsole.keys = {'n'};
    EXPECT_EQ(run(), 1);
    EXPECT_NE(console().find("No display: VELDAMOR needs a graphical desktop for its window.\n"),
              std::string::npos);
}

// Starts the editor, draws a black pixel at (5,6) and is told to end.
class RecoveryTest : public StartSequenceTest {
  protected:
    fs::path stateHome = directory.path() / "state";
    // Must follow stateHome, from which it is initialised. It keeps the runs from finding or
    // writing recovery files in the state folder of whoever runs the tests.
    test::EnvironmentOverride state{"XDG_STATE_HOME", stateHome.string()};

    // Begins with a new machine, so that consoleSays looks only at the text of the latest run.
    int drawAndTerminate() {
        machine = ScriptedMachine{};
        machine.idle();
        clickOn(layout::kTitleStartButton);
        machine.click(7 * 5, 7 * 6);
        machine.then(ScriptStep::terminate());
        return run();
    }
    static void expectDrawnSet(const fs::path& file) {
        std::vector<uint8_t> kept = test::readFile(file);
        // Stops here on a wrong size, before the index 3274 below could reach past the end of a
        // short file.
        ASSERT_EQ(kept.size(), 41470u) << file;
        EXPECT_EQ(kept[34 + ((6 - 1) * 64 + (5 - 1)) * 10], 0) << file;
    }
    bool consoleSays(const std::string& text) const {
        return console().find(text) != std::string::npos;
    }
};

TEST_F(RecoveryTest, UnsavedChangesGoToANewRecoveryFileEachTimeNeverOverAnOlderOne) {
    EXPECT_EQ(drawAndTerminate(), 1);
    fs::path first = fs::absolute("recovery.rdf");
    expectDrawnSet(first);
    EXPECT_TRUE(consoleSays("the unsaved icons are in " + first.string() + ".\n"));
    EXPECT_FALSE(machine.displayOpen);

    std::vector<uint8_t> older = test::readFile(first);
    // Byte 40 is not the one of the drawn pixel, so the changed file still differs from a newly
    // kept set in just this place.
    older[40] = 77;  // tell the two apart
    test::writeFile(first, older);
    EXPECT_EQ(drawAndTerminate(), 1);
    EXPECT_TRUE(consoleSays("A recovery file is waiting: " + first.string() + "\n"))
        << "the second start points out the first file";
    EXPECT_EQ(test::readFile(first), older);
    expectDrawnSet("recov002.rdf");
    EXPECT_TRUE(consoleSays("in " + fs::absolute("recov002.rdf").string() + "."));
}

TEST_F(RecoveryTest, SeveralWaitingRecoveryFilesAreNamedByTheirCountAndFolder) {
    // Empty files will do, because the waiting files are reported by name and not loaded.
    for (const char* name : {"recovery.rdf", "recov002.rdf", "recov003.rdf"})
        test::writeFile(name, {});
    fs::create_directories(stateHome / "veldamor");
    test::writeFile(stateHome / "veldamor" / "recov004.rdf", {});
    machine.type(kEscape);
    EXPECT_EQ(run(), 0);
    // The folders are reported in the order of their paths, so the current folder comes before the
    // state folder inside it. Three files give a count, a single one its full name.
    EXPECT_TRUE(consoleSays("3 recovery files are waiting in " + fs::current_path().string() +
                            "\nA recovery file is waiting: " +
                            (stateHome / "veldamor" / "recov004.rdf").string() + "\n"))
        << console();
    EXPECT_FALSE(consoleSays("recov002"));
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenSendsTheWorkToTheStateFolder) {
    VLD_POSIX_ONLY("removing the current folder, which Windows refuses");
    // A removed current folder takes no new file, even for root.
    fs::path gone = directory.path() / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    int code = drawAndTerminate();
    // Back to a folder that exists before anything is checked, since a failed check could leave
    // the test early with its current folder gone.
    fs::current_path(directory.path());
    EXPECT_EQ(code, 1);
    fs::path kept = stateHome / "veldamor" / "recovery.rdf";
    expectDrawnSet(kept);
    EXPECT_TRUE(consoleSays("the unsaved icons are in " + kept.string() + "."));
}

// Nothing is drawn, so the set still counts as saved; the exit code is 1 all the same, because it
// tells of the request to end and not of lost work.
TEST_F(StartSequenceTest, ToldToEndWithNothingUnsavedWritesNothing) {
    machine.idle();
    clickOn(layout::kTitleStartButton);
    machine.then(ScriptStep::terminate());
    EXPECT_EQ(run(), 1);
    EXPECT_FALSE(std::filesystem::exists("recovery.rdf"));
}

TEST_F(StartSequenceTest, AnExitScreenCutShortShowsCharacter26InAttribute26) {
    // The cells past the end of a file cut short show character 26 in attribute 26.
    std::vector<uint8_t> shortScreen(30, 0);
    shortScreen[26] = 'A';
    shortScreen[27] = 0x1E;
    shortScreen[28] = 'B';
    shortScreen[29] = 0x1F;
    TextReader file;
    ASSERT_TRUE(file.openMemory(shortScreen));
    copyExitScreen(file, machine.textConsole);
    const ScriptedConsole& screen = machine.textConsole;
    EXPECT_EQ(screen.cell(1, 1).character, 'A');
    EXPECT_EQ(screen.cell(1, 1).attribute, 0x1E);
    EXPECT_EQ(screen.cell(2, 1).character, 'B');
    EXPECT_EQ(screen.cell(3, 1).character, 26);
    EXPECT_EQ(screen.cell(3, 1).attribute, 26);
    EXPECT_EQ(screen.cell(80, 23).character, 26);
    EXPECT_EQ(screen.cell(80, 23).attribute, 26);
}

}  // namespace
}  // namespace vld
