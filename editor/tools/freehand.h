#pragma once

namespace vld {

struct Editor;

// Freehand drawing: paints the cell under the pointer for as long as a button is held on the
// board; the whole stroke is one undo step.
void paintFreehand(Editor& ed);

}  // namespace vld
