#include "editor/files/safe_write_system.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "editor/files/safe_write.h"
#include "platform/whole_writes.h"

namespace vld::safe_write_system {

namespace {

namespace fs = std::filesystem;

// The longest file name most file systems take, for one that does not tell.
constexpr long kCommonNameLimit = 255;

// What a replacement takes over from the file it replaces: its permissions, owner and group. A
// new file gets the permissions a plain create would, and always lets its owner read and write
// it back (a browser's file system reports a umask that would leave none).
struct Heritage {
    mode_t mode = 0;
    std::optional<std::pair<uid_t, gid_t>> owner;
};

Heritage heritageOf(const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) return {old.st_mode & 07777, {{old.st_uid, old.st_gid}}};
    mode_t mask = ::umask(0);
    ::umask(mask);
    return {(0666 & ~mask) | 0600, std::nullopt};
}

// The owner and group the old file had, where the process may give them: root gives both, a
// user a group of its own; where neither may be given the file stays the writer's.
void giveOwner(int fd, const Heritage& heritage) {
    if (!heritage.owner) return;
    auto [uid, gid] = *heritage.owner;
    if (uid == ::geteuid() && gid == ::getegid()) return;
    if (::fchown(fd, uid, gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), gid) != 0) return;
}

// Writes the bytes to the open file, gives it what it takes over, puts it on the disk and closes
// it; errno says why when it fails.
bool writeAndClose(int fd, const std::vector<uint8_t>& bytes, const Heritage& heritage) {
    bool written = writeAll(fd, std::as_bytes(std::span(bytes)));
    if (written) giveOwner(fd, heritage);  // first: a new owner would take set-id bits away
    written = written && ::fchmod(fd, heritage.mode) == 0 && ::fsync(fd) == 0;
    int error = errno;
    written = ::close(fd) == 0 && written;
    if (!written && error != 0) errno = error;
    return written;
}

// A hidden name for a temporary file beside the target, within what the folder's file system
// takes: as much of the target's name as fits, then six random characters.
std::string temporaryNameFor(const fs::path& target) {
    fs::path folder = folderOf(target);
    long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0) limit = kCommonNameLimit;
    std::string name = target.filename().string();
    constexpr size_t kDotAndSuffix = 8;  // "." before, ".XXXXXX" after
    name.resize(std::min(name.size(), static_cast<size_t>(limit) - kDotAndSuffix));
    return (folder / ("." + name + ".XXXXXX")).string();
}

// Some file systems have no hard links; there a name is taken by a rename after a look. (A
// browser's in-memory file system answers EMLINK.)
bool noHardLinks(int error) {
    return error == EPERM || error == ENOTSUP || error == ENOSYS || error == EXDEV ||
           error == EMLINK;
}

}  // namespace

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::optional<std::error_code> kindProblem(const fs::path& real) {
    struct stat status {};
    if (::stat(real.c_str(), &status) != 0) return std::nullopt;  // nothing there yet
    if (S_ISREG(status.st_mode)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (S_ISFIFO(status.st_mode)) return make_error_code(OutputRefusal::fifo);
    if (S_ISSOCK(status.st_mode)) return make_error_code(OutputRefusal::socket);
    return make_error_code(OutputRefusal::device);
}

fs::path::string_type nameKey(const fs::path& whole) {
    return whole.native();
}

bool writeNewFile(const fs::path& path, const std::vector<uint8_t>& bytes,
                  const fs::path& predecessor) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (writeAndClose(fd, bytes, heritageOf(predecessor))) return true;
    int error = errno;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

std::optional<fs::path> writeBeside(const fs::path& target, const std::vector<uint8_t>& bytes) {
    std::string temporary = temporaryNameFor(target);
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::nullopt;
    if (writeAndClose(fd, bytes, heritageOf(target))) return temporary;
    int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return std::nullopt;
}

bool placeNew(const fs::path& fresh, const fs::path& target) {
    if (::link(fresh.c_str(), target.c_str()) == 0) return true;
    if (!noHardLinks(errno)) return false;
    std::error_code error;
    if (fs::exists(fs::symlink_status(target, error))) {
        errno = EEXIST;
        return false;
    }
    return ::rename(fresh.c_str(), target.c_str()) == 0;
}

bool placeReplacing(const fs::path& fresh, const fs::path& target, const fs::path& keep) {
    bool hasOld = ::link(target.c_str(), keep.c_str()) == 0;
    if (!hasOld && noHardLinks(errno)) hasOld = ::rename(target.c_str(), keep.c_str()) == 0;
    if (!hasOld && errno != ENOENT) return false;
    if (::rename(fresh.c_str(), target.c_str()) == 0) return true;
    int error = errno;
    if (hasOld && !fs::exists(target)) ::rename(keep.c_str(), target.c_str());
    errno = error;
    return false;
}

}  // namespace vld::safe_write_system
