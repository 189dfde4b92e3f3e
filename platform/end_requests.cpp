/*
 * Sends three signals to one handler; with SIGPIPE ignored, writing to a closed pipe returns an
 * error.
 */
#include "platform/end_requests.h"

#include <csignal>
#include <initializer_list>

namespace vld {

void onEndRequests(void (*signalled)(int)) {
    std::signal(SIGPIPE, SIG_IGN);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, signalled);
}

}  // namespace vld
