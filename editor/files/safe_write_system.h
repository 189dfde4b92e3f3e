#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

// What a safe write asks of the system, the same on every one. A call that fails returns false
// (or nothing) and leaves the reason for lastError().
namespace vld::safe_write_system {

// The folder a file is written beside: its own, or the current one for a bare name.
inline std::filesystem::path folderOf(const std::filesystem::path& target) {
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// The reason the last call of these failed, as a portable error (ENOENT, EEXIST, ENOSPC, ...).
std::error_code lastError();

// Why the file at `real` (its links followed) cannot be written: a folder, a device, a FIFO, a
// socket; nothing when it is a regular file or nothing is there yet.
std::optional<std::error_code> kindProblem(const std::filesystem::path& real);

// The form of a whole path under which two names of one file are the same.
std::filesystem::path::string_type nameKey(const std::filesystem::path& whole);

// A new file of exactly that name holding the bytes, on the disk, with what it takes over from
// the file at `predecessor` (the one it will replace) where the system keeps such things.
// Nothing is ever overwritten.
bool writeNewFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                  const std::filesystem::path& predecessor);

// The bytes in a new hidden file beside the target, as writeNewFile writes it; its path.
std::optional<std::filesystem::path> writeBeside(const std::filesystem::path& target,
                                                 const std::vector<uint8_t>& bytes);

// Gives the new file the target's name where no file of that name is; the new file's own name
// may stay as a second one (removeFile takes it away).
bool placeNew(const std::filesystem::path& fresh, const std::filesystem::path& target);

// Moves the new file over the target, keeping the old one (if any) as `keep`.
bool placeReplacing(const std::filesystem::path& fresh, const std::filesystem::path& target,
                    const std::filesystem::path& keep);

}  // namespace vld::safe_write_system
