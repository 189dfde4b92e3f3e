// vldreel: reel data files in and out of PNG, ZVK and PCX, on the command line.

#include <iostream>
#include <string>
#include <vector>

#include "reeltool/reel_tool.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string first = arguments.empty() ? "" : arguments[0];
    if (first == "--help" || first == "-h") {
        std::cout
            << "Usage: vldreel COMMAND ...\n"
               "Reel data files of the VELDAMOR editor in and out of today's tools.\n\n"
               "  info REEL.rdf                    check a reel file: size, icons, colours\n"
               "  export REEL.rdf DIR [--scale N]  NAME-01..10.png, NAME-sheet.png, NAME.txt\n"
               "  import REEL.rdf PNG...           ten 64 x 64 PNGs or one 640 x 64 sheet\n"
               "  import REEL.rdf --icon N PNG     replace icon N of an existing reel file\n"
               "  convert IN.zvk OUT.rdf           a ZVK reel file as a reel data file\n"
               "  convert IN.pcx OUT.rdf --icon N  a 64 x 64 PCX picture into icon N\n\n"
               "  --force    replace files that exist (export, import, convert)\n"
               "  --scale N  export N x 64 pixels square, N = 1..16 (default 1)\n\n"
               "Exit status: 0 done, 1 the job failed, 2 a usage error. See vldreel(1).\n";
        return 0;
    }
    if (first == "--version") {
        std::cout << "vldreel (VELDAMOR) " << VELDAMOR_VERSION << "\n";
        return 0;
    }
    return vld::runReelTool(arguments, std::cout, std::cerr);
}
