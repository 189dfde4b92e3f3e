/*
 * Builds two sample files for import as byte vectors in memory and leaves the writing to the
 * caller. The reel encoder walks the icons in the file's own order and samples each down to 16 x
 * 16 blocks. The PCX encoder fills a 128-byte header, then appends the run-length coded rows and,
 * last, the palette.
 */
#include "assets/sample_files.h"

#include <string>

#include "assets/pcx_coding.h"

namespace vld {

std::vector<uint8_t> encodeZvkReelFile(const std::array<PixelGrid, kIconCount>& icons,
                                       std::string_view name) {
    std::vector<uint8_t> bytes;
    for (char ch : std::string_view(".Reel data file.\r\n"))
        bytes.push_back(static_cast<uint8_t>(ch));
    // A longer name is cut and a shorter one padded with spaces, so the block bytes start at
    // offset 18 + 15 + 1 = 34 whatever the name.
    std::string field(name.substr(0, 15));
    field.resize(15, ' ');
    bytes.insert(bytes.end(), field.begin(), field.end());
    bytes.push_back(' ');
    for (int fileIcon = 0; fileIcon < kIconCount; ++fileIcon) {
        // The order table counts places in the set from 1, hence the - 1.
        const PixelGrid& icon =
            icons[static_cast<size_t>(kZvkIconOrderValues[static_cast<size_t>(fileIcon)] - 1)];
        for (int row = 0; row < 16; ++row) {
            for (int column = 0; column < 16; ++column) {
                // The cast wraps the sum: colour 200 gives 350, stored as 94.
                bytes.push_back(static_cast<uint8_t>(icon.at(4 * column + 1, 4 * row + 1) + 150));
            }
        }
    }
    for (char ch : std::string_view("Redu\r\n")) bytes.push_back(static_cast<uint8_t>(ch));
    return bytes;
}

std::vector<uint8_t> encodePcxPicture(const PixelGrid& picture,
                                      const std::array<uint8_t, 768>& palette) {
    using pcx_coding::putWord;
    std::vector<uint8_t> bytes(128, 0);
    bytes[0] = 10;  // maker
    bytes[1] = 5;   // version with a 256-colour palette
    bytes[2] = 1;   // run-length coding
    bytes[3] = 8;   // bits per pixel
    putWord(bytes, 8, 63);
    putWord(bytes, 10, 63);
    putWord(bytes, 12, 72);
    putWord(bytes, 14, 72);
    bytes[65] = 1;  // planes
    putWord(bytes, 66, 64);
    putWord(bytes, 68, 1);
    for (int y = 1; y <= kIconSize; ++y) {
        std::array<uint8_t, kIconSize> row{};
        for (int x = 1; x <= kIconSize; ++x) row[static_cast<size_t>(x - 1)] = picture.at(x, y);
        pcx_coding::appendRuns(bytes, row);
    }
    pcx_coding::appendPalette(bytes, palette);
    return bytes;
}

}  // namespace vld
