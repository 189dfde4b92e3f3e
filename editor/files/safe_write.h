#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace vld {

// Writes the bytes to a new file beside the target and renames it over the target only when
// every byte is on the disk, so that the target is either the old file or the new one, whole.
// A symbolic link is written through: the file it points to is replaced, keeping its mode.
// False when anything failed, or when the target is a folder; the target is then untouched,
// and `why` (when given) says what the system answered.
bool replaceFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes,
                 std::error_code* why = nullptr);

// The same for a file that must not exist yet: false, and nothing written, when it does.
bool createNewFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes,
                   std::error_code* why = nullptr);

struct NamedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Why a job of several files failed: what the system answered, and the file it was about.
struct WriteFailure {
    std::error_code error;
    std::filesystem::path file;
};

// Writes every file into `folder` or none: the job is written into a hidden folder beside
// its targets first and moved into place only once all of it is on the disk; when a file
// cannot be placed, the ones already placed are taken back (a replaced file gets its old
// bytes again). Without `replace`, a file of one of the names fails the job (EEXIST).
std::optional<WriteFailure> writeFileSet(const std::filesystem::path& folder,
                                         std::span<const NamedFile> files, bool replace);

}  // namespace vld
