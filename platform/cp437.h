#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vld {

// The Unicode character that code page 437 shows for a byte (0..31 as the PC's glyphs).
char32_t cp437ToUnicode(uint8_t code);
std::string cp437ToUtf8(std::string_view cp437Text);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace vld
