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
               "  info REEL.rdf [--json]           check a reel file: size, icons, colours\n"
               "  export REEL.rdf DIR              NAME-01..10.png, NAME-sheet.png, NAME.txt\n"
               "  import REEL.rdf PNG...           ten icon PNGs or one sheet (or both: the "
               "icons)\n"
               "  import REEL.rdf --icon N PNG     replace icon N of an existing reel file\n"
               "  convert IN.zvk OUT.rdf           a ZVK reel file as a reel data file\n"
               "  convert IN.pcx OUT.rdf --icon N  a 64 x 64 PCX picture into icon N\n"
               "  palette OUT.gpl|.pal|.hex|.png   the 224 drawing colours for other tools\n"
               "  strip REEL.rdf OUT.png           the ten icons stacked as one PNG\n"
               "  spin REEL.rdf OUT.gif            the three reels spinning, an animated GIF\n\n"
               "  --force        replace files that exist\n"
               "  --scale N      export, strip, spin: N x 64 pixels square, N = 1..16 (default 1)\n"
               "  --transparent  export: colour 24 marked transparent\n"
               "  --remap        convert a PCX: take its colours through its own palette\n"
               "  --json         info: one JSON object\n\n"
               "Exit status: 0 done, 1 the job failed, 2 a usage error. See vldreel(1).\n";
        return 0;
    }
    if (first == "--version") {
        std::cout << "vldreel (VELDAMOR) " << VELDAMOR_VERSION << "\n";
        return 0;
    }
    return vld::runReelTool(arguments, std::cout, std::cerr);
}
