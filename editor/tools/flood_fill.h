#pragma once

namespace vld {

struct Editor;

// The fill tool: recolours the 4-connected region of the clicked pixel's colour.
void fillRegion(Editor& ed);

}  // namespace vld
