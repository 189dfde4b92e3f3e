#pragma once

namespace vld {

struct Editor;

// The description button: the current icon's description is typed anew in the bar below the
// board, up to 45 characters, until Enter.
void editDescription(Editor& ed);

}  // namespace vld
