#pragma once

namespace vld {

struct Editor;

// From the title screen's start button to a ready editor screen.
void buildEditorScreen(Editor& ed);

}  // namespace vld
