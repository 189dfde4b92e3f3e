// The browser build has no libpng (emscripten's port would download it at build time): Ctrl+E
// says so, and the page's Download button hands out the reel file instead.

#include "editor/core/editor.h"
#include "editor/files/reel_export.h"
#include "editor/screen/message_panel.h"

namespace vld {

void exportReelPngs(Editor& ed) {
    showMessage(ed, false, 12, "No PNG here.");
}

}  // namespace vld
