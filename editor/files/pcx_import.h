#pragma once

#include "platform/byte_file.h"

namespace vld {

struct Editor;

// Replaces the current icon with a 64 x 64 PCX picture (pcxDirectory + NAME.pcx): decoded into
// the preview, then read back onto the board and into the icon. Values of 224 and up become
// background; the file's own palette is not used. No undo snapshot is taken.
void importPcxFile(Editor& ed);
// Decodes the run-length coded rows of the open file into the preview.
void decodePcxIcon(Editor& ed, ByteFile& file);

}  // namespace vld
