#pragma once

#include <system_error>

namespace vld {

struct Editor;

// Before the editor writes into its folder: a job of several files that an earlier run left cut
// short there is finished or taken back, and the panel says which.
void settleWorkFolder(Editor& ed);

// Why a write was refused, on the panel before the command's own error, where the reason is
// one the user can act on: what stands at the name (a folder, a device, a FIFO), or two names
// of the job that are one file.
void showWriteRefusal(Editor& ed, std::error_code why);

}  // namespace vld
