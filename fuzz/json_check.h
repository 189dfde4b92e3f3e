#pragma once

#include <string_view>

namespace vld::fuzz {

// Whether the text is one JSON value (RFC 8259) and nothing else but white space: objects,
// arrays, strings whose escapes are sound and whose bytes are UTF-8 with no control
// characters, numbers, true, false and null.
bool isJson(std::string_view text);

}  // namespace vld::fuzz
