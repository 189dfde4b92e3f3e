#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vld {

// vldreel: reel data files in and out of PNG, ZVK and PCX, without a window.
//   info REEL.rdf                         exit 0 for a sound file, 1 otherwise
//   export REEL.rdf DIR [--scale N] [--force]
//   import REEL.rdf PNG... [--force]       ten 64 x 64 PNGs, or one sheet of 640 x 64
//   import REEL.rdf --icon N PNG           one icon of an existing reel file
//   convert IN.zvk OUT.rdf [--force]
//   convert IN.pcx OUT.rdf --icon N
//   strip REEL.rdf OUT.png [--scale N] [--force]   the ten stacked in reel order
//   spin REEL.rdf OUT.gif [--stops A,B,C | --seed N] [--scale N] [--fps N] [--loop] [--force]
// Returns the exit code: 0 done, 1 the job failed (one line on err names the file and the
// reason, and no partial file is left), 2 the command line was wrong.
int runReelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace vld
