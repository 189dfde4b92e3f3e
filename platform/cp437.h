#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vld {

// The Unicode character that code page 437 shows for a byte (0..31 as the PC's glyphs).
char32_t cp437ToUnicode(uint8_t code);
std::string cp437ToUtf8(std::string_view cp437Text);
void appendUtf8(std::string& out, char32_t codePoint);
// The character that starts at `at` in UTF-8 text (which must not be used up); `at` moves past
// it. A broken sequence gives what its bytes hold.
char32_t nextUtf8(std::string_view utf8Text, size_t& at);

// The byte among 32..255 that shows a Unicode character, if code page 437 has one: what a typed
// character or a text from outside becomes in the editor's own character set.
std::optional<uint8_t> unicodeToCp437(char32_t codePoint);
// The byte that shows a Unicode character in text kept as bytes (a description): as
// unicodeToCp437, and the PC's glyphs of bytes 1..31 as those bytes, which such a text may hold
// though no key types them. Byte 0 shows as a space and comes back as one.
std::optional<uint8_t> cp437Byte(char32_t codePoint);
// UTF-8 text in code page 437; characters it has no place for are left out.
std::string utf8ToCp437(std::string_view utf8Text);

}  // namespace vld
