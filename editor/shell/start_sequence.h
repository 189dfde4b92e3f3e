#pragma once

namespace vld {

struct Editor;

// The whole run of the editor: checks, banner, title screen, editor screen, exit screen.
// Returns the program's exit code.
int runEditor(Editor& ed);

}  // namespace vld
