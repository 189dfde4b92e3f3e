#include <windows.h>

#include <atomic>
#include <csignal>

#include "editor/files/stop_signals.h"

namespace vld {

namespace {

std::atomic<bool> askedWhileHeld{false};

// Called on a thread of the console's own: the interrupt is noted, to be given once the hold
// ends. A closed console is not held: Windows ends the program a few seconds later whatever
// it is told, and the journal settles the job at the next run.
BOOL WINAPI holdInterrupts(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
    askedWhileHeld.store(true);
    return TRUE;
}

}  // namespace

StopSignalHold::StopSignalHold() {
    askedWhileHeld.store(false);
    SetConsoleCtrlHandler(holdInterrupts, TRUE);
}

StopSignalHold::~StopSignalHold() {
    SetConsoleCtrlHandler(holdInterrupts, FALSE);
    if (askedWhileHeld.exchange(false)) std::raise(SIGINT);
}

bool StopSignalHold::stopAsked() const {
    return askedWhileHeld.load();
}

}  // namespace vld
