#include "editor/shell/start_sequence.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <system_error>

#include "editor/core/editor.h"
#include "editor/document/document.h"
#include "editor/files/printing.h"
#include "editor/files/reel_data_file.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/message_panel.h"
#include "editor/screen/mouse_pointer.h"
#include "editor/shell/command_line.h"
#include "editor/shell/editor_screen.h"
#include "editor/shell/exit_screen.h"
#include "editor/shell/main_loop.h"
#include "editor/shell/program_end.h"
#include "editor/shell/recovery.h"
#include "editor/shell/settings.h"
#include "editor/shell/startup_checks.h"
#include "editor/shell/title_screen.h"
#include "platform/data_files.h"

namespace vld {

namespace {

// A reel file named on the command line as the editor takes it: one it can load is opened, a
// name not there yet is a new set that keeps the name, and anything else is refused with its
// reason, the editor starting as if none were named.
struct NamedReelFile {
    std::optional<std::filesystem::path> path;  // the file to work on, none when refused
    bool exists = false;
    std::string note;  // what the user is told before the title
};

NamedReelFile examineNamedFile(const std::optional<std::filesystem::path>& named) {
    if (!named) return {};
    const std::string name = named->string();
    std::error_code error;
    if (!std::filesystem::exists(*named, error)) {
        std::filesystem::path folder = named->parent_path();
        if (!folder.empty() && !std::filesystem::is_directory(folder, error))
            return {std::nullopt, false, name + ": no such folder; starting without it."};
        return {named, false, name + ": no such file yet; a new set that Ctrl+S saves there."};
    }
    if (std::optional<std::string> problem = reelFileProblem(*named))
        return {std::nullopt, false, name + ": " + *problem + "; starting without it."};
    return {named, true, ""};
}

// A folder as the user knows it: below the home folder it starts with "~".
std::string folderName(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return folder.string();
    std::filesystem::path relative = folder.lexically_relative(home);
    if (relative.empty() || *relative.begin() == "..") return folder.string();
    return relative == "." ? "~" : "~/" + relative.string();
}

// The set named on the command line, loaded as Load loads it once the editor screen is up; a
// new one starts empty under its name.
void openNamedReelFile(Editor& ed, const NamedReelFile& named) {
    if (!named.path) return;
    if (named.exists) {
        loadReelSet(ed, named.path, named.path->stem().string());
        return;
    }
    ed.state.fileName = named.path->stem().string();
    ed.reelFile = named.path;
}

void showBanner(Editor& ed) {
    Console& console = ed.machine.console();
    if (!console.interactive()) return;  // no terminal to show it on: no reason to wait
    console.write("This program requires Microsoft Windows.");
    delayMs(ed, 900);
    console.write("   ... NOT !");
    delayMs(ed, 1100);
    console.clearScreen();
}

void setStartValues(Editor& ed) {
    EditorState& state = ed.state;
    state.lastKey = ' ';
    state.currentIcon = 1;
    state.sprayDensity = 10;
    state.clipWidth = state.clipHeight = 0;
    state.clipTransparentColour = 255;
    state.zvkDirectory = "";
    state.pcxDirectory = "";
    state.undoAvailable = false;
    state.fileName = "<none>";
    state.musicOn = false;
}

void startGraphics(Editor& ed) {
    ed.gfx.openGraphics();
    // Without a window nothing the editor shows could be seen or answered: "/O" or not, the
    // program would wait forever on an invisible title.
    if (!ed.gfx.displayOpen()) {
        fatalMessage(ed, ed.machine.displayAvailable() ? "Unable to initialize SuperVGA mode."
                                                       : kNoDisplayMessage);
    }
    if (ed.gfx.graphicsResult() != kGraphicsOk &&
        !parseCommandLine(ed.arguments).allowGraphicsFailure) {
        fatalMessage(ed, "Unable to initialize SuperVGA mode.");
    }
}

// Told to end, or losing the display, with changes not saved: the set goes to a reel data file
// the user can load.
void keepUnsavedWork(Editor& ed, const std::string& what) {
    if (ed.state.saved) return;
    std::optional<std::filesystem::path> kept = keepRecoveryFile(encodeReelDataFile(ed.icons));
    ed.machine.console().write(kept ? what + "; the unsaved icons are in " + kept->string() + ".\n"
                                    : what + "; the unsaved icons could not be written.\n");
}

// While the editor runs, a display that goes away takes the program with it at once, and so
// does being told to end while the display does not answer: the work is kept on the way out,
// as when the editor is told to end.
class DisplayLossGuard {
  public:
    explicit DisplayLossGuard(Editor& ed) : machine_(ed.machine) {
        machine_.whenDisplayLost([&ed](DisplayLoss loss) {
            keepUnsavedWork(
                ed, loss == DisplayLoss::gone ? "The display went away" : "VELDAMOR was ended");
        });
    }
    ~DisplayLossGuard() { machine_.whenDisplayLost(nullptr); }
    DisplayLossGuard(const DisplayLossGuard&) = delete;
    DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;

