#pragma once

#include <stdexcept>
#include <string>

#include "editor/screen/driver_file.h"

namespace vld {

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the font's text art (font8x8.txt): blocks of eight glyphs side by side, each block
// headed "== N" with the code of its first glyph; '#' is a set pixel, '.' a clear one.
Font parseFontArt(const std::string& art);

}  // namespace vld
