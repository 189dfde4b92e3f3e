#pragma once

#include <cstdint>

#include "editor/core/icon_set.h"
#include "editor/document/document.h"
#include "platform/framebuffer.h"

namespace vld {

struct Editor;

// Recolours the 4-connected region of the seed pixel's colour (a diagonal gap does not let the
// colour through). Gives the box of icon pixels it changed, empty when the seed already has the
// colour.
PixelRect fillIconRegion(PixelGrid& icon, Cell seed, uint8_t colour);

// The fill tool: recolours the region of the clicked pixel's colour and repaints what changed.
void fillRegion(Editor& ed);

}  // namespace vld
