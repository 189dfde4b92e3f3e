/*
 * Does the journal's file work with POSIX calls, where a failure comes back as an empty optional
 * or false rather than as an exception. No state is kept between calls. What may stay open is the
 * descriptor inside a FolderHold, and the flush of a folder reports nothing.
 */
#include "editor/files/journal_system.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/whole_writes.h"

namespace vld::journal_system {

namespace fs = std::filesystem;

std::optional<FileIdentity> identityOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

bool anythingAt(const fs::path& path) {
    struct stat status {};
    // lstat looks at a link itself, so one whose target is gone still counts.
    return ::lstat(path.c_str(), &status) == 0;
}

void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::optional<fs::path> makeUniqueFolder(const fs::path& in, std::string_view prefix,
                                         std::error_code& why) {
    std::string path = (in / (std::string(prefix) + "XXXXXX")).string();
    // mkdtemp writes the name it chose over the six X's, so `path` already holds it here.
    if (::mkdtemp(path.data())) return fs::path(path);
    why = std::error_code(errno, std::generic_category());
    return std::nullopt;
}

bool writeNewSynced(const fs::path& path, std::string_view text, std::error_code& why) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::error_code(errno, std::generic_category());
        return false;
    }
    bool written =
        writeAll(fd, std::as_bytes(std::span(text.data(), text.size()))) && ::fsync(fd) == 0;
    // Kept before close, which may set errno itself.
    int error = errno;
    // close comes first in the test, so that the descriptor is given back after a failed write
    // too.
    written = ::close(fd) == 0 && written;
    if (!written) why = std::error_code(error, std::generic_category());
    return written;
}

bool moveOver(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const fs::path& path) {
    return ::unlink(path.c_str()) == 0;
}

std::optional<FolderHold> FolderHold::take(const fs::path& folder, bool wait) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // The lock belongs to the open descriptor: closing it, or the end of the process, lets go.
    if (::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return FolderHold(fd);
}

FolderHold::~FolderHold() {
    if (handle_ != kNone) ::close(static_cast<int>(handle_));
}

}  // namespace vld::journal_system
