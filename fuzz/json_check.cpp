/*
 * A recursive descent check that builds no result: each method matches one grammar rule at at_,
 * moves at_ past what it matched and returns false at the first mismatch. Input is never backed up
 * over, so a false from a nested rule ends the whole parse. isJson makes a new Parser for each
 * text, which only views the caller's characters.
 */
#include "fuzz/json_check.h"

#include <cctype>
#include <cstdint>

namespace vld::fuzz {

namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool document() {
        space();
        if (!value(0)) return false;
        space();
        // Anything left after the value and its white space refuses the text, so "1 2" fails here.
        return at_ == text_.size();
    }

  private:
    bool value(int depth) {
        // The outermost value has depth 0 and depths up to 64 pass, which bounds the recursion and
        // so the stack: 65 nested arrays are accepted if the innermost is empty, but a value
        // inside that one is refused.
        if (depth > 64 || at_ >= text_.size()) return false;
        char c = text_[at_];
        if (c == '{') return object(depth);
        if (c == '[') return array(depth);
        if (c == '"') return string();
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) return number();
        // A word that does not match leaves at_ alone, so the three can be tried in turn.
        return word("true") || word("false") || word("null");
    }

    bool object(int depth) {
        ++at_;
        space();
        // The empty object is settled before the loop, which demands a key after each comma and so
        // refuses a trailing one.
        if (take('}')) return true;
        do {
            space();
            if (!string()) return false;
            space();
            if (!take(':')) return false;
            space();
            if (!value(depth + 1)) return false;
            space();
        } while (take(','));
        return take('}');
    }

    bool array(int depth) {
        ++at_;
        space();
        if (take(']')) return true;
        do {
            space();
            if (!value(depth + 1)) return false;
            space();
        } while (take(','));
        return take(']');
    }

    bool string() {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            auto c = static_cast<uint8_t>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (at_ >= text_.size()) return false;
                char e = text_[at_++];
                if (e == 'u') {
                    // Only the four hex digits are checked, not the code they spell, so a lone
                    // surrogate written as an escape passes.
                    for (int i = 0; i < 4; ++i) {
                        if (at_ >= text_.size() ||
                            !std::isxdigit(static_cast<unsigned char>(text_[at_++])))
                            return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            } else if (c >= 0x80 && !utf8Rest(c)) {
                return false;
            }
        }
        return false;
    }

    // The continuation bytes of a UTF-8 sequence whose first byte was `lead`: no overlong
    // form, no surrogate, nothing past U+10FFFF.
    bool utf8Rest(uint8_t lead) {
        // Leads from 0x80 to 0xC1 get -1: they are continuation bytes, or could only begin an
        // overlong form.
        int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        if (more < 0 || lead > 0xF4) return false;
        // The mask keeps the lead's payload bits. For E2 82 AC, more is 2, the mask 0x0F leaves 2,
        // and the loop builds 0x82 and then 0x20AC.
        uint32_t code = lead & (0x3Fu >> more);
        for (int i = 0; i < more; ++i) {
            if (at_ >= text_.size()) return false;
            auto c = static_cast<uint8_t>(text_[at_++]);
            if ((c & 0xC0) != 0x80) return false;
            code = code << 6 | (c & 0x3Fu);
        }
        // Indexed by more, the smallest code that needs that length: E0 80 80 gives 0, below
        // 0x800, and is refused.
        static constexpr uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        return code >= kLeast[more] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }

    bool number() {
        take('-');
        // A leading 0 stands alone: in 01 the number ends after the 0, and the caller fails on the
        // 1.
        if (take('0')) {
        } else if (!digits()) {
            return false;
        }
        if (take('.') && !digits()) return false;
        if (take('e') || take('E')) {
            if (!take('+')) take('-');
            if (!digits()) return false;
        }
        return true;
    }

    bool digits() {
        size_t from = at_;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
        return at_ > from;
    }

    bool word(std::string_view w) {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    bool take(char c) {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void space() {
        while (at_ < text_.size() &&
               std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
            ++at_;
    }

    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

bool isJson(std::string_view text) {
    return Parser(text).document();
}

}  // namespace vld::fuzz
