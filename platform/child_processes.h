#pragma once

namespace vld {

// Ends every process this one started that still runs, with SIGKILL: for helpers that show
// something on the desktop on the program's behalf (SDL runs its message box in a child) and
// must not outlive it. Reads /proc; not for a signal handler.
void killChildProcesses();

}  // namespace vld
