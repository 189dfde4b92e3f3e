#include "editor/shell/settings.h"

#include <cstdint>
#include <optional>
#include <string>

#include "editor/core/editor.h"
#include "platform/block_reader.h"
#include "platform/byte_file.h"
#include "platform/data_files.h"

namespace vld {

namespace {

constexpr size_t kLineCapacity = 255;

// Splits text into lines ended by LF, CR LF or CR, each cut to 255 characters; a byte 26 ends
// the text. The bytes come one at a time from `bytes` (peek, skip), so that a file of any size
// is read without being held.
template <typename Bytes, typename Visit>
void forEachLine(Bytes& bytes, Visit visit) {
    std::string line;
    uint8_t ch = 0;
    while (bytes.peek(ch) && ch != 26) {
        bytes.skip();
        if (ch == '\r' || ch == '\n') {
            uint8_t next = 0;
            if (ch == '\r' && bytes.peek(next) && next == '\n') bytes.skip();
            visit(line);
            line.clear();
        } else if (line.size() < kLineCapacity) {
            line.push_back(static_cast<char>(ch));
        }
    }
    if (!line.empty()) visit(line);
}

// A text in memory read like a file.
class TextBytes {
  public:
    explicit TextBytes(const std::string& text) : text_(text) {}
    bool peek(uint8_t& byte) const {
        if (at_ == text_.size()) return false;
        byte = static_cast<uint8_t>(text_[at_]);
        return true;
    }
    void skip() { ++at_; }

  private:
    const std::string& text_;
    size_t at_ = 0;
};

// The first settings file found: the one in the folder the editor started in, the user's own,
// then the one that comes with the program.
std::optional<std::filesystem::path> findSettingsFile() {
    if (auto here = findIgnoringCase(startFolder(), kSettingsFileName)) return here;
    if (auto own = userDirectory("XDG_CONFIG_HOME", ".config")) {
        if (auto found = findIgnoringCase(*own, kSettingsFileName)) return found;
    }
    for (const std::filesystem::path& directory : dataDirectories()) {
        if (directory == startFolder()) continue;
        if (auto found = findIgnoringCase(directory, kSettingsFileName)) return found;
    }
    return std::nullopt;
}

bool startsWith(std::string_view line, std::string_view key) {
    return line.substr(0, key.size()) == key;
}

void applyLine(Editor& ed, std::string_view line) {
    EditorState& state = ed.state;
    if (startsWith(line, "ZVKDIR=") && line.size() > 7) state.zvkDirectory = line.substr(7);
    if (startsWith(line, "PCXDIR=") && line.size() > 7) state.pcxDirectory = line.substr(7);
    if (startsWith(line, "SPRAY=") && line.size() > 6)
        state.sprayDensity = settingsInteger(line.substr(6));
    // MUSIC= can only switch sounds on.
    if (startsWith(line, "MUSIC=") && line.size() > 6 && (line[6] == 'Y' || line[6] == 'y'))
        state.musicOn = true;
    if (startsWith(line, "PRINTER=") && line.size() > 8)
        ed.machine.setPrinterDevice(line.substr(8));
}

}  // namespace

int16_t settingsInteger(std::string_view text) {
    size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') negative = text[at++] == '-';
    bool hex = at < text.size() && text[at] == '$';
    if (hex) ++at;
    if (at == text.size()) return 0;
    uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        char ch = text[at];
        int digit = -1;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        if (hex && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        if (hex && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0) return 0;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
        // A hex number may use all 32 bits; a decimal one must fit a signed 32-bit integer.
        if (magnitude > (hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull)))
            return 0;
    }
    uint32_t bits = static_cast<uint32_t>(magnitude);
    if (negative) bits = 0u - bits;
    return static_cast<int16_t>(static_cast<uint16_t>(bits & 0xFFFFu));
}

void applySettings(Editor& ed, const std::string& text) {
    TextBytes bytes(text);
    forEachLine(bytes, [&](const std::string& line) { applyLine(ed, line); });
}

void readSettings(Editor& ed) {
    auto path = findSettingsFile();
    ByteFile file;
    if (!path || !file.open(*path)) {
        ed.settingsFileMissing = true;  // noted in the panel once the editor screen is up
        return;
    }
    // A read error after the file was opened is an IoError, which ends the program.
    BlockReader bytes(file);
    forEachLine(bytes, [&](const std::string& line) { applyLine(ed, line); });
}

}  // namespace vld
