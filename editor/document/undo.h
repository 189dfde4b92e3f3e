#pragma once

namespace vld {

struct Editor;

// Copies the current icon into the undo buffer before a change; undo becomes available.
void takeUndoSnapshot(Editor& ed);
// The Undo button: brings the snapshot back, then asks whether to undo the undo.
void undoLastChange(Editor& ed);

}  // namespace vld
