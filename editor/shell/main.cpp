// vldedit: the reel icon editor on the desktop.

#include <csignal>
#include <string>
#include <vector>

#include "editor/shell/editor.h"
#include "editor/shell/start_sequence.h"
#include "platform/sdl_machine.h"

namespace {

void askToQuit(int) {
    vld::SdlMachine::requestQuit();
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);  // a print spooler that goes away must not end the editor
    // An interrupt from the terminal asks the quit question, like closing the window.
    std::signal(SIGINT, askToQuit);
    vld::SdlMachine machine(vld::SdlMachine::Options{});
    vld::Editor ed(machine, std::vector<std::string>(argv + 1, argv + argc));
    return vld::runEditor(ed);
}
