/*
 * Reads a file whole into memory, checking its kind by path before opening and again on the open
 * descriptor, since the path may name something else by then. The read loop takes over the
 * descriptor and closes it. Problems found on the way leave as a thrown Failure that begins with
 * the path.
 */
#include "reeltool/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "reeltool/tool_failure.h"
#include "reeltool/tool_files.h"

namespace vld {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& path, const std::string& reason) {
    throw Failure{path.string() + ": " + reason};
}

std::string lastProblem() {
    return plainFileError({errno, std::generic_category()}, false);
}

std::vector<uint8_t> readToEnd(int fd, const fs::path& path, size_t limit) {
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    // A file of exactly `limit` bytes gets one more read, which finds the end; a longer one leaves
    // with more than `limit` bytes, which a caller can test for.
    while (bytes.size() <= limit) {
        ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Worded before close, which may change errno.
            std::string reason = lastProblem();
            ::close(fd);
            refuse(path, reason);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), block, block + got);
    }
    ::close(fd);
    return bytes;
}

// An empty result means a regular file.
std::string kindProblem(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (!S_ISREG(mode)) return "not a regular file";
    return "";
}

}  // namespace

std::vector<uint8_t> readRegularFile(const fs::path& path, size_t limit) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) refuse(path, lastProblem());
    if (std::string problem = kindProblem(status.st_mode); !problem.empty()) refuse(path, problem);
    // Without blocking: a FIFO put in its place after the look cannot stop the tool either.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) refuse(path, "cannot be opened (" + lastProblem() + ")");
    if (::fstat(fd, &status) != 0 || !kindProblem(status.st_mode).empty()) {
        ::close(fd);
        refuse(path, "not a regular file");
    }
    return readToEnd(fd, path, limit);
}

}  // namespace vld
