#pragma once

namespace vld {

struct Editor;

// Copies a rectangle of board cells into the clip, optionally with a transparent colour.
void copyClip(Editor& ed);
// Shows the clip at 1:1 rising into the message panel.
void showClipPreview(Editor& ed);
// Lays the clip down with its top-left cell where the board is pressed.
void pasteClip(Editor& ed);

}  // namespace vld
