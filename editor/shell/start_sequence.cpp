#include "editor/shell/start_sequence.h"

#include <chrono>
#include <cstdio>

#include "editor/core/editor.h"
#include "editor/document/document.h"
#include "editor/files/printing.h"
#include "editor/files/reel_data_file.h"
#include "editor/files/safe_write.h"
#include "editor/screen/message_panel.h"
#include "editor/shell/editor_screen.h"
#include "editor/shell/exit_screen.h"
#include "editor/shell/main_loop.h"
#include "editor/shell/program_end.h"
#include "editor/shell/settings.h"
#include "editor/shell/startup_checks.h"
#include "editor/shell/title_screen.h"

namespace vld {

namespace {

// "/O" (or "/o") as the first parameter starts the editor even when graphics fail.
bool graphicsFailureAllowed(const Editor& ed) {
    return !ed.arguments.empty() && (ed.arguments[0] == "/O" || ed.arguments[0] == "/o");
}

void showBanner(Editor& ed) {
    Console& console = ed.machine.console();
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
    if (ed.gfx.graphicsResult() != kGraphicsOk && !graphicsFailureAllowed(ed)) {
        fatalMessage(ed, "Unable to initialize SuperVGA mode.");
    }
}

void runStartSequence(Editor& ed) {
    detectMouse(ed);
    openPrinterChannel(ed);
    calibrateDelay(ed);
    checkRequiredFiles(ed);
    checkHardware(ed);
    showBanner(ed);

    setStartValues(ed);
    readSettings(ed);
    resetIconSet(ed);
    ed.state.saved = true;
    ed.random.seed(
        static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));

    startGraphics(ed);
    ed.pointer.shape = ed.arrowShape;
    hideDriverCursor(ed);
    setUpPointer(ed);
    setMouseSpeed(ed, 6, 6);

    showTitleScreen(ed);
    if (runTitleLoop(ed)) {
        buildEditorScreen(ed);
        runMainLoop(ed);
        hidePointer(ed);
        ed.gfx.clearScreen();
    }
}

// Told to end with changes not saved: the set goes to a reel data file the user can load.
void keepUnsavedWork(Editor& ed) {
    if (ed.state.saved) return;
    bool kept = replaceFile(kRecoveryFile, encodeReelDataFile(ed.icons));
    ed.machine.console().write(
        kept ? "VELDAMOR was ended; the unsaved icons are in recovery.rdf.\n"
             : "VELDAMOR was ended; the unsaved icons could not be written to recovery.rdf.\n");
}

}  // namespace

int runEditor(Editor& ed) {
    try {
        runStartSequence(ed);
        showExitScreen(ed);
        return 0;
    } catch (const ProgramEnd& end) {
        ed.gfx.closeGraphics();
        return end.exitCode;
    } catch (const TerminateRequest&) {
        ed.gfx.closeGraphics();
        keepUnsavedWork(ed);
        return 1;
    } catch (const IoError& error) {
        // A data file that fails after it was opened: nothing sensible can follow.
        ed.gfx.closeGraphics();
        ed.machine.console().write(std::string("I/O error: ") + error.what() + "\n");
        return 1;
    }
}

}  // namespace vld
