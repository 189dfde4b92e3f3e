#pragma once

namespace vld {

struct Editor;

// Leaves graphics, shows the stored exit screen "qj.008" on the text console and counts ten
// seconds down on its last row; keys typed meanwhile are thrown away.
void showExitScreen(Editor& ed);

}  // namespace vld
