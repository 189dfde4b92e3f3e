#pragma once

#ifndef _WIN32
#include <signal.h>
#endif

namespace vld {

// Holds back the signals that ask a program to stop (SIGINT, SIGTERM, SIGHUP) for as long as it
// lives, so that a step of several renames can be finished or taken back before the program
// ends; one that came meanwhile takes its course once the hold ends. Only the calling thread
// is held: in a program of several threads another may take the signal at once. On Windows the
// console's Ctrl+C and Ctrl+Break are held the same way, for the whole program.
class StopSignalHold {
  public:
    StopSignalHold();
    ~StopSignalHold();
    StopSignalHold(const StopSignalHold&) = delete;
    StopSignalHold& operator=(const StopSignalHold&) = delete;

    // Whether one of them has come and waits for the hold to end.
    bool stopAsked() const;

  private:
#ifndef _WIN32
    sigset_t before_;  // the thread's signal mask before the hold
#endif
};

}  // namespace vld
