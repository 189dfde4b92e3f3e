#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

#include "editor/files/safe_write.h"

namespace vld {

// The files vldreel reads and writes. Every failure is a Failure whose line names the file and
// says why in a user's words.

// No file this tool takes comes near this size; a larger one is not read ("too large to be
// read"), nor taken from disk by the browser's page.
inline constexpr size_t kLargestInput = 16u << 20;

// The bytes of an input file. Only a regular file is read (a FIFO or a device could block or
// never end), at most 16 MiB, and never an empty one.
std::vector<uint8_t> readInputFile(const std::filesystem::path& path);

// Refuses a job whose output would be one of its inputs (the same file under any name).
void refuseOverwritingInput(const std::filesystem::path& output,
                            std::span<const std::filesystem::path> inputs);

// One file written whole or not at all; one that exists is replaced only when asked to.
void writeOutputFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                     bool replace);

// Several files in one folder (made if need be), all of them or none.
void writeOutputFiles(const std::filesystem::path& folder, std::span<const NamedFile> files,
                      bool replace);

// What a failed file operation means to a user: "no such folder", "disk full", ...
std::string plainFileError(std::error_code error, bool writing);

}  // namespace vld
