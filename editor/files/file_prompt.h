#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vld {

struct Editor;

// Reads a bare file name of up to 8 characters (letters, digits, "!" and "-") on the panel's
// bottom line from `firstX` on, right behind the caller's label; Enter ends it. Empty means no
// name.
std::string promptFileName(Editor& ed, int firstX);
// The label in place, then the prompt; an empty name answers "Aborted." and gives nothing.
std::optional<std::string> askFileName(Editor& ed, uint8_t labelColour, std::string_view label);
// "File exists." and "Overwrite ?", answered with Yes or No; No answers "Aborted.". True for Yes.
bool confirmOverwrite(Editor& ed);

}  // namespace vld
