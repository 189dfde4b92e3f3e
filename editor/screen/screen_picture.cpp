/*
 * Reads, checks and writes full-screen pictures: a header, run-length coded rows, a marker byte
 * and a palette of 768 bytes at the very end. Opening checks that the header is there and leaves
 * the file at the first code; the palette is then fetched from the end and the rows are decoded
 * through a small read buffer. A code below 192 is a pixel itself, and any other holds a run
 * length in its low six bits, with the colour in the next byte. Failures to open or read the
 * header or palette are thrown as IoError.
 */
#include "editor/screen/screen_picture.h"

#include <stdexcept>
#include <string>

#include "editor/core/editor.h"
#include "editor/screen/graphics_kernel.h"
#include "editor/screen/palette_effects.h"
#include "platform/data_files.h"

namespace vld {

namespace {

constexpr size_t kPaletteBytes = 768;

uint8_t readPictureByte(PictureReader& reader) {
    if (reader.position == kPictureReadBufferSize) {
        // A short read at the end leaves the rest of the buffer as it was.
        reader.file.read(reader.buffer);
        reader.position = 0;
    }
    return reader.buffer[reader.position++];
}

}  // namespace

void openScreenPicture(Editor& ed, std::string_view fileName) {
    auto path = findDataFile(fileName);
    if (!path || !ed.picture.file.open(*path))
        throw IoError("cannot open " + std::string(fileName));
    startScreenPicture(ed);
}

void startScreenPicture(Editor& ed) {
    std::array<uint8_t, kPictureHeaderSize> header{};
    if (ed.picture.file.read(header) != header.size())
        throw IoError("a screen picture too short for its header");
    // Marks the buffer as used up, so the first byte asked for fills it from just after the
    // header.
    ed.picture.position = kPictureReadBufferSize;
}

void closeScreenPicture(Editor& ed) {
    ed.picture.file.close();
}

void loadPicturePalette(Editor& ed) {
    ByteFile& file = ed.picture.file;
    uint64_t size = file.size();
    if (size < kPaletteBytes + 1) throw IoError("picture file too short for its palette");
    // Goes to the marker, which is read along with the palette and stepped over below.
    file.seek(size - kPaletteBytes - 1);
    std::array<uint8_t, kPaletteBytes + 1> trailer{};
    if (file.read(trailer) != trailer.size()) throw IoError("picture palette cut short");
    // Returns to the first code. The palette must be loaded before drawing starts, since bytes
    // already buffered would no longer match the file's position.
    file.seek(kPictureHeaderSize);
    ed.palette =
        pictureDac(std::span<const uint8_t, kPaletteBytes>(trailer.data() + 1, kPaletteBytes));
    loadDac(ed);
}

DacTable pictureDac(std::span<const uint8_t, 768> palette8) {
    DacTable dac;
    for (size_t entry = 0; entry < 256; ++entry) {
        // Drops the two low bits to fit the DAC's 6-bit range: 255 becomes 63.
        dac[entry] = {static_cast<uint8_t>(palette8[3 * entry] >> 2),
                      static_cast<uint8_t>(palette8[3 * entry + 1] >> 2),
                      static_cast<uint8_t>(palette8[3 * entry + 2] >> 2)};
    }
    return dac;
}

void drawScreenPicture(Editor& ed) {
    for (int row = 0; row < kScreenHeight; ++row) {
        int x = 0;
        while (x <= kScreenWidth - 1) {
            uint8_t code = readPictureByte(ed.picture);
            if (code < 192) {
                ed.gfx.plotPixel(x, row, code);
                ++x;
                continue;
            }
            int length = code & 63;
            ed.gfx.setDrawColour(readPictureByte(ed.picture));
            // The line's last pixel is painted over by the next code or lies off the screen,
            // so a run shows exactly its length; a run of 0 shows nothing.
            if (length > 0) ed.gfx.plotLine(x, row, x + length, row);
            x += length;
        }
    }
}

// Walks the codes just as drawScreenPicture does, but without drawing, and fails if the rows need
// a byte at or beyond the marker.
bool screenPictureIsSound(std::span<const uint8_t> file) {
    if (file.size() < kPictureHeaderSize + kPaletteBytes + 1) return false;
    size_t end = file.size() - kPaletteBytes - 1;
    size_t at = kPictureHeaderSize;
    for (int row = 0; row < kScreenHeight; ++row) {
        for (int x = 0; x < kScreenWidth;) {
            if (at >= end) return false;
            uint8_t code = file[at++];
            if (code < 192) {
                ++x;
                continue;
            }
            if (at++ >= end) return false;  // the run's colour
            // A run may overshoot the row; the next row still starts at 0, as it does when
            // drawing. A run of 0 uses up two bytes and moves nothing, so the bound on the
            // position is what ends the loop.
            x += code & 63;
        }
    }
    return true;  // codes left over before the marker are never read: the picture is whole
}

// Expects a full screen of pixels, row after row without gaps.
std::vector<uint8_t> encodeScreenPicture(std::span<const uint8_t> screenPixels,
                                         const std::array<uint8_t, 768>& palette8) {
    std::vector<uint8_t> out(kPictureHeaderSize, 0);
    const std::string title = "VELDAMOR screen picture 640x480x256";
    std::copy(title.begin(), title.end(), out.begin());
    for (int row = 0; row < kScreenHeight; ++row) {
        const uint8_t* pixels = &screenPixels[static_cast<size_t>(row) * kScreenWidth];
        int x = 0;
        while (x < kScreenWidth) {
            int length = 1;
            // A run stops at the row's end, because the decoder starts each row afresh, and at 63,
            // the most that six bits hold.
            while (x + length < kScreenWidth && length < 63 && pixels[x + length] == pixels[x])
                ++length;
            // A single pixel of 192 or more would read as a run code, so it is written as a run of
            // 1: 200 becomes 193, 200. Five pixels of 7 become 197, 7.
            if (length == 1 && pixels[x] < 192) {
                out.push_back(pixels[x]);
            } else {
                out.push_back(static_cast<uint8_t>(192 | length));
                out.push_back(pixels[x]);
            }
            x += length;
        }
    }
    out.push_back(12);  // marker
    out.insert(out.end(), palette8.begin(), palette8.end());
    return out;
}

}  // namespace vld
