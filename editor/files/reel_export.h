#pragma once

namespace vld {

struct Editor;

// Ctrl+E: asks for a name ("Export:") and writes NAME-sheet.png and NAME-01.png ...
// NAME-10.png into the current folder, in the colours the editor shows. Files that exist are
// replaced after the question; "Ok." or "Export error." in the panel. All eleven are written or
// none: after a failure the folder holds what it held before.
void exportReelPngs(Editor& ed);

}  // namespace vld
