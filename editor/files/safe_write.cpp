#include "editor/files/safe_write.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <variant>

#include "editor/files/file_set_journal.h"
#include "editor/files/stop_signals.h"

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
    bool written = true;
    for (size_t at = 0; written && at < bytes.size();) {
        ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote == 0) errno = ENOSPC;
        written = wrote > 0;
        if (written) at += static_cast<size_t>(wrote);
    }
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

// The bytes in a new hidden file beside the target, on the disk; its path, or nothing.
std::optional<std::string> writeBeside(const fs::path& target, const std::vector<uint8_t>& bytes,
                                       std::error_code* why) {
    std::string temporary = temporaryNameFor(target);
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        tell(why, errno);
        return std::nullopt;
    }
    if (writeAndClose(fd, bytes, heritageOf(target))) return temporary;
    tell(why, errno);
    ::unlink(temporary.c_str());
    return std::nullopt;
}

bool writeNewFile(const fs::path& path, const std::vector<uint8_t>& bytes,
                  const Heritage& heritage) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (writeAndClose(fd, bytes, heritage)) return true;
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

// Moves the new file over the target, keeping the old one (if any) as `keep`.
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

std::error_code refusal(OutputRefusal why) {
    return make_error_code(why);
}

std::error_code systemError(int error) {
    return {error, std::generic_category()};
}

// The files of the job where they go once links are followed, each a regular file or none
// yet, and no two of them one file; the first fault found when not.
std::variant<std::vector<JobFile>, WriteFailure> jobFiles(const fs::path& folder,
                                                          std::span<const NamedFile> files) {
    std::vector<JobFile> job;
    std::map<fs::path, size_t> byPath;
    std::map<std::pair<dev_t, ino_t>, size_t> byInode;
    for (const NamedFile& file : files) {
        fs::path named = folder / file.name;
        if (std::optional<std::error_code> problem = outputKindProblem(named))
            return WriteFailure{*problem, named};
        fs::path target = followLinks(named).value_or(named);
        std::error_code error;
        fs::path whole = fs::weakly_canonical(fs::absolute(target, error), error);
        if (error) whole = fs::absolute(target, error).lexically_normal();
        // The job's files are moved from its hidden folder: one whose link leads to another
        // file system cannot be moved there, and the set would not be put in place whole.
        struct stat home {
        }, there{};
        if (::stat(folder.c_str(), &home) == 0 &&
            ::stat(whole.parent_path().c_str(), &there) == 0 && home.st_dev != there.st_dev)
            return WriteFailure{systemError(EXDEV), named};
        struct stat status {};
        bool existing = ::stat(target.c_str(), &status) == 0;
        std::optional<size_t> same;
        if (auto it = byPath.find(whole); it != byPath.end()) same = it->second;
        if (auto it = byInode.find({status.st_dev, status.st_ino}); existing && it != byInode.end())
            same = it->second;
        if (same)
            return WriteFailure{refusal(OutputRefusal::sameFile), named,
                                folder / files[*same].name};
        byPath.emplace(whole, job.size());
        if (existing) byInode.emplace(std::pair{status.st_dev, status.st_ino}, job.size());
        job.push_back(JobFile{file.name, whole});
    }
    return job;
}

// Moves every file of the job into place, after its journal; takes them back when one cannot
// be placed, or when the program is told to stop before the last is.
std::optional<WriteFailure> placeAll(const fs::path& folder, JobFolder& staging,
                                     std::span<const JobFile> files, bool replace,
                                     const StopSignalHold& hold) {
    if (!staging.record(files)) return WriteFailure{systemError(errno), folder};
    for (size_t i = 0; i < files.size(); ++i) {
        const JobFile& file = files[i];
        fs::path fresh = staging.fresh(file.name);
        bool done = replace ? placeReplacing(fresh, file.target, staging.kept(file.name))
                            : placeNew(fresh, file.target);
        std::optional<WriteFailure> failure;
        if (!done) failure = WriteFailure{systemError(errno), folder / file.name};
        if (!failure && i + 1 < files.size() && hold.stopAsked())
            failure = WriteFailure{refusal(OutputRefusal::interrupted), folder / file.name};
        if (failure) {
            staging.takeBack();
            return failure;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::error_code> outputKindProblem(const fs::path& target) {
    std::optional<fs::path> real = followLinks(target);
    if (!real) return systemError(ELOOP);
    struct stat status {};
    if (::stat(real->c_str(), &status) != 0) return std::nullopt;  // nothing there yet
    if (S_ISREG(status.st_mode)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return systemError(EISDIR);
    if (S_ISFIFO(status.st_mode)) return refusal(OutputRefusal::fifo);
    if (S_ISSOCK(status.st_mode)) return refusal(OutputRefusal::socket);
    return refusal(OutputRefusal::device);
}

bool replaceFile(const fs::path& target, const std::vector<uint8_t>& bytes, std::error_code* why) {
    if (std::optional<std::error_code> problem = outputKindProblem(target)) {
        if (why) *why = *problem;
        return false;
    }
    fs::path real = followLinks(target).value_or(target);
    std::optional<std::string> temporary = writeBeside(real, bytes, why);
    if (!temporary) return false;
    // Looked at again just before the rename: a device or FIFO put there meanwhile stays.
    std::optional<std::error_code> problem = outputKindProblem(real);
    if (!problem && ::rename(temporary->c_str(), real.c_str()) == 0) return true;
    if (why) *why = problem.value_or(systemError(errno));
    ::unlink(temporary->c_str());
    return false;
}

bool createNewFile(const fs::path& target, const std::vector<uint8_t>& bytes,
                   std::error_code* why) {
    if (std::optional<std::error_code> problem = outputKindProblem(target)) {
        if (why) *why = *problem;
        return false;
    }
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
    auto job = jobFiles(where, files);
    if (WriteFailure* failure = std::get_if<WriteFailure>(&job)) return *failure;
    const std::vector<JobFile>& targets = std::get<std::vector<JobFile>>(job);
    // Held until the hidden folder is gone again, so that a stop asked for meanwhile leaves
    // the folder as it was, or the whole set in place, and nothing else.
    StopSignalHold hold;
    std::error_code error;
    std::optional<JobFolder> staging = JobFolder::make(where, error);
    if (!staging) return WriteFailure{error, where};
    for (size_t i = 0; i < files.size(); ++i) {
        if (!writeNewFile(staging->fresh(files[i].name), files[i].bytes,
                          heritageOf(targets[i].target)))
            return WriteFailure{systemError(errno), where / files[i].name};
        if (hold.stopAsked())
            return WriteFailure{refusal(OutputRefusal::interrupted), where / files[i].name};
    }
    return placeAll(where, *staging, targets, replace, hold);
}

}  // namespace vld
