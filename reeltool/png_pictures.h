#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "editor/files/png_image.h"
#include "editor/files/reel_sheet.h"
#include "reeltool/png_icons.h"

namespace vld {

// A picture of one icon or a sheet of the ten, at its first size: one exported with --scale
// comes back from its blocks.
struct Picture {
    PngImage image;
    std::optional<SheetLayout> sheet;  // how its icons lie, when it is a sheet
};

enum class Wanted { Icon, Sheet, Either };

// What the command line says of a sheet's layout; what it leaves out comes from the sheet's
// own text chunk, or else from its size (with no padding).
struct LayoutAsked {
    std::optional<int> columns, padding;
};

// A PNG file's bytes as the picture wanted; a Failure names the file and says why it is not
// one. Its size is checked before its pixels are decoded, so a huge one costs no memory.
Picture readPicture(std::span<const uint8_t> bytes, const std::string& name, Wanted wanted,
                    const LayoutAsked& asked, std::ostream& err);
// The same, read from its file.
Picture readPicture(const std::filesystem::path& path, Wanted wanted, const LayoutAsked& asked,
                    std::ostream& err);

// Icon `number` from its place in the picture: the picture itself when it is one icon.
PngIcon pictureIcon(const Picture& picture, int number, ColourMatching& matching);

}  // namespace vld
