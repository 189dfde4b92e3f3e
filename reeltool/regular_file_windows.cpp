/*
 * Reads a file whole into memory through Win32 handles, with the same signature and refusals by
 * Failure as the POSIX reader. The attributes are looked at first, then the kind of the open
 * handle, and only then are bytes read in blocks. Each refusal after the open closes the handle
 * first, because refuse throws.
 */
#include <windows.h>

#include "platform/windows_errors.h"
#include "reeltool/regular_file.h"
#include "reeltool/tool_failure.h"
#include "reeltool/tool_files.h"

namespace vld {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& path, const std::string& reason) {
    throw Failure{path.string() + ": " + reason};
}

}  // namespace

std::vector<uint8_t> readRegularFile(const fs::path& path, size_t limit) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        refuse(path, plainFileError(lastWindowsError(), false));
    // Asked before the open, since CreateFileW without backup semantics fails on a folder and
    // would give a less telling reason.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) refuse(path, "is a folder");
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        refuse(path, "cannot be opened (" + plainFileError(lastWindowsError(), false) + ")");
    // A device name (CON, NUL, COM1) or a pipe opens too, and could wait forever or never end.
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        refuse(path, "not a regular file");
    }
    std::vector<uint8_t> bytes;
    uint8_t block[65536];
    while (bytes.size() <= limit) {
        DWORD got = 0;
        if (!ReadFile(file, block, sizeof block, &got, nullptr)) {
            // Fetched before CloseHandle, which may change the last error.
            std::string reason = plainFileError(lastWindowsError(), false);
            CloseHandle(file);
            refuse(path, reason);
        }
        // For a disk file, success with zero bytes is the end.
        if (got == 0) break;
        bytes.insert(bytes.end(), block, block + got);
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace vld
