/*
 * Draws a long strip with a name, a line of text and a row of framed symbols, and encodes it as a
 * run-length coded picture. The strip is kept as columns of 200 pixels, and each column is coded
 * as one line, so the picture lies on its side in the file and its width there is the strip's
 * height. The palette is cut to 6-bit values before the encoder gets it.
 */
#include "assets/ribbon.h"

#include <string_view>

#include "assets/font_source.h"
#include "assets/palettes.h"
#include "assets/pcx_coding.h"

namespace vld {

namespace {

constexpr int kHeight = 200;
using Column = std::array<uint8_t, kHeight>;

class Ribbon {
  public:
    explicit Ribbon(int width) : columns_(static_cast<size_t>(width)) {
        for (Column& column : columns_) column.fill(ui::kTitleBackground);
    }

    // Points outside the strip are dropped, so the drawing methods built on this one need no
    // bounds checks of their own.
    void put(int x, int y, uint8_t colour) {
        if (x >= 0 && x < static_cast<int>(columns_.size()) && y >= 0 && y < kHeight) {
            columns_[static_cast<size_t>(x)][static_cast<size_t>(y)] = colour;
        }
    }
    void text(const Font& font, int x, int y, std::string_view line, uint8_t colour, int size) {
        for (size_t index = 0; index < line.size(); ++index) {
            // The cast keeps characters above 127 from becoming negative indexes.
            const Glyph& glyph = font[static_cast<uint8_t>(line[index])];
            for (int row = 0; row < 8 * size; ++row) {
                for (int column = 0; column < 8 * size; ++column) {
                    // Each glyph pixel becomes a square of size by size, and clear pixels leave
                    // what is beneath them. At size 4 a character is 32 pixels wide.
                    if (glyph[row / size] & (0x80 >> (column / size))) {
                        put(x + static_cast<int>(index) * 8 * size + column, y + row, colour);
                    }
                }
            }
        }
    }
    void frame(int x, int y, int size, uint8_t colour) {
        for (int i = -3; i < size + 3; ++i) {
            // The symbol covers 0 to size - 1, so these offsets draw lines two pixels thick and
            // leave a gap of one pixel, at -1 and at size, around it.
            for (int edge : {-3, -2, size + 1, size + 2}) {
                put(x + i, y + edge, colour);
                put(x + edge, y + i, colour);
            }
        }
    }
    void symbol(const PixelGrid& icon, int x, int y) {
        for (int py = 1; py <= kIconSize; ++py) {
            for (int px = 1; px <= kIconSize; ++px) put(x + px - 1, y + py - 1, icon.at(px, py));
        }
    }
    const std::vector<Column>& columns() const { return columns_; }

  private:
    std::vector<Column> columns_;
};

}  // namespace

std::vector<uint8_t> drawRibbonPicture(const Font& font,
                                       const std::array<PixelGrid, kIconCount>& symbols,
                                       const std::array<uint8_t, 768>& palette8) {
    constexpr std::string_view kName = "VELDAMOR";
    constexpr int kSymbolPitch = 96;
    // The 32 is the width of a character at size 4 and must change along with the size passed for
    // the name below. Eight letters take 256 pixels.
    const int nameWidth = static_cast<int>(kName.size()) * 32;
    Ribbon ribbon(40 + nameWidth + 40 + kIconCount * kSymbolPitch + 40);
    ribbon.text(font, 40, 84, kName, 14, 4);
    ribbon.text(font, 40, 124, "the reel symbol editor", 7, 1);
    for (int index = 0; index < kIconCount; ++index) {
        int x = 40 + nameWidth + 40 + index * kSymbolPitch;
        ribbon.frame(x, 68, kIconSize, kMarkerColour);
        ribbon.symbol(symbols[static_cast<size_t>(index)], x, 68);
    }
    std::array<uint8_t, 768> palette6{};
    // Dropping two bits maps 255 to 63 and 170 to 42.
    for (size_t i = 0; i < palette6.size(); ++i)
        palette6[i] = static_cast<uint8_t>(palette8[i] >> 2);
    return encodeGraPicture(ribbon.columns(), palette6);
}

std::vector<uint8_t> encodeGraPicture(const std::vector<std::array<uint8_t, 200>>& columns,
                                      const std::array<uint8_t, 768>& palette6) {
    using pcx_coding::putWord;
    std::vector<uint8_t> bytes(128, 0);
    bytes[1] = 5;
    bytes[2] = 1;
    bytes[3] = 8;
    // The header holds the last index, not the count, so 200 pixels are stored as 199. The first
    // indexes stay at the 0 the header was filled with.
    putWord(bytes, 8, kHeight - 1);
    putWord(bytes, 10, static_cast<int>(columns.size()) - 1);
    bytes[65] = 1;
    putWord(bytes, 66, kHeight);
    for (const auto& column : columns) pcx_coding::appendRuns(bytes, column);
    pcx_coding::appendPalette(bytes, palette6);
    // Checked once the palette is on the end, so the limit applies to the whole file.
    if (bytes.size() >= 65000)
        throw AssetError("the scroller's picture must stay under 65000 bytes");
    return bytes;
}

}  // namespace vld
