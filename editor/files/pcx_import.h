#pragma once

#include <optional>
#include <string_view>

#include "platform/byte_file.h"

namespace vld {

struct Editor;

// Replaces the current icon with a 64 x 64 PCX picture (pcxDirectory + NAME.pcx): decoded into
// the preview, then read back onto the board and into the icon. Values of 224 and up become
// background; the file's own palette is not used. No undo snapshot is taken.
void importPcxFile(Editor& ed);
// Reads the header of the open file and, for a 64 x 64 picture of one plane of 8 bits, decodes
// its rows into the preview with the pointer hidden. Otherwise the message that refuses it:
// "Bad file !" (too short, other planes or depths) or "Size<>64x64.".
std::optional<std::string_view> decodePcxFile(Editor& ed, ByteFile& file);
// Decodes the run-length coded rows of the open file into the preview.
void decodePcxIcon(Editor& ed, ByteFile& file);

}  // namespace vld
