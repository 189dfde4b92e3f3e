// vldedit: the reel icon editor on the desktop.

#include <csignal>
#include <string>
#include <vector>

#include "editor/shell/editor.h"
#include "editor/shell/start_sequence.h"
#include "platform/sdl_machine.h"

namespace {

// With the window open an interrupt asks the quit question, like closing the window, so no
// work is lost; in the text-mode parts before and after it ends the program as usual.
void interrupted(int signal) {
    if (vld::SdlMachine::windowOpen()) {
        vld::SdlMachine::requestQuit();
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a print spooler that goes away must not end the editor
    std::signal(SIGINT, interrupted);
    vld::SdlMachine machine(vld::SdlMachine::Options{});
    vld::Editor ed(machine, std::vector<std::string>(argv + 1, argv + argc));
    return vld::runEditor(ed);
}
