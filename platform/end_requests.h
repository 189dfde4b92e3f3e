#pragma once

namespace vld {

// Hands the program's end requests to `signalled`: SIGINT for an interrupt (Ctrl+C), SIGTERM
// or SIGHUP for a request to end (on Windows SIGTERM also when its console is closed, the user
// logs off or the machine shuts down, and the program is kept alive meanwhile so that it can
// keep unsaved work and end by itself). A print spooler that goes away ends nothing.
void onEndRequests(void (*signalled)(int));

}  // namespace vld
