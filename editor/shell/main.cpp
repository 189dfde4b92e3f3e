// vldedit: the reel icon editor on the desktop.

#include <csignal>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "editor/core/editor.h"
#include "editor/shell/command_line.h"
#include "editor/shell/shortcuts.h"
#include "editor/shell/start_sequence.h"
#include "platform/data_files.h"
#include "platform/end_requests.h"
#include "platform/sdl_machine.h"

namespace {

// With the window open an interrupt asks the quit question, like closing the window, and a
// request to end makes the editor keep unsaved work first; in the text-mode parts before and
// after the window, with no document to lose, they end the program as usual. A message box up
// meanwhile is ended first, or it would stay on the desktop.
void signalled(int signal) {
    if (vld::SdlMachine::noticeShowing()) {
        vld::SdlMachine::requestTerminate(signal);
        return;
    }
    if (vld::SdlMachine::windowOpen()) {
        if (signal == SIGINT) vld::SdlMachine::requestQuit();
        if (signal != SIGINT) vld::SdlMachine::requestTerminate(signal);
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    vld::CommandLine line = vld::parseCommandLine(arguments);
    // Nothing starts on a command line that was not understood.
    if (!line.error.empty()) {
        std::fprintf(stderr, "%s\n", line.error.c_str());
        return 2;
    }
    if (line.help) {
        std::printf(
            "Usage: vldedit [/O] [REEL.rdf]\n"
            "The VELDAMOR reel symbol editor: ten 64 x 64 icons in 256 colours, drawn with the "
            "mouse.\n\n"
            "  /O         go on even when the graphics driver file cannot be used\n"
            "  REEL.rdf   a reel data file to open, as Load opens it; one not there yet is\n"
            "             a new set that Ctrl+S writes there\n"
            "  --help     show this text\n"
            "  --version  show the version\n\n"
            "Keys on the editor screen:\n");
        for (const vld::ShortcutKey& key : vld::shortcutKeys())
            std::printf("  %-10s %s\n", key.name.c_str(), key.what.c_str());
        // Alt+Enter is the window's own key: the SDL machine takes it before the editor does.
        std::printf(
            "  %-10s %s\n\n"
            "Settings come from the first vld.ini found: the folder it started in, then\n"
            "~/.config/veldamor (or $XDG_CONFIG_HOME/veldamor), then the installed default.\n"
            "Reel files are kept in the current folder, or in the folder of the REEL.rdf named;\n"
            "see vldedit(1) and the README.\n",
            "Alt+Enter", "window or full screen");
        if (auto documents = vld::documentationFolder())
            std::printf("The README and the change log are in %s.\n", documents->string().c_str());
        return 0;
    }
    if (line.version) {
        std::printf("vldedit (VELDAMOR) %s\n", VELDAMOR_VERSION);
        return 0;
    }
    vld::onEndRequests(signalled);
    vld::SdlMachine machine(vld::SdlMachine::Options{});
    vld::Editor ed(machine, std::move(arguments));
    return vld::runEditor(ed);
}
