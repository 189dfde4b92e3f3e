/*
 * Splits a sectioned text into character rows, colour rows and a legend, then joins them cell by
 * cell into one block of bytes. All lines are gathered before anything is checked or joined, so
 * the sections may come in any order. Each character row is converted to code page 437 before its
 * width is measured, because one character can take several bytes in UTF-8. A wrong number of
 * rows, a wrong width or an unknown character or colour letter throws AssetError.
 */
#include "assets/exit_screen_source.h"

#include <map>
#include <sstream>

#include "assets/font_source.h"
#include "platform/cp437.h"

namespace vld {

namespace {

constexpr int kRows = 24;
constexpr int kColumns = 80;

// The code page 437 bytes of a UTF-8 line.
std::vector<uint8_t> toCp437(const std::string& line) {
    std::map<char32_t, uint8_t> byteOf;
    // Counting down lets the lowest code win if two codes stand for the same character. Code 0 is
    // left out, so no character turns into it.
    for (int code = 255; code >= 1; --code)
        byteOf[cp437ToUnicode(static_cast<uint8_t>(code))] = static_cast<uint8_t>(code);
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < line.size();) {
        auto lead = static_cast<unsigned char>(line[at]);
        int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        // The mask strips the length marker from the lead byte. For E2 96 88, two more bytes
        // follow, the mask 0F leaves 2, and six bits from each of the others make 2588.
        char32_t point = lead & (extra == 0 ? 0x7F : (0x3F >> extra));
        for (int i = 1; i <= extra && at + static_cast<size_t>(i) < line.size(); ++i) {
            point = (point << 6) |
                    (static_cast<unsigned char>(line[at + static_cast<size_t>(i)]) & 0x3F);
        }
        at += static_cast<size_t>(extra) + 1;
        auto found = byteOf.find(point);
        if (found == byteOf.end()) throw AssetError("exit screen: a character code page 437 lacks");
        bytes.push_back(found->second);
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> buildExitScreen(const std::string& art) {
    std::vector<std::string> text, colours;
    std::map<char, uint8_t> legend;
    std::string section, line;
    std::istringstream lines(art);
    while (std::getline(lines, line)) {
        // Comments and headers are recognised in every section, so a row of text or colours cannot
        // begin with '#' or '['. An empty line is kept and counts as a row.
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line[0] == '[') {
            section = line;
            continue;
        }
        if (section == "[text]") text.push_back(line);
        if (section == "[colours]") colours.push_back(line);
        // The letter is in the first column and its hexadecimal attribute starts in the fifth: "a
        // = 1F" gives 'a' the value 31. Shorter lines are skipped.
        if (section == "[legend]" && line.size() >= 5)
            legend[line[0]] = static_cast<uint8_t>(std::stoi(line.substr(4), nullptr, 16));
    }
    if (text.size() != kRows || colours.size() != kRows)
        throw AssetError("exit screen: 24 rows of text and of colours");
    std::vector<uint8_t> bytes(26, ' ');
    // The title takes 22 of the 26 bytes, which leaves the last one free for the byte 26.
    const std::string title = "VELDAMOR exit screen\r\n";
    std::copy(title.begin(), title.end(), bytes.begin());
    bytes[25] = 26;
    for (int row = 0; row < kRows; ++row) {
        std::vector<uint8_t> characters = toCp437(text[static_cast<size_t>(row)]);
        const std::string& keys = colours[static_cast<size_t>(row)];
        if (characters.size() != kColumns || keys.size() != kColumns) {
            throw AssetError("exit screen row " + std::to_string(row + 1) +
                             " is not 80 cells wide");
        }
        for (int column = 0; column < kColumns; ++column) {
            auto attribute = legend.find(keys[static_cast<size_t>(column)]);
            if (attribute == legend.end())
                throw AssetError("exit screen: colour letter missing from the legend");
            bytes.push_back(characters[static_cast<size_t>(column)]);
            bytes.push_back(attribute->second);
        }
    }
    return bytes;
}

}  // namespace vld
