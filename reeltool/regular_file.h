#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace vld {

// The bytes of a regular file, read to its end but never more than one byte past `limit` (a
// size the system reports is not trusted). Anything else (a folder, a FIFO, a device) is
// refused before a byte is read, as are files that cannot be opened: a Failure says why.
std::vector<uint8_t> readRegularFile(const std::filesystem::path& path, size_t limit);

}  // namespace vld
