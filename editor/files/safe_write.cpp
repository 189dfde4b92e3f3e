#include "editor/files/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace vld {

namespace {

// Symbolic links may point to links; the kernel gives up after 40 and so do we.
constexpr int kLongestLinkChain = 40;

// The file a path names once every symbolic link on it is followed; the path itself when it
// names nothing yet. Nothing for a loop of links.
std::optional<std::filesystem::path> followLinks(std::filesystem::path path) {
    std::error_code error;
    for (int step = 0; step < kLongestLinkChain; ++step) {
        if (!std::filesystem::is_symlink(path, error)) return path;
        std::filesystem::path link = std::filesystem::read_symlink(path, error);
        if (error) return std::nullopt;
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return std::nullopt;
}

// The replacement keeps the old file's permissions; a new file gets those a plain create would,
// and always lets its owner read and write it back (a browser's file system reports a umask
// that would leave none).
mode_t modeFor(const std::filesystem::path& target) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) return old.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return (0666 & ~mask) | 0600;
}

// The bytes in a new hidden file beside the target, on the disk; its path, or nothing.
std::optional<std::string> writeBeside(const std::filesystem::path& target,
                                       const std::vector<uint8_t>& bytes) {
    std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::nullopt;
    bool written = true;
    for (size_t at = 0; written && at < bytes.size();) {
        ssize_t wrote = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (wrote < 0 && errno == EINTR) continue;
        written = wrote > 0;
        if (written) at += static_cast<size_t>(wrote);
    }
    written = written && ::fchmod(fd, modeFor(target)) == 0 && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (written) return temporary;
    ::unlink(temporary.c_str());
    return std::nullopt;
}

}  // namespace

bool replaceFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes) {
    std::optional<std::filesystem::path> real = followLinks(target);
    std::error_code error;
    if (!real || std::filesystem::is_directory(*real, error)) return false;
    std::optional<std::string> temporary = writeBeside(*real, bytes);
    if (!temporary) return false;
    if (::rename(temporary->c_str(), real->c_str()) == 0) return true;
    ::unlink(temporary->c_str());
    return false;
}

bool createNewFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes) {
    std::optional<std::string> temporary = writeBeside(target, bytes);
    if (!temporary) return false;
    // A hard link is made only where no file of that name is: nothing is ever overwritten.
    bool created = ::link(temporary->c_str(), target.c_str()) == 0;
    ::unlink(temporary->c_str());
    return created;
}

}  // namespace vld
