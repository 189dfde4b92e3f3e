#pragma once

namespace vld {

struct Editor;

// The whole run of the editor: checks, banner, title screen, editor screen, exit screen.
// Returns the program's exit code.
int runEditor(Editor& ed);

// Where the set goes when the editor is told to end (SIGTERM, SIGHUP) with unsaved changes:
// a reel data file in the current directory, loaded as "recovery".
inline constexpr char kRecoveryFile[] = "recovery.rdf";

}  // namespace vld