  private:
    Machine& machine_;
};

// Work kept by an earlier run that was ended is pointed out before the banner: a file alone by
// its name, several in a folder by their count, so that the message stays short.
void tellOfRecoveryFiles(Editor& ed) {
    std::map<std::filesystem::path, std::vector<std::filesystem::path>> byFolder;
    for (const std::filesystem::path& file : waitingRecoveryFiles())
        byFolder[file.parent_path()].push_back(file);
    std::string text;
    for (const auto& [folder, files] : byFolder) {
        text += text.empty() ? "" : "\n";
        text += files.size() == 1 ? "A recovery file is waiting: " + files.front().string()
                                  : std::to_string(files.size()) +
                                        " recovery files are waiting in " + folder.string();
    }
    if (!text.empty()) tellUser(ed, text);
}

void runStartSequence(Editor& ed, const NamedReelFile& named) {
    detectMouse(ed);
    openPrinterChannel(ed);
    calibrateDelay(ed);
    checkRequiredFiles(ed);
    checkHardware(ed);
    tellOfRecoveryFiles(ed);
    showBanner(ed);
    if (!named.note.empty()) tellUser(ed, named.note);  // after the banner, which clears

    setStartValues(ed);
    readSettings(ed);
    resetIconSet(ed);
    ed.state.saved = true;
    ed.random.seed(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    ed.reelRandom.seed(std::random_device{}());

    startGraphics(ed);
    ed.pointer.shape = ed.arrowShape;
    hideDriverCursor(ed);
    setUpPointer(ed);
    setMouseSpeed(ed, 6, 6);

    showTitleScreen(ed);
    if (runTitleLoop(ed)) {
        buildEditorScreen(ed);
        openNamedReelFile(ed, named);
        runMainLoop(ed);
        hidePointer(ed);
        ed.gfx.clearScreen();
    }
}

}  // namespace

int runEditor(Editor& ed) {
    // A file opened by name is worked on where it is: its folder is the one the prompts, lists,
    // saves, exports and recovery files use, so that Save writes back the file that was opened.
    NamedReelFile named = examineNamedFile(parseCommandLine(ed.arguments).reelFile);
    WorkFolder workFolder(named.path ? named.path->parent_path() : std::filesystem::path());
    if (named.path) {
        if (workFolder.entered()) named.path = named.path->filename();
        std::error_code error;
        ed.workFolderName = folderName(std::filesystem::current_path(error));
    }
    DisplayLossGuard displayLoss(ed);
    try {
        runStartSequence(ed, named);
        showExitScreen(ed);
        return 0;
    } catch (const ProgramEnd& end) {
        ed.gfx.closeGraphics();
        return end.exitCode;
    } catch (const TerminateRequest&) {
        // The work first: closing the window waits on the display, which may never answer
        // (a stopped X server), and a session manager's SIGKILL follows its SIGTERM soon.
        keepUnsavedWork(ed, "VELDAMOR was ended");
        ed.gfx.closeGraphics();
        return 1;
    } catch (const IoError& error) {
        // A data file that fails after it was opened: nothing sensible can follow.
        ed.gfx.closeGraphics();
        try {
            tellUser(ed, std::string("I/O error: ") + error.what());
        } catch (const TerminateRequest&) {
            // told to end while the message showed: it was said, and nothing is left to keep
        }
        return 1;
    }
}

}  // namespace vld
