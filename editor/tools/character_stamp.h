#pragma once

namespace vld {

struct Editor;

// Stamps one typed character, in size 1 to 4, with its top-left corner at a clicked cell.
void stampCharacter(Editor& ed);

}  // namespace vld
