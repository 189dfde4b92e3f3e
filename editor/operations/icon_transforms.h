#pragma once

namespace vld {

struct Editor;

// One-click operations on the whole current icon; each is one undo step.
void shiftIconLeft(Editor& ed);
void shiftIconRight(Editor& ed);
void shiftIconUp(Editor& ed);
void shiftIconDown(Editor& ed);
void flipIconTopBottom(Editor& ed);
void flipIconLeftRight(Editor& ed);
// A clockwise quarter turn, read back from the preview.
void rotateIcon(Editor& ed);
// About one pixel in `sprayDensity` takes the left (or right) colour.
void sprayIcon(Editor& ed);

}  // namespace vld
