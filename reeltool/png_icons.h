#pragma once

#include <optional>
#include <string>

#include "editor/core/icon_set.h"
#include "editor/files/png_image.h"
#include "reeltool/colour_match.h"

namespace vld {

// An icon taken from a 64 x 64 square of a PNG.
struct PngIcon {
    PixelGrid pixels{};
    std::optional<std::string> description;  // from a "Description" text chunk, 45 at most
    int inexact = 0;                         // pixels whose colour had to be matched
    int unmapped = 0;  // characters of the description that the editor's characters have not
};

// The square whose left edge is at x = left. An indexed PNG whose palette is the editor's keeps
// its indices; any other is matched to the nearest offered colour, and fully transparent pixels
// become the background colour 24.
// The description comes from the text chunk of that keyword.
PngIcon iconFromPng(const PngImage& image, int left, const Palette8& editorPalette,
                    NearestColour& matcher, const std::string& descriptionKeyword);

}  // namespace vld
