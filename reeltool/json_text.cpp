#include "reeltool/json_text.h"

#include <cstdio>

namespace vld {

namespace {

// The length of the well-formed UTF-8 sequence that starts at `at`; 0 when it is broken (a
// stray byte, a sequence cut short, an overlong form, a surrogate or a point past U+10FFFF).
size_t utf8SequenceAt(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    size_t length = lead < 0x80                    ? 1
                    : lead >= 0xC2 && lead <= 0xDF ? 2
                    : lead >= 0xE0 && lead <= 0xEF ? 3
                    : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                   : 0;
    if (length == 0 || text.size() - at < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    if (length == 3 && lead == 0xE0 && byte(1) < 0xA0) return 0;   // overlong
    if (length == 3 && lead == 0xED && byte(1) >= 0xA0) return 0;  // surrogate
    if (length == 4 && lead == 0xF0 && byte(1) < 0x90) return 0;   // overlong
    if (length == 4 && lead == 0xF4 && byte(1) >= 0x90) return 0;  // past U+10FFFF
    return length;
}

}  // namespace

std::string jsonString(std::string_view utf8) {
    std::string out = "\"";
    for (size_t at = 0; at < utf8.size();) {
        char c = utf8[at];
        size_t length = utf8SequenceAt(utf8, at);
        if (length == 0) {
            // A file name need not be UTF-8; JSON must be.
            out += "\\ufffd";
            ++at;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out.append(utf8, at, length);
        }
        at += length;
    }
    return out + "\"";
}

}  // namespace vld
