#include <windows.h>

#include <algorithm>

#include "platform/whole_writes.h"

namespace vld {

bool writeAll(SystemFile file, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        // One call takes a DWORD's worth at the most; a gigabyte at a time stays well below.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), size_t{1} << 30));
        DWORD wrote = 0;
        if (!WriteFile(file, bytes.data(), chunk, &wrote, nullptr)) return false;
        if (wrote == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        bytes = bytes.subspan(wrote);
    }
    return true;
}

}  // namespace vld
