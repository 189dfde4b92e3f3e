#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// What the journal of a set of files asks of the system, the same on every one.
namespace vld::journal_system {

// Which file a path names (links followed), kept through renames: device and file number.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

// Whether anything (a link too) is at the path.
bool anythingAt(const std::filesystem::path& path);

// Puts a folder's entries on the disk, so that a rename in it outlives a power cut.
void syncFolder(const std::filesystem::path& folder);

// A new folder of its own beside others, named the prefix and six random characters.
std::optional<std::filesystem::path> makeUniqueFolder(const std::filesystem::path& in,
                                                      std::string_view prefix,
                                                      std::error_code& why);

// A new file holding the text, on the disk; false, and `why`, when not.
bool writeNewSynced(const std::filesystem::path& path, std::string_view text, std::error_code& why);

// Moves a file over another (or to a free name); removes one. False when the system refuses.
bool moveOver(const std::filesystem::path& from, const std::filesystem::path& to);
bool removeFile(const std::filesystem::path& path);

// A job folder held by this run while the object lives: another run's take fails at once.
class FolderHold {
  public:
    static std::optional<FolderHold> take(const std::filesystem::path& folder, bool wait);
    FolderHold(FolderHold&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
    FolderHold& operator=(FolderHold&&) = delete;
    FolderHold(const FolderHold&) = delete;
    ~FolderHold();

  private:
    static constexpr intptr_t kNone = -1;
    explicit FolderHold(intptr_t handle) : handle_(handle) {}
    intptr_t handle_ = kNone;
};

}  // namespace vld::journal_system
