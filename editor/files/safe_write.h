#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

namespace vld {

// Why an output is refused before anything is written, beside what the system answers.
enum class OutputRefusal {
    device = 1,  // a character or block device: replacing it would replace the device node
    fifo,        // a FIFO: its reader would get nothing, and the FIFO would be gone
    socket,
    sameFile,     // two outputs of one job are one file
    interrupted,  // the program was told to stop while the files were put in place
};
std::error_code make_error_code(OutputRefusal refusal);

// Writes the bytes to a new file beside the target and renames it over the target only when
// every byte is on the disk, so that the target is either the old file or the new one, whole.
// A symbolic link is written through: the file it points to is replaced, keeping its mode and,
// where the process may give them, its owner and group.
// False when anything failed, or when the target is not a regular file (a folder, a device, a
// FIFO); the target is then untouched, and `why` (when given) says what the system answered.
bool replaceFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes,
                 std::error_code* why = nullptr);

// The same for a file that must not exist yet: false, and nothing written, when it does.
bool createNewFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes,
                   std::error_code* why = nullptr);

// Why `target` cannot be written at all whatever is asked (a folder, a device, a FIFO, a
// socket, a loop of links); nothing when it names a regular file or nothing yet.
std::optional<std::error_code> outputKindProblem(const std::filesystem::path& target);

struct NamedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Why a job of several files failed: what the system answered, and the file it was about (and,
// for two outputs that are one file, the other of them).
struct WriteFailure {
    std::error_code error;
    std::filesystem::path file;
    std::filesystem::path other = {};
};

// Writes every file into `folder` or none: the job is written into a hidden folder beside
// its targets first and moved into place only once all of it is on the disk, after a record of
// the moves; when a file cannot be placed, the ones already placed are taken back (a replaced
// file gets its old bytes again). Told to stop (SIGINT, SIGTERM, SIGHUP) while the files are
// moved, it takes them back first, and the signal then takes its course. Without `replace`, a
// file of one of the names fails the job (EEXIST).
std::optional<WriteFailure> writeFileSet(const std::filesystem::path& folder,
                                         std::span<const NamedFile> files, bool replace);

}  // namespace vld

template <>
struct std::is_error_code_enum<vld::OutputRefusal> : std::true_type {};
