#pragma once

#ifdef _WIN32

#include <windows.h>

#include <cerrno>
#include <system_error>

namespace vld {

// A Windows error as the portable error the code above the platform layer reads (ENOENT,
// EEXIST, ENOSPC, ...), so a failure says the same on every system.
inline std::error_code portableError(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
            return {ENOENT, std::generic_category()};
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return {EEXIST, std::generic_category()};
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return {EACCES, std::generic_category()};
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return {ENOSPC, std::generic_category()};
        case ERROR_WRITE_PROTECT:
            return {EROFS, std::generic_category()};
        case ERROR_FILENAME_EXCED_RANGE:
            return {ENAMETOOLONG, std::generic_category()};
        case ERROR_DIRECTORY:
            return {ENOTDIR, std::generic_category()};
        case ERROR_NOT_SAME_DEVICE:
            return {EXDEV, std::generic_category()};
        case ERROR_CANT_RESOLVE_FILENAME:
            return {ELOOP, std::generic_category()};
        default:  // read as an errno value, a Windows code would say something else
            return {EIO, std::generic_category()};
    }
}

inline std::error_code lastWindowsError() {
    return portableError(GetLastError());
}

}  // namespace vld

#endif
