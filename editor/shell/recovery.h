#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace vld {

// Where the set goes when the editor is told to end (SIGTERM, SIGHUP) with unsaved changes: a
// reel data file the editor can load, in the current folder or, where that cannot be written,
// in the user's state folder. An earlier one is never overwritten: the next is numbered
// ("recovery", "recov002", ...; names the file prompt accepts).
std::optional<std::filesystem::path> keepRecoveryFile(const std::vector<uint8_t>& bytes);

// The recovery files waiting in the current folder and the user's state folder.
std::vector<std::filesystem::path> waitingRecoveryFiles();

}  // namespace vld
