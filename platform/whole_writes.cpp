/*
 * Calls POSIX write() repeatedly, dropping the bytes taken from the front of the span until none
 * remain.
 */
#include "platform/whole_writes.h"

#include <unistd.h>

#include <cerrno>

namespace vld {

bool writeAll(SystemFile file, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        ssize_t wrote = ::write(file, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        // write() sets errno only when it returns -1, so a zero return would leave a stale reason.
        if (wrote == 0) errno = ENOSPC;
        if (wrote <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(wrote));
    }
    return true;
}

}  // namespace vld
