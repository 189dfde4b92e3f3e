#pragma once

#include <string>

namespace vld {

struct Editor;

// Reads a bare file name of up to 8 characters (letters, digits, "!" and "-") on the panel's
// bottom line behind the caller's five-character label; Enter ends it. Empty means no name.
std::string promptFileName(Editor& ed);

}  // namespace vld
