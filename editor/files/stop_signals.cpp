/*
 * Blocks the stop signals in the calling thread's mask, so that one that comes stays pending,
 * where stopAsked sees it without consuming it, until the destructor puts the old mask back.
 */
#include "editor/files/stop_signals.h"

#include <pthread.h>
#include <signal.h>

namespace vld {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int number : kStopSignals) sigaddset(&set, number);
    return set;
}

}  // namespace

StopSignalHold::StopSignalHold() {
    sigset_t held = stopSignals();
    sigemptyset(&before_);
    pthread_sigmask(SIG_BLOCK, &held, &before_);
}

StopSignalHold::~StopSignalHold() {
    // Restoring the old mask, not just unblocking, lets holds nest: an inner one's end leaves the
    // signals blocked for the outer.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

bool StopSignalHold::stopAsked() const {
    sigset_t waiting;
    sigemptyset(&waiting);
    if (sigpending(&waiting) != 0) return false;
    // One the program ignores (SIGHUP under nohup) is dropped once the hold ends: it asks
    // nothing.
    for (int number : kStopSignals) {
        struct sigaction action {};
        bool ignored = sigaction(number, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
        if (!ignored && sigismember(&waiting, number) == 1) return true;
    }
    return false;
}

}  // namespace vld
