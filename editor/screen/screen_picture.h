#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "editor/core/picture_reader.h"
#include "platform/machine.h"

namespace vld {

struct Editor;

// A full-screen picture file ("vld.001", "vld.002"):
//   0            157  header, not interpreted
//   157          ...  pixel codes for 480 rows of 640: a byte below 192 is one pixel, a byte
//                     of 192 or more a run of (byte AND 63) pixels of the next byte's colour;
//                     a run never continues onto the next row
//   size - 769     1  marker, ignored
//   size - 768   768  palette, 256 entries of red, green, blue in 8-bit values
inline constexpr size_t kPictureHeaderSize = 157;

// Opens a data file for decoding; an error that stops it is an IoError.
void openScreenPicture(Editor& ed, std::string_view fileName);
// Starts decoding the picture file already open in the reader: skips its header.
void startScreenPicture(Editor& ed);
void closeScreenPicture(Editor& ed);
void loadPicturePalette(Editor& ed);
void drawScreenPicture(Editor& ed);

// The DAC values of a picture's 768 palette bytes (8-bit values, shifted to 6 bits).
DacTable pictureDac(std::span<const uint8_t, 768> palette8);

// Whether a picture file draws whole: a header, pixel codes that fill 480 rows of 640 before
// the marker, and the marker and palette at the end.
bool screenPictureIsSound(std::span<const uint8_t> file);

// The encoder for the same format: the header, the 640 x 480 screen and a palette of 8-bit
// values. Runs are used where they are shorter and wherever a colour of 192 or more needs one.
std::vector<uint8_t> encodeScreenPicture(std::span<const uint8_t> screenPixels,
                                         const std::array<uint8_t, 768>& palette8);

}  // namespace vld
