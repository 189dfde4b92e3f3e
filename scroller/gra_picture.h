#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "scroller/emulated_vga.h"

namespace vld {

// The scroller's picture file: a 128-byte PCX-like header, run-length coded rows (each row
// becomes one screen column) and a 256-entry palette in DAC units behind a marker byte 12.
//     0    1  0           3   1  bits per pixel, 8      6  2  Ymin       10  2  Ymax
//    65    1  planes, 1   66  2  pixels per row        128 ..  coded rows, then the palette
// A file must be shorter than 65000 bytes.
struct PictureInfo {
    int16_t rowLength = 0;           // pixels in every decoded row
    int16_t lastRow = 0;             // Ymax - Ymin
    std::vector<uint8_t> data;       // the file from offset 128 up to and with the marker byte
    std::vector<uint8_t> rowBuffer;  // one decoded row
};

inline constexpr int16_t kPictureLoaded = 0, kCannotOpen = -1, kReadFailed = -2, kSeekFailed = -4,
                         kNoLength = -5, kTooLarge = -6, kNotAPicture = -7;

// Reads a whole picture into `info` and sends its palette, when it has one, to the DAC.
int16_t loadPicture(EmulatedVga& vga, const std::filesystem::path& path, PictureInfo& info);
// The same from a file already open for reading; it is left open.
int16_t loadPicture(EmulatedVga& vga, std::FILE* file, PictureInfo& info);
// Decodes one row into `info.rowBuffer` from `position` in `info.data`; returns where the next
// row starts. Coded data that end early give black pixels; nothing is read past the data.
size_t decodeRow(PictureInfo& info, size_t position);

}  // namespace vld
