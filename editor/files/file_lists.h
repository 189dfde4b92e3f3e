#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vld {

struct Editor;

// The ordinary files matching `prefix` + "*" + `extension`, where the prefix may name a
// directory (a literal text, as the settings give it): names compared without regard to case,
// sorted by name.
std::vector<std::string> matchingFiles(std::string_view prefix, std::string_view extension);
// The file `prefix` + `name` + `extension` as it exists, found without regard to case.
std::optional<std::filesystem::path> findFile(std::string_view prefix, std::string_view name,
                                              std::string_view extension);

void listReelFiles(Editor& ed);
void listPcxFiles(Editor& ed);
void listZvkFiles(Editor& ed);
// "Current file:" and the file name.
void showCurrentFile(Editor& ed);
void clearMessagePanel(Editor& ed);

}  // namespace vld
