#pragma once

#include <cstdint>
#include <optional>

namespace vld {

struct Editor;

// The colour of a press on the palette panel, the paging button turning pages meanwhile.
// Nothing when the press is off the panel or on a cell border (236 is then left in the active
// colour). On success the pointer is left hidden.
std::optional<uint8_t> pickFromPalettePanel(Editor& ed);
// The colour of the first acceptable pixel pressed anywhere on the screen: 224 and up are
// refused in silence, the paging button turns pages; the "B" stands for the background.
uint8_t pickFromAnywhere(Editor& ed);
// Twelve spaces and a block in the colour: behind an unscrolled prompt it shows the colour.
void showColourSwatch(Editor& ed, uint8_t colour);

}  // namespace vld
