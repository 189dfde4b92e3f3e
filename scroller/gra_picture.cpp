/*
 * Loads a picture file whole into memory and unpacks its rows on demand. loadPicture checks the
 * length and header, keeps the coded bytes in PictureInfo and sends the palette to the DAC.
 * decodeRow then fills the one row buffer, so a row must be used before the next is decoded, and
 * the caller carries the returned position from row to row, starting at 0.
 */
#include "scroller/gra_picture.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/byte_file.h"
#include "platform/untraced.h"
#include "scroller/mode_x.h"

namespace vld {

namespace {

constexpr long kHeaderSize = 128;
constexpr long kPaletteTrailer = 769;  // the marker byte and 768 palette bytes
constexpr long kLongestFile = 65000;
constexpr uint8_t kPaletteMarker = 12;

// The file's descriptor, closed on every way out.
struct OpenFile {
    std::FILE* file = nullptr;
    ~OpenFile() {
        if (file) std::fclose(file);
    }
};

// Little-endian and signed: bytes 40h 01h give 320, and a high byte of 80h or more gives a
// negative number.
int16_t word(const std::array<uint8_t, kHeaderSize>& header, size_t at) {
    return static_cast<int16_t>(header[at] | (header[at + 1] << 8));
}

// A run of one value into the row: it only moves bytes, so a fuzz build leaves it untraced.
VLD_UNTRACED void layRun(std::vector<uint8_t>& row, size_t from, size_t length, uint8_t value) {
    std::fill_n(row.begin() + static_cast<long>(from), length, value);
}

}  // namespace

int16_t loadPicture(EmulatedVga& vga, const std::filesystem::path& path, PictureInfo& info) {
    info = PictureInfo{};
    OpenFile open{openForReading(path)};
    if (!open.file) return kCannotOpen;
    return loadPicture(vga, open.file, info);
}

int16_t loadPicture(EmulatedVga& vga, std::FILE* file, PictureInfo& info) {
    info = PictureInfo{};
    if (std::fseek(file, 0, SEEK_END) != 0) return kNoLength;
    long length = std::ftell(file);
    if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return kNoLength;
    if (length >= kLongestFile) return kTooLarge;
    // A file too short to hold the header, the marker and the palette is refused as unreadable.
    if (length < kHeaderSize + kPaletteTrailer) return kReadFailed;
    std::array<uint8_t, kHeaderSize> header{};
    if (std::fread(header.data(), 1, header.size(), file) != header.size()) return kReadFailed;
    if (header[3] != 8 || header[65] != 1 || header[0] != 0) return kNotAPicture;
    if (std::fseek(file, kHeaderSize, SEEK_SET) != 0) return kSeekFailed;
    int16_t rowLength = word(header, 66);
    int16_t lastRow = static_cast<int16_t>(word(header, 10) - word(header, 6));
    // 896 is the header plus the 768 palette bytes, so the marker stays as the last byte: the
    // shortest file taken, 897 bytes, leaves one byte here.
    std::vector<uint8_t> data(static_cast<size_t>(length - 896));
    if (std::fread(data.data(), 1, data.size(), file) != data.size()) return kReadFailed;
    // Must come before the cast to size_t below, which would turn a negative length into a huge
    // buffer.
    if (rowLength < 0) return kTooLarge;
    info.rowLength = rowLength;
    info.lastRow = lastRow;
    info.data = std::move(data);
    info.rowBuffer.assign(static_cast<size_t>(rowLength), 0);

    std::array<uint8_t, 768> palette{};
    uint8_t marker = 0;
    // Without the marker the picture still loads and the DAC keeps its colours. The table is read
    // in full before any of it is sent, so a failed read changes no colour.
    if (std::fseek(file, length - kPaletteTrailer, SEEK_SET) == 0 &&
        std::fread(&marker, 1, 1, file) == 1 && marker == kPaletteMarker &&
        std::fread(palette.data(), 1, palette.size(), file) == palette.size()) {
        setDacBlock(vga, 0, 256, palette.data());
    }
    return kPictureLoaded;
}

size_t decodeRow(PictureInfo& info, size_t position) {
    size_t count = static_cast<size_t>(info.rowLength);
    size_t produced = 0;
    const std::vector<uint8_t>& data = info.data;
    while (produced < count) {
        if (position >= data.size()) {
            std::fill(info.rowBuffer.begin() + static_cast<long>(produced), info.rowBuffer.end(),
                      0);
            return position;
        }
        uint8_t code = data[position++];
        size_t run = 1;
        uint8_t value = code;
        // Codes from 192 up are runs: C5h 07h gives five pixels of 7. A pixel of 192 or more
        // therefore needs a run of its own, and C0h, a run of none, uses up two bytes and lays
        // nothing.
        if (code >= 192) {
            run = code & 63;
            value = position < data.size() ? data[position++] : 0;
        }
        // A run that passes the end of the row is cut there.
        size_t laid = std::min(run, count - produced);
        layRun(info.rowBuffer, produced, laid, value);
        produced += laid;
    }
    return position;
}

}  // namespace vld
