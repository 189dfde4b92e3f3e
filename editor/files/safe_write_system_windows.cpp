#include <windows.h>

#include <random>
#include <string>

#include "editor/files/safe_write.h"
#include "editor/files/safe_write_system.h"
#include "platform/whole_writes.h"
#include "platform/windows_errors.h"

// Safe writes on Windows: each file is written into a new file beside its target with write
// through and flushed, then moved into place by one call (MoveFileExW with write-through) that
// replaces the old file whole, or that takes a name only where none is.
namespace vld::safe_write_system {

namespace {

namespace fs = std::filesystem;

constexpr int kNameTries = 100;

// A hidden-by-name, unused name beside the target: "." and its name, then six random letters.
fs::path randomNameBeside(const fs::path& folder, const std::wstring& stem) {
    static std::mt19937 random{std::random_device{}()};
    std::wstring name = L"." + stem + L".";
    for (int i = 0; i < 6; ++i) name.push_back(static_cast<wchar_t>(L'a' + random() % 26));
    return folder / name;
}

// Writes every byte to the open file and puts it on the disk; false, the reason kept for
// lastError(), otherwise.
bool writeAndClose(HANDLE file, const std::vector<uint8_t>& bytes) {
    bool written = writeAll(file, std::as_bytes(std::span(bytes))) && FlushFileBuffers(file);
    DWORD error = GetLastError();
    bool closed = CloseHandle(file);
    if (!written) SetLastError(error);
    return written && closed;
}

bool moveInto(const fs::path& from, const fs::path& to, bool replace) {
    DWORD how = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    return MoveFileExW(from.c_str(), to.c_str(), how) != 0;
}

}  // namespace

std::error_code lastError() {
    return lastWindowsError();
}

std::optional<std::error_code> kindProblem(const fs::path& real) {
    DWORD attributes = GetFileAttributesW(real.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::make_error_code(std::errc::is_a_directory);
    // A device name (CON, NUL, COM1, LPT1) or a pipe opens as something that is not a disk's.
    HANDLE file =
        CreateFileW(real.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;  // nothing there yet
    DWORD type = GetFileType(file);
    CloseHandle(file);
    if (type == FILE_TYPE_DISK) return std::nullopt;
    if (type == FILE_TYPE_PIPE) return make_error_code(OutputRefusal::fifo);
    return make_error_code(OutputRefusal::device);
}

// Windows names are one file whatever their case.
fs::path::string_type nameKey(const fs::path& whole) {
    std::wstring folded = whole.wstring();
    CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return folded;
}

// The file's attributes are its own: a replacement takes over nothing from the old file.
bool writeNewFile(const fs::path& path, const std::vector<uint8_t>& bytes, const fs::path&) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    if (writeAndClose(file, bytes)) return true;
    DWORD error = GetLastError();
    DeleteFileW(path.c_str());
    SetLastError(error);
    return false;
}

std::optional<fs::path> writeBeside(const fs::path& target, const std::vector<uint8_t>& bytes) {
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        fs::path temporary = randomNameBeside(folderOf(target), target.filename().wstring());
        if (writeNewFile(temporary, bytes, target)) return temporary;
        if (lastError().value() != EEXIST) return std::nullopt;
    }
    SetLastError(ERROR_FILE_EXISTS);
    return std::nullopt;
}

bool placeNew(const fs::path& fresh, const fs::path& target) {
    return moveInto(fresh, target, false);
}

// The old file's second name is a hard link where the file system has them, else the old file
// moved aside.
bool placeReplacing(const fs::path& fresh, const fs::path& target, const fs::path& keep) {
    std::error_code looked;
    bool hasOld = CreateHardLinkW(keep.c_str(), target.c_str(), nullptr) != 0;
    if (!hasOld && fs::exists(target, looked)) hasOld = moveInto(target, keep, false);
    if (!hasOld && fs::exists(target, looked)) return false;
    if (moveInto(fresh, target, true)) return true;
    DWORD error = GetLastError();
    if (hasOld && !fs::exists(target, looked)) moveInto(keep, target, false);
    SetLastError(error);
    return false;
}

}  // namespace vld::safe_write_system
