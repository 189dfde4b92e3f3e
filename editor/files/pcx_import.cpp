#include "editor/files/pcx_import.h"

#include <algorithm>
#include <array>
#include <string>

#include "editor/core/layout.h"
#include "platform/block_reader.h"
#include "platform/byte_file.h"
#include "platform/untraced.h"

namespace vld {

namespace {

constexpr size_t kHeaderSize = 128;

uint8_t colourOf(uint8_t value) {
    return value >= 224 ? kBackgroundColour : value;
}

// One plane of 8 bits a pixel is the only layout whose codes are colour indices; grey and
// true-colour pictures (three planes) would come in scrambled.
bool isOnePlaneOf8Bits(const std::array<uint8_t, kHeaderSize>& header) {
    return header[3] == 8 && header[65] == 1;
}

bool windowIs64By64(const std::array<uint8_t, kHeaderSize>& header) {
    auto word = [&](size_t at) {
        return static_cast<uint16_t>(header[at] | (header[at + 1] << 8));
    };
    return static_cast<uint16_t>(word(8) - word(4)) == 63 &&
           static_cast<uint16_t>(word(10) - word(6)) == 63;
}

// One colour along a row from column `from` up to `end`: a run only moves bytes, so a fuzz
// build leaves its loop untraced.
VLD_UNTRACED void fillRun(PixelGrid& pixels, int row, int from, int end, uint8_t colour) {
    for (int x = from; x < end; ++x) pixels.at(x, row) = colour;
}

}  // namespace

std::string_view refusalMessage(PcxRefusal refusal) {
    return refusal == PcxRefusal::Not64By64 ? "Size<>64x64." : "Bad file !";
}

PcxIcon readPcxFile(ByteFile& file) {
    std::array<uint8_t, kHeaderSize> header{};
    if (file.read(header) != kHeaderSize || !isOnePlaneOf8Bits(header))
        return {PcxRefusal::NotOnePlaneOf8Bits, {}, std::nullopt};
    if (!windowIs64By64(header)) return {PcxRefusal::Not64By64, {}, std::nullopt};
    PcxIcon picture;
    // When the data ends early the picture is background from there on.
    picture.pixels.fill(kBackgroundColour);
    BlockReader codes(file);
    for (int row = 1; row <= kIconSize; ++row) {
        int column = 1;
        while (column <= kIconSize) {
            std::optional<uint8_t> code = codes.next();
            std::optional<uint8_t> value = code;
            int count = 1;
            if (code && *code >= 192) {
                count = *code & 63;
                value = codes.next();
            }
            if (!value) {
                picture.endedInRow = row;
                return picture;
            }
            // A run never continues into the next row; one of length 0 sets nothing.
            int end = std::min(column + count, kIconSize + 1);
            fillRun(picture.pixels, row, column, end, colourOf(*value));
            column += count;
        }
    }
    return picture;
}

DecodedIcons decodePcxFile(const std::filesystem::path& path) {
    ByteFile file;
    if (!file.open(path)) throw IoError(path.string() + ": cannot be opened");
    PcxIcon picture = readPcxFile(file);
    if (picture.refused) return {.refused = refusalMessage(*picture.refused)};
    return {.icon = picture.pixels};
}

const IconImport& pcxImport() {
    static constexpr IconImport kPcx{layout::kPcxButton,         false,         ".PCX:", ".pcx",
                                     &EditorState::pcxDirectory, decodePcxFile, "OK."};
    return kPcx;
}

void importPcxFile(Editor& ed) {
    importIcons(ed, pcxImport());
}

}  // namespace vld
