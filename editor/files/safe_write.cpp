#include "editor/files/safe_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vld {

namespace {

namespace fs = std::filesystem;

// Symbolic links may point to links; the kernel gives up after 40 and so do we.
constexpr int kLongestLinkChain = 40;
// The longest file name most file systems take, for one that does not tell.
constexpr long kCommonNameLimit = 255;

void tell(std::error_code* why, int error) {
    if (why) *why = std::error_code(error, std::generic_category());
}

// The file a path names once every symbolic link on it is followed; the path itself when it
// names nothing yet. Nothing for a loop of links.
std::optional<fs::path> followLinks(fs::path path) {
    std::error_code error;
    for (int step = 0; step < kLongestLinkChain; ++step) {
        if (!fs::is_symlink(path, error)) return path;
        fs::path link = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// The replacement keeps the old file's permissions; a new file gets those a plain create would,
// and always lets its owner read and write it back (a browser's file system reports a umask
// that would leave none).
mode_t modeFor(const fs::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return (0666 & ~mask) | 0600;
}

// Writes the bytes to the open file, gives it its mode, puts it on the disk and closes it;
// errno says why when it fails.
bool writeAndClose(int fd, const std::vector<uint8_t>& bytes, mode_t mode) {
    bool written = true;
    for (size_t at = 0; written && at < bytes.size();) {
        ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote == 0) errno = ENOSPC;
        written = wrote > 0;
        if (written) at += static_cast<size_t>(wrote);
    }
    written = written && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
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

// The bytes in a new hidden file beside the target, on the disk; its path, or nothing.
std::optional<std::string> writeBeside(const fs::path& target, const std::vector<uint8_t>& bytes,
                                       std::error_code* why) {
    std::string temporary = temporaryNameFor(target);
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        tell(why, errno);
        return std::nullopt;
    }
    if (writeAndClose(fd, bytes, modeFor(target))) return temporary;
    tell(why, errno);
    ::unlink(temporary.c_str());
    return std::nullopt;
}

bool writeNewFile(const fs::path& path, const std::vector<uint8_t>& bytes, mode_t mode) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (writeAndClose(fd, bytes, mode)) return true;
    int error = errno;
    ::unlink(path.c_str());
    errno = error;
    return false;
}

// Some file systems have no hard links; there a name is taken by a rename after a look. (A
// browser's in-memory file system answers EMLINK.)
bool noHardLinks(int error) {
    return error == EPERM || error == ENOTSUP || error == ENOSYS || error == EXDEV ||
           error == EMLINK;
}

// Moves the new file to a name where none is.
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

// One file of a set once it is in place: where, and where its old bytes are kept meanwhile.
struct Placed {
    fs::path target;
    std::optional<fs::path> old;
};

// Moves the new file over the target, keeping the old one (if any) as `keep`.
std::optional<Placed> placeReplacing(const fs::path& fresh, const fs::path& target,
                                     const fs::path& keep) {
    Placed placed{target, std::nullopt};
    std::error_code looked;
    if (fs::is_directory(target, looked)) {  // a folder is never moved aside, let alone replaced
        errno = EISDIR;
        return std::nullopt;
    }
    bool hasOld = ::link(target.c_str(), keep.c_str()) == 0;
    if (!hasOld && noHardLinks(errno)) hasOld = ::rename(target.c_str(), keep.c_str()) == 0;
    if (!hasOld && errno != ENOENT) return std::nullopt;
    if (hasOld) placed.old = keep;
    if (::rename(fresh.c_str(), target.c_str()) == 0) return placed;
    int error = errno;
    if (hasOld && !fs::exists(target)) ::rename(keep.c_str(), target.c_str());
    errno = error;
    return std::nullopt;
}

void takeBack(const std::vector<Placed>& placed) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
        if (it->old) {
            ::rename(it->old->c_str(), it->target.c_str());
        } else {
            ::unlink(it->target.c_str());
        }
    }
}

std::optional<WriteFailure> placeAll(const fs::path& folder, const fs::path& staging,
                                     std::span<const NamedFile> files, bool replace) {
    std::vector<Placed> placed;
    for (const NamedFile& file : files) {
        fs::path fresh = staging / "new" / file.name;
        std::optional<fs::path> target = followLinks(folder / file.name);
        std::optional<Placed> done;
        if (!target) {
            errno = ELOOP;
        } else if (replace) {
            done = placeReplacing(fresh, *target, staging / "old" / file.name);
        } else if (placeNew(fresh, *target)) {
            done = Placed{*target, std::nullopt};
        }
        if (!done) {
            WriteFailure failure{std::error_code(errno, std::generic_category()),
                                 folder / file.name};
            takeBack(placed);
            return failure;
        }
        placed.push_back(*done);
    }
    return std::nullopt;
}

}  // namespace

bool replaceFile(const fs::path& target, const std::vector<uint8_t>& bytes, std::error_code* why) {
    std::optional<fs::path> real = followLinks(target);
    std::error_code error;
    if (!real) {
        tell(why, ELOOP);
        return false;
    }
    if (fs::is_directory(*real, error)) {
        tell(why, EISDIR);
        return false;
    }
    std::optional<std::string> temporary = writeBeside(*real, bytes, why);
    if (!temporary) return false;
    if (::rename(temporary->c_str(), real->c_str()) == 0) return true;
    tell(why, errno);
    ::unlink(temporary->c_str());
    return false;
}

bool createNewFile(const fs::path& target, const std::vector<uint8_t>& bytes,
                   std::error_code* why) {
    std::optional<std::string> temporary = writeBeside(target, bytes, why);
    if (!temporary) return false;
    // The name is taken only where no file of that name is: nothing is ever overwritten.
    bool created = placeNew(*temporary, target);
    if (!created) tell(why, errno);
    ::unlink(temporary->c_str());
    return created;
}

std::optional<WriteFailure> writeFileSet(const fs::path& folder, std::span<const NamedFile> files,
                                         bool replace) {
    fs::path where = folder.empty() ? fs::path(".") : folder;
    std::string staging = (where / ".vld-XXXXXX").string();
    if (!::mkdtemp(staging.data()))
        return WriteFailure{std::error_code(errno, std::generic_category()), where};
    fs::path stage(staging);
    std::optional<WriteFailure> failure;
    if (::mkdir((stage / "new").c_str(), 0700) != 0 || ::mkdir((stage / "old").c_str(), 0700) != 0)
        failure = WriteFailure{std::error_code(errno, std::generic_category()), where};
    for (size_t i = 0; !failure && i < files.size(); ++i) {
        const NamedFile& file = files[i];
        if (!writeNewFile(stage / "new" / file.name, file.bytes, modeFor(where / file.name)))
            failure =
                WriteFailure{std::error_code(errno, std::generic_category()), where / file.name};
    }
    if (!failure) failure = placeAll(where, stage, files, replace);
    std::error_code ignored;
    fs::remove_all(stage, ignored);
    return failure;
}

}  // namespace vld
