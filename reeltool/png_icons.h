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
// its indices (the background may be marked transparent); any other is matched to the nearest
// offered colour: fully transparent pixels become the background colour 24, half-transparent
// ones are laid over the background's colour first.
// The description comes from the text chunk of that keyword.
// A picture made larger by whole steps back at its first size: each block of factor x factor
// pixels becomes its top-left pixel. Returns how many blocks were not of one colour.
int shrinkBlocks(PngImage& image, int factor);

PngIcon iconFromPng(const PngImage& image, int left, const Palette8& editorPalette,
                    NearestColour& matcher, const std::string& descriptionKeyword);

}  // namespace vld
