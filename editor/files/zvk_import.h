#pragma once

namespace vld {

struct Editor;

// Replaces the whole set with the ten 16 x 16-block icons of a ZVK reel file
// (zvkDirectory + NAME.zvk): each block a 4 x 4 square, its colour the block byte - 150.
void importZvkFile(Editor& ed);

}  // namespace vld
