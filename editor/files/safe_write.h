#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vld {

// Writes the bytes to a new file beside the target and renames it over the target only when
// every byte is on the disk, so that the target is either the old file or the new one, whole.
// A symbolic link is written through: the file it points to is replaced, keeping its mode.
// False when anything failed, or when the target is a folder; the target is then untouched.
bool replaceFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

// The same for a file that must not exist yet: false, and nothing written, when it does.
bool createNewFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

}  // namespace vld
