#pragma once

namespace vld {

struct Editor;

// Empties all ten icons and their descriptions after "Want to Nuke?"; the empty set counts as
// saved and has no file name.
void nukeIconSet(Editor& ed);
// Exchanges the pictures and descriptions of two icons chosen by browsing with the icon
// switch and pressing the preview.
void swapIcons(Editor& ed);

}  // namespace vld
