#pragma once

namespace vld {

struct Editor;

void showTitleScreen(Editor& ed);
// Waits on the title screen; true when the user entered the editor, false for Esc.
bool runTitleLoop(Editor& ed);

}  // namespace vld
