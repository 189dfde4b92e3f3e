/*
 * Does the journal's file work through Win32 calls, with handles opened and closed inside one call
 * except the one a FolderHold carries. Failures come back as an empty optional or false, with the
 * Windows error in `why` where the caller passes one. Finding a free folder name and waiting for a
 * folder are loops here, as neither has a single call that does it.
 */
#include <windows.h>

#include <random>
#include <string>

#include "editor/files/journal_system.h"
#include "platform/whole_writes.h"
#include "platform/windows_errors.h"

// The journal's needs on Windows: a file's identity is its volume and file index, a job folder
// is held by a handle on it that shares nothing but deletion (the system lets it go when the
// run dies), and every move writes through, so that no folder needs a flush of its own.
namespace vld::journal_system {

namespace fs = std::filesystem;

namespace {

constexpr int kNameTries = 100;
constexpr DWORD kHoldRetry_ms = 20;

// Access 0 is enough to ask for attributes and identity, and a folder opens only with the backup
// flag.
HANDLE openForLooking(const fs::path& path, DWORD share) {
    return CreateFileW(path.c_str(), 0, share, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                       nullptr);
}

}  // namespace

std::optional<FileIdentity> identityOf(const fs::path& path) {
    HANDLE file = openForLooking(path, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION information{};
    bool known = GetFileInformationByHandle(file, &information) != 0;
    CloseHandle(file);
    if (!known) return std::nullopt;
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined:
    // halves 1 and 2 give 0x100000002.
    return FileIdentity{information.dwVolumeSerialNumber,
                        (uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

bool anythingAt(const fs::path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void syncFolder(const fs::path&) {}

std::optional<fs::path> makeUniqueFolder(const fs::path& in, std::string_view prefix,
                                         std::error_code& why) {
    static std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        std::string name(prefix);
        for (int i = 0; i < 6; ++i) name.push_back(static_cast<char>('a' + random() % 26));
        fs::path folder = in / name;
        // Creating is itself the test for a free name, so nobody can take it in between; a clash
        // draws six new letters, up to 100 times.
        if (CreateDirectoryW(folder.c_str(), nullptr)) return folder;
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    why = lastWindowsError();
    return std::nullopt;
}

bool writeNewSynced(const fs::path& path, std::string_view text, std::error_code& why) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        why = lastWindowsError();
        return false;
    }
    bool written = writeAll(file, std::as_bytes(std::span(text.data(), text.size()))) &&
                   FlushFileBuffers(file);
    // Read before CloseHandle, which may replace the last error.
    if (!written) why = lastWindowsError();
    return CloseHandle(file) && written;
}

bool moveOver(const fs::path& from, const fs::path& to) {
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy.
    return MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool removeFile(const fs::path& path) {
    return DeleteFileW(path.c_str()) != 0;
}

std::optional<FolderHold> FolderHold::take(const fs::path& folder, bool wait) {
    for (;;) {
        HANDLE held = openForLooking(folder, FILE_SHARE_DELETE);
        if (held != INVALID_HANDLE_VALUE) return FolderHold(reinterpret_cast<intptr_t>(held));
        // Waiting helps only against a sharing violation; another error, such as a missing folder,
        // could repeat for ever.
        if (!wait || GetLastError() != ERROR_SHARING_VIOLATION) return std::nullopt;
        Sleep(kHoldRetry_ms);
    }
}

FolderHold::~FolderHold() {
    if (handle_ != kNone) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace vld::journal_system
