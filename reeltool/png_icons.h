#pragma once

#include <optional>
#include <string>

#include "editor/core/icon_set.h"
#include "editor/files/png_image.h"
#include "reeltool/colour_error.h"
#include "reeltool/colour_match.h"
#include "reeltool/dithering.h"

namespace vld {

// An icon taken from a 64 x 64 square of a PNG.
struct PngIcon {
    PixelGrid pixels{};
    std::optional<std::string> description;  // from a "Description" text chunk, 45 at most
    ColourError error;                       // of the pixels whose colour had to be matched
    int unmapped = 0;  // characters of the description that the editor's characters have not
};

// How the colours of a picture become the editor's.
struct ColourMatching {
    const Palette8& palette;
    NearestColour nearest;
    Dither dither = Dither::None;
};

// The square whose top left corner is at (left, top). An indexed PNG whose palette is the editor's
// keeps its indices (the background may be marked transparent); any other is matched to the nearest
// offered colour (exact ones always keep theirs, whatever the dithering): fully transparent
// pixels become the background colour 24, half-transparent ones are laid over the
// background's colour first.
// The description comes from the text chunk of that keyword.
// A picture made larger by whole steps back at its first size: each block of factor x factor
// pixels becomes its top-left pixel. Returns how many blocks were not of one colour.
int shrinkBlocks(PngImage& image, int factor);

PngIcon iconFromPng(const PngImage& image, int left, int top, ColourMatching& matching,
                    const std::string& descriptionKeyword);

}  // namespace vld
