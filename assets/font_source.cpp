/*
 * Reads drawn glyphs block by block into a table of 256 glyphs, one byte for each of their eight
 * rows. Each header says where its glyphs belong, so the blocks may come in any order. The font is
 * returned only once every code has been drawn exactly once.
 */
#include "assets/font_source.h"

#include <array>
#include <sstream>
#include <vector>

namespace vld {

Font parseFontArt(const std::string& art) {
    Font font{};
    std::array<bool, 256> seen{};
    std::istringstream lines(art);
    std::string line;
    int lineNumber = 0;
    // This throws on every call, so the code after a check can rely on what was checked. The line
    // number is captured by reference and names the line read last.
    auto fail = [&](const std::string& why) {
        throw AssetError("font art line " + std::to_string(lineNumber) + ": " + why);
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("== ", 0) != 0) fail("expected a block header '== N'");
        int first = std::stoi(line.substr(3));
        if (first < 0 || first > 248 || first % 8 != 0)
            fail("a block starts at a multiple of 8 below 256");
        for (int row = 0; row < 8; ++row) {
            if (!std::getline(lines, line)) fail("block cut short");
            ++lineNumber;
            // Eight glyphs of 8 cells and the 7 separators between them make 71.
            if (line.size() != 71)
                fail("a glyph row line holds eight rows of 8 separated by spaces");
            for (int glyph = 0; glyph < 8; ++glyph) {
                uint8_t bits = 0;
                for (int column = 0; column < 8; ++column) {
                    // Glyphs start 9 columns apart, so glyph 2 begins at column 18. The separator
                    // columns are skipped without a look at what they hold.
                    char cell = line[static_cast<size_t>(glyph * 9 + column)];
                    if (cell != '#' && cell != '.') fail("only '#' and '.' draw glyphs");
                    // The leftmost cell is the highest bit: "#......#" becomes 0x81.
                    if (cell == '#') bits = static_cast<uint8_t>(bits | (0x80 >> column));
                }
                font[static_cast<size_t>(first + glyph)][static_cast<size_t>(row)] = bits;
            }
        }
        for (int glyph = 0; glyph < 8; ++glyph) {
            if (seen[static_cast<size_t>(first + glyph)]) fail("glyph drawn twice");
            seen[static_cast<size_t>(first + glyph)] = true;
        }
    }
    for (size_t code = 0; code < 256; ++code) {
        if (!seen[code]) throw AssetError("font art lacks glyph " + std::to_string(code));
    }
    return font;
}

}  // namespace vld
