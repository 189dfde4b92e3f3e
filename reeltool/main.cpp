// vldreel: reel data files in and out of PNG, ZVK and PCX, on the command line.

#include <iostream>
#include <string>
#include <vector>

#include "reeltool/reel_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string first = arguments.empty() ? "" : arguments[0];
    if (first == "--help" || first == "-h") {
        std::cout << vld::helpText(vld::reelCommands());
        return 0;
    }
    if (first == "--version") {
        std::cout << "vldreel (VELDAMOR) " << VELDAMOR_VERSION << "\n";
        return 0;
    }
    return vld::runReelTool(arguments, std::cout, std::cerr);
}
