#include "editor/shell/settings.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "editor/core/editor.h"
#include "platform/data_files.h"

namespace vld {

namespace {

constexpr size_t kLineCapacity = 255;

// Splits the file's text into lines ended by LF, CR LF or CR, each cut to 255 characters; a
// byte 26 ends the text.
template <typename Visit>
void forEachLine(const std::string& text, Visit visit) {
    std::string line;
    size_t at = 0;
    while (at < text.size() && text[at] != 26) {
        char ch = text[at++];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && at < text.size() && text[at] == '\n') ++at;
            visit(line);
            line.clear();
        } else if (line.size() < kLineCapacity) {
            line.push_back(ch);
        }
    }
    if (!line.empty()) visit(line);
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
    forEachLine(text, [&](const std::string& line) { applyLine(ed, line); });
}

void readSettings(Editor& ed) {
    auto path = findIgnoringCase(".", "vld.ini");
    std::ifstream file;
    if (path) file.open(*path, std::ios::binary);
    if (!file.is_open()) {
        ed.settingsFileMissing = true;  // noted in the panel once the editor screen is up
        return;
    }
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw IoError("read error in vld.ini");
    applySettings(ed, text);
}

}  // namespace vld
