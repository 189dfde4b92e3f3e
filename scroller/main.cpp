// scroller: shows the picture "qmzscrol.gra" as a smooth scroll, on an emulated VGA in a window.

#include <csignal>

#include "platform/data_files.h"
#include "platform/sdl_machine.h"
#include "scroller/scroll.h"

int main() {
    std::signal(SIGINT, [](int) { vld::SdlMachine::requestQuit(); });
    vld::SdlMachine machine(vld::SdlMachine::Options{"VELDAMOR scroller", 70});
    vld::EmulatedVga vga(machine, vld::VgaCard{});
    auto picture = vld::findDataFile("qmzscrol.gra");
    return vld::runScroller(vga, machine, picture.value_or("qmzscrol.gra"));
}
