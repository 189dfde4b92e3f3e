#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "reeltool/command_line.h"

namespace vld {

// vldreel's commands, in the order --help and the usage list show them: each command's name,
// options, forms and job are one row here.
const std::vector<ReelCommand>& reelCommands();

// vldreel without a window: reel data files in and out of PNG, ZVK and PCX. Returns the exit
// code: 0 done, 1 the job failed (one line on err names the file and the reason, and no partial
// file is left), 2 the command line was wrong (what is wrong, then the usage).
int runReelTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace vld
