#pragma once

#include <optional>
#include <string_view>

#include "editor/core/icon_set.h"
#include "editor/files/icon_import.h"
#include "platform/byte_file.h"

namespace vld {

struct Editor;

// Why a PCX picture is not taken as an icon.
enum class PcxRefusal {
    NotOnePlaneOf8Bits,  // too short for its header, or other planes or depths
    Not64By64,
};

// What the editor says of a refused picture: "Bad file !" or "Size<>64x64.".
std::string_view refusalMessage(PcxRefusal refusal);

struct PcxIcon {
    std::optional<PcxRefusal> refused;  // nothing when the picture was decoded
    PixelGrid pixels;                   // the decoded icon, when it was
    std::optional<int> endedInRow;      // the row (1..64) its data ended in, when cut short
};

// Reads the header of the open file and, for a 64 x 64 picture of one plane of 8 bits, decodes
// its run-length coded rows. Values of 224 and up become background, and so does everything
// after the data ends early; the file's own palette is not used. Throws IoError when a read
// fails, so that nothing is changed by half a file.
PcxIcon readPcxFile(ByteFile& file);

// The picture of a PCX file for the current icon, or why it is not taken.
DecodedIcons decodePcxFile(const std::filesystem::path& path);

// Replaces the current icon with a 64 x 64 PCX picture (pcxDirectory + NAME.pcx): drawn into
// the preview, then read back onto the board and into the icon. No undo snapshot is taken.
void importPcxFile(Editor& ed);
// The PCX format as importIcons takes it.
const IconImport& pcxImport();

}  // namespace vld
