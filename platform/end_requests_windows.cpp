#include <windows.h>

#include <csignal>

#include "platform/end_requests.h"

namespace vld {

namespace {

void (*endRequested)(int) = nullptr;

// Windows calls this on a thread of its own and ends the program once it returns from any
// request but an interrupt (after a few seconds at most when the console is closed): it
// never returns from those, and the program ends by itself once its work is kept.
BOOL WINAPI consoleEvent(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        endRequested(SIGINT);
        return TRUE;
    }
    endRequested(SIGTERM);
    Sleep(INFINITE);
    return TRUE;
}

}  // namespace

void onEndRequests(void (*signalled)(int)) {
    endRequested = signalled;
    SetConsoleCtrlHandler(consoleEvent, TRUE);
}

}  // namespace vld
