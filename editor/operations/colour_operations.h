#pragma once

namespace vld {

struct Editor;

// Fills the icon with a colour picked from the palette panel.
void zapColour(Editor& ed);
// Replaces every pixel of one picked colour by another.
void swapColour(Editor& ed);
// Covers the icon with a one-pixel checkerboard of the left and right colours.
void checkerIcon(Editor& ed);

}  // namespace vld
