#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vld {

// Writes the bytes to a new file beside the target and renames it over the target only when
// every byte is on the disk, so that the target is either the old file or the new one, whole.
// False when anything failed; the target is then untouched.
bool replaceFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

}  // namespace vld
