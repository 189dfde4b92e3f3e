#pragma once

namespace vld {

struct Editor;

// The editor's main loop: runs commands from the command table until the user quits.
void runMainLoop(Editor& ed);
// The quit button: "Want to quit?", answered with Yes or No.
void confirmQuit(Editor& ed);

}  // namespace vld
