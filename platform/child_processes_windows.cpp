#include "platform/child_processes.h"

namespace vld {

// SDL shows its message boxes on Windows in the program's own process, on its own thread: no
// helper process is ever started, and none can outlive the program.
void killChildProcesses() {}

}  // namespace vld
