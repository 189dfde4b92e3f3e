#pragma once

#include <cstddef>
#include <span>

namespace vld {

// An open file as the system hands it out: a descriptor, or on Windows a HANDLE.
#ifdef _WIN32
using SystemFile = void*;
#else
using SystemFile = int;
#endif

// Writes every byte to the open file, going on after short writes and interruptions; a write
// that takes nothing is a full disk. False when a byte is not written, the reason left where the
// system keeps it (errno, or GetLastError() on Windows).
bool writeAll(SystemFile file, std::span<const std::byte> bytes);

}  // namespace vld
