// scroller: shows the picture "qmzscrol.gra" as a smooth scroll, on an emulated VGA in a window.

#include <csignal>
#include <cstdio>
#include <string>

#include "platform/data_files.h"
#include "platform/sdl_machine.h"
#include "scroller/scroll.h"

int main(int argc, char** argv) {
    std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::printf(
            "Usage: scroller\n"
            "Shows the VELDAMOR picture ribbon %s as a smooth scroll; a key or closing\n"
            "the window ends it. See scroller(1).\n",
            vld::kRibbonPictureFile.data());
        return 0;
    }
    if (first == "--version") {
        std::printf("scroller (VELDAMOR) %s\n", VELDAMOR_VERSION);
        return 0;
    }
    // std::signal takes a plain function pointer, so the lambda captures nothing and the request
    // goes through a static member.
    std::signal(SIGINT, [](int) { vld::SdlMachine::requestQuit(); });
    vld::SdlMachine machine(vld::SdlMachine::Options{"VELDAMOR scroller", 70});
    if (!machine.displayAvailable()) {
        std::fprintf(stderr, "%s\n", vld::kNoDisplayMessage);
        return 1;
    }
    // The VGA keeps a reference to the machine, so the machine is declared first and destroyed
    // last. The default card is a colour one with 256 KB, for which detectVga returns 4.
    vld::EmulatedVga vga(machine, vld::VgaCard{});
    auto picture = vld::findDataFile(vld::kRibbonPictureFile);
    // When the search finds nothing, the bare file name is passed on instead.
    return vld::runScroller(vga, machine, picture.value_or(vld::kRibbonPictureFile));
}
